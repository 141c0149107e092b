#include "core/Settings.h"

#include <algorithm>
#include <cmath>

namespace qv {

Settings Settings::clamped() const {
    Settings s = *this;
    s.musicVolume = std::clamp(s.musicVolume, 0, maxVolume);
    s.effectsVolume = std::clamp(s.effectsVolume, 0, maxVolume);
    s.interfaceScale = std::clamp(s.interfaceScale, minScale, maxScale);
    return s;
}

namespace {
double scaleFor(const CanvasSize& c, int percent) {
    const double wanted = std::clamp(percent, Settings::minScale, Settings::maxScale) / 100.0;
    // Growing stops where the canvas would be smaller than the screens can be laid out in.
    const double room = std::min(c.width / smallestCanvas.width, c.height / smallestCanvas.height);
    return std::min(wanted, std::max(1.0, room));
}
}  // namespace

std::optional<CanvasSize> scaledCanvas(double w, double h, int percent) {
    auto c = Global::window_resize(w, h);
    if (!c) return c;
    const double s = scaleFor(*c, percent);
    return CanvasSize{c->width / s, c->height / s};
}

int effectiveScale(double w, double h, int percent) {
    auto c = Global::window_resize(w, h);
    if (!c) return 100;
    return static_cast<int>(std::lround(scaleFor(*c, percent) * 100));
}

}  // namespace qv
