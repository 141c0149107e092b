#pragma once
// The projects not yet started, one at a time: unlocked ones first, then the locked ones with
// what unlocks them. OK opens the setup of the project shown.

#include <string>
#include <vector>

#include "projects/Project.h"
#include "ui/Window.h"

namespace qv {

class Game;

namespace win {

class ProjectList : public ui::Window {
  public:
    explicit ProjectList(Game& game);

    void onPress(const std::string& id) override;

    std::vector<ProjectRef> allProjectArray;  // fixed when the window opens
    int currentProjectIndex = 0;

    void showEntry(int position);

  private:
    void build();

    Game& game_;
};

}  // namespace win
}  // namespace qv
