#pragma once
// The logical canvas of the page for a viewport of CSS pixels.

#include <optional>

#include "core/Global.h"
#include "core/Settings.h"

namespace qv::web {

// A phone held sideways (a landscape viewport smaller than the desktop's smallest window) gets
// one logical unit per CSS pixel at an interface scale of 100 %, so the game's own type lands at
// its own size instead of being shrunk to fit a 1024 x 600 canvas into the screen; the interface
// scale then scales on top of that, and a canvas never gets smaller than smallestCanvas. Every
// other viewport, a phone held upright included, follows the desktop's rule (scaledCanvas).
std::optional<CanvasSize> pageCanvas(double w, double h, int percent = 100);

}  // namespace qv::web
