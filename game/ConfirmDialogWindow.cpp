/*
 * Asks a question with two answer buttons and announces the choice as a signal before closing; OK
 * sends back the stored stat and person index.
 */
#include "game/ConfirmDialogWindow.h"

#include "game/Game.h"

namespace qv::win {

ConfirmDialogWindow::ConfirmDialogWindow(Game& game, int stat_, int peopleIndex_,
                                         const std::string& messageText, const std::string& buttonText,
                                         const std::string& cancelText)
    : ui::Window("ConfirmDialogWindow", 600, 230), stat(stat_), peopleIndex(peopleIndex_), game_(game) {
    ui::Widget& r = root();
    ui::Widget& message = ui::label(r, Id::message, 30, 24, 540, 120, messageText, true);
    message.centered = true;
    message.fontSize = 18;
    // Longer answers get wider buttons, still side by side in the middle.
    const float w = buttonText.size() + cancelText.size() > 16 ? 200 : 120;
    // With Quit and Cancel the captions have 10 letters together, so w is 120 and the buttons span
    // 160 to 280 and 320 to 440.
    ui::button(r, Id::ok, 300 - 20 - w, 164, w, 40, buttonText);
    ui::button(r, Id::cancel, 300 + 20, 164, w, 40, cancelText);
}

void ConfirmDialogWindow::onPress(const std::string& id) {
    if (id == Id::ok) {
        game_.signals.confirmDialogWindow_OK_button_pressed_signal.announce(stat, peopleIndex);
    } else if (id == Id::cancel) {
        // Cancel carries no arguments: MainScreen's handler reads stat from the window itself,
        // which has not been closed yet.
        game_.signals.confirmDialogWindow_Cancel_button_pressed_signal.announce();
    } else {
        return;
    }
    close();
}

}  // namespace qv::win
