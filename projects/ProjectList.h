#pragma once
// The projects not yet started, one at a time: unlocked ones first, then the locked ones with
// what unlocks them. OK opens the setup of the project shown.

#include <string>
#include <vector>

#include "model/Project.h"
#include "windows/BrowserWindow.h"

namespace qv {

class GameModel;

namespace win {

class ProjectList : public BrowserWindow {
  public:
    explicit ProjectList(GameModel& game);

    std::vector<ProjectRef> allProjectArray;  // fixed when the window opens
    int currentProjectIndex = 0;

  private:
    int entryCount() const override { return static_cast<int>(allProjectArray.size()); }
    Entry entryAt(int position) const override;
    int& shownPosition() override { return currentProjectIndex; }
    void accept(int position) override;
    void cancel() override;

    GameModel& game_;
};

}  // namespace win
}  // namespace qv
