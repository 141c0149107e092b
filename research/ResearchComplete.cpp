/*
 * Shows a finished research in two pages: its result with up to three name and value pairs, then
 * the skills of the member who worked on it. The constructor does the work in a fixed order: it
 * notes the member, builds the widgets of both pages, credits the experience and shows the result
 * page. The experience is therefore granted on opening, whatever is pressed later. One button
 * serves both pages: it first turns the page, then announces the research's index and closes the
 * window.
 */
#include "research/ResearchComplete.h"

#include "model/GameModel.h"
#include "windows/ExperiencePage.h"
#include "windows/SkillRows.h"

namespace qv::win {

namespace {

const std::string kHeading = "Research Complete!";
const std::string kExperienceCaption = "Experience Gained";
const std::string kOK = "OK";
const std::string kClose = "Close";

constexpr float kWidth = 680;
constexpr float kHeight = 400;

}  // namespace

ResearchComplete::ResearchComplete(GameModel& game, ResearchRef research)
    : ui::Window("ResearchComplete", kWidth, kHeight), game_(game), research_(std::move(research)) {
    // Must come before build and gainExperience, which both work from member_ and not from the
    // record.
    member_ = research_->devData.projectMember.peopleIndex;
    build();
    gainExperience();
    showPage(resultPage);
}

void ResearchComplete::build() {
    ui::Widget& root = this->root();
    ui::label(root, Id::heading, 20, 12, kWidth - 40, 28, kHeading, true).fontSize = 22;
    ui::label(root, Id::title, 20, 44, kWidth - 40, 28, research_->name, true).fontSize = 18;

    ui::Widget& result = ui::panel(root, Id::result_page, 0, 84, kWidth, 240);
    result.framed = false;
    ui::image(result, Id::icon, 20, 8, 128, 128, research_->icon);
    ui::label(result, Id::result, 168, 8, 492, 80, research_->descResult);
    const std::string* names[] = {&research_->nodeName1, &research_->nodeName2, &research_->nodeName3};
    const std::string* values[] = {&research_->nodeValue1, &research_->nodeValue2, &research_->nodeValue3};
    // The arrays count from 0 and the widget ids from 1: n = 1 fills node_name 2 at y = 136. A
    // pair without text keeps its widgets but hides them, so look-ups by id still work.
    for (int n = 0; n < 3; ++n) {
        float y = 100 + n * 36;
        ui::label(result, Id::node_name(n + 1), 168, y, 230, 32, *names[n], true).visible =
            !names[n]->empty();
        ui::label(result, Id::node_value(n + 1), 404, y, 256, 32, *values[n]).visible = !values[n]->empty();
    }

    ui::Widget& exp = ui::panel(root, Id::experience_page, 0, 84, kWidth, 240);
    exp.framed = false;
    ui::image(exp, Id::portrait, 20, 8, 128, 128, game_.global.portraitOf(member_));
    std::string name = game_.global.validPerson(member_)
                           ? game_.global.peopleArray[static_cast<std::size_t>(member_)].name
                           : "";
    ui::label(exp, Id::member_name, 20, 140, 128, 26, name, true).centered = true;
    ui::label(exp, "", 168, 8, 492, 28, kExperienceCaption, true);
    float y = 48;
    for (const ExperienceSkill& r : kExperienceSkills) {
        ui::label(exp, "", 168, y, 120, 28, r.caption, true).tip = skillTip(r.id);
        // Left empty here; gainExperience finds the label again by the same r.id and fills it in.
        ui::label(exp, r.id, 292, y, 368, 28, "");
        y += 32;
    }

    ui::button(root, Id::ok, kWidth - 140, kHeight - 60, 120, 40, kOK);
}

void ResearchComplete::gainExperience() {
    // Without a valid member nobody is credited, and the skill labels stay empty as build left
    // them.
    if (!game_.global.validPerson(member_)) return;
    game_.random.randomize();
    const proj::Cost& cost = research_->cost;
    game_.global.gainWorkExperience(member_, cost.programming, cost.design, cost.writing);
    // Taken by reference after the gain, so the texts below are made from the updated skill.
    const Skill& s = game_.global.peopleArray[static_cast<std::size_t>(member_)].skill;
    for (const ExperienceSkill& r : kExperienceSkills) get(r.id).text = experienceText(s, r);
}

void ResearchComplete::showPage(int page) {
    page_ = page;
    get(Id::result_page).visible = page == resultPage;
    get(Id::experience_page).visible = page == experiencePage;
    get(Id::ok).text = page == resultPage ? kOK : kClose;
}

void ResearchComplete::onPress(const std::string& id) {
    if (id != Id::ok) return;
    // page_ decides what the shared button means, so only a press on the experience page reaches
    // the signal.
    if (page_ == resultPage) {
        showPage(experiencePage);
        return;
    }
    game_.signals.researchComplete_OK_button_pressed_signal.announce(research_->index);
    close();
}

}  // namespace qv::win
