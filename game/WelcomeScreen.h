#pragma once
// The title screen: alive for the whole run; creates and destroys the main screen.

#include "core/Event.h"
#include "ui/Window.h"

namespace qv {

class Game;
class MainScreen;

class WelcomeScreen : public ui::Window {
public:
    explicit WelcomeScreen(Game& game);
    ~WelcomeScreen() override;

    MainScreen* mainScreen() const { return mainScreen_; }
    void startGame();
    void backToWelcomeScreen_handler();

private:
    Game& game_;
    MainScreen* mainScreen_ = nullptr;
    SubscriptionSet subscriptions_;
};

}  // namespace qv
