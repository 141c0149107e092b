#pragma once
// The research service: the research catalog, the research that can still be started, the
// research that has been started, and its daily progress.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Number.h"
#include "core/People.h"
#include "model/Project.h"

namespace qv {

class GameModel;

namespace res {

inline constexpr int Research_Linux_Distro_Spec_Ubuntu = 0;
inline constexpr int Research_GTK4_App_Spec = 1;
inline constexpr int Research_Linux_On_Strawberry_Pi = 2;
inline constexpr int Research_Desktop_Environments = 3;
inline constexpr int Research_GNOME_Compatibility = 4;  // built on demand, one per desktop version
inline constexpr int Research_Linux_On_Cloud = 5;       // defined, never offered

// Research phases.
inline constexpr int Phase_InProgress = 0;
inline constexpr int Phase_Completed = 1;  // the result is shown on the next day
inline constexpr int Phase_Finished = 2;
inline constexpr int Phase_NotStarted = 6;

// The project catalog quotes these names in its requirement texts.
inline constexpr std::string_view linuxDistroSpecName = "Linux Distribution for x64 platform Research";
inline constexpr std::string_view gtk4AppSpecName = "Linux Application Development Research";
inline constexpr std::string_view linuxOnStrawberryPiName = "Linux Distribution for Strawberry Pi Research";
inline constexpr std::string_view desktopEnvironmentsName = "Modern Desktop Research";

struct DevData {
    int currentPhase = Phase_NotStarted;
    Number progress = Number::real(0.0);  // whole once started
    std::string startDate;
    std::string releaseDate;
    int dayCount = 0;
    proj::ProjectMember projectMember;
};

struct ResearchInfo {
    int index = 0;
    proj::Cost cost;
    int estTimeToComplete = 0;  // planned days, fixed at the start
    std::string name;
    std::string desc;
    std::string requirement;
    std::string descResult;
    std::string nodeName1;
    std::string nodeValue1;
    std::string nodeName2;
    std::string nodeValue2;
    std::string nodeName3;
    std::string nodeValue3;
    DevData devData;
    std::string icon = "images/Settings1Small.png";
    std::string smallIcon = "images/Settings1Small.png";
    bool unlocked = true;
    bool isActive = false;  // set once the research has completed
    int gnomeVer = 40;      // desktop version whose application know-how it carries
};

}  // namespace res

using ResearchRef = std::shared_ptr<res::ResearchInfo>;

class Research {
  public:
    explicit Research(GameModel& game) : game_(game) {}

    std::vector<ResearchRef> availableResearchArray;  // catalog order, compatibility research appended
    std::vector<ResearchRef> activeResearchArray;     // order of starting; finished research stays

    ResearchRef linuxDistroSpec;
    ResearchRef gtk4AppSpec;
    ResearchRef linuxOnStrawberryPi;
    ResearchRef desktopEnvironments;
    ResearchRef linuxOnCloud;

    void initData();
    // Fills a new record as the compatibility research for a desktop version; the caller lists it.
    static void setupGnomeCompatibilityResearch(res::ResearchInfo& researchInfo, int version);
    static void writeCost(proj::Cost& item, int programming, int design, int writing, int minSkillProgramming,
                          int minSkillDesign);
    static int calculateEstimation(const proj::Cost& cost, Number workload, const People& peopleData);
    void setupResearch(const ResearchRef& researchInfo, int timeToComplete, int peopleIndex, Number workload);
    void incResearchProgress(const ResearchRef& researchInfo);
    static Number getProgress(int phaseIndex, Number progress) {
        (void)phaseIndex;
        return progress;
    }
    int getTotalProgress() const;

  private:
    GameModel& game_;
};

}  // namespace qv
