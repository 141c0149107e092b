#include "game/Game.h"

#include "game/MainScreen.h"
#include "game/WelcomeScreen.h"
#include "persistence/SettingsFile.h"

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
      files(*this) {
    applySettings(readSettings(dataDir));
}

Game::~Game() = default;

WelcomeScreen& Game::openTitleScreen() {
    if (!welcome_) welcome_ = scene.addScreen(std::make_unique<WelcomeScreen>(*this));
    return *welcome_;
}

void Game::applySettings(const Settings& s) {
    settings_ = s.clamped();
    audio.setVolumes(settings_.musicVolume, settings_.effectsVolume, settings_.mute);
    if (onDisplay) onDisplay(settings_);
}

bool Game::saveSettings(std::string& error) const {
    return writeSettings(dataDir, settings_, error);
}

MainScreen* Game::mainScreen() const {
    return welcome_ ? welcome_->mainScreen() : nullptr;
}

}  // namespace qv
