/*
 * Shows a centred line saying the game was saved, in a small window.
 */
#include "game/SavedNotice.h"

namespace qv::win {

SavedNotice::SavedNotice(Game&) : ui::Window("SavedNotice", 300, 90) {
    ui::Widget& text = ui::label(root(), Id::text, 0, 0, 300, 90, "Game saved.", true);
    text.centered = true;
    text.fontSize = 20;
}

}  // namespace qv::win
