#include "game/Game.h"

#include "game/MainScreen.h"
#include "game/WelcomeScreen.h"

namespace qv {

Game::Game(GamePorts ports) : GameModel(std::move(ports)), files(*this) {}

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
    if (!screen || !screen->isGameStarted || screen->isBankrupt) return false;
    // Continue cannot open the windows again: what their OK would still do is done first.
    screen->settleOpenWindows();
    return files.save();
}

}  // namespace qv
