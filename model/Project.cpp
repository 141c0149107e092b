/*
 * Builds the catalogue of distributions, desktop and apps, and takes a project from setup through
 * four development phases to release, scores, users and donations. The named references and the
 * project lists share the same objects, so a change made through one shows in the others. A setup
 * method puts a project at pre-alpha and books a person's workload; incProjectProgress then
 * advances it one day per call, each phase leaving its remaining bugs to the next. The score
 * scales the users a project gains or loses, and the user count given to getDonation sets how many
 * donation draws are made.
 */
#include "model/Project.h"

#include <algorithm>
#include <cmath>

#include "core/Money.h"
#include "model/GameModel.h"

namespace qv {

using namespace proj;

namespace {

// Entries are brace-initialised by position, and four neighbouring fields are strings, so two
// swapped values would compile without complaint. Keep this field order in step with catalog().
struct CatalogEntry {
    int index;
    int group;
    std::string name;
    std::string desc;
    std::string icon;
    std::string smallIcon;
    Cost cost;  // for the distributions: the cost of improving the desktop
};

// Lets a catalogue row state its cost inline. The five arguments are all int, so their order
// (three amounts of work, then two skill levels) is the only thing telling them apart.
Cost costOf(int programming, int design, int writing, int minSkillProgramming, int minSkillDesign) {
    Cost c;
    Project::writeCost(c, programming, design, writing, minSkillProgramming, minSkillDesign);
    return c;
}

// Rows may stand in any order, because initData finds each project by the row's index. That index
// must be one namedReference knows: initData dereferences the result without a null check.
std::vector<CatalogEntry> catalog() {
    const std::string& gnome = LinuxDistroData::GnomeText;
    return {
        {Project_Linux_Distro, GroupLinuxDistroX64, "Linux Distribution for x64 Platform",
         "Develop Linux Distribution for x64 platform.", "images/logo_CMYK.png", "images/logo_CMYK_Small.png",
         costOf(30000, 15000, 20000, 1500, 1200)},
        {Project_Linux_Distro_ARM, GroupLinuxDistroARM, "Linux Distribution for Strawberry Pi",
         "Develop Linux Distribution for Strawberry Pi single-board computers.",
         "images/logo_CMYK_StrawberryPi.png", "images/logo_CMYK_StrawberryPi_Small.png",
         costOf(30000, 15000, 20000, 1500, 1200)},
        {Project_Desktop_Environment, GroupDesktopEnvironment, "Modern Desktop",
         "Develop a fast and lightweight desktop environments for Linux.", "images/Desktop.png",
         "images/DesktopSmall.png", costOf(1300000, 650000, 100000, 7400, 3400)},
        {Project_AutoTiling, GroupLinuxApp, "Auto-tiling Window Manager",
         "Help maximizing your screen real estate with a smart tiling system.", "images/Window Tile.png",
         "images/Window TileSmall.png", costOf(130000, 65000, 10000, 4200, 1500)},
        {Project_ModernDock, GroupLinuxApp, "Modern Dock Panel",
         "Modern Dock Panel is icon taskbar for " + gnome +
             ". It is a combination of Windows 7+ and OSX dock.",
         "images/Dock256.png", "images/Dock80.png", costOf(90000, 35000, 5000, 4100, 1600)},
        {Project_ModernLauncher, GroupLinuxApp, "Modern Launcher",
         "Modern Launcher is a highly customizable app launcher for " + gnome +
             ", allowing you to open applications and documents you need quickly.",
         "images/Launcher.png", "images/Launcher80.png", costOf(110000, 55000, 5000, 3800, 1600)},
        {Project_Gnome_Themes, GroupLinuxApp, "Modern Themes",
         "Create a pleasing to the eye and modern theme for those who use the " + gnome +
             " professionally on a daily basis.",
         "images/ArtCanvas.png", "images/ArtCanvasSmall.png", costOf(30000, 110000, 1000, 3500, 3000)},
        {Project_App_Store, GroupLinuxApp, "App Store",
         "Create one stop services to install and update applications, kernel, drivers and other OS "
         "components.",
         "images/library_256.png", "images/library_256Small.png", costOf(150000, 50000, 12000, 4000, 1500)},
        {Project_FileManager, GroupLinuxApp, "Lite Explorer",
         "A simple and lightweight file manager for " + gnome +
             ". LiteExplorer is designed to be compatible with Nautilus plugin.",
         "images/Folder.png", "images/FolderSmall.png", costOf(200000, 50000, 5000, 4200, 1500)},
        {Project_Terminal, GroupLinuxApp, "Lite Terminal",
         "A terminal emulator with simple but beautiful interface and powerful functions.",
         "images/Command Prompt.png", "images/Command PromptSmall.png",
         costOf(140000, 40000, 3000, 4000, 1200)},
        {Project_ControlPanel, GroupLinuxApp, "Control Panel",
         "All in one system setting to configure almost every aspect of a Linux system.",
         "images/Settings.png", "images/SettingsSmall.png", costOf(190000, 60000, 6000, 4000, 1600)},
        {Project_MultimediaPlayer, GroupLinuxApp, "Multimedia Player",
         "Full featured media player to play various audio and video formats.", "images/MovieProduction.png",
         "images/MovieProductionSmall.png", costOf(100000, 50000, 2000, 3800, 1500)},
        {Project_FileViewer, GroupLinuxApp, "File Viewer", "A simple app for quickly view any file.",
         "images/preview_256.png", "images/preview_256Small.png", costOf(120000, 40000, 2000, 3800, 1500)},
        {Project_Calender, GroupLinuxApp, "Calendar",
         "Simple but beautiful calendar app for quickly check previous and future dates and manage tasks "
         "and events.",
         "images/Calendar.png", "images/CalendarSmall.png", costOf(110000, 50000, 2000, 3800, 1600)},
        {Project_Notepad, GroupLinuxApp, "Lite Text Editor", "A simple Text Editor.", "images/TextEditor.png",
         "images/TextEditorSmall.png", costOf(80000, 40000, 2000, 3800, 1600)},
        {Project_Paint, GroupLinuxApp, "Lite Image Editor", "A simple image Editor.", "images/Brush.png",
         "images/BrushSmall.png", costOf(110000, 50000, 2000, 3800, 1600)},
        {Project_Calculator, GroupLinuxApp, "Smart Calculator",
         "A simple but powerful calculator app for basic and advanced calculations with support of "
         "variables and constants.",
         "images/Calculator.png", "images/CalculatorSmall.png", costOf(80000, 50000, 2000, 3800, 1600)},
        {Project_DownloadManager, GroupLinuxApp, "Lite Download Manager",
         "A powerful and modern download accelerator and organizer.", "images/Download.png",
         "images/DownloadSmall.png", costOf(110000, 30000, 2000, 3800, 1600)},
    };
}

// What completing which research unlocks: the requirement shown in the project list.
std::string requirementOf(int group) {
    // The views point at research name constants; the chosen one is copied into a std::string
    // below, since a view cannot be joined to a literal with +.
    std::string_view research;
    switch (group) {
        case GroupLinuxDistroX64:
            research = res::linuxDistroSpecName;
            break;
        case GroupLinuxDistroARM:
            research = res::linuxOnStrawberryPiName;
            break;
        case GroupDesktopEnvironment:
            research = res::desktopEnvironmentsName;
            break;
        default:
            research = res::gtk4AppSpecName;
            break;
    }
    return "Complete " + std::string(research) + ".";
}

// A part of a review's score can grow without bound over many releases; this keeps the sums finite.
constexpr long long kScoreLimit = 1'000'000'000;

}  // namespace

// Returns the address of the member, not a copy of the pointer, so that initData can put a new
// object into it. An unknown index gives null, so a new project needs a case here as well as a
// catalogue row.
ProjectRef* Project::namedReference(int index) {
    switch (index) {
        case Project_Linux_Distro:
            return &linuxDistroProject;
        case Project_Linux_Distro_ARM:
            return &linuxDistroARMProject;
        case Project_Desktop_Environment:
            return &projectDesktopEnvironment;
        case Project_AutoTiling:
            return &autoTilingProjectInfo;
        case Project_ModernDock:
            return &dockPanelProjectInfo;
        case Project_ModernLauncher:
            return &launcherProjectInfo;
        case Project_Gnome_Themes:
            return &themesProjectInfo;
        case Project_App_Store:
            return &appStoreProjectInfo;
        case Project_FileManager:
            return &fileManagerProjectInfo;
        case Project_Terminal:
            return &terminalProjectInfo;
        case Project_ControlPanel:
            return &controlPanelProjectInfo;
        case Project_MultimediaPlayer:
            return &multimediaPlayerProjectInfo;
        case Project_FileViewer:
            return &fileViewerProjectInfo;
        case Project_Calender:
            return &calenderProjectInfo;
        case Project_Notepad:
            return &notepadProjectInfo;
        case Project_Paint:
            return &paintProjectInfo;
        case Project_Calculator:
            return &calculatorProjectInfo;
        case Project_DownloadManager:
            return &downloadManagerProjectInfo;
        default:
            return nullptr;
    }
}

// Starts over from the catalogue. The order matters: fresh objects go into the named references
// first, the catalogue fills them in place, and only then does projectArray copy the pointers.
// Filling the list earlier would leave it holding the previous objects.
void Project::initData() {
    gnomeDesktopArray.clear();
    projectArray.clear();
    activeProjectArray.clear();

    // Requires every index from 0 to projectCount - 1 to have a case in namedReference; a gap
    // would dereference null here.
    for (int i = 0; i < projectCount; ++i) *namedReference(i) = std::make_shared<ProjectInfo>();
    distroLastAppsData = AppsData{};
    distroLastBaseVersion = 0;
    donation = 0;
    cash = 0;

    // Seeds the one desktop entry. The level methods below look entries up but never add them, so
    // without an entry a version's custom level would stay 0.
    gnomeDesktopArray.push_back(GnomeDesktopData{40, 0});

    for (const CatalogEntry& e : catalog()) {
        ProjectInfo& p = **namedReference(e.index);
        p.index = e.index;
        p.groupIndex = e.group;
        p.name = e.name;
        p.desc = e.desc;
        p.requirement = requirementOf(e.group);
        p.icon = e.icon;
        p.smallIcon = e.smallIcon;
        // The distributions keep the default cost until their first setup.
        if (e.group == GroupLinuxDistroX64 || e.group == GroupLinuxDistroARM) {
            // The catalogue amount goes to the optional desktop work, not to the cost of the
            // distribution itself.
            p.devData.gnomeDesktopImproveCost = e.cost;
        } else {
            p.cost = e.cost;
        }
    }

    for (int i = 0; i < projectCount; ++i) projectArray.push_back(*namedReference(i));
}

// Overwrites six fields in place. The writing skill is no parameter: each cost written here asks
// for 1000, whatever the project.
void Project::writeCost(Cost& cost, int programming, int design, int writing, int minSkillProgramming,
                        int minSkillDesign) {
    cost.programming = programming;
    cost.design = design;
    cost.writing = writing;
    cost.minSkillProgramming = minSkillProgramming;
    cost.minSkillDesign = minSkillDesign;
    cost.minSkillWriting = 1000;
}

// A version without an entry reads as level 0, the same answer as for a desktop not yet improved.
int Project::getGnomeDesktopCustomLevel(int version) const {
    for (const GnomeDesktopData& d : gnomeDesktopArray) {
        if (d.version == version) return d.CustomLevel;
    }
    return 0;
}

// Raises the first matching entry only and does nothing for an unknown version, so a release on
// such a version leaves no trace here.
void Project::incGnomeDesktopCustomLevel(int version) {
    for (GnomeDesktopData& d : gnomeDesktopArray) {
        if (d.version == version) {
            ++d.CustomLevel;
            return;
        }
    }
}

std::string Project::appsDataToText(int value) {
    return value == 0 ? "Simple Apps Only" : "Popular Apps";
}

std::string Project::today() const {
    return game_.global.todayStr();
}

int Project::draw(int lo, int hi) {
    return game_.random.random(lo, hi);
}

// ---------------------------------------------------------------------------------------------
// Development phases

int Project::calculateEstimation(const Cost& cost, Number workload) {
    // A share of 0 would plan forever; the sliders never go below 10, so this only guards.
    const double rate = 1000.0 * std::max(workload.toDouble(), 1.0) / 100.0;
    auto days = [rate](int amount) { return static_cast<int>(amount / rate); };
    return std::max({days(cost.programming), days(cost.design), days(cost.writing)});
}

std::string Project::getPhaseStr(int phase) {
    switch (phase) {
        case Phase_PreAlpha:
            return "Pre alpha";
        case Phase_Alpha:
            return "Alpha";
        case Phase_Beta:
            return "Beta";
        case Phase_RC:
            return "Release Candidate";
        default:
            return "Release";
    }
}

// Runs one day of development. A project that is released, or whose phase is out of range, is left
// alone, so calling this for finished projects costs nothing.
void Project::incProjectProgress(const ProjectRef& project) {
    DevData& d = project->devData;
    if (d.currentPhase < Phase_PreAlpha || d.currentPhase > Phase_RC) return;
    // Counted before the phase runs, so the first day of a phase is day 1.
    ++d.dayCount;
    UnderDevBaseProgress(d);
    // Reaching 100 is the sole signal that a phase is over. The phase methods hold back at 95
    // until their own conditions are met.
    if (d.progress < 100) return;

    d.progress = 100;
    // Must follow the phase's own step: the alpha phase reads the value left by pre-alpha to size
    // its remaining bugs, and this line then replaces it.
    d.preAlphaTotalBug = d.totalBugs;
    ++d.currentPhase;
    // The minimum lengths of the later phases are measured from here. It also leaves the count at
    // 0 on release, which the setup methods rely on, as they do not reset it.
    d.dayCount = 0;
    switch (d.currentPhase) {
        case Phase_Alpha:
            d.alphaDate = today();
            break;
        case Phase_Beta:
            d.betaDate = today();
            break;
        case Phase_RC:
            d.rcDate = today();
            break;
        default:
            // Reached only on leaving the release candidate phase, so the desktop improvement is
            // credited once per release and not when the work is set up.
            if (d.gnomeDesktopImprove) incGnomeDesktopCustomLevel(project->gnomeVer);
            d.releaseDate = today();
            break;
    }
}

void Project::UnderDevBaseProgress(DevData& devData) {
    switch (devData.currentPhase) {
        case Phase_PreAlpha:
            processPrealphaPhase(devData);
            break;
        case Phase_Alpha:
            processAlphaPhase(devData);
            break;
        case Phase_Beta:
            processBetaPhase(devData);
            break;
        case Phase_RC:
            processRCPhase(devData);
            break;
        default:
            break;
    }
}

// Bugs drift by at most 2 a day either way and never fall below 0. Time alone moves this phase:
// the planned day count brings it to 80, and it ends a quarter later. A plan of 40 days gives 80
// on day 40 and 100 on day 50.
void Project::processPrealphaPhase(DevData& d) {
    d.totalBugs = std::max(0, d.totalBugs + draw(0, 4) - 2);
    // Setups never plan below a day; a damaged save must not divide by zero either.
    const int plan = std::max(1, d.alphaDayCount);
    // Widened before multiplying so that a large day count cannot overflow. Short plans overshoot
    // (a one-day plan gives 160 on day 2), and incProjectProgress cuts that back to 100.
    d.progress = static_cast<int>(static_cast<long long>(d.dayCount) * 80 / plan);
}

namespace {

// Progress while bugs remain, measured against the bugs the phase started with.
Number bugProgress(int totalBugs, int startBugs) {
    // With 40 bugs at the start, 10 left gives 75. One left would give 98, but the cap holds it at
    // 95, since 100 would end the phase with bugs still open. A start of 0 is treated as 1 to
    // avoid dividing by zero.
    const int p = 100 - 100 * totalBugs / std::max(startBugs, 1);
    return std::min(p, 95);
}

}  // namespace

// Ends only when the bugs are gone and 15 days have passed. If they run out sooner, progress waits
// at 95.
void Project::processAlphaPhase(DevData& d) {
    d.totalBugs -= draw(0, 10);
    if (d.totalBugs > 0) {
        d.progress = bugProgress(d.totalBugs, d.preAlphaTotalBug);
    } else if (d.dayCount >= 15) {
        // Hands 20 to 39 percent of the starting bugs to beta: from 50 bugs, a draw of 10 leaves
        // 30 percent, or 15. They are stored twice, as the running count and as the start beta
        // measures its progress against.
        d.alphaTotalBug = (20 + draw(0, 19)) * d.preAlphaTotalBug / 100;
        d.totalBugs = d.alphaTotalBug;
        d.progress = 100;
    } else {
        d.totalBugs = 0;
        d.progress = 95;
    }
}

// Works like alpha with a minimum of 10 days, and takes its percentage from alpha's leftover. The
// bugs therefore shrink from phase to phase: 15 with a draw of 0 leaves 3.
void Project::processBetaPhase(DevData& d) {
    d.totalBugs -= draw(0, 10);
    if (d.totalBugs > 0) {
        d.progress = bugProgress(d.totalBugs, d.alphaTotalBug);
    } else if (d.dayCount >= 10) {
        d.betaTotalBug = (20 + draw(0, 19)) * d.alphaTotalBug / 100;
        d.totalBugs = d.betaTotalBug;
        d.progress = 100;
    } else {
        d.totalBugs = 0;
        d.progress = 95;
    }
}

void Project::processRCPhase(DevData& d) {
    d.totalBugs -= draw(0, 10);
    if (d.totalBugs > 0) {
        d.progress = bugProgress(d.totalBugs, d.betaTotalBug);
    } else {
        // No new bugs are created at the end of this phase, so a release starts with a count of 0,
        // and so does the next development round.
        d.totalBugs = 0;
        d.progress = d.dayCount >= 5 ? 100 : 95;
    }
}

// Each phase is worth a quarter of the whole. Phase 1 at 40 percent gives 25 + 10 = 35; the
// fraction is dropped.
int Project::getProgress(int phase, Number progress) {
    return phase * 25 + static_cast<int>(progress.toLong() * 25 / 100);
}

// Averages the unreleased active projects, each with the same weight. Released ones are left out
// because their phase number would push the mean up; with none in development the answer is 0.
int Project::getTotalProgress() const {
    long long sum = 0;
    int count = 0;
    for (const ProjectRef& p : activeProjectArray) {
        if (p->devData.currentPhase >= Phase_Released) continue;
        sum += getProgress(p->devData.currentPhase, p->devData.progress);
        ++count;
    }
    return count == 0 ? 0 : static_cast<int>(sum / count);
}

// Expects a project that is not in mid-development: day and bug counts are not reset here, and
// only a finished release has left them at 0. The workload is stored with the member as well as
// added to the person, so that releaseWorkload can later take back exactly the same share.
void Project::setupOSComponentProject(const ProjectRef& project, int timeToComplete, int peopleIndex,
                                      Number workload) {
    ProjectInfo& p = *project;
    p.devData.currentPhase = Phase_PreAlpha;
    p.devData.progress = 0;
    p.majorVersion = p.level + 1;
    p.minorVersion = 0;
    p.devData.alphaDayCount = std::max(1, timeToComplete);
    p.devData.startDate = today();
    // Without the finished research the project keeps the desktop version it already had.
    if (game_.research.gtk4AppSpec) p.gnomeVer = game_.research.gtk4AppSpec->gnomeVer;
    p.devData.projectMember.peopleIndex = peopleIndex;
    p.devData.projectMember.workloadAllocated = workload;
    if (game_.global.validPerson(peopleIndex)) game_.global.peopleArray[peopleIndex].workload += workload;
}

// Rates each skill against the cost's minimum, then raises the three parts once for each release
// after the first: level 1 has no raise, level 3 has two.
Score Project::calculateComponentScore(const Skill& skill, const Cost& cost, int level,
                                       RandomSource& random) {
    // A skill of 3000 against a minimum of 4000 gives 75, and more skill than needed still gives
    // 100. A minimum of 0 or less counts as fully met, which also avoids dividing by zero.
    auto part = [](int value, int expected) -> long long {
        if (expected <= 0) return 100;
        return std::min(value * 100LL / expected, 100LL);
    };
    long long p = part(skill.programming, cost.minSkillProgramming);
    long long q = part(skill.design, cost.minSkillDesign);
    long long w = part(skill.writing, cost.minSkillWriting);

    // Each later release adds 10 to 20 percent. Below 10 a tenth is nothing, so it adds the
    // smallest step there is instead of an empty range.
    auto grow = [&random](long long& x) {
        // For 75 the tenth is 7, so 7 to 13 is added. For 5 it is 0, and both limits become 1.
        // Limiting x first keeps the cast to int in range.
        const int tenth = static_cast<int>(std::min(x, kScoreLimit) / 10);
        const int lo = std::max(1, tenth);
        const int hi = std::max(lo, 2 * tenth - 1);
        x = std::min(x + std::clamp(random.random(lo, hi), lo, hi), kScoreLimit);
    };
    for (int i = 1; i < level; ++i) {
        random.randomize();
        grow(p);
        grow(q);
        grow(w);
    }

    // Only the mean is capped at 100; the parts may go beyond it. Parts of 150, 90 and 60 average
    // 100, so one strong part can make up for a weak one.
    const long long total = std::min((p + q + w) / 3, 100LL);
    Score s;
    s.programming = Number(p);
    s.design = Number(q);
    s.writing = Number(w);
    s.total = Number::real(static_cast<double>(total));
    return s;
}

// A person index that is no longer valid is scored with a default Skill instead of reading outside
// the list.
Score Project::reviewComponentRelease(ProjectInfo& p) {
    const Global& g = game_.global;
    const int person = p.devData.projectMember.peopleIndex;
    p.devData.isActive = true;
    const Skill developer =
        g.validPerson(person) ? g.peopleArray[static_cast<std::size_t>(person)].skill : Skill{};
    p.score = calculateComponentScore(developer, p.cost, std::max(p.level, 1), game_.random);
    return p.score;
}

// Only a negative index means nobody here; one past the end of the staff list is not filtered, so
// the setup must hold a valid person or a negative value. As with the components, day and bug
// counts carry over from the last release.
void Project::setupDistroLinux(const ProjectRef& project, const DistroSetup& setup) {
    Global& g = game_.global;
    ProjectInfo& p = *project;
    DevData& d = p.devData;

    d.currentPhase = Phase_PreAlpha;
    d.progress = 0;
    p.name = setup.name;
    p.majorVersion = setup.majorVersion;
    p.minorVersion = setup.minorVersion;
    p.gnomeVer = setup.gnomeVer;
    d.alphaDayCount = setup.timeToComplete;
    d.totalISO = setup.totalISO;
    d.baseVersionStr = setup.baseVersionStr;
    d.gnomeDesktopImprove = setup.gnomeDesktopImprove;
    // Between two days the calendar may stand one past its month's end; record the real day.
    d.startDate = g.todayStr();

    if (setup.peopleIndex >= 0)
        g.peopleArray[static_cast<std::size_t>(setup.peopleIndex)].workload += setup.workload;
    d.projectMember = ProjectMember{setup.peopleIndex, setup.workload};

    // Runs at the first setup only. A later release finds the project active already and leaves
    // its place in the lists alone.
    if (!d.isActive) {
        d.isActive = true;
        std::erase(projectArray, project);
        // Guards against a second entry when the project is listed but not marked active; a
        // duplicate would be counted twice in getTotalProgress.
        if (std::find(activeProjectArray.begin(), activeProjectArray.end(), project) ==
            activeProjectArray.end()) {
            activeProjectArray.insert(activeProjectArray.begin(), project);
        }
    }
}

// Undoes the booking made by a setup method. It does not clear the member, so a second call for
// the same member would subtract the share again.
void Project::releaseWorkload(const ProjectMember& member) {
    if (!game_.global.validPerson(member.peopleIndex)) return;
    Number& w = game_.global.peopleArray[member.peopleIndex].workload;
    w -= member.workloadAllocated;
    // Real shares given and taken back in another order can leave a residue like 1e-15, which
    // would count an idle member as busy.
    if (std::fabs(w.toDouble()) < 1e-9) w = 0;
}

// ---------------------------------------------------------------------------------------------
// Users and donations

void Project::addActiveUser(const ProjectRef& project, Number count) {
    ProjectInfo& p = *project;
    if (p.index == Project_Linux_Distro_ARM) {
        count = Number(30) * count / Number(100);
    } else {
        const Number total = p.score.total;
        Number factor = 1;
        if (total > 95)
            factor = 15;
        else if (total > 90)
            factor = 10;
        else if (total > 80)
            factor = 5;
        else if (total > 70)
            factor = 2;
        else if (total > 60)
            factor = 1.5;
        count = count * factor;
    }
    // A loss larger than the user base ends at 0, never below.
    if (p.activeUser + count < 0)
        p.activeUser = 0;
    else
        p.activeUser += count;
}

void Project::updateActiveUserDuringDev(const ProjectRef& project) {
    switch (project->devData.currentPhase) {
        case Phase_Alpha:
            // The first alpha brings a starting group; a project that already has users gains only
            // a few testers. Both still go through the factor in addActiveUser.
            addActiveUser(project, project->activeUser == 0 ? draw(10, 29) : draw(2, 4));
            break;
        case Phase_Beta:
            addActiveUser(project, draw(2, 5));
            break;
        case Phase_RC:
            addActiveUser(project, draw(2, 6));
            break;
        default:
            break;
    }
}

// Skips projects with no release history. Up to day 269 it draws a gain limited by wantToUse; from
// day 270 it moves the user base by a few percent, which can be a loss.
void Project::updateActiveUser(const ProjectRef& project) {
    ProjectInfo& p = *project;
    if (p.projectHistoryArray.empty()) return;

    const int d = p.daySinceLastRelease;
    const int w = p.score.wantToUse.toInt();
    Number n;
    if (d < 270) {
        // With a wantToUse of 40 the bound is 40 in the first 30 days and 20 from day 30. The ages
        // are tested from the highest down, since an older release also passes the lower tests.
        int bound = w;
        if (d >= 180)
            bound = w - w / 2;
        else if (d >= 90)
            bound = w - w / 4;
        else if (d >= 60)
            bound = w / 4;
        else if (d >= 30)
            bound = w / 2;
        // An empty range cannot be drawn from. Returning here also skips the signal below.
        if (bound < 1) return;
        n = draw(0, bound - 1);
    } else {
        const int pct = d < 400 ? draw(-3, 2) : draw(-3, 1);
        // Follows the current user base: 1000 users at -3 percent lose 30 before the adjustments
        // below.
        n = Number(pct) * p.activeUser / Number(100);
    }

    // When the base check fails, gains shrink to 80 percent and losses grow to 120: 40 becomes 32,
    // and -30 becomes -36. The score factor is applied afterwards, inside addActiveUser.
    if (game_.linuxDistroData.isUsingLatestUbuntu(p.devData.baseVersionStr))
        addActiveUser(project, n);
    else if (n > 0)
        addActiveUser(project, Number(80) * n / Number(100));
    else
        addActiveUser(project, Number(120) * n / Number(100));

    game_.signals.getNewUser_signal.announce();
}

void Project::getDonation(Number activeUsers) {
    // `donation` is the last donation received: a call that draws nothing (the board's
    // distribution with no users, later the same day) leaves it for the label to show.
    int amount = 0;
    // Whole counts divide whole (250 users: 2 draws), fractional ones really (250.5: 3 draws).
    const Number draws = activeUsers / Number(100);
    // One draw for every whole i below `draws`.
    const double d = draws.toDouble();
    // The limit comes before the cast because a double too large for long long has no defined
    // result.
    const long long count = d > 0 ? static_cast<long long>(std::ceil(std::min(d, 1e12))) : 0;
    for (long long i = 0; i < count; ++i) {
        const int x = draw(0, 2005);
        // A miss keeps the amount of the previous hit of this call.
        if (x <= 39)
            amount = 1;
        else if (x <= 69)
            amount = 3;
        else if (x <= 89)
            amount = 5;
        else if (x <= 99)
            amount = 10;
        else if (x <= 104)
            amount = 20;
        else if (x == 105)
            amount = 100;
        // Skips the draws before the first hit. After a hit each draw pays: 50, 1500 and 102 give
        // 3, 3 again and 20.
        if (amount <= 0) continue;
        donation = amount;
        // Must be tested before the amount is added, as cash is no longer 0 afterwards.
        if (cash == 0) game_.signals.firstDonation_signal.announce();
        cash += amount;
        game_.signals.getDonation_signal.announce(amount);
    }
}

std::string Project::writeActiveUserValue(Number value) {
    auto scaled = [&](double unit, const char* suffix) {
        // Rounds to two decimals in the chosen unit: 1234567 becomes 1.23 with the suffix M.
        const double v = std::round(value.toDouble() / unit * 100.0) / 100.0;
        return Number::real(v).toString() + suffix;
    };
    // The larger unit is tested first, as millions would also pass the second test. Both limits
    // are strict, so exactly 1000 is written without a suffix.
    if (value > 1000000) return groupThousands(scaled(1000000.0, "M"));
    if (value > 1000) return groupThousands(scaled(1000.0, "K"));
    return groupThousands(value.toString());
}

}  // namespace qv
