#pragma once
// How the application starts and ends, shared by the desktop game and the headless driver.

#include <string>

namespace qv {

class Game;

// The player closed the window (or the driver's `quit`): the application ends. This is the one
// place where ending the application meets a running game, so saving on close belongs here.
void onWindowClose(Game& game);

}  // namespace qv
