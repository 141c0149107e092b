#pragma once
// Where the game's files live on this machine.

#include <string>

namespace qv::platform {

// The folder holding images/ and musics/: the source tree the game was built from, else the
// current directory, else beside the executable. Falls back to the source tree, so a missing
// asset shows its placeholder instead of stopping the game.
std::string findAssetRoot();

// The per-user data directory SDL names for the game (created if needed); empty if there is none.
std::string userDataDir();

}  // namespace qv::platform
