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
    // The ids of its widgets, for presses and look-ups.
    struct Id {
        static constexpr const char* logo = "logo";
        static constexpr const char* text = "text";
        static constexpr const char* ok = "ok";
    };

    explicit GameInfo(Game& game);
    void onPress(const std::string& id) override;

  private:
    Game& game_;
};

}  // namespace qv::win
