#include "app/Lifecycle.h"

#include "game/Game.h"

namespace qv {

void onWindowClose(Game& game) {
    // A running game is saved as a confirmed Quit would save it; a bankrupt one is not.
    game.saveOnWindowClose();
    game.scene.requestQuit();
}

}  // namespace qv
