#include "web/PageCanvas.h"

#include <algorithm>

namespace qv::web {

std::optional<CanvasSize> pageCanvas(double w, double h) {
    auto desktop = Global::window_resize(w, h);
    if (!desktop) return desktop;
    const bool landscape = w >= h;
    const bool small = w < Global::minimum_size.width || h < Global::minimum_size.height;
    if (!landscape || !small) return desktop;
    // The viewport's own shape, grown only as far as the smallest canvas needs; the desktop's
    // canvas for the same viewport is never smaller than this, so the scale never drops below 1.
    const double grow = std::max({1.0, smallestCanvas.width / w, smallestCanvas.height / h});
    return CanvasSize{w * grow, h * grow};
}

}  // namespace qv::web
