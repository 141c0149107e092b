#pragma once
// The project service: the catalog of eighteen projects, their records, development phases,
// active users and donations, and the player's cash.

#include <memory>
#include <string>
#include <vector>

#include "core/Number.h"
#include "core/People.h"
#include "core/Random.h"

namespace qv {

class GameModel;

namespace proj {

// Which family a project belongs to; research unlocks a whole group at once.
inline constexpr int GroupLinuxDistroX64 = 0;
inline constexpr int GroupLinuxDistroARM = 1;
inline constexpr int GroupLinuxApp = 2;
inline constexpr int GroupDesktopEnvironment = 3;

inline constexpr int Project_Linux_Distro = 0;
inline constexpr int Project_Linux_Distro_ARM = 1;
inline constexpr int Project_Desktop_Environment = 2;
inline constexpr int Project_AutoTiling = 3;
inline constexpr int Project_ModernDock = 4;
inline constexpr int Project_ModernLauncher = 5;
inline constexpr int Project_Gnome_Themes = 6;
inline constexpr int Project_App_Store = 7;
inline constexpr int Project_FileManager = 8;
inline constexpr int Project_Terminal = 9;
inline constexpr int Project_ControlPanel = 10;
inline constexpr int Project_MultimediaPlayer = 11;
inline constexpr int Project_FileViewer = 12;
inline constexpr int Project_Calender = 13;
inline constexpr int Project_Notepad = 14;
inline constexpr int Project_Paint = 15;
inline constexpr int Project_Calculator = 16;
inline constexpr int Project_DownloadManager = 17;
inline constexpr int projectCount = 18;

// What a distribution ships as its desktop.
inline constexpr int Desktop_Gnome = 0;
inline constexpr int Desktop_Custom = 1;

// Development phases of a version.
inline constexpr int Phase_PreAlpha = 0;
inline constexpr int Phase_Alpha = 1;
inline constexpr int Phase_Beta = 2;
inline constexpr int Phase_RC = 3;
inline constexpr int Phase_Released = 4;   // waiting for the next day's hand-off
inline constexpr int Phase_HandedOff = 5;  // idle until a new version starts
inline constexpr int Phase_NeverStarted = 6;

struct Cost {
    int programming = 1000;
    int design = 1000;
    int writing = 1000;
    int minSkillProgramming = 1000;
    int minSkillDesign = 1000;
    int minSkillWriting = 1000;
};

// The latest release review; each review replaces the whole record.
struct Score {
    Number programming = 0;
    Number design = 0;
    Number writing = 0;
    Number creativity = 0;
    Number total = 0;
    Number wantToUse = 0;
};

// Application suites a distribution ships: 0 simple apps, 1 popular apps.
struct AppsData {
    int officeSuit = 0;
    int graphicsAndDesigns = 0;
    int music = 0;
    int developerTools = 0;
    int games = 0;
};

struct ProjectMember {
    int peopleIndex = -1;  // position in the people list; -1 when nobody is assigned
    Number workloadAllocated = 0;
};

struct ProjectHistory {
    std::string name;
    int majorVersion = 0;
    int minorVersion = 0;
    std::string startDate;
    std::string releaseDate;
};

// How often released distributions improved one version of the stock desktop.
struct GnomeDesktopData {
    int version = 40;
    int CustomLevel = 0;
};

struct DevData {
    int currentPhase = Phase_NeverStarted;
    Number progress = Number::real(0.0);  // whole once development has started
    int totalBugs = 0;
    int preAlphaTotalBug = 0;  // bugs at the latest phase change
    int alphaTotalBug = 0;
    int betaTotalBug = 0;
    std::string startDate;
    std::string preAlphaDate;  // never written; kept for the save file
    std::string alphaDate;
    std::string betaDate;
    std::string rcDate;
    std::string releaseDate;
    int dayCount = 0;
    int totalISO = 0;  // megabytes
    AppsData appsData;
    int alphaDayCount = 0;  // planned pre-alpha length in days
    ProjectMember projectMember;
    int baseVersion = 0;
    std::string baseVersionStr;
    Cost gnomeDesktopImproveCost;
    bool gnomeDesktopImprove = false;
    bool isActive = false;
};

struct ProjectInfo {
    int index = 0;
    Cost cost;
    int level = 0;  // versions released; stays 0 for the distributions
    std::string name;
    int majorVersion = 0;
    int minorVersion = 0;
    std::string desc;
    Score score;
    DevData devData;
    std::string smallIcon;
    std::string icon = "images/Settings1Small.png";
    std::vector<ProjectHistory> projectHistoryArray;
    Number activeUser = 0;
    int daySinceLastRelease = 0;
    int groupIndex = 0;
    std::string requirement;
    int gnomeVer = 40;
    int desktopType = Desktop_Gnome;
    bool unlocked = false;
};

// What the player chose in the distribution setup for its next version.
struct DistroSetup {
    std::string name;
    int majorVersion = 1;
    int minorVersion = 0;
    int gnomeVer = 40;
    int timeToComplete = 0;      // planned pre-alpha length in days
    int totalISO = 0;            // megabytes
    std::string baseVersionStr;  // the base release chosen, "Moobuntu 2026.04"
    bool gnomeDesktopImprove = false;
    int peopleIndex = -1;  // position of the developer in the people list
    Number workload = 0;   // the developer's share
};

}  // namespace proj

using ProjectRef = std::shared_ptr<proj::ProjectInfo>;

class Project {
  public:
    explicit Project(GameModel& game) : game_(game) {}

    // --- state ---
    std::vector<ProjectRef> projectArray;        // never started, catalog order
    std::vector<ProjectRef> activeProjectArray;  // started; an entry stays for good
    std::vector<proj::GnomeDesktopData> gnomeDesktopArray;
    int distroLastBaseVersion = 0;  // 0 current stable base release, 1 the one under development
    proj::AppsData distroLastAppsData;
    int donation = 0;  // the most recent donation draw
    Number cash = 0;   // the player's cash in dollars; may go negative

    // The eighteen catalog records, the very objects held in the lists.
    ProjectRef linuxDistroProject;
    ProjectRef linuxDistroARMProject;
    ProjectRef projectDesktopEnvironment;
    ProjectRef autoTilingProjectInfo;
    ProjectRef dockPanelProjectInfo;
    ProjectRef launcherProjectInfo;
    ProjectRef themesProjectInfo;
    ProjectRef appStoreProjectInfo;
    ProjectRef fileManagerProjectInfo;
    ProjectRef terminalProjectInfo;
    ProjectRef controlPanelProjectInfo;
    ProjectRef multimediaPlayerProjectInfo;
    ProjectRef fileViewerProjectInfo;
    ProjectRef calenderProjectInfo;
    ProjectRef notepadProjectInfo;
    ProjectRef paintProjectInfo;
    ProjectRef calculatorProjectInfo;
    ProjectRef downloadManagerProjectInfo;

    // The named reference of a catalog index (0..17); null for any other value.
    ProjectRef* namedReference(int index);

    // --- catalog ---
    void initData();
    static void writeCost(proj::Cost& cost, int programming, int design, int writing, int minSkillProgramming,
                          int minSkillDesign);
    // A version without an entry answers 0: nothing has improved it yet.
    int getGnomeDesktopCustomLevel(int version) const;
    void incGnomeDesktopCustomLevel(int version);
    static std::string appsDataToText(int value);

    // --- development phases ---
    static int calculateEstimation(const proj::Cost& cost, Number workload);
    static std::string getPhaseStr(int phase);
    void incProjectProgress(const ProjectRef& project);
    void UnderDevBaseProgress(proj::DevData& devData);
    void processPrealphaPhase(proj::DevData& devData);
    void processAlphaPhase(proj::DevData& devData);
    void processBetaPhase(proj::DevData& devData);
    void processRCPhase(proj::DevData& devData);
    static int getProgress(int phase, Number progress);
    int getTotalProgress() const;
    void setupOSComponentProject(const ProjectRef& project, int timeToComplete, int peopleIndex,
                                 Number workload);
    // The score of a component's release from the developer's skills against the project's
    // expected skills; later releases (level above 1) add a random 10 to 20 percent per release
    // to each part.
    static proj::Score calculateComponentScore(const Skill& skill, const proj::Cost& cost, int level,
                                               RandomSource& random);
    // Reviews a component's release: marks it active and gives it the score its developer earned.
    proj::Score reviewComponentRelease(proj::ProjectInfo& project);
    // Starts the next version of a distribution in pre-alpha as set up; its first version moves
    // from the waiting list to the front of the active one.
    void setupDistroLinux(const ProjectRef& project, const proj::DistroSetup& setup);
    // Gives a finished item's workload back to its developer.
    void releaseWorkload(const proj::ProjectMember& member);

    // --- users and donations ---
    void addActiveUser(const ProjectRef& project, Number count);
    void updateActiveUserDuringDev(const ProjectRef& project);
    void updateActiveUser(const ProjectRef& project);
    void getDonation(Number activeUsers);
    static std::string writeActiveUserValue(Number value);

  private:
    std::string today() const;
    int draw(int lo, int hi);
    GameModel& game_;
};

}  // namespace qv
