#include "web/PageCanvas.h"

#include <algorithm>

namespace qv::web {

std::optional<CanvasSize> pageCanvas(double w, double h, int percent) {
    auto desktop = Global::window_resize(w, h);
    if (!desktop) return desktop;
    const bool landscape = w >= h;
    const bool small = w < Global::minimum_size.width || h < Global::minimum_size.height;
    if (!landscape || !small) return scaledCanvas(w, h, percent);
    // The scale that gives one unit per CSS pixel, times the player's, lowered by the desktop's own
    // rule where the canvas would be smaller than smallestCanvas.
    const double chosen = std::clamp(percent, Settings::minScale, Settings::maxScale) / 100.0;
    return canvasAtScale(w, h, desktop->width / w * chosen);
}

}  // namespace qv::web
