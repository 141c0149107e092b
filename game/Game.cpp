/*
 * Ties the game model to the settings, the save file and the title screen. The scene owns the
 * title screen, through which the main screen is reached, so mainScreen gives null until
 * openTitleScreen has run.
 */
#include "game/Game.h"

#include "game/MainScreen.h"
#include "game/WelcomeScreen.h"
#include "persistence/SettingsFile.h"

namespace qv {

Game::Game(GamePorts ports) : GameModel(std::move(ports)), files(*this) {
    // onDisplay is still empty here, so this first call reaches only the sound.
    applySettings(readSettings(dataDir));
}

void Game::applySettings(const Settings& s) {
    settings_ = s.clamped();
    audio.setVolumes(settings_.musicVolume, settings_.effectsVolume, settings_.mute);
    if (onDisplay) onDisplay(settings_);
}

bool Game::saveSettings(std::string& error) const {
    return writeSettings(dataDir, settings_, error);
}

Game::~Game() = default;

WelcomeScreen& Game::openTitleScreen() {
    if (!welcome_) welcome_ = scene.addScreen(std::make_unique<WelcomeScreen>(*this));
    return *welcome_;
}

MainScreen* Game::mainScreen() const {
    return welcome_ ? welcome_->mainScreen() : nullptr;
}

bool Game::saveOnWindowClose() {
    MainScreen* screen = mainScreen();
    // False here means there was nothing to save; from files.save() below it means the save
    // failed.
    if (!screen || !screen->isGameStarted || screen->isBankrupt) return false;
    // Continue cannot open the windows again: what their OK would still do is done first.
    screen->settleOpenWindows();
    return files.save();
}

}  // namespace qv
