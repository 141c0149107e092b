#include "game/SettingsWindow.h"

#include <cmath>

#include "game/Game.h"

namespace qv::win {

namespace {
constexpr float kWidth = 560, kHeight = 390;
constexpr float kCaptionX = 30, kSliderX = 220, kSliderW = 300;

int whole(double v) {
    return static_cast<int>(std::lround(v));
}
}  // namespace

SettingsWindow::SettingsWindow(Game& game)
    : ui::Window("SettingsWindow", kWidth, kHeight),
      game_(game),
      before_(game.settings()),
      current_(before_) {
    build();
    show();
}

void SettingsWindow::build() {
    ui::Widget& r = root();
    ui::label(r, "title", kCaptionX, 20, 400, 30, "Settings", true).fontSize = 20;
    struct Row {
        const char* caption;
        const char* slider;
        double min, max, step;
        float y;
    };
    const Row rows[] = {
        {"Music volume (%)", "music_volume", 0, Settings::maxVolume, 5, 76},
        {"Effects volume (%)", "effects_volume", 0, Settings::maxVolume, 5, 120},
        {"Interface scale (%)", "interface_scale", Settings::minScale, Settings::maxScale, 10, 164},
    };
    for (const Row& row : rows) {
        ui::label(r, "", kCaptionX, row.y + 4, kSliderX - kCaptionX - 10, 24, row.caption);
        ui::slider(r, row.slider, kSliderX, row.y, kSliderW, 32, row.min, row.max, row.step, row.min);
    }
    ui::checkBox(r, "mute", kCaptionX, 212, 400, 30, "Mute all sound", false);
    ui::checkBox(r, "fullscreen", kCaptionX, 252, 400, 30, "Full screen", false).visible =
        game_.hasFullscreen;
    get("interface_scale").tip =
        "Scales text and controls on top of the window's own scaling. Above 100% they grow only as far "
        "as every window still fits.";
    ui::Widget& message =
        ui::label(r, "message", kCaptionX, 296, 500, 24, "The settings could not be saved.");
    message.color = ui::Color{164, 44, 44, 255};
    message.visible = false;
    ui::button(r, "cancel", 300, 330, 110, 40, "Cancel");
    ui::button(r, "ok", 420, 330, 110, 40, "OK");
}

void SettingsWindow::show() {
    get("music_volume").value = current_.musicVolume;
    get("effects_volume").value = current_.effectsVolume;
    get("interface_scale").value = current_.interfaceScale;
    get("mute").checked = current_.mute;
    get("fullscreen").checked = current_.fullscreen;
}

void SettingsWindow::change(const Settings& s) {
    current_ = s.clamped();
    game_.applySettings(current_);
    get("message").visible = false;
    show();
}

void SettingsWindow::onSlide(const std::string& id, double value) {
    Settings s = current_;
    if (id == "music_volume") {
        s.musicVolume = whole(value);
    } else if (id == "effects_volume") {
        s.effectsVolume = whole(value);
    } else if (id == "interface_scale") {
        s.interfaceScale = whole(value);
    } else {
        return;
    }
    change(s);
}

void SettingsWindow::onToggle(const std::string& id, bool checked) {
    Settings s = current_;
    if (id == "mute") {
        s.mute = checked;
    } else if (id == "fullscreen") {
        s.fullscreen = checked;
    } else {
        return;
    }
    change(s);
}

void SettingsWindow::onPress(const std::string& id) {
    if (id == "ok") {
        std::string error;
        // The window stays up on a failure, so the player learns the settings are not kept.
        if (!game_.saveSettings(error)) {
            get("message").visible = true;
            return;
        }
        game_.signals.settingsWindow_OK_button_pressed_signal.announce();
        close();
    } else if (id == "cancel") {
        game_.applySettings(before_);
        game_.signals.settingsWindow_Cancel_button_pressed_signal.announce();
        close();
    }
}

}  // namespace qv::win
