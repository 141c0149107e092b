#include "game/Game.h"

#include "game/MainScreen.h"
#include "game/WelcomeScreen.h"

namespace qv {

Game::Game(GamePorts ports)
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
      news(*this),
      files(*this) {}

Game::~Game() = default;

WelcomeScreen& Game::openTitleScreen() {
    if (!welcome_) welcome_ = scene.addScreen(std::make_unique<WelcomeScreen>(*this));
    return *welcome_;
}

MainScreen* Game::mainScreen() const {
    return welcome_ ? welcome_->mainScreen() : nullptr;
}

}  // namespace qv
