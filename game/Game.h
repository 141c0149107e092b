#pragma once
// One running application: the services of a game, the scene and the ports to the outside.
// Every service reaches the others through this aggregate, so tests can build as many
// independent games as they like.

#include <functional>
#include <string>

#include "core/Audio.h"
#include "core/DeviceDate.h"
#include "core/Global.h"
#include "core/Random.h"
#include "core/Settings.h"
#include "core/Signals.h"
#include "game/Finance.h"
#include "game/News.h"
#include "market/GnomeData.h"
#include "market/LinuxDistroData.h"
#include "persistence/Files.h"
#include "projects/Project.h"
#include "research/Research.h"
#include "ui/Scene.h"

namespace qv {

class WelcomeScreen;
class MainScreen;

struct GamePorts {
    RandomSource& random;
    DateSource& date;
    Audio& audio;
    std::string dataDir;  // per-user data directory; empty means nowhere to save
};

class Game {
  public:
    explicit Game(GamePorts ports);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    RandomSource& random;
    DateSource& date;
    Audio& audio;
    std::string dataDir;

    Global global;
    Signals signals;
    LinuxDistroData linuxDistroData;
    Research research;
    Project project;
    GnomeData gnomeData;
    Finance finance;
    News news;
    Files files;

    ui::Scene scene;

    // --- the player's settings, read from their file when the game starts ---
    const Settings& settings() const { return settings_; }
    // Puts settings into effect at once (the sound here, the display through onDisplay), without
    // writing them.
    void applySettings(const Settings& s);
    // Writes the settings in effect to their file; false with a reason when it fails.
    bool saveSettings(std::string& error) const;
    // The desktop: whether it can fill the screen, and what puts full screen and the interface
    // scale into effect. Elsewhere (the driver, the tests) there is no display to change.
    bool hasFullscreen = false;
    std::function<void(const Settings&)> onDisplay;

    // Puts the title screen up; the application starts here.
    WelcomeScreen& openTitleScreen();
    WelcomeScreen* welcomeScreen() const { return welcome_; }
    // The main screen while a game runs, otherwise null.
    MainScreen* mainScreen() const;

    // One fixed-rate update tick (1/60 s) of everything on screen.
    void update() { scene.update(); }

  private:
    WelcomeScreen* welcome_ = nullptr;
    Settings settings_;
};

}  // namespace qv
