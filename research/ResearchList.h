#pragma once
// The research that can still be started, one at a time: unlocked entries first, then the locked
// ones with their requirement. OK opens the research project window for the entry shown.

#include <string>
#include <vector>

#include "model/Research.h"
#include "windows/BrowserWindow.h"

namespace qv {

class GameModel;

namespace win {

class ResearchList : public BrowserWindow {
  public:
    explicit ResearchList(GameModel& game);

    std::vector<ResearchRef> entries;  // fixed when the window opens
    int currentIndex = 0;

  private:
    int entryCount() const override { return static_cast<int>(entries.size()); }
    Entry entryAt(int position) const override;
    int& shownPosition() override { return currentIndex; }
    void accept(int position) override;
    void cancel() override;

    GameModel& game_;
};

}  // namespace win
}  // namespace qv
