/*
 * Limits settings to their ranges and sizes the canvas; canvasAtScale and effectiveScale both go
 * through scaleFor, so the percent reported is the scale applied, rounded.
 */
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
double scaleFor(const CanvasSize& c, double wanted) {
    // The negated test also catches NaN, which fails every comparison.
    if (!(wanted > 0) || !std::isfinite(wanted)) wanted = 1;
    // Growing stops where the canvas would be smaller than the screens can be laid out in.
    const double room = std::min(c.width / smallestCanvas.width, c.height / smallestCanvas.height);
    // The floor of 1 means a tight canvas never forces a scale below 1. At 800 x 450 room is 1.25,
    // so a wanted 1.5 becomes 1.25 and the canvas ends at 640 x 360.
    return std::min(wanted, std::max(1.0, room));
}
double percentScale(int percent) {
    return std::clamp(percent, Settings::minScale, Settings::maxScale) / 100.0;
}
}  // namespace

std::optional<CanvasSize> canvasAtScale(double w, double h, double scale) {
    auto c = Global::window_resize(w, h);
    if (!c) return c;
    const double s = scaleFor(*c, scale);
    return CanvasSize{c->width / s, c->height / s};
}

std::optional<CanvasSize> scaledCanvas(double w, double h, int percent) {
    return canvasAtScale(w, h, percentScale(percent));
}

int effectiveScale(double w, double h, int percent) {
    auto c = Global::window_resize(w, h);
    if (!c) return 100;
    return static_cast<int>(std::lround(scaleFor(*c, percentScale(percent)) * 100));
}

}  // namespace qv
