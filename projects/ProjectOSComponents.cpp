/*
 * Takes the player through three pages that end in one call to setupOSComponentProject. The
 * constructor only builds the widgets; updateProjectData must follow to choose the record, fix the
 * list of people and show the first page. From there onPress moves between pages, while changes of
 * developer or workload refresh timeToComplete, which both the schedule page and start() read. The
 * project lists and the record are left alone until Start, so Cancel only announces and closes.
 */
#include "projects/ProjectOSComponents.h"

#include <algorithm>

#include "model/GameModel.h"
#include "windows/SetupPages.h"

namespace qv::win {

namespace {

constexpr float kWidth = 680;
constexpr float kHeight = 500;
constexpr float kPageTop = 96;
constexpr float kPageWidth = kWidth - 48;
// 500 - 96 - 76 = 328, so a page ends at 424 and leaves a gap above the buttons, which begin at
// 440.
constexpr float kPageHeight = kHeight - kPageTop - 76;
// The expected skills beside the developer's own.
constexpr float kExpectedW = 200;
// 632 - 200 = 432, flush with the page's right edge. The developer page's own text stops 12 short
// of this column: 432 - 150 - 12 = 270 wide.
constexpr float kExpectedX = kPageWidth - kExpectedW;

const std::string kNext = "Next";
const std::string kStart = "Start";
// Indexed by currentPage, so the order must follow the pages made in build().
const std::string kPageTitles[ProjectOSComponents::pageCount] = {"Project Information",
                                                                 "Developer and Workload", "Schedule"};

const std::string kExpectedSkills = "Expected skills";

// What the project expects of its developer: shown on the first page and again beside the
// developer's own skills, so the two can be compared at a glance.
struct ExpectedRow {
    const char* id;
    const char* caption;
    int proj::Cost::*skill;
};
// The ids are suffixes: "logic" becomes min_logic on the first page and expected_logic on the
// second. showInfo joins them the same way, so a renamed id must still match the widgets made
// here.
constexpr ExpectedRow kExpectedRows[] = {{"logic", "Logic: ", &proj::Cost::minSkillProgramming},
                                         {"art", "Art: ", &proj::Cost::minSkillDesign},
                                         {"writing", "Writing: ", &proj::Cost::minSkillWriting}};

// Rows start out blank and are filled by showInfo. The heading sits 30 above the first row, so y
// must leave room for it: y = 36 puts it at 6, with rows at 36, 62 and 88.
void expectedSkills(ui::Widget& page, const std::string& titleId, const std::string& prefix, float x, float y,
                    float step) {
    ui::label(page, titleId, x, y - 30, kExpectedW, 26, kExpectedSkills, true);
    for (const ExpectedRow& r : kExpectedRows) {
        ui::label(page, prefix + r.id, x, y, kExpectedW, 24, "").wrap = false;
        y += step;
    }
}

}  // namespace

ProjectOSComponents::ProjectOSComponents(GameModel& game)
    : ui::Window("ProjectOSComponents", kWidth, kHeight), game_(game) {
    build();
}

void ProjectOSComponents::build() {
    ui::Widget& root = this->root();
    ui::label(root, Id::title, 24, 14, kPageWidth - 150, 32, "", true).fontSize = 22;
    // Its right end lines up with the buttons' right edge.
    ui::Widget& step = ui::label(root, Id::step, kWidth - 164, 20, 140, 24, "");
    step.fontSize = 14;
    step.wrap = false;
    step.rightAligned = true;
    ui::Widget& pageTitle = ui::label(root, Id::page_title, 24, 54, kPageWidth, 28, "", true);
    pageTitle.fontSize = 17;
    pageTitle.color = ui::Color{52, 84, 150, 255};

    std::vector<ui::Widget*> pages;
    // The pages share one rectangle; showPage keeps a single one visible.
    for (int i = 0; i < pageCount; ++i) {
        ui::Widget& page = ui::panel(root, Id::page(i + 1), 24, kPageTop, kPageWidth, kPageHeight);
        page.framed = false;
        pages.push_back(&page);
    }

    // Page 1: what the project is and what it expects of its developer.
    ui::Widget& p1 = *pages[0];
    ui::image(p1, Id::icon, 0, 0, 128, 128, "").keepAspect = true;
    ui::label(p1, Id::desc, 150, 0, kPageWidth - 150, 84, "");
    ui::label(p1, Id::status, 150, 92, kPageWidth - 150, 26, "", true).wrap = false;
    expectedSkills(p1, "", "min_", 0, 176, 26);
    ui::Widget& note = ui::label(p1, Id::note, 0, 266, kPageWidth, 26, "", true);
    note.color = ui::Color{30, 120, 60, 255};

    // Page 2: who develops it, and how much of their time.
    buildDeveloperPage(*pages[1], {.portraitHeight = 160,
                                   .fitPortrait = true,
                                   .arrowsY = 168,
                                   .workloadY = 220,
                                   .workloadText = 229,
                                   .estimateY = 272,
                                   .textWidth = kExpectedX - 150 - 12});
    expectedSkills(*pages[1], "expected_title", "expected_", kExpectedX, 36, 26);

    // Page 3: the schedule, counting the shortest alpha, beta and release candidate.
    buildScheduleRows(*pages[2]);

    ui::button(root, Id::cancel, 24, kHeight - 60, 130, 40, "Cancel");
    ui::button(root, Id::back, kWidth - 300, kHeight - 60, 130, 40, "Back");
    ui::button(root, Id::ok, kWidth - 154, kHeight - 60, 130, 40, kNext);
}

// A null project is replaced by a blank record, so the code below can dereference projectInfo
// freely. The people and the cost must be set before showPerson, which may calculate an estimate
// from them.
void ProjectOSComponents::updateProjectData(const ProjectRef& project, bool update) {
    projectInfo = project ? project : std::make_shared<proj::ProjectInfo>();
    isUpdate = update;
    get(Id::title).text = "Develop " + projectInfo->name;
    // Starts from a fresh Cost so nothing remains from an earlier project. Just the three work
    // amounts are copied; the expected skills are read from the record itself.
    cost = proj::Cost{};
    cost.programming = projectInfo->cost.programming;
    cost.design = projectInfo->cost.design;
    cost.writing = projectInfo->cost.writing;

    availablePeopleArray = availablePeople(game_.global);
    currentPeopleIndex = 0;
    showInfo();
    showPerson();
    showPage(0);
}

void ProjectOSComponents::showInfo() {
    const proj::ProjectInfo& p = *projectInfo;
    const ResearchRef& apps = game_.research.gtk4AppSpec;
    ui::Widget& note = get(Id::note);
    // Any difference in version shows the note, not just a newer one: 3 against 4 shows it, 4
    // against 4 hides it.
    note.visible = apps && p.gnomeVer != apps->gnomeVer;
    note.text = apps ? "Extra Feature: Add compatibility with " + LinuxDistroData::GnomeText + " " +
                           std::to_string(apps->gnomeVer)
                     : "";
    get(Id::icon).image = p.icon;
    get(Id::desc).text = p.desc;
    get(Id::status).text =
        p.level == 0 ? "Status: not started" : "Current version: " + std::to_string(p.level) + ".0";
    for (const ExpectedRow& r : kExpectedRows) {
        const std::string text = r.caption + std::to_string(p.cost.*r.skill) + " XP";
        get(std::string("min_") + r.id).text = text;
        get(std::string("expected_") + r.id).text = text;
    }
}

// Read from the slider on each call, so the estimate and start() use the same share without a
// second copy to keep in step.
Number ProjectOSComponents::workload() const {
    return Number::real(find(Id::workload)->value);
}

// Out-of-range pages are clamped to the first or last.
void ProjectOSComponents::showPage(int page) {
    currentPage = std::clamp(page, 0, pageCount - 1);
    for (int i = 0; i < pageCount; ++i) get(Id::page(i + 1)).visible = i == currentPage;
    get(Id::page_title).text = kPageTitles[currentPage];
    get(Id::step).text = "Step " + std::to_string(currentPage + 1) + " of " + std::to_string(pageCount);
    get(Id::back).enabled = currentPage > 0;
    get(Id::ok).text = currentPage == pageCount - 1 ? kStart : kNext;
    // Nobody to develop it: the window stops at the developer page.
    get(Id::ok).enabled = !(currentPage >= 1 && availablePeopleArray.empty());
    get(Id::ok).tip = get(Id::ok).enabled ? "" : nobodyFreeTip;
    // The schedule page is reached through this one, so its estimate is already up to date when
    // refreshSchedule reads it.
    if (currentPage == 1) calculateTimeToComplete();
    if (currentPage == 2) refreshSchedule();
}

void ProjectOSComponents::onPress(const std::string& id) {
    if (id == Id::cancel) {
        game_.signals.projectOSComponents_Cancel_button_pressed_signal.announce();
        close();
    } else if (id == Id::back) {
        if (currentPage > 0) showPage(currentPage - 1);
    } else if (id == Id::ok) {
        // One button serves as both Next and Start; the page decides which, not the button's text.
        if (currentPage == pageCount - 1) {
            start();
        } else {
            showPage(currentPage + 1);
        }
    } else if (stepDeveloper(id, availablePeopleArray, currentPeopleIndex)) {
        showPerson();
    }
}

void ProjectOSComponents::onSlide(const std::string& id, double value) {
    if (id != Id::workload) return;
    // The label uses the value passed in, but the estimate reads the slider through workload(), so
    // the widget must already hold the new value when this is called.
    showWorkloadValue(*this, value);
    calculateTimeToComplete();
}

void ProjectOSComponents::showPerson() {
    if (showDeveloper(*this, game_.global, availablePeopleArray, currentPeopleIndex))
        calculateTimeToComplete();
}

void ProjectOSComponents::calculateTimeToComplete() {
    // With nobody available the previous estimate stays as it was, 0 in a new window.
    if (availablePeopleArray.empty()) return;
    timeToComplete = Project::calculateEstimation(cost, workload());
    get(Id::time_to_complete).text = timeToCompleteText(timeToComplete);
}

void ProjectOSComponents::refreshSchedule() {
    showSchedule(*this, game_.global, timeToComplete);
}

void ProjectOSComponents::start() {
    if (availablePeopleArray.empty() || !projectInfo) return;
    Project& project = game_.project;
    const Number share = workload();
    // currentPeopleIndex counts within availablePeopleArray, so it is not passed to the setup call
    // directly.
    const int position = chosenDeveloper(game_.global, availablePeopleArray, currentPeopleIndex);

    // A first version moves its record from the waiting list to the active one; a later version is
    // already there.
    if (!isUpdate) {
        auto& waiting = project.projectArray;
        const int index = projectInfo->index;
        // Matched by index rather than by pointer. If no record matches, the lists stay unchanged
        // and the setup below still runs.
        auto it = std::find_if(waiting.begin(), waiting.end(),
                               [index](const ProjectRef& p) { return p->index == index; });
        if (it != waiting.end()) {
            // Copied before the erase, which invalidates the iterator; the copy also keeps the
            // record alive between the two lists.
            ProjectRef moved = *it;
            waiting.erase(it);
            auto& active = project.activeProjectArray;
            if (std::find(active.begin(), active.end(), moved) == active.end()) active.push_back(moved);
        }
    }
    // Runs after the move, so a record just taken from the waiting list is already active when its
    // development is set up.
    project.setupOSComponentProject(projectInfo, timeToComplete, position, share);

    // Announced after the setup, so listeners find the project already configured.
    game_.signals.projectOSComponents_OK_button_pressed_signal.announce();
    close();
}

}  // namespace qv::win
