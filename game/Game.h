#pragma once
// One running application: the services of a game, the save file and the scene with its screens.

#include <functional>
#include <string>

#include "core/Settings.h"
#include "model/GameModel.h"
#include "persistence/Files.h"
#include "ui/Scene.h"

namespace qv {

class WelcomeScreen;
class MainScreen;

class Game : public GameModel {
  public:
    explicit Game(GamePorts ports);
    ~Game();

    Files files;

    ui::Scene scene;

    // Puts the title screen up; the application starts here.
    WelcomeScreen& openTitleScreen();
    WelcomeScreen* welcomeScreen() const { return welcome_; }
    // The main screen while a game runs, otherwise null.
    MainScreen* mainScreen() const;

    // The window was closed: keep the progress of a running game as a confirmed Quit would, but
    // never save a game that has not started or has gone bankrupt. What the open windows would
    // still do when closed is done first, so the save holds no half-finished step.
    bool saveOnWindowClose();

    // One fixed-rate update tick (1/60 s) of everything on screen.
    void update() { scene.update(); }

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

  private:
    WelcomeScreen* welcome_ = nullptr;
    Settings settings_;
};

}  // namespace qv
