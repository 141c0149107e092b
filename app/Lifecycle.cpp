#include "app/Lifecycle.h"

#include <csignal>

#include "game/Game.h"

namespace qv {

void onWindowClose(Game& game) {
    // A running game is saved as a confirmed Quit would save it; a bankrupt one is not.
    game.saveOnWindowClose();
    game.scene.requestQuit();
}

void ignoreFileSizeSignal() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace qv
