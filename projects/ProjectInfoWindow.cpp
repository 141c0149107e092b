/*
 * Shows the started projects as a paged list beside the details of one of them, or a welcome text
 * with its own buttons when nothing has been started. The constructor builds the widgets once,
 * fixes the page count and picks the panel; showPage and showDetails then fill those widgets from
 * the game's active project array. The page and the project shown are kept apart, so turning a
 * page leaves the details as they are. Presses that leave the window announce a signal and then
 * close it.
 */
#include "projects/ProjectInfoWindow.h"

#include "model/GameModel.h"

namespace qv::win {

namespace {

const std::string kTitle = "Projects";
const std::string kPageButton = "Next Page";
const std::string kAddProject = "Add Project";
const std::string kNewVersion = "Develop New Version";
const std::string kOK = "OK";
const std::string kNeedResearch = "You need to complete a research before starting any projects.";
const std::string kReadyToStart =
    "Your research has paid off: a project is waiting for you. Add it and pick who develops it.";
const std::string kPhaseCaption = "Phase:";
const std::string kProgressCaption = "Progress:";
const std::string kDeveloperCaption = "Developer:";
const std::string kStartedCaption = "Started:";
const std::string kReleasedCaption = "Released:";
const std::string kScoreCaption = "Score:";
const std::string kUsersCaption = "Active Users:";
const std::string kDesktopCaption = "Supported G-Desktop:";

constexpr float kWidth = 680;
constexpr float kHeight = 540;
// The welcome panel needs only its text and buttons: the window ends below them.
constexpr float kWelcomeHeight = 310;
constexpr float kSlotTop = 8;
// Slots are 58 high, so this step leaves a gap of 6. The sixth slot starts at 8 + 5 * 64 = 328 and
// ends at 386, just above the page button at 396.
constexpr float kSlotStep = 64;
constexpr float kSlotW = 260;
// The details beside the list, to the window's right margin.
constexpr float kDetailX = 20 + kSlotW + 12, kDetailW = kWidth - 16 - kDetailX;
constexpr float kInnerW = kDetailW - 28;
// kDetailX is 292, which makes kDetailW 372 and kInnerW 344. A value therefore starts at 180 and
// has 164 left; a wider caption takes its room from the value.
constexpr float kCaptionW = 176, kValueX = kCaptionW + 4, kValueW = kInnerW - kValueX;

std::string versionOf(const proj::ProjectInfo& p) {
    return std::to_string(p.majorVersion) + "." + std::to_string(p.minorVersion);
}

// Splits the projects in two for the whole window: before Phase_Released they show progress, from
// it on they show a score.
bool underDevelopment(const proj::ProjectInfo& p) {
    return p.devData.currentPhase < proj::Phase_Released;
}

// Distributions for both platforms count. They show their active users in the row where other
// projects show the supported desktop.
bool isDistribution(const proj::ProjectInfo& p) {
    return p.index == proj::Project_Linux_Distro || p.index == proj::Project_Linux_Distro_ARM;
}

std::string supportedDesktop(int gnomeVer) {
    if (gnomeVer > 40) {
        return std::to_string(gnomeVer) + ".x and " + std::to_string(gnomeVer - 10) + ".x";
    }
    return std::to_string(gnomeVer) + ".x";
}

// A caption on the left of a row and its value beside it.
void row(ui::Widget& parent, const std::string& id, float y, const std::string& caption) {
    ui::label(parent, "", 0, y, kCaptionW, 26, caption, true);
    ui::label(parent, id, kValueX, y, kValueW, 26, "");
}

}  // namespace

// build() has to come before the first get(), which looks up the widgets it makes. The page count
// is taken only here, so the list must keep its length while the window is open.
ProjectInfo::ProjectInfo(GameModel& game) : ui::Window("ProjectInfo", kWidth, kHeight), game_(game) {
    // Both OK buttons are named because the welcome panel and the content panel are never visible
    // together.
    setKeyButtons({"ok", "welcome_ok"}, {"ok", "welcome_ok"});
    build();
    // This is the index of the last page: 6 projects give 5 / 6 = 0, and 7 give 6 / 6 = 1. An
    // empty list gives -1 / 6, which C++ truncates to 0.
    totalPage = (startedCount() - 1) / slotCount;
    if (totalPage < 0) totalPage = 0;
    get(Id::page).visible = totalPage > 0;

    bool welcome = startedCount() == 0;
    get(Id::welcome).visible = welcome;
    get(Id::content).visible = !welcome;
    if (welcome) {
        // Either research is enough. Each pointer is tested before isActive is read, since it may
        // be null.
        const Research& r = game_.research;
        bool researched =
            (r.linuxDistroSpec && r.linuxDistroSpec->isActive) || (r.gtk4AppSpec && r.gtk4AppSpec->isActive);
        get(Id::welcome_text).text = researched ? kReadyToStart : kNeedResearch;
        get(Id::welcome_add).visible = researched;
        // The welcome buttons end at 50 + 190 + 40 = 280 in the window, which leaves 30 below
        // them.
        root().h = kWelcomeHeight;
        // Alone, OK stands in the middle.
        if (!researched) get(Id::welcome_ok).x = (kWidth - get(Id::welcome_ok).w) / 2;
    }
    // With no projects these two calls hide the slots and the details panel without reading a list
    // element.
    showPage(0);
    showDetails(0);
}

void ProjectInfo::build() {
    ui::Widget& root = this->root();
    ui::Widget& title = ui::label(root, Id::title, 20, 12, kWidth - 40, 32, kTitle, true);
    title.fontSize = 22;

    ui::Widget& content = ui::panel(root, Id::content, 0, 50, kWidth, kHeight - 50);
    content.framed = false;
    for (int k = 0; k < slotCount; ++k) {
        ui::Widget& slot = ui::button(content, Id::slot(k), 20, kSlotTop + k * kSlotStep, kSlotW, 58, "");
        slot.fontSize = 14;
        slot.fit = ui::Fit::Shrink;
    }
    ui::button(content, Id::page, 20, 396, 150, 34, kPageButton);
    ui::label(content, Id::page_number, 176, 396, kSlotW - 156, 34, "").centered = true;

    ui::Widget& details = ui::panel(content, Id::details, kDetailX, 8, kDetailW, 422);
    ui::image(details, Id::detail_icon, 14, 14, 96, 96, "");
    // Two lines at most above the version, smaller if need be.
    ui::Widget& name = ui::label(details, Id::detail_name, 122, 14, kDetailW - 136, 52, "", true);
    name.fontSize = 18;
    name.fit = ui::Fit::Shrink;
    name.minFontSize = 13;
    ui::label(details, Id::detail_version, 122, 68, kDetailW - 136, 44, "");

    // Takes the same place as the release panel; showDetails makes one of the two visible,
    // depending on the phase.
    ui::Widget& dev = ui::panel(details, Id::dev_panel, 14, 124, kInnerW, 90);
    dev.framed = false;
    row(dev, "dev_phase", 0, kPhaseCaption);
    row(dev, "dev_progress", 30, kProgressCaption);
    row(dev, "dev_member", 60, kDeveloperCaption);

    // Four rows of 30 end at 124 + 120 = 244, above the description at 256.
    ui::Widget& rel = ui::panel(details, Id::release_panel, 14, 124, kInnerW, 120);
    rel.framed = false;
    row(rel, "rel_start", 0, kStartedCaption);
    row(rel, "rel_date", 30, kReleasedCaption);
    row(rel, "rel_score", 60, kScoreCaption);
    // Unlike the fixed captions this one has an id, because showDetails changes its text with the
    // kind of project.
    ui::label(rel, Id::rel_extra_caption, 0, 90, kCaptionW, 26, "", true);
    ui::label(rel, Id::rel_extra, kValueX, 90, kValueW, 26, "");

    ui::Widget& desc = ui::label(details, Id::detail_desc, 14, 256, kInnerW, 156, "");
    desc.fontSize = 15;

    ui::button(content, Id::add_project, 20, 440, 160, 38, kAddProject);
    ui::button(content, Id::new_version, 190, 440, 220, 38, kNewVersion);
    ui::button(content, Id::ok, kWidth - 140, 440, 120, 38, kOK);

    ui::Widget& welcome = ui::panel(root, Id::welcome, 0, 50, kWidth, kHeight - 50);
    welcome.framed = false;
    ui::Widget& text = ui::label(welcome, Id::welcome_text, 80, 50, kWidth - 160, 110, "", true);
    text.centered = true;
    text.fontSize = 18;
    ui::button(welcome, Id::welcome_add, kWidth / 2 - 150, 190, 140, 40, kAddProject);
    ui::button(welcome, Id::welcome_ok, kWidth / 2 + 10, 190, 140, 40, kOK);
}

int ProjectInfo::startedCount() const {
    return static_cast<int>(game_.project.activeProjectArray.size());
}

// The page is not checked here; callers pass a value from 0 to totalPage.
void ProjectInfo::showPage(int page) {
    currentPageIndex = page;
    const auto& active = game_.project.activeProjectArray;
    for (int k = 0; k < slotCount; ++k) {
        // Slot 2 of page 1 is list position 1 * 6 + 2 = 8. On a last page that is not full,
        // positions past the end hide their slots.
        int i = page * slotCount + k;
        ui::Widget& slot = get(Id::slot(k));
        slot.visible = i < startedCount();
        if (!slot.visible) continue;
        const proj::ProjectInfo& p = *active[static_cast<std::size_t>(i)];
        std::string version = versionOf(p);
        if (underDevelopment(p)) {
            version += " (Under Development: " + p.devData.progress.toString() + "%)";
        } else {
            version += " (Score: " + p.score.total.toString() + ")";
        }
        slot.image = p.smallIcon;
        slot.text = p.name + "\n" + version;
    }
    get(Id::page_number).text =
        "Page " + std::to_string(currentPageIndex + 1) + " of " + std::to_string(totalPage + 1);
    get(Id::page_number).visible = totalPage > 0;
}

void ProjectInfo::showDetails(int i) {
    const auto& active = game_.project.activeProjectArray;
    bool exists = i >= 0 && i < startedCount();
    get(Id::details).visible = exists;
    get(Id::new_version).visible = false;
    if (!exists) return;
    // Set only for a valid position, so the new version signal carries the last project whose
    // details were really shown.
    currentProjectIndex = i;
    const proj::ProjectInfo& p = *active[static_cast<std::size_t>(i)];
    bool dev = underDevelopment(p);

    get(Id::detail_icon).image = p.icon;
    get(Id::detail_name).text = p.name;
    get(Id::detail_version).text = versionOf(p) + (dev ? " (Under Development)" : "");
    get(Id::dev_panel).visible = dev;
    get(Id::release_panel).visible = !dev;
    if (dev) {
        // The index is checked before the array is read; without a valid developer the name stays
        // empty.
        int member = p.devData.projectMember.peopleIndex;
        get(Id::dev_phase).text = Project::getPhaseStr(p.devData.currentPhase);
        get(Id::dev_progress).text = p.devData.progress.toString() + "%";
        get(Id::dev_member).text = game_.global.validPerson(member)
                                       ? game_.global.peopleArray[static_cast<std::size_t>(member)].name
                                       : "";
    } else {
        get(Id::rel_start).text = p.devData.startDate;
        get(Id::rel_date).text = p.devData.releaseDate;
        get(Id::rel_score).text = p.score.total.toString() + "/100";
        if (isDistribution(p)) {
            get(Id::rel_extra_caption).text = kUsersCaption;
            get(Id::rel_extra).text = Project::writeActiveUserValue(p.activeUser);
        } else {
            get(Id::rel_extra_caption).text = kDesktopCaption;
            get(Id::rel_extra).text = supportedDesktop(p.gnomeVer);
        }
    }
    get(Id::detail_desc).text = p.desc;
    // A new setup before the hand-off would keep the old developer's workload and skip the review.
    get(Id::new_version).visible = p.devData.currentPhase == proj::Phase_HandedOff;
}

void ProjectInfo::onPress(const std::string& id) {
    if (id == Id::ok || id == Id::welcome_ok) {
        game_.signals.projectInfo_OK_button_pressed_signal.announce();
        close();
    } else if (id == Id::add_project || id == Id::welcome_add) {
        game_.signals.projectInfo_ADD_Project_button_pressed_signal.announce();
        close();
    } else if (id == Id::new_version) {
        // The number sent is the position in the active project array, not the project's own index
        // field.
        game_.signals.projectInfo_Dev_NEWVERSION_button_pressed_signal.announce(currentProjectIndex);
        close();
    } else if (id == Id::page) {
        // After the last page the button returns to the first: with totalPage 1, page 1 leads to
        // page 0.
        showPage(currentPageIndex < totalPage ? currentPageIndex + 1 : 0);
    } else if (std::optional<int> k = Id::slot.numberOf(id)) {
        // Slot numbers start again on each page, so the page's offset is added back, as in
        // showPage.
        showDetails(currentPageIndex * slotCount + *k);
    }
}

}  // namespace qv::win
