#pragma once
// How the application starts and ends, shared by the desktop game and the headless driver.

#include <string>

namespace qv {

class Game;

// The player closed the window (or the driver's `quit`): the application ends. This is the one
// place where ending the application meets a running game, so saving on close belongs here.
void onWindowClose(Game& game);

// A file size limit must make a save fail, which the game answers, instead of killing the
// process with all the play since the last save. Called first thing by each program.
void ignoreFileSizeSignal();

}  // namespace qv
