#pragma once
// The component window: starts a version of a desktop component, an application or the Modern
// Desktop. Three pages: what the project is, who develops it with how much of their time, and the
// schedule that makes. A component has no choices of its own: its work is the catalog's for every
// version, and its version number is always the next whole number.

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

class ProjectOSComponents : public ui::Window {
  public:
    // The ids of its widgets, for presses and look-ups.
    struct Id : SetupPagesId {
        static constexpr ui::IndexedId page{"page"};  // page1 on, in the order they are shown
        static constexpr const char* title = "title";
        static constexpr const char* step = "step";
        static constexpr const char* page_title = "page_title";
        static constexpr const char* icon = "icon";
        static constexpr const char* desc = "desc";
        static constexpr const char* status = "status";
        static constexpr const char* min_logic = "min_logic";
        static constexpr const char* min_art = "min_art";
        static constexpr const char* min_writing = "min_writing";
        static constexpr const char* note = "note";
        static constexpr const char* cancel = "cancel";
        static constexpr const char* back = "back";
        static constexpr const char* ok = "ok";
    };

    static constexpr int pageCount = 3;

    explicit ProjectOSComponents(GameModel& game);

    // The project to set up; `isUpdate` when it is already in the active list (a later version).
    void updateProjectData(const ProjectRef& projectInfo, bool isUpdate);

    void onPress(const std::string& id) override;
    void onSlide(const std::string& id, double value) override;

    ProjectRef projectInfo;
    proj::Cost cost;  // a copy of the record's work amounts, for the estimate
    bool isUpdate = false;
    int currentPage = 0;  // 0..2
    // People-list positions of everyone who can take the work; fixed on opening.
    std::vector<int> availablePeopleArray;
    int currentPeopleIndex = 0;
    int timeToComplete = 0;

    void showPage(int page);
    // The workload share chosen on the developer page (a slider value, so real).
    Number workload() const;

  private:
    void build();
    void showInfo();
    void showPerson();
    void calculateTimeToComplete();
    void refreshSchedule();
    void start();
    GameModel& game_;
};

}  // namespace win
}  // namespace qv
