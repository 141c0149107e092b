#pragma once
// The services of one running game and the ports they reach the outside through. Every service
// reaches the others through this aggregate, so tests can build as many independent games as
// they like, and a rule is tested on a bare model with no window. The screens and the save file
// sit above it, in `Game`.

#include <string>

#include "core/Audio.h"
#include "core/DeviceDate.h"
#include "core/Global.h"
#include "core/Random.h"
#include "core/Signals.h"
#include "model/Finance.h"
#include "model/GnomeData.h"
#include "model/History.h"
#include "model/LinuxDistroData.h"
#include "model/News.h"
#include "model/Project.h"
#include "model/Research.h"

namespace qv {

struct GamePorts {
    RandomSource& random;
    DateSource& date;
    Audio& audio;
    std::string dataDir;  // per-user data directory; empty means nowhere to save
};

class GameModel {
  public:
    explicit GameModel(GamePorts ports);
    GameModel(const GameModel&) = delete;
    GameModel& operator=(const GameModel&) = delete;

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
};

}  // namespace qv
