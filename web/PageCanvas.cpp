#include "web/PageCanvas.h"

namespace qv::web {

std::optional<CanvasSize> pageCanvas(double w, double h) {
    auto desktop = Global::window_resize(w, h);
    if (!desktop) return desktop;
    const bool landscape = w >= h;
    const bool small = w < Global::minimum_size.width || h < Global::minimum_size.height;
    if (!landscape || !small) return desktop;
    // The interface scale that gives one unit per CSS pixel, lowered by the desktop's own rule
    // where the canvas would be smaller than smallestCanvas.
    return canvasAtScale(w, h, desktop->width / w);
}

}  // namespace qv::web
