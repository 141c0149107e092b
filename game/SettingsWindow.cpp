/*
 * Lets the player try settings live and then keep or drop them. Each slider or box change goes
 * through change(), which limits the values, applies them to the game and redraws the controls
 * from current_. OK saves and closes only if saving works; Cancel applies before_, the copy taken
 * when the window opened.
 */
#include "game/SettingsWindow.h"

#include <cmath>

#include "game/Game.h"

namespace qv::win {

namespace {
constexpr float kWidth = 560, kHeight = 390;
constexpr float kCaptionX = 30, kSliderX = 220, kSliderW = 300;

// Sliders report doubles; rounding keeps 69.6 as 70, where a plain cast would cut it to 69.
int whole(double v) {
    return static_cast<int>(std::lround(v));
}
}  // namespace

SettingsWindow::SettingsWindow(Game& game)
    : ui::Window("SettingsWindow", kWidth, kHeight),
      game_(game),
      before_(game.settings()),
      current_(before_) {
    // The widgets must exist before show() looks them up by id to fill in their values.
    build();
    show();
}

void SettingsWindow::build() {
    ui::Widget& r = root();
    ui::label(r, Id::title, kCaptionX, 20, 400, 30, "Settings", true).fontSize = 20;
    struct Row {
        const char* caption;
        const char* slider;
        double min, max, step;
        float y;
    };
    const Row rows[] = {
        {"Music volume (%)", Id::musicVolume, 0, Settings::maxVolume, 5, 76},
        {"Effects volume (%)", Id::effectsVolume, 0, Settings::maxVolume, 5, 120},
        {"Interface scale (%)", Id::interfaceScale, Settings::minScale, Settings::maxScale, 10, 164},
    };
    for (const Row& row : rows) {
        ui::label(r, "", kCaptionX, row.y + 4, kSliderX - kCaptionX - 10, 24, row.caption);
        // Each slider starts at its minimum only as a placeholder, until show() sets the real
        // value.
        ui::slider(r, row.slider, kSliderX, row.y, kSliderW, 32, row.min, row.max, row.step, row.min);
    }
    ui::checkBox(r, Id::mute, kCaptionX, 212, 400, 30, "Mute all sound", false);
    // Where full screen is not offered the box is hidden but still created, since show() sets it
    // in either case.
    ui::checkBox(r, Id::fullscreen, kCaptionX, 252, 400, 30, "Full screen", false).visible =
        game_.hasFullscreen;
    get(Id::interfaceScale).tip =
        "Scales text and controls on top of the window's own scaling. Above 100% the screens close up "
        "to make room, and a window larger than the room scrolls.";
    ui::Widget& message =
        ui::label(r, Id::message, kCaptionX, 296, 500, 24, "The settings could not be saved.");
    message.color = ui::Color{164, 44, 44, 255};
    message.visible = false;
    ui::button(r, Id::cancel, 300, 330, 110, 40, "Cancel");
    ui::button(r, Id::ok, 420, 330, 110, 40, "OK");
}

void SettingsWindow::show() {
    get(Id::musicVolume).value = current_.musicVolume;
    get(Id::effectsVolume).value = current_.effectsVolume;
    get(Id::interfaceScale).value = current_.interfaceScale;
    get(Id::mute).checked = current_.mute;
    get(Id::fullscreen).checked = current_.fullscreen;
}

void SettingsWindow::change(const Settings& s) {
    // The limited copy is what gets stored and applied, and show() then writes it back, so a
    // control cannot display a value the game did not take.
    current_ = s.clamped();
    game_.applySettings(current_);
    get(Id::message).visible = false;
    show();
}

void SettingsWindow::onSlide(const std::string& id, double value) {
    // Working on a copy means an unknown id can return without touching the current settings, and
    // change() always receives a complete set.
    Settings s = current_;
    if (id == Id::musicVolume) {
        s.musicVolume = whole(value);
    } else if (id == Id::effectsVolume) {
        s.effectsVolume = whole(value);
    } else if (id == Id::interfaceScale) {
        s.interfaceScale = whole(value);
    } else {
        return;
    }
    change(s);
}

void SettingsWindow::onToggle(const std::string& id, bool checked) {
    Settings s = current_;
    if (id == Id::mute) {
        s.mute = checked;
    } else if (id == Id::fullscreen) {
        s.fullscreen = checked;
    } else {
        return;
    }
    change(s);
}

void SettingsWindow::onPress(const std::string& id) {
    if (id == Id::ok) {
        std::string error;
        // The window stays up on a failure, so the player learns the settings are not kept.
        if (!game_.saveSettings(error)) {
            get(Id::message).visible = true;
            // Leaving before the signal and close() keeps before_ at hand, so Cancel can still
            // undo everything after a failed save.
            return;
        }
        game_.signals.settingsWindow_OK_button_pressed_signal.announce();
        close();
    } else if (id == Id::cancel) {
        // This goes straight to the game without writing the file, as nothing needs keeping.
        game_.applySettings(before_);
        // Announced before close(), as with OK; the title screen drops its pointer to this window
        // on either signal.
        game_.signals.settingsWindow_Cancel_button_pressed_signal.announce();
        close();
    }
}

}  // namespace qv::win
