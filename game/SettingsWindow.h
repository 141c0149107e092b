#pragma once
// The player's settings: music and effects volume, mute, full screen (on the desktop) and the
// interface scale. Every change takes effect at once; OK keeps it (written to the settings file),
// Cancel puts back what was in effect when the window opened.

#include <string>

#include "core/Settings.h"
#include "ui/Window.h"

namespace qv {
class Game;
}

namespace qv::win {

class SettingsWindow : public ui::Window {
  public:
    // The ids of its widgets, for presses and look-ups.
    struct Id {
        static constexpr const char* title = "title";
        static constexpr const char* musicVolume = "music_volume";
        static constexpr const char* effectsVolume = "effects_volume";
        static constexpr const char* interfaceScale = "interface_scale";
        static constexpr const char* mute = "mute";
        static constexpr const char* fullscreen = "fullscreen";
        static constexpr const char* message = "message";
        static constexpr const char* cancel = "cancel";
        static constexpr const char* ok = "ok";
    };
    // The tip of the gears that open it.
    static constexpr const char* gearTip = "Settings: sound, full screen and interface scale";

    explicit SettingsWindow(Game& game);
    void onPress(const std::string& id) override;
    void onSlide(const std::string& id, double value) override;
    void onToggle(const std::string& id, bool checked) override;

  private:
    void build();
    void show();
    void change(const Settings& s);

    Game& game_;
    Settings before_;  // what Cancel puts back
    Settings current_;
};

}  // namespace qv::win
