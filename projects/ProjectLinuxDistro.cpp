/*
 * Runs a seven-page wizard that collects the settings of a Linux distribution for x64 or ARM and
 * hands them to Project::setupDistroLinux. setPlatform picks the project record and fills every
 * default, so it has to run before the pages are used. After that, presses change a choice and
 * refresh what depends on it, while showPage recomputes the pages that rely on earlier ones. Costs
 * lead to the time estimate, and the estimate to the schedule. The base version and application
 * choices are written straight to the game's project data and the desktop type to the record, so
 * they are not undone by Cancel.
 */
#include "projects/ProjectLinuxDistro.h"

#include <algorithm>

#include "model/GameModel.h"
#include "windows/SetupPages.h"

namespace qv::win {

namespace {

using proj::AppsData;

constexpr float kWidth = 680;
constexpr float kHeight = 500;
constexpr float kPageTop = 60;
// A page ends at 60 + 366 = 426, above the buttons, which start at kHeight - 60 = 440.
constexpr float kPageHeight = 366;
constexpr float kCaptionWidth = 190;
constexpr float kValueX = 200;
constexpr float kRowHeight = 44;

const std::string kNext = "Next";
const std::string kStart = "Start";
const std::string kBack = "Back";
const std::string kCancel = "Cancel";
const std::string kLeft = "<";
const std::string kRight = ">";
const std::string kDefaultName = "Quorvale Linux";
// Added to the name when an ARM project is set up and taken off again by defaultName. Both use
// this one constant, so a changed text would no longer match names that already carry the old one.
const std::string kArmSuffix = " for Strawberry Pi";

const std::string kPageTitles[ProjectLinuxDistro::pageCount] = {"Base Release and Desktop",
                                                                "Applications",
                                                                "In-house Applications",
                                                                "Desktop Improvement",
                                                                "Developer and Workload",
                                                                "Version Number",
                                                                "Schedule"};

// Page 1
const std::string kNameCaption = "Name:";
const std::string kPlatformCaption = "Platform:";
const std::string kBaseCaption = "Base Distribution:";
const std::string kDesktopCaption = "Desktop:";
const std::string kDesktopVersionCaption = "Desktop Version:";
const std::string kPlatformX64 = "x64";
const std::string kPlatformArm = "ARM";
const std::string kStableStatus = "     Stable version, released on ";
const std::string kUnderDevStatus = "     Under development, released on ";

// Page 2
struct SuiteRow {
    const char* id;
    const char* caption;
    int AppsData::*field;
    int isoSize;
};
// One table drives the rows in build(), the size sum in refreshApps and the presses in onPress.
// The member pointer lets the same loop read or change the right field, and the id is also the
// stem of the arrow ids, such as "office_left". A new suite needs only a line here and its field,
// as long as the page has room.
const SuiteRow kSuites[] = {
    {"office", "Office Suite:", &AppsData::officeSuit, ProjectLinuxDistro::popularOFfice},
    {"graphics", "Graphics and Design:", &AppsData::graphicsAndDesigns,
     ProjectLinuxDistro::popularGraphicsSuit},
    {"music", "Music:", &AppsData::music, ProjectLinuxDistro::popularMusic},
    {"developer_tools", "Developer Tools:", &AppsData::developerTools,
     ProjectLinuxDistro::popularDeveloperTools},
    {"games", "Games:", &AppsData::games, ProjectLinuxDistro::popularGames},
};

// Page 6
const std::string kMajorCaption = "Major Version:";
const std::string kMinorCaption = "Minor Version:";

ui::Widget& caption(ui::Widget& parent, float y, const std::string& text) {
    ui::Widget& c = ui::label(parent, "", 0, y + 5, kCaptionWidth, 24, text, true);
    c.wrap = false;
    return c;
}

// A control 34 high centres its text 9 below its top; a caption beside it is lowered to match.
constexpr float kBesideControl = 4;

// A caption, then a value between two arrows that step through the choices.
void arrowRow(ui::Widget& parent, const std::string& id, const std::string& left, const std::string& right,
              float y, const std::string& text) {
    // An empty text means that the caller makes the caption itself, as page 1 does for the base
    // version.
    if (!text.empty()) caption(parent, y + kBesideControl, text);
    ui::button(parent, left, kValueX, y, 36, 34, kLeft);
    ui::Widget& value = ui::label(parent, id, kValueX + 44, y + 5, 300, 24, "");
    value.centered = true;
    value.wrap = false;
    // The row runs from 200 to 200 + 352 + 36 = 588, the same right edge as the name field, which
    // is 388 wide.
    ui::button(parent, right, kValueX + 352, y, 36, 34, kRight);
}

std::string versionText(int major, int minor) {
    return std::to_string(major) + "." + std::to_string(minor);
}

}  // namespace

// Builds the widgets only. No record is chosen yet, so setPlatform must be called before anything
// that reads linuxProject.
ProjectLinuxDistro::ProjectLinuxDistro(GameModel& game)
    : ui::Window("ProjectLinuxDistro", kWidth, kHeight), game_(game) {
    build();
}

// The delegated constructor builds the widgets first, because setPlatform looks them up and writes
// to them.
ProjectLinuxDistro::ProjectLinuxDistro(GameModel& game, int platform) : ProjectLinuxDistro(game) {
    setPlatform(platform);
}

void ProjectLinuxDistro::build() {
    ui::Widget& root = this->root();
    ui::label(root, Id::title, 24, 14, kWidth - 200, 32, "", true).fontSize = 22;
    // Its right end lines up with the buttons' right edge.
    ui::Widget& step = ui::label(root, Id::step, kWidth - 164, 20, 140, 24, "");
    step.fontSize = 14;
    step.wrap = false;
    step.rightAligned = true;

    std::vector<ui::Widget*> pages;
    for (int i = 0; i < pageCount; ++i) {
        // Page ids count from 1, while the vector and currentPage count from 0.
        ui::Widget& page = ui::panel(root, Id::page(i + 1), 24, kPageTop, kWidth - 48, kPageHeight);
        page.framed = false;
        pages.push_back(&page);
    }
    const float pageWidth = kWidth - 48;

    // Page 1: name, platform, base release and desktop.
    ui::Widget& p1 = *pages[0];
    caption(p1, kBesideControl, kNameCaption);
    ui::textField(p1, Id::name, kValueX, 0, 388, 34, "", 24);
    caption(p1, 44, kPlatformCaption);
    ui::label(p1, Id::platform, kValueX, 49, 388, 24, "");
    caption(p1, 80, kBaseCaption);
    ui::label(p1, Id::base_name, kValueX, 85, 388, 24, "");
    // This caption has an id of its own because setPlatform writes its text. Its offset repeats
    // what caption() and kBesideControl add, so that it lines up with the arrows.
    ui::Widget& baseCaption =
        ui::label(p1, Id::base_version_caption, 0, 116 + 5 + kBesideControl, kCaptionWidth, 24, "", true);
    baseCaption.wrap = false;
    arrowRow(p1, "base_version", "base_left", "base_right", 116, "");
    ui::label(p1, Id::base_status, 0, 158, pageWidth, 50, "").fontSize = 15;
    arrowRow(p1, "desktop_kind", "desktop_left", "desktop_right", 222, kDesktopCaption);
    arrowRow(p1, "desktop_version", "desktop_version_left", "desktop_version_right", 266,
             kDesktopVersionCaption);

    // Page 2: the application suites and the ISO size they make.
    ui::Widget& p2 = *pages[1];
    float y = 0;
    for (const SuiteRow& s : kSuites) {
        arrowRow(p2, s.id, std::string(s.id) + "_left", std::string(s.id) + "_right", y, s.caption);
        y += kRowHeight;
    }
    // Five rows of 44 bring y to 220, so the size line starts at 240.
    ui::Widget& iso = ui::label(p2, Id::iso_size, 0, y + 20, pageWidth, 28, "", true);
    iso.fontSize = 18;
    iso.tip = "Popular suites make the image larger; reviews count one above 3 GB against the distribution.";

    // Page 3: the in-house applications that run on the chosen desktop version.
    ui::Widget& p3 = *pages[2];
    ui::label(p3, Id::inhouse_title, 0, 0, pageWidth, 50, "", true);
    ui::label(p3, Id::inhouse_list, 0, 58, pageWidth, kPageHeight - 58, "");

    // Page 4: the desktop improvement.
    ui::Widget& p4 = *pages[3];
    // The text is left empty here because it names the desktop of the platform, which setPlatform
    // fills in.
    ui::checkBox(p4, Id::improve, 0, 0, pageWidth, 34, "", false);
    ui::label(p4, Id::improve_level, 0, 52, pageWidth, 26, "", true);
    ui::label(p4, Id::improve_programming, 0, 88, pageWidth, 26, "");
    ui::label(p4, Id::improve_design, 0, 120, pageWidth, 26, "");
    ui::label(p4, Id::improve_writing, 0, 152, pageWidth, 26, "");

    // Page 5: who develops it, and how much of their time.
    buildDeveloperPage(*pages[4], {.portraitHeight = 128,
                                   .fitPortrait = false,
                                   .arrowsY = 138,
                                   .workloadY = 200,
                                   .workloadText = 205 + kBesideControl,
                                   .estimateY = 256});

    // Page 6: the version number.
    ui::Widget& p6 = *pages[5];
    arrowRow(p6, "major", "major_left", "major_right", 0, kMajorCaption);
    arrowRow(p6, "minor", "minor_left", "minor_right", kRowHeight, kMinorCaption);
    ui::Widget& version = ui::label(p6, Id::version, 0, 108, pageWidth, 44, "", true);
    version.fontSize = 30;
    version.centered = true;
    ui::label(p6, Id::version_note, 0, 170, pageWidth, 60, "");

    // Page 7: the schedule.
    ui::Widget& p7 = *pages[6];
    // The note hangs 24 below the offset that buildScheduleRows returns, so it follows the rows if
    // their layout changes.
    ui::label(p7, Id::base_note, 0, buildScheduleRows(p7) + 24, pageWidth, 60, "").fontSize = 15;

    ui::button(root, Id::cancel, 24, kHeight - 60, 130, 40, kCancel);
    ui::button(root, Id::back, kWidth - 300, kHeight - 60, 130, 40, kBack);
    ui::button(root, Id::ok, kWidth - 154, kHeight - 60, 130, 40, kNext);
}

// Resets the wizard for one platform. The order matters: the record comes first because the later
// steps read it, and the base release comes before the developer because showPerson may compute an
// estimate from baseReleaseDayCount.
void ProjectLinuxDistro::setPlatform(int platform) {
    Project& project = game_.project;
    Global& global = game_.global;
    // A value other than Platform_ARM is treated as x64.
    currentPlatform = platform == Platform_ARM ? Platform_ARM : Platform_X64;
    const bool arm = currentPlatform == Platform_ARM;

    // 1. Platform texts and the record.
    linuxProject = arm ? project.linuxDistroARMProject : project.linuxDistroProject;
    // A first version works on a new record that is held only by this window until
    // setupDistroLinux passes it on. A later version works on the game's own record, so changes to
    // it here take effect at once.
    if (!linuxProject) linuxProject = std::make_shared<proj::ProjectInfo>();
    get(Id::platform).text = arm ? kPlatformArm : kPlatformX64;
    get(Id::base_name).text = arm ? LinuxDistroData::UbuntuText + kArmSuffix : LinuxDistroData::UbuntuText;
    get(Id::improve).text =
        "Customize " + (arm ? LinuxDistroData::XfceText : LinuxDistroData::GnomeText) + " Desktop";
    get(Id::name).text = defaultName();

    // 2. Desktop rows, newest released version first.
    currentDesktopVersionIndex = static_cast<int>(desktopVersions().size()) - 1;
    // desktopVersions() is never empty, so the index set above is at least 0 and points to the
    // last entry of the list.
    refreshDesktopRows();

    // The check box starts from the choice stored in the record; later clicks change only the
    // window's copy until the setup is handed over.
    gnomeDesktopImprove = linuxProject->devData.gnomeDesktopImprove;

    // 3. Base release, applications and the developer.
    get(Id::base_version_caption).text = "     " + LinuxDistroData::UbuntuText + " Version:";
    refreshBase();
    refreshApps();
    availablePeopleArray = availablePeople(global);
    currentPeopleIndex = 0;
    // The record's cost may still be an old one at this point. It does not matter for the result,
    // because computeCosts sets it again when the developer page opens.
    showPerson();

    // 4. Version defaults: never below the latest release.
    if (hasRelease()) {
        // After a latest release of 2.3 the minimum is 2.3 and the proposal is 3.0.
        const proj::ProjectHistory& last = linuxProject->projectHistoryArray.back();
        minMajorVersion = last.majorVersion;
        minMinorVersion = last.minorVersion;
        majorVersion = last.majorVersion + 1;
        minorVersion = 0;
        get(Id::version_note).text = "Latest version: " + versionText(last.majorVersion, last.minorVersion) +
                                     ".\nNew version number can't be lower than previous version.";
        get(Id::version_note).visible = true;
    } else {
        // With a minimum of 0.0 the player can go down from the proposed 1.0 to 0.1, but not to
        // 0.0.
        minMajorVersion = minMinorVersion = 0;
        majorVersion = 1;
        minorVersion = 0;
        get(Id::version_note).visible = false;
    }
    // Has to follow the minimum and the proposal, since it sets the arrows and texts from both.
    versionRule();
    showPage(0);
}

std::string ProjectLinuxDistro::defaultName() const {
    // A later version keeps the name the player typed; a first version on the board takes the
    // name of the x64 distribution when there is one.
    auto typedName = [](const ProjectRef& p) -> std::string {
        // An empty result makes defaultName try its next source: first this platform's record,
        // then the x64 one, then the fixed name.
        if (!p || p->projectHistoryArray.empty()) return "";
        std::string n = p->name;
        // The suffix is removed because setupDistroLinux adds it again; otherwise each ARM version
        // would repeat it. The length test comes first, since the unsigned subtraction in compare
        // would wrap around for a shorter name.
        if (p->index == proj::Project_Linux_Distro_ARM && n.size() >= kArmSuffix.size() &&
            n.compare(n.size() - kArmSuffix.size(), kArmSuffix.size(), kArmSuffix) == 0) {
            n.erase(n.size() - kArmSuffix.size());
        }
        return n;
    };
    std::string n = typedName(linuxProject);
    if (n.empty()) n = typedName(game_.project.linuxDistroProject);
    return n.empty() ? kDefaultName : n;
}

std::vector<int> ProjectLinuxDistro::desktopVersions() const {
    const std::vector<int>& v = game_.gnomeData.releaseData.versionInt;
    // Callers rely on at least one entry: they use size() - 1 as an index and take remainders by
    // size().
    if (!v.empty()) return v;
    // Only a game read from a broken save has no released version; offer the first one.
    return {40};
}

int ProjectLinuxDistro::selectedGnomeVersion() const {
    std::vector<int> v = desktopVersions();
    // The clamp keeps the index inside the list even if the list has become shorter since the
    // index was set.
    int i = std::clamp(currentDesktopVersionIndex, 0, static_cast<int>(v.size()) - 1);
    return v[static_cast<std::size_t>(i)];
}

// Reads the slider itself, so there is no second copy of the workload to keep in step.
Number ProjectLinuxDistro::workload() const {
    return Number::real(find(Id::workload)->value);
}

// Going forward always passes through here, so a page whose content depends on earlier choices is
// brought up to date before it is seen. Pages missing from the switch are kept current by the
// press handlers and setPlatform.
void ProjectLinuxDistro::showPage(int page) {
    currentPage = std::clamp(page, 0, pageCount - 1);
    for (int i = 0; i < pageCount; ++i) get(Id::page(i + 1)).visible = i == currentPage;
    get(Id::title).text = kPageTitles[currentPage];
    get(Id::step).text = "Step " + std::to_string(currentPage + 1) + " of " + std::to_string(pageCount);
    get(Id::back).enabled = currentPage > 0;
    get(Id::ok).text = currentPage == pageCount - 1 ? kStart : kNext;
    // Nobody to develop it: the wizard stops at the developer page.
    get(Id::ok).enabled = !(currentPage >= 4 && availablePeopleArray.empty());
    get(Id::ok).tip = get(Id::ok).enabled ? "" : nobodyFreeTip;
    switch (currentPage) {
        case 2:
            buildInHouseList();
            break;
        case 3:
            refreshImprovement();
            break;
        // Desktop version, improvement and base release may all have changed on earlier pages.
        // Start lies behind this page, so the estimate handed over is never older than those
        // choices.
        case 4:
            computeCosts();
            break;
        case 6:
            refreshSchedule();
            break;
        default:
            break;
    }
}

void ProjectLinuxDistro::onPress(const std::string& id) {
    Project& project = game_.project;
    if (id == Id::cancel) {
        game_.signals.projectLinuxDistro_Cancel_button_pressed_signal.announce();
        close();
    } else if (id == Id::back) {
        if (currentPage > 0) showPage(currentPage - 1);
    } else if (id == Id::ok) {
        // On the last page the same button starts the project instead of turning the page.
        if (currentPage == pageCount - 1) {
            setupDistroLinux();
        } else {
            showPage(currentPage + 1);
        }
    } else if (id == Id::base_left || id == Id::base_right) {
        // There are two choices, so both arrows do the same: 1 becomes 0, and another value
        // becomes 1.
        project.distroLastBaseVersion = project.distroLastBaseVersion == 1 ? 0 : 1;
        refreshBase();
    } else if (id == Id::desktop_left || id == Id::desktop_right) {
        // Also a plain switch between two values, but stored in the project record rather than in
        // the window.
        linuxProject->desktopType =
            linuxProject->desktopType == proj::Desktop_Custom ? proj::Desktop_Gnome : proj::Desktop_Custom;
        refreshDesktopRows();
    } else if (id == Id::desktop_version_left || id == Id::desktop_version_right) {
        int n = static_cast<int>(desktopVersions().size());
        // Going left adds n - 1 instead of subtracting 1, which keeps the sum from turning
        // negative. With 3 versions, left from index 0 gives (0 + 2) % 3 = 2, the newest.
        int step = id == Id::desktop_version_left ? n - 1 : 1;
        currentDesktopVersionIndex = (std::clamp(currentDesktopVersionIndex, 0, n - 1) + step) % n;
        refreshDesktopRows();
    } else if (stepDeveloper(id, availablePeopleArray, currentPeopleIndex)) {
        showPerson();
    } else if (id == Id::major_left || id == Id::major_right || id == Id::minor_left ||
               id == Id::minor_right) {
        // No limit is tested here. versionRule runs straight after the change, lifts a minor
        // version that is too low and hides the left arrows at the minimum.
        if (id == Id::major_left) --majorVersion;
        if (id == Id::major_right) ++majorVersion;
        if (id == Id::minor_left) --minorVersion;
        if (id == Id::minor_right) ++minorVersion;
        versionRule();
    } else {
        for (const SuiteRow& s : kSuites) {
            // The ids are put together exactly as in build(), so a changed ending has to be
            // changed in both places.
            if (id == std::string(s.id) + "_left" || id == std::string(s.id) + "_right") {
                int& field = project.distroLastAppsData.*s.field;
                // A suite is either 0 or 1, so left and right both switch it.
                field = field == 0 ? 1 : 0;
                refreshApps();
            }
        }
    }
}

void ProjectLinuxDistro::onToggle(const std::string& id, bool on) {
    // Only the wish is kept. Whether it counts is decided later from the level of the selected
    // desktop version.
    if (id == Id::improve) gnomeDesktopImprove = on;
}

void ProjectLinuxDistro::onSlide(const std::string& id, double value) {
    if (id != Id::workload) return;
    showWorkloadValue(*this, value);
    // The estimate takes the workload from the slider through workload(), not from the value
    // passed in.
    calculateTimeToComplete();
}

void ProjectLinuxDistro::refreshBase() {
    const Global& g = game_.global;
    const mkt::LinuxDistroData* u = game_.linuxDistroData.ubuntuEntry();
    std::string text;
    std::string status;
    // Cleared first, so that going back from the upcoming base to the stable one drops the wait.
    // Without a base entry it stays 0 and both texts are empty.
    baseReleaseDayCount = 0;
    if (u) {
        if (game_.project.distroLastBaseVersion == 1) {
            text = LinuxDistroData::getUbuntuVersion(LinuxDistroData::UbuntuText, u->nextReleaseYear,
                                                     u->nextReleaseMonth);
            // Counts from the normalised today, so a date one past its month's end still ends.
            int n = g.dateDifference(g.currentYear, g.currentMonth, g.currentDay, u->nextReleaseYear,
                                     u->nextReleaseMonth, u->nextReleaseDay);
            status = kUnderDevStatus +
                     Global::dateToStr(u->nextReleaseDay, u->nextReleaseMonth, u->nextReleaseYear) +
                     "\n     (" + std::to_string(n) + " more days)";
            // calculateTimeToComplete uses this as a lower bound for the estimate.
            baseReleaseDayCount = n;
        } else {
            text = LinuxDistroData::getUbuntuVersion(LinuxDistroData::UbuntuText, u->releaseYear,
                                                     u->releaseMonth);
            status = kStableStatus + Global::dateToStr(u->releaseDay, u->releaseMonth, u->releaseYear);
        }
    }
    get(Id::base_version).text = text;
    get(Id::base_status).text = status;
    // Kept so that setupDistroLinux can pass on the very text the player saw.
    baseVersionStr = text;
}

void ProjectLinuxDistro::refreshDesktopRows() {
    const ProjectRef& modern = game_.project.projectDesktopEnvironment;
    // The custom desktop can be chosen only once it exists and is active; until then the arrows
    // for the kind are hidden.
    const bool modernReleased = modern && modern->devData.isActive;
    const bool custom = linuxProject->desktopType == proj::Desktop_Custom;
    get(Id::desktop_left).visible = modernReleased;
    get(Id::desktop_right).visible = modernReleased;
    get(Id::desktop_kind).text = modernReleased && custom ? modern->name : LinuxDistroData::GnomeText;

    // A custom desktop shows its own version and has nothing to step through. The GNOME version
    // selected before stays in force underneath, and the in-house list, the improvement level and
    // the setup go on using it.
    if (custom) {
        get(Id::desktop_version_left).visible = false;
        get(Id::desktop_version_right).visible = false;
        get(Id::desktop_version).text = modern ? versionText(modern->majorVersion, modern->minorVersion) : "";
    } else {
        const bool choice = desktopVersions().size() > 1;
        get(Id::desktop_version_left).visible = choice;
        get(Id::desktop_version_right).visible = choice;
        get(Id::desktop_version).text = std::to_string(selectedGnomeVersion());
    }
}

void ProjectLinuxDistro::refreshApps() {
    const AppsData& apps = game_.project.distroLastAppsData;
    // The sum starts afresh from the base size on each call, so a suite that is switched off needs
    // no subtraction.
    totalISO = baseISOSIze;
    for (const SuiteRow& s : kSuites) {
        int value = apps.*s.field;
        get(s.id).text = Project::appsDataToText(value);
        // Only value 1 adds to the image. The total is divided by 1000 for display, so 2500 reads
        // as 2.5 GB.
        if (value == 1) totalISO += s.isoSize;
    }
    get(Id::iso_size).text = "File ISO size: " + Number::real(totalISO / 1000.0).toString() + " GB";
}

// Sorts by the desktop version each project supports. If 42 is selected, a project with gnomeVer
// 41 is left out and one with 42 or more is listed, provided its level is above 0.
void ProjectLinuxDistro::buildInHouseList() {
    const int v = selectedGnomeVersion();
    const std::string desktop = LinuxDistroData::GnomeText + " " + std::to_string(v);
    get(Id::inhouse_title).text = "List of In-house applications that compatible with " + desktop + ":";
    std::string lines;
    bool anyIncompatible = false;
    for (const ProjectRef& p : game_.project.activeProjectArray) {
        if (p->gnomeVer >= v) {
            if (p->level > 0) lines += "- " + p->name + " version: " + std::to_string(p->level) + ".0\n";
        } else {
            anyIncompatible = true;
        }
    }
    // Two reasons can leave the list empty. If at least one project supports only an older
    // desktop, that is the reason given; otherwise none is finished.
    if (lines.empty()) {
        lines = anyIncompatible ? "No in-house application is compatible with " + desktop + "."
                                : "No in-house application is finished yet.";
    }
    get(Id::inhouse_list).text = lines;
}

void ProjectLinuxDistro::refreshImprovement() {
    const int level = game_.project.getGnomeDesktopCustomLevel(selectedGnomeVersion());
    ui::Widget& box = get(Id::improve);
    // At the highest level there is nothing left to improve, so the box is hidden and shown
    // unchecked. gnomeDesktopImprove keeps its value, and the tick returns if the player goes back
    // to a version with a lower level.
    box.visible = level < maxCustomLevel;
    box.checked = box.visible && gnomeDesktopImprove;
    const proj::Cost& c = linuxProject->devData.gnomeDesktopImproveCost;
    get(Id::improve_level).text = "Level " + std::to_string(level);
    get(Id::improve_programming).text = "Programming: " + std::to_string(c.programming) + " XP";
    get(Id::improve_design).text = "Design: " + std::to_string(c.design) + " XP";
    get(Id::improve_writing).text = "Writing: " + std::to_string(c.writing) + " XP";
}

void ProjectLinuxDistro::computeCosts() {
    proj::ProjectInfo& p = *linuxProject;
    proj::DevData& d = p.devData;
    const int level = game_.project.getGnomeDesktopCustomLevel(selectedGnomeVersion());
    // The level is tested again because the wish can still be on for a version that has reached
    // the maximum.
    const bool improve = level < maxCustomLevel && gnomeDesktopImprove;

    int programming = 40000;
    int design = 25000;
    int writing = 15000;
    // A later version costs 80 percent: 40000, 25000 and 15000 become 32000, 20000 and 12000.
    // Multiplying before dividing keeps the integer arithmetic exact here.
    if (hasRelease()) {
        programming = 80 * programming / 100;
        design = 80 * design / 100;
        writing = 80 * writing / 100;
    }
    // Added after the reduction, so the improvement is charged in full for later versions too.
    if (improve) {
        programming += d.gnomeDesktopImproveCost.programming;
        design += d.gnomeDesktopImproveCost.design;
        writing += d.gnomeDesktopImproveCost.writing;
    }
    p.cost.programming = programming;
    p.cost.design = design;
    p.cost.writing = writing;
    // Must follow the three assignments, because the estimate reads the cost from the record.
    calculateTimeToComplete();
}

void ProjectLinuxDistro::showPerson() {
    if (showDeveloper(*this, game_.global, availablePeopleArray, currentPeopleIndex))
        calculateTimeToComplete();
}

void ProjectLinuxDistro::calculateTimeToComplete() {
    // With 40 days left until the base release, an estimate of 30 is raised to 40 + 15 = 55. For a
    // stable base the count is 0, so the lower bound is 15 days.
    int t = Project::calculateEstimation(linuxProject->cost, workload());
    // The version cannot be done before the base it is built on is out.
    t = std::max(t, baseReleaseDayCount + 15);
    timeToComplete = t;
    get(Id::time_to_complete).text = timeToCompleteText(t);
}

// Keeps the version above the minimum. With a minimum of 2.3, stepping from 3.0 down to major 2
// gives 2.0, which is lifted to 2.4, and both left arrows disappear.
void ProjectLinuxDistro::versionRule() {
    bool majorLeft = true;
    if (majorVersion <= minMajorVersion) {
        majorLeft = false;
        if (minorVersion < minMinorVersion + 1) minorVersion = minMinorVersion + 1;
    }
    bool minorLeft = false;
    if (minorVersion != 0) {
        // On the minimum major version one more step down must still stay above the minimum: with
        // 2.3, 2.5 may go to 2.4, but 2.4 may not go to 2.3. On a higher major version the minor
        // one can go down to 0.
        minorLeft = majorVersion == minMajorVersion ? !(minorVersion - 1 <= minMinorVersion) : true;
    }
    get(Id::major_left).visible = majorLeft;
    get(Id::minor_left).visible = minorLeft;
    get(Id::major).text = std::to_string(majorVersion);
    get(Id::minor).text = std::to_string(minorVersion);
    get(Id::version).text = versionText(majorVersion, minorVersion);
}

void ProjectLinuxDistro::refreshSchedule() {
    // Uses the estimate left by the developer page and does not compute it again.
    showSchedule(*this, game_.global, timeToComplete);
    const mkt::LinuxDistroData* u = game_.linuxDistroData.ubuntuEntry();
    get(Id::base_note).text =
        u ? "*The upcoming version of " + LinuxDistroData::UbuntuText + " is going to be released on " +
                Global::dateToStr(u->nextReleaseDay, u->nextReleaseMonth, u->nextReleaseYear)
          : "";
}

void ProjectLinuxDistro::setupDistroLinux() {
    // Without this test a developer would have to be chosen from an empty list. The disabled
    // button normally stops the player earlier.
    if (availablePeopleArray.empty()) return;
    // Collects the choices from the widgets and the window's fields. The improvement is passed on
    // only if the selected version is below the maximum level, the same condition under which
    // computeCosts charged for it.
    game_.project.setupDistroLinux(
        linuxProject,
        proj::DistroSetup{
            .name = get(Id::name).text + (currentPlatform == Platform_ARM ? kArmSuffix : ""),
            .majorVersion = majorVersion,
            .minorVersion = minorVersion,
            .gnomeVer = selectedGnomeVersion(),
            .timeToComplete = timeToComplete,
            .totalISO = totalISO,
            .baseVersionStr = baseVersionStr,
            .gnomeDesktopImprove = gnomeDesktopImprove && game_.project.getGnomeDesktopCustomLevel(
                                                              selectedGnomeVersion()) < maxCustomLevel,
            .peopleIndex = chosenDeveloper(game_.global, availablePeopleArray, currentPeopleIndex),
            .workload = workload(),
        });
    // Announced after the setup, so listeners find the project already set up.
    game_.signals.projectLinuxDistro_OK_button_pressed_signal.announce();
    close();
}

}  // namespace qv::win
