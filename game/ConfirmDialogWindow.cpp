#include "game/ConfirmDialogWindow.h"

#include "game/Game.h"

namespace qv::win {

ConfirmDialogWindow::ConfirmDialogWindow(Game& game, int stat_, int peopleIndex_,
                                         const std::string& messageText, const std::string& buttonText)
    : ui::Window("ConfirmDialogWindow", 600, 230), stat(stat_), peopleIndex(peopleIndex_), game_(game) {
    ui::Widget& r = root();
    ui::Widget& message = ui::label(r, Id::message, 30, 24, 540, 120, messageText, true);
    message.centered = true;
    message.fontSize = 18;
    ui::button(r, Id::ok, 160, 164, 120, 40, buttonText);
    ui::button(r, Id::cancel, 320, 164, 120, 40, "Cancel");
}

void ConfirmDialogWindow::onPress(const std::string& id) {
    if (id == Id::ok) {
        game_.signals.confirmDialogWindow_OK_button_pressed_signal.announce(stat, peopleIndex);
    } else if (id == Id::cancel) {
        game_.signals.confirmDialogWindow_Cancel_button_pressed_signal.announce();
    } else {
        return;
    }
    close();
}

}  // namespace qv::win
