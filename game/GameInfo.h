#pragma once
// The introduction of a new game.

#include <string>

#include "ui/Window.h"

namespace qv {
class Game;
}

namespace qv::win {

class GameInfo : public ui::Window {
  public:
    explicit GameInfo(Game& game);
    void onPress(const std::string& id) override;

  private:
    Game& game_;
};

}  // namespace qv::win
