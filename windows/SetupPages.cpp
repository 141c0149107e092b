/*
 * Builds and fills two setup pages: one to choose a developer and a workload, the other to show
 * the planned dates. availablePeople() gives the list that showDeveloper(), stepDeveloper() and
 * chosenDeveloper() share, together with the caller's current place in it. That place indexes the
 * list, whose elements in turn index Global::peopleArray, so the two must not be mixed up. Each
 * page has to be built before its show function runs, because the widgets are found by id.
 */
#include "windows/SetupPages.h"

#include <algorithm>

#include "windows/SkillRows.h"

namespace qv::win {

namespace {

constexpr float kCaptionWidth = 190;
constexpr float kValueX = 200;
constexpr float kSliderW = 320;

const std::string kLeft = "<";
const std::string kRight = ">";
const std::string kWorkloadCaption = "Workload:";

// The text sits 5 below y, level with the value labels that buildScheduleRows() places at y + 5.
ui::Widget& caption(ui::Widget& parent, float y, const std::string& text) {
    ui::Widget& c = ui::label(parent, "", 0, y + 5, kCaptionWidth, 24, text, true);
    c.wrap = false;
    return c;
}

std::string percent(double value) {
    return Number::real(value).toString() + "%";
}

}  // namespace

void buildDeveloperPage(ui::Widget& page, const DeveloperPageLayout& layout) {
    ui::image(page, SetupPagesId::portrait, 0, 0, 128, layout.portraitHeight, "").keepAspect =
        layout.fitPortrait;
    ui::button(page, SetupPagesId::person_left, 0, layout.arrowsY, 60, 34, kLeft);
    ui::button(page, SetupPagesId::person_right, 68, layout.arrowsY, 60, 34, kRight);
    ui::label(page, SetupPagesId::person_name, 150, 0, layout.textWidth, 28, "", true).fontSize = 18;
    float y = 36;
    // These ids are the ones showDeveloper() fills; a rename has to be made in both places.
    for (const char* skill : {"logic", "art", "writing", "creativity"}) {
        ui::label(page, skill, 150, y, layout.textWidth, 24, "").tip = skillTip(skill);
        y += 26;
    }
    ui::label(page, SetupPagesId::available_workload, 150, 146, layout.textWidth, 24, "").tip = availableWorkloadTip;
    // Taking 5 off cancels what caption() adds, so the caption lines up with the value label at
    // workloadText.
    caption(page, layout.workloadText - 5, kWorkloadCaption);
    ui::slider(page, SetupPagesId::workload, kValueX, layout.workloadY, kSliderW, 34, 10, 100, 1, 100).tip =
        "Each percent does 10 units of each kind of work a day; the largest amount sets the time.";
    ui::label(page, SetupPagesId::workload_value, kValueX + kSliderW + 12, layout.workloadText, 80, 24, "").wrap =
        false;
    ui::label(page, SetupPagesId::time_to_complete, 0, layout.estimateY, page.w, 28, "", true).fontSize = 18;
}

// Returns positions in peopleArray, not the people's own index fields. They hold only as long as
// the array keeps its order.
std::vector<int> availablePeople(const Global& g) {
    std::vector<int> people;
    for (std::size_t i = 0; i < g.peopleArray.size(); ++i) {
        const People& p = g.peopleArray[i];
        if (Global::canTakeMoreWork(p)) people.push_back(static_cast<int>(i));
    }
    return people;
}

// Returns false when nobody is available, after blanking the page and disabling the slider.
// Otherwise it may correct current, which the caller shares with stepDeveloper() and
// chosenDeveloper().
bool showDeveloper(ui::Window& w, const Global& g, const std::vector<int>& people, int& current) {
    const bool several = people.size() > 1;
    w.get(SetupPagesId::person_left).visible = several;
    w.get(SetupPagesId::person_right).visible = several;
    if (people.empty()) {
        for (const char* id : {"person_name", "logic", "art", "writing", "creativity", "available_workload",
                               "workload_value", "time_to_complete"}) {
            w.get(id).text = "";
        }
        w.get(SetupPagesId::portrait).image = "";
        w.get(SetupPagesId::workload).enabled = false;
        return false;
    }
    // A place left over from a longer list is pulled back: 3 becomes 1 when two people remain. The
    // empty case has to be handled before this, as the upper bound would be -1 and std::clamp
    // needs it to be no less than the lower.
    current = std::clamp(current, 0, static_cast<int>(people.size()) - 1);
    const int position = people[static_cast<std::size_t>(current)];
    const People& person = g.peopleArray[static_cast<std::size_t>(position)];
    const Number available = Number(100) - person.workload;

    w.get(SetupPagesId::person_name).text = person.name;
    w.get(SetupPagesId::portrait).image = g.portraitOf(position);
    w.get(SetupPagesId::logic).text = "Logic: " + std::to_string(person.skill.programming) + " XP";
    w.get(SetupPagesId::art).text = "Art: " + std::to_string(person.skill.design) + " XP";
    w.get(SetupPagesId::writing).text = "Writing: " + std::to_string(person.skill.writing) + " XP";
    w.get(SetupPagesId::creativity).text = "Creativity: " + std::to_string(person.skill.creativity) + " XP";
    w.get(SetupPagesId::available_workload).text = "Available Workload: " + available.toString() + "%";

    ui::Widget& s = w.get(SetupPagesId::workload);
    s.enabled = true;
    s.min = 10;
    s.max = available.toDouble();
    // The slider starts at all the person has free: a workload of 30 gives a range of 10 to 70,
    // set to 70. Each call does this again, so an amount picked earlier is lost.
    s.value = s.max;
    w.get(SetupPagesId::workload_value).text = percent(s.value);
    return true;
}

// Only moves current; the caller still has to call showDeveloper(). False means the press was not
// for the arrows or there is nobody to step through.
bool stepDeveloper(const std::string& id, const std::vector<int>& people, int& current) {
    if (id != SetupPagesId::person_left && id != SetupPagesId::person_right) return false;
    const int n = static_cast<int>(people.size());
    if (n == 0) return false;
    // Going left adds n - 1 instead of subtracting 1, because % gives a negative result for a
    // negative operand in C++. With three people, left from 0 gives 2 and right from 2 gives 0.
    current = (current + (id == SetupPagesId::person_left ? n - 1 : 1)) % n;
    return true;
}

void showWorkloadValue(ui::Window& w, double value) {
    w.get(SetupPagesId::workload_value).text = percent(value);
}

// Needs a non-empty list and a current within it, as showDeveloper() leaves it when it returns
// true. The result is the first position in peopleArray whose index field matches the chosen
// person's.
int chosenDeveloper(const Global& g, const std::vector<int>& people, int current) {
    const int chosen =
        g.peopleArray[static_cast<std::size_t>(people[static_cast<std::size_t>(current)])].index;
    for (std::size_t i = 0; i < g.peopleArray.size(); ++i) {
        if (g.peopleArray[i].index == chosen) return static_cast<int>(i);
    }
    return -1;
}

// The upper end is always 20 days later: 40 gives "40 - 60 days".
std::string timeToCompleteText(int days) {
    return "Time to complete: " + std::to_string(days) + " - " + std::to_string(days + 20) + " days";
}

float buildScheduleRows(ui::Widget& page) {
    const std::pair<const char*, const char*> dates[] = {{"alpha_date", "Alpha:"},
                                                         {"beta_date", "Beta:"},
                                                         {"rc_date", "Release Candidate:"},
                                                         {"release_date", "Final Release:"}};
    float y = 0;
    for (const auto& [id, text] : dates) {
        caption(page, y, text);
        ui::label(page, id, kValueX, y + 5, 388, 24, "");
        y += 36;
    }
    // The y just below the last row, 4 * 36 = 144, where further widgets can go.
    return y;
}

// Only writes the date labels, each counted in days from today; an estimate below 1 is treated as
// 1.
void showSchedule(ui::Window& w, const Global& g, int timeToComplete) {
    // Pre-alpha gains 80 a planned day's share, so it reaches 100 on its ⌈5T/4⌉th day, today
    // counting as the first; alpha, beta and release candidate then take at least 15, 10 and 5
    // days. These are the dates a version with few bugs really gets.
    const int t = std::max(1, timeToComplete);
    // Adding 3 makes the integer division round up, and the 1 comes off because today is the first
    // day. For t = 10 this is 53 / 4 = 13, less 1 = 12, so the four dates lie 12, 27, 37 and 42
    // days ahead.
    const int alpha = (5 * t + 3) / 4 - 1;
    w.get(SetupPagesId::alpha_date).text = g.dateAdd(alpha);
    w.get(SetupPagesId::beta_date).text = g.dateAdd(alpha + 15);
    w.get(SetupPagesId::rc_date).text = g.dateAdd(alpha + 25);
    w.get(SetupPagesId::release_date).text = g.dateAdd(alpha + 30);
}

}  // namespace qv::win
