#pragma once
// The research that can still be started, one at a time: unlocked entries first, then the locked
// ones with their requirement. OK opens the research project window for the entry shown.

#include <string>
#include <vector>

#include "research/Research.h"
#include "ui/Window.h"

namespace qv {

class Game;

namespace win {

class ResearchList : public ui::Window {
  public:
    explicit ResearchList(Game& game);

    void onPress(const std::string& id) override;

    std::vector<ResearchRef> entries;  // fixed when the window opens
    int currentIndex = 0;

    void showEntry(int position);

  private:
    void build();

    Game& game_;
};

}  // namespace win
}  // namespace qv
