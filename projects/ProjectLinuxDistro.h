#pragma once
// The distribution window: a wizard of seven pages that configures and starts a version of one of
// the player's two distributions (x64 or Strawberry Pi). Several choices are written to the
// records the moment they are made, so they survive a Cancel and are offered again next time.

#include <string>
#include <vector>

#include "core/Number.h"
#include "model/Project.h"
#include "ui/Window.h"

namespace qv {

class GameModel;

namespace win {

class ProjectLinuxDistro : public ui::Window {
  public:
    static constexpr int pageCount = 7;
    // ISO sizes in megabytes: the base system, and each suite switched to popular applications.
    static constexpr int baseISOSIze = 1800;
    static constexpr int popularOFfice = 120;
    static constexpr int popularGraphicsSuit = 240;
    static constexpr int popularMusic = 40;
    static constexpr int popularDeveloperTools = 1200;
    static constexpr int popularGames = 1400;
    // The desktop stops offering its improvement at this custom level.
    static constexpr int maxCustomLevel = 4;

    explicit ProjectLinuxDistro(GameModel& game);
    // Opens straight onto a platform, as the main screen's opener does in two steps.
    ProjectLinuxDistro(GameModel& game, int platform);

    // Chooses the record to set up and fills every page from it.
    void setPlatform(int platform);

    void onPress(const std::string& id) override;
    void onSlide(const std::string& id, double value) override;
    void onToggle(const std::string& id, bool on) override;

    int currentPlatform = 0;
    ProjectRef linuxProject;
    int currentPage = 0;  // 0..6
    // Positions in the people list of everyone who can take the work; fixed on opening.
    std::vector<int> availablePeopleArray;
    int currentPeopleIndex = 0;
    int currentDesktopVersionIndex = 0;  // position in the released desktop versions
    int baseReleaseDayCount = 0;         // days until the base's next release, when that base is chosen
    int timeToComplete = 0;
    int majorVersion = 1;
    int minorVersion = 0;
    int minMajorVersion = 0;
    int minMinorVersion = 0;
    int totalISO = baseISOSIze;
    // What Start writes into the record, held by the window until then so Cancel changes
    // nothing and a ticked improvement survives Back and Next.
    std::string baseVersionStr;
    bool gnomeDesktopImprove = false;

    void showPage(int page);
    // The G-Desktop version selected on page 1; becomes the record's gnomeVer at Start.
    int selectedGnomeVersion() const;
    // The workload share chosen on the developer page (a slider value, so real).
    Number workload() const;
    // Writes the configuration into the record and puts it into development.
    void setupDistroLinux();

  private:
    void build();
    void refreshBase();
    void refreshDesktopRows();
    void refreshApps();
    void buildInHouseList();
    void refreshImprovement();
    void computeCosts();
    void showPerson();
    void calculateTimeToComplete();
    void versionRule();
    void refreshSchedule();
    std::vector<int> desktopVersions() const;
    bool hasRelease() const { return linuxProject && !linuxProject->projectHistoryArray.empty(); }
    std::string defaultName() const;

    GameModel& game_;
};

}  // namespace win
}  // namespace qv
