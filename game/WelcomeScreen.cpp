#include "game/WelcomeScreen.h"

#include "game/Game.h"
#include "game/MainScreen.h"

namespace qv {

WelcomeScreen::WelcomeScreen(Game& game) : ui::Window("WelcomeScreen", 1024, 600), game_(game) {
    setScreen(true);
    subscriptions_.add(game_.signals.backToWelcomeScreen_signal.subscribe([this] { backToWelcomeScreen_handler(); }));
}

WelcomeScreen::~WelcomeScreen() = default;

void WelcomeScreen::startGame() {
    game_.audio.playClick();
    game_.global.initData();
    mainScreen_ = game_.scene.addScreen(std::make_unique<MainScreen>(game_));
}

void WelcomeScreen::backToWelcomeScreen_handler() {
    if (!mainScreen_) return;
    mainScreen_->destroy();
    mainScreen_ = nullptr;
}

}  // namespace qv
