#include "app/Lifecycle.h"

#include "game/Game.h"

namespace qv {

void onWindowClose(Game& game) {
    game.scene.requestQuit();
}

}  // namespace qv
