/*
 * Sets up a research in two steps: a member page for choosing the person and their workload, and a
 * schedule page that confirms the estimate and finishing date. The constructor collects the people
 * who can take more work, and showCandidate presents one of them, sets the slider's limit and
 * decides whether the person must be refused. Moving the slider recalculates estimate_, which the
 * schedule page and start then reuse. The lists of available and active research change only in
 * start, so cancelling or going back leaves them as they were.
 */
#include "research/ResearchProject.h"

#include <algorithm>

#include "model/GameModel.h"
#include "windows/SetupPages.h"
#include "windows/SkillRows.h"

namespace qv::win {

namespace {

const std::string kNext = "Next";
const std::string kStart = "Start";
const std::string kBack = "Back";
const std::string kCancel = "Cancel";
const std::string kWorkloadCaption = "Workload:";
const std::string kResearcherCaption = "Researcher: ";
const std::string kFinishCaption = "If you start today, the research should be finished on:";
const std::string kNobodyFree = "Nobody in your team has time for this research.";

constexpr float kWidth = 660;
// The column right of the portrait, to the window's right margin.
constexpr float kColumnX = 180, kColumnW = kWidth - 24 - kColumnX;
constexpr float kHeight = 500;

std::string percent(double v) {
    return Number::real(v).toString() + "%";
}

// The skill a research kind needs, with the caption the player knows it by.
struct Need {
    // Pointers to members let one loop in showCandidate compare each cost with the skill it calls
    // for. The captions differ from the field names: programming is shown as Logic and design as
    // Art.
    int proj::Cost::*amount;
    int Skill::*skill;
    const char* caption;
};
const Need kNeeds[] = {
    {&proj::Cost::programming, &Skill::programming, "Logic"},
    {&proj::Cost::design, &Skill::design, "Art"},
    {&proj::Cost::writing, &Skill::writing, "Writing"},
};

}  // namespace

ResearchProject::ResearchProject(GameModel& game, ResearchRef research)
    : ui::Window("ResearchProject", kWidth, kHeight), game_(game), research_(std::move(research)) {
    cost_ = research_->cost;
    for (const People& p : game_.global.peopleArray) {
        // What is stored is the person's index, which later serves as a position in peopleArray.
        // The two must therefore agree for every person in the list.
        if (Global::canTakeMoreWork(p)) candidates_.push_back(p.index);
    }
    build();
    get(Id::title).text = research_->name;
    // With one candidate or none there is nobody to step to, so the arrows are hidden.
    bool several = candidates_.size() > 1;
    get(Id::prev).visible = several;
    get(Id::next).visible = several;
    // Comes after build, since it fills widgets by id, and works with an empty candidate list too.
    showCandidate(0);
    showPage(memberPage);
}

void ResearchProject::build() {
    ui::Widget& root = this->root();
    ui::label(root, Id::title, 20, 12, kWidth - 40, 56, "", true).fontSize = 20;

    ui::Widget& member = ui::panel(root, Id::member_page, 0, 72, kWidth, 360);
    member.framed = false;
    ui::image(member, Id::portrait, 24, 8, 128, 128, "");
    ui::label(member, Id::member_name, 24, 140, 128, 26, "", true).centered = true;
    ui::button(member, Id::prev, 24, 174, 58, 36, "<");
    ui::button(member, Id::next, 94, 174, 58, 36, ">");
    float y = 8;
    for (const char* skill : {"logic", "art", "writing", "creativity"}) {
        ui::label(member, skill, 180, y, 320, 26, "").tip = skillTip(skill);
        y += 28;
    }
    ui::label(member, Id::available, kColumnX, 130, kColumnW, 26, "").tip = availableWorkloadTip;
    ui::label(member, "", 180, 175, 100, 26, kWorkloadCaption, true);
    // The width is 660 - 24 - 92 - 284 = 260, so the slider ends at 544, 12 short of its value
    // label. showCandidate replaces the maximum and the value to suit the member shown.
    ui::slider(member, Id::workload, 284, 168, kWidth - 24 - 92 - 284, 30, minWorkload, 100, 1, 100);
    ui::label(member, Id::workload_value, kWidth - 24 - 80, 175, 80, 26, "");
    ui::label(member, Id::estimate, kColumnX, 214, kColumnW, 26, "", true);
    ui::Widget& refusal = ui::label(member, Id::refusal, kColumnX, 250, kColumnW, 60, "");
    refusal.color = ui::Color{176, 32, 32, 255};

    ui::Widget& schedule = ui::panel(root, Id::schedule_page, 0, 72, kWidth, 360);
    schedule.framed = false;
    ui::label(schedule, Id::schedule_member, 24, 8, kWidth - 48, 26, "");
    ui::label(schedule, Id::schedule_estimate, 24, 40, kWidth - 48, 26, "");
    ui::label(schedule, "", 24, 96, kWidth - 48, 26, kFinishCaption, true);
    ui::label(schedule, Id::finish_date, 24, 128, kWidth - 48, 36, "", true).fontSize = 22;

    ui::button(root, Id::cancel, 20, 444, 120, 40, kCancel);
    ui::button(root, Id::back, kWidth - 280, 444, 120, 40, kBack);
    ui::button(root, Id::ok, kWidth - 140, 444, 120, 40, kNext);
}

// The slider itself holds the chosen share; there is no second copy to keep in step.
double ResearchProject::workload() const {
    return find(Id::workload)->value;
}

// Presents the candidate at a position in candidates_, not a person index. It resets the slider
// and works out the refusal anew, so a share chosen for one member does not carry over to the
// next.
void ResearchProject::showCandidate(int position) {
    if (candidates_.empty()) {
        get(Id::portrait).visible = false;
        // A refusal that is never cleared, as no candidate can be shown after it. It also makes
        // onPress ignore OK.
        refusal_ = kNobodyFree;
        get(Id::refusal).text = refusal_;
        for (const char* id : {"member_name", "logic", "art", "writing", "creativity", "available",
                               "workload", "workload_value", "estimate"}) {
            get(id).visible = false;
        }
        get(Id::ok).enabled = false;
        get(Id::ok).tip = nobodyFreeTip;
        return;
    }
    selected_ = position;
    const People& p = game_.global.peopleArray[static_cast<std::size_t>(candidates_[position])];
    get(Id::portrait).image = game_.global.portraitOf(p.index);
    get(Id::member_name).text = p.name;
    get(Id::logic).text = "Logic: " + std::to_string(p.skill.programming) + " XP";
    get(Id::art).text = "Art: " + std::to_string(p.skill.design) + " XP";
    get(Id::writing).text = "Writing: " + std::to_string(p.skill.writing) + " XP";
    get(Id::creativity).text = "Creativity: " + std::to_string(p.skill.creativity) + " XP";
    // Someone already booked for 30% has 70% left, which becomes both the slider's maximum and its
    // starting value.
    Number available = Number(100) - p.workload;
    get(Id::available).text = "Available Workload: " + available.toString() + "%";
    ui::Widget& slider = get(Id::workload);
    slider.max = available.toDouble();
    slider.value = slider.max;

    // A member with no skill of a kind the research needs would never finish it.
    refusal_.clear();
    // Only kinds with a cost above zero count, and the first one lacking is reported. With a
    // design cost of 40 and a design skill of 0 the text says "has no Art XP", whatever the
    // writing skill is.
    for (const Need& n : kNeeds) {
        if (cost_.*n.amount > 0 && p.skill.*n.skill <= 0) {
            refusal_ = p.name + " has no " + n.caption + " XP and cannot work on this research.";
            break;
        }
    }
    get(Id::refusal).text = refusal_;
    get(Id::refusal).visible = !refusal_.empty();
    get(Id::estimate).visible = refusal_.empty();
    get(Id::ok).enabled = refusal_.empty();
    get(Id::ok).tip = refusal_;
    // Has to follow the check above, because a refusal stops the estimate from being calculated.
    updateEstimate();
}

void ResearchProject::updateEstimate() {
    double w = workload();
    get(Id::workload_value).text = percent(w);
    // The percentage still follows the slider for a refused member, but estimate_ keeps its former
    // value. That value goes unused while the refusal blocks OK.
    if (!refusal_.empty() || candidates_.empty()) return;
    const People& p = game_.global.peopleArray[static_cast<std::size_t>(candidates_[selected_])];
    // Kept as a number for the finishing date and for start. The label gives a range from it: 12
    // reads "12 - 17 days", and the date is counted from the 12.
    estimate_ = Research::calculateEstimation(cost_, Number::real(w), p);
    get(Id::estimate).text =
        "Time to complete: " + std::to_string(estimate_) + " - " + std::to_string(estimate_ + 5) + " days";
}

void ResearchProject::showPage(int page) {
    page_ = page;
    get(Id::member_page).visible = page == memberPage;
    get(Id::schedule_page).visible = page == schedulePage;
    get(Id::back).enabled = page != memberPage;
    get(Id::ok).text = page == memberPage ? kNext : kStart;
    // Filled at each entry, since the member or the share may have changed after going back. Needs
    // at least one candidate, which onPress checks before turning to this page.
    if (page == schedulePage) {
        const People& p = game_.global.peopleArray[static_cast<std::size_t>(candidates_[selected_])];
        get(Id::schedule_member).text = kResearcherCaption + p.name + " (" + percent(workload()) + ")";
        get(Id::schedule_estimate).text = get(Id::estimate).text;
        get(Id::finish_date).text = game_.global.dateAdd(estimate_);
    }
}

// Moves the research from the available to the active list and hands the chosen estimate, person
// and share to setupResearch. Relies on onPress having ruled out a refusal and an empty candidate
// list.
void ResearchProject::start() {
    int personIndex = candidates_[selected_];
    Number share = Number::real(workload());
    auto& available = game_.research.availableResearchArray;
    auto& active = game_.research.activeResearchArray;

    // Only this index can already have a record in the active list that must give way to the new
    // one.
    if (research_->index == res::Research_GNOME_Compatibility) {
        auto older = std::find_if(active.begin(), active.end(), [](const ResearchRef& r) {
            return r->index == res::Research_GNOME_Compatibility;
        });
        if (older != active.end()) {
            // The older record leaves the game for good: whoever still works on it is freed.
            const res::DevData& d = (*older)->devData;
            // The workload is released before the erase because d refers into the record, which
            // may cease to exist with its list entry. A finished record is dropped without any
            // release.
            if (d.currentPhase < res::Phase_Finished) game_.project.releaseWorkload(d.projectMember);
            active.erase(older);
        }
    }
    // The list handed us the first record of its index, so this is the one to move.
    auto it = std::find(available.begin(), available.end(), research_);
    if (it == available.end()) {
        // Already started elsewhere: starting it twice would book the workload twice.
        game_.signals.researchProject_Cancel_button_pressed_signal.announce();
        close();
        return;
    }
    // Copied before the erase, which invalidates the iterator. The two lists are separate, so
    // growing one leaves the iterator into the other usable.
    active.push_back(*it);
    available.erase(it);
    game_.research.setupResearch(research_, estimate_, personIndex, share);
    // Announced once the record is moved and set up, so that a listener finds it in the active
    // list.
    game_.signals.researchProject_OK_button_pressed_signal.announce(research_->index);
    close();
}

void ResearchProject::onPress(const std::string& id) {
    if (id == Id::cancel) {
        game_.signals.researchProject_Cancel_button_pressed_signal.announce();
        close();
    } else if (id == Id::ok) {
        // Checked here as well as through the disabled button, because start and the schedule page
        // index candidates_ without looking.
        if (!refusal_.empty() || candidates_.empty()) return;
        if (page_ == memberPage) {
            showPage(schedulePage);
        } else {
            start();
        }
    } else if (id == Id::back) {
        // Only the page changes; the selected member and the slider stay as they were.
        showPage(memberPage);
    } else if (page_ == memberPage && !candidates_.empty() && (id == Id::prev || id == Id::next)) {
        int n = static_cast<int>(candidates_.size());
        // Steps round in a circle. With three candidates, going back from 0 gives (0 + 3 - 1) % 3
        // = 2; adding n keeps the left side from turning negative.
        showCandidate(id == Id::next ? (selected_ + 1) % n : (selected_ + n - 1) % n);
    }
}

void ResearchProject::onSlide(const std::string& id, double value) {
    (void)value;
    // The new value is read from the slider by updateEstimate, so the parameter is not needed.
    if (id == Id::workload) updateEstimate();
}

}  // namespace qv::win
