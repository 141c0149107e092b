#pragma once
// The message window: a text with a name and a picture, and OK.

#include <string>

#include "ui/Window.h"

namespace qv {
class Game;
}

namespace qv::win {

class DialogWindow : public ui::Window {
  public:
    // The ids of its widgets, for presses and look-ups.
    struct Id {
        static constexpr const char* picture = "picture";
        static constexpr const char* name = "name";
        static constexpr const char* text = "text";
        static constexpr const char* ok = "ok";
    };

    DialogWindow(Game& game, const std::string& text, int peopleIndex, bool isProMember = false,
                 int projectIndex = 0);

    // A person index of 0 or more shows that person; -2 to -5 show one of the game's pictures.
    void setData(int peopleIndex, int projectIndex);
    void onPress(const std::string& id) override;

    bool isProMember = false;
    int peopleIndex = 0;
    int projectIndex = 0;

  private:
    void build(const std::string& text);
    Game& game_;
};

}  // namespace qv::win
