#pragma once
// The keyboard of the desktop game: SDL's keys to the game's, handed to the scene's own key path,
// the one the driver's `key` command uses.

#include <optional>

#include "ui/Keys.h"
#include "ui/Scene.h"

union SDL_Event;

namespace qv::platform {

// The game's key for an SDL key code, if it answers that key at all.
std::optional<ui::Key> gameKey(int sdlKeycode);

// Hands a key press to the scene. `typing` is true while the toolkit has a text field taking
// characters: the keys that type then stay with it. A held key repeats only for Tab and the
// arrows, so holding Space does not flicker the clock. True when the scene used the key.
bool feedKey(ui::Scene& scene, const SDL_Event& event, bool typing);

}  // namespace qv::platform
