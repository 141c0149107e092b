#pragma once
// The whole-game checks of a read file: what every file the game writes has, and what no game
// can reach. They run on the scratch copy after every area has been read and checked by itself,
// so a file refused here leaves the game as it was.

namespace qv {

class GameModel;
class SaveReader;

namespace savefile {

struct SavedGame;

// `newGame` is the game the file is read into, still in its new-game state.
void validateSavedGame(SaveReader& r, const SavedGame& s, const GameModel& newGame);

}  // namespace savefile
}  // namespace qv
