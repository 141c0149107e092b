#pragma once
// Unlocking, as the research windows and the reviews use it. Free functions over the main screen
// so the screen's own interface stays as it is; defined in game/MainScreenResearch.cpp.

#include "model/Research.h"

namespace qv {

class MainScreen;

// Opens the projects a finished research leads to; true when it showed an unlock message (the
// game then stays paused until that message is closed). `quietly` unlocks without applause or
// message, for a game about to be saved as it closes.
bool unlockProject(MainScreen& screen, int researchIndex, bool quietly = false);
// Makes a locked research startable, with applause and a message. Does not resume the game.
void unlockResearch(MainScreen& screen, const ResearchRef& researchInfo);

}  // namespace qv
