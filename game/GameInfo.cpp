/*
 * Shows a new game's opening message with a logo and an OK button, announces the press and closes.
 */
#include "game/GameInfo.h"

#include "game/Game.h"

namespace qv::win {

GameInfo::GameInfo(Game& game) : ui::Window("GameInfo", 600, 240), game_(game) {
    setKeyButtons({"ok"}, {"ok"});
    ui::Widget& r = root();
    ui::image(r, Id::logo, 260, 20, 80, 80, "images/logo_CMYK_80.png");
    ui::Widget& text = ui::label(r, Id::text, 40, 110, 520, 60,
                                 "Pursue your dream to make the best Linux Distribution ever!", true);
    text.centered = true;
    text.fontSize = 20;
    ui::button(r, Id::ok, 240, 180, 120, 40, "OK");
}

void GameInfo::onPress(const std::string& id) {
    if (id != Id::ok) return;
    // MainScreen answers this signal by clearing its gameInfo slot and going on to
    // showCreatePlayer.
    game_.signals.gameInfo_OK_button_pressed_signal.announce();
    close();
}

}  // namespace qv::win
