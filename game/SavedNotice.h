#pragma once
// The moment between a confirmed Quit and the title screen: the player sees the game was saved.
// It has nothing to press; the main screen takes it down with itself.

#include "ui/Window.h"

namespace qv {
class Game;
}

namespace qv::win {

class SavedNotice : public ui::Window {
  public:
    // The ids of its widgets, for presses and look-ups.
    struct Id {
        static constexpr const char* text = "text";
    };

    explicit SavedNotice(Game& game);
};

}  // namespace qv::win
