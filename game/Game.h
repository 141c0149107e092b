#pragma once
// One running application: the services of a game, the save file and the scene with its screens.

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

  private:
    WelcomeScreen* welcome_ = nullptr;
};

}  // namespace qv
