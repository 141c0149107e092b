#pragma once
// One running application: the services of a game, the scene and the ports to the outside.
// Every service reaches the others through this aggregate, so tests can build as many
// independent games as they like.

#include <string>

#include "core/Audio.h"
#include "core/DeviceDate.h"
#include "core/Global.h"
#include "core/Random.h"
#include "core/Signals.h"
#include "game/Finance.h"
#include "game/History.h"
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
    History history;
    Files files;

    ui::Scene scene;

    // Puts the title screen up; the application starts here.
    WelcomeScreen& openTitleScreen();
    WelcomeScreen* welcomeScreen() const { return welcome_; }
    // The main screen while a game runs, otherwise null.
    MainScreen* mainScreen() const;

    // One fixed-rate update tick (1/60 s) of everything on screen.
    void update() { scene.update(); }

  private:
    WelcomeScreen* welcome_ = nullptr;
};

}  // namespace qv
