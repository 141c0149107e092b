/*
 * Binds the ports first, in declaration order, because global needs random and date; the services
 * receive the model while it is still being built.
 */
#include "model/GameModel.h"

namespace qv {

GameModel::GameModel(GamePorts ports)
    : random(ports.random),
      date(ports.date),
      audio(ports.audio),
      dataDir(std::move(ports.dataDir)),
      global(random, date),
      linuxDistroData(*this),
      research(*this),
      project(*this),
      gnomeData(*this),
      finance(*this),
      news(*this) {}

}  // namespace qv
