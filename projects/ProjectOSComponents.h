#pragma once
// The component window: starts a version of a desktop component, an application or the Modern
// Desktop. Three pages: what the project is, who develops it with how much of their time, and the
// schedule that makes. A component has no choices of its own: its work is the catalog's for every
// version, and its version number is always the next whole number.

#include <string>
#include <vector>

#include "core/Number.h"
#include "model/Project.h"
#include "ui/Window.h"

namespace qv {

class GameModel;

namespace win {

class ProjectOSComponents : public ui::Window {
  public:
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
