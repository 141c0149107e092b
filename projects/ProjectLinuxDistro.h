#pragma once
// The distribution window: a wizard of seven pages that configures and starts a version of one of
// the player's two distributions (x64 or Strawberry Pi). Several choices are written to the
// records the moment they are made, so they survive a Cancel and are offered again next time.

#include <string>
#include <vector>

#include "core/Number.h"
#include "model/Project.h"
#include "ui/IndexedId.h"
#include "ui/Window.h"
#include "windows/SetupPages.h"

namespace qv {

class GameModel;

namespace win {

class ProjectLinuxDistro : public ui::Window {
  public:
    // The ids of its widgets, for presses and look-ups.
    struct Id : SetupPagesId {
        static constexpr ui::IndexedId page{"page"};  // page1 on, in the order they are shown
        static constexpr const char* title = "title";
        static constexpr const char* step = "step";
        static constexpr const char* name = "name";
        static constexpr const char* platform = "platform";
        static constexpr const char* base_name = "base_name";
        static constexpr const char* base_version_caption = "base_version_caption";
        static constexpr const char* base_status = "base_status";
        static constexpr const char* iso_size = "iso_size";
        static constexpr const char* inhouse_title = "inhouse_title";
        static constexpr const char* inhouse_list = "inhouse_list";
        static constexpr const char* improve = "improve";
        static constexpr const char* improve_level = "improve_level";
        static constexpr const char* improve_programming = "improve_programming";
        static constexpr const char* improve_design = "improve_design";
        static constexpr const char* improve_writing = "improve_writing";
        static constexpr const char* version = "version";
        static constexpr const char* version_note = "version_note";
        static constexpr const char* base_note = "base_note";
        static constexpr const char* cancel = "cancel";
        static constexpr const char* back = "back";
        static constexpr const char* ok = "ok";
        static constexpr const char* base_version = "base_version";
        static constexpr const char* desktop_left = "desktop_left";
        static constexpr const char* desktop_right = "desktop_right";
        static constexpr const char* desktop_kind = "desktop_kind";
        static constexpr const char* desktop_version_left = "desktop_version_left";
        static constexpr const char* desktop_version_right = "desktop_version_right";
        static constexpr const char* desktop_version = "desktop_version";
        static constexpr const char* major_left = "major_left";
        static constexpr const char* minor_left = "minor_left";
        static constexpr const char* major = "major";
        static constexpr const char* minor = "minor";
        static constexpr const char* base_left = "base_left";
        static constexpr const char* base_right = "base_right";
        static constexpr const char* major_right = "major_right";
        static constexpr const char* minor_right = "minor_right";
    };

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
