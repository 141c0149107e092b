#pragma once
// The project overview: the started projects six to a page, the details of one of them, and the
// ways on to adding a project or developing a new version of the one shown.

#include <string>

#include "ui/Window.h"

namespace qv {

class GameModel;

namespace win {

class ProjectInfo : public ui::Window {
  public:
    static constexpr int slotCount = 6;

    explicit ProjectInfo(GameModel& game);

    void onPress(const std::string& id) override;

    int currentPageIndex = 0;
    int totalPage = 0;  // number of pages minus 1
    int currentProjectIndex = 0;

    // Reloads the slots of the page shown.
    void showPage(int page);
    // The details of the project at position i of the active list; nothing happens past its end.
    void showDetails(int i);

  private:
    void build();
    int startedCount() const;

    GameModel& game_;
};

}  // namespace win
}  // namespace qv
