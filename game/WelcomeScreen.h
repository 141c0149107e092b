#pragma once
// The title screen: alive for the whole run; plays the music, shows the banner, and creates and
// destroys the main screen.

#include <memory>
#include <string>
#include <vector>

#include "core/Event.h"
#include "game/Banner.h"
#include "ui/Window.h"

namespace qv {

class Game;
class MainScreen;
namespace win {
class SettingsWindow;
}

class WelcomeScreen : public ui::Window {
  public:
    // The ids of its widgets, for presses and look-ups.
    struct Id {
        static constexpr const char* continue_backup = "continue_backup";
        static constexpr const char* settings = "settings";
        static constexpr const char* title = "title";
        static constexpr const char* message = "message";
        static constexpr const char* continueGame = "continue";
        static constexpr const char* newGame = "new";
        static constexpr const char* exit = "exit";
    };

    static constexpr float buttonSpacing = 180;

    explicit WelcomeScreen(Game& game);
    ~WelcomeScreen() override;

    MainScreen* mainScreen() const { return mainScreen_; }
    void startGame();
    void backToWelcomeScreen_handler();

    void onPress(const std::string& id) override;
    // N and C press New and Continue; Esc is Exit.
    bool onKey(ui::Key key, bool shift) override;
    void update() override;
    int quietTicks() const override;
    void onCanvasResized(float width, float height) override;
    // While Continue is on offer: the main screen's sketch at the canvas's size.
    const ui::Window* comingScreen() const override;

    // The playlist, in playing order, and the track playing now.
    std::vector<std::string> musicArray;
    std::size_t musicIndex = 0;

    Banner& banner() { return *banner_; }

  private:
    void build();
    void newGame();
    // New over a saved game asks first; Start goes on to newGame().
    void askNewGame();
    void continueGame();
    void continueBackup();
    // Continue's common end: the read went well or the title screen says why not.
    void afterRead(bool ok, const std::string& failure, bool offerBackup);
    void showMessage(const std::string& text);
    void refreshContinue();
    void showSettings();
    void placeSettings();

    Game& game_;
    MainScreen* mainScreen_ = nullptr;
    ui::Window* newGameConfirm_ = nullptr;
    win::SettingsWindow* settings_ = nullptr;
    std::unique_ptr<Banner> banner_;
    // Made the first time it is asked for, laid out again when the canvas changes.
    mutable std::unique_ptr<ui::Window> coming_;
    SubscriptionSet subscriptions_;
};

}  // namespace qv
