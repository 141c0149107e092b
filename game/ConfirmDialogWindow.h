#pragma once
// The confirmation window: a question, an action button and Cancel.

#include <string>

#include "ui/Window.h"

namespace qv {
class Game;
}

namespace qv::win {

class ConfirmDialogWindow : public ui::Window {
  public:
    // The ids of its widgets, for presses and look-ups.
    struct Id {
        static constexpr const char* message = "message";
        static constexpr const char* ok = "ok";
        static constexpr const char* cancel = "cancel";
    };

    // `stat` is one of the CONFIRM_ kinds; it travels back with the answer.
    ConfirmDialogWindow(Game& game, int stat, int peopleIndex, const std::string& messageText,
                        const std::string& buttonText, const std::string& cancelText = "Cancel");
    void onPress(const std::string& id) override;

    int stat = 0;
    int peopleIndex = -1;

  private:
    Game& game_;
};

}  // namespace qv::win
