#pragma once
// The player's settings: sound and display, kept in a file of their own beside the save and never
// part of it.

#include <optional>

#include "core/Global.h"

namespace qv {

struct Settings {
    static constexpr int minScale = 90, maxScale = 150;  // percent
    static constexpr int maxVolume = 100;                // percent

    int musicVolume = 80;
    int effectsVolume = 80;
    bool mute = false;
    bool fullscreen = false;  // the desktop game's window fills the screen
    int interfaceScale = 100;

    // The same settings with every value inside its range.
    Settings clamped() const;
    friend bool operator==(const Settings&, const Settings&) = default;
};

// The smallest canvas the screens lay themselves out in; pop-ups larger than it scroll.
inline constexpr CanvasSize smallestCanvas{640, 360};

// The logical canvas of a window of w x h with the interface scaled by `percent` on top of the
// display scaling: the display rule's canvas divided by the scale. A scale that would make it
// smaller than smallestCanvas in either direction is lowered until it fits.
std::optional<CanvasSize> scaledCanvas(double w, double h, int percent);
// The same rule for any scale factor (1.5 for 150 %), beyond the settings' range: how a page picks
// a canvas of about one unit per pixel on a small screen. A scale that is not a positive number is
// taken as 1.
std::optional<CanvasSize> canvasAtScale(double w, double h, double scale);
// The scale that scaledCanvas applies, in percent.
int effectiveScale(double w, double h, int percent);

}  // namespace qv
