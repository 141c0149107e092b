#include "game/MainScreen.h"

#include "team/CreatePlayer.h"

namespace qv {

// The clock is not running yet, so the window only shows the overlay.
void MainScreen::showCreatePlayer() {
    openWindow(createPlayer, false);
}
void MainScreen::showPlayerInfo() {}
void MainScreen::showFindMembers() {}
void MainScreen::showSalaryNegotiation(int) {}
void MainScreen::createPlayer_OK_button_pressed_handler() {
    game_.audio.playClick();
    createPlayer = nullptr;
    updateMembersStat();
    isGameStarted = true;
    get("pause_overlay").visible = false;
}

void MainScreen::createPlayer_Cancel_button_pressed_handler() {
    game_.audio.playClick();
    createPlayer = nullptr;
    game_.signals.backToWelcomeScreen_signal.announce();
}

void MainScreen::playerInfo_OK_button_pressed_handler() {}
void MainScreen::playerInfo_Add_button_pressed_handler() {}
void MainScreen::playerInfo_Fire_button_pressed_handler(int) {}
void MainScreen::findMembers_Cancel_button_pressed_handler() {}
void MainScreen::findMembers_JoinFree_button_pressed_handler(int) {}
void MainScreen::findMembers_Hire_button_pressed_handler(int) {}
void MainScreen::salaryNegotiation_Cancel_button_pressed_handler() {}
void MainScreen::salaryNegotiation_Accept_button_pressed_handler(int, Number) {}
void MainScreen::fireMember(int) {}
void MainScreen::subscribeTeamHandlers() {
    Signals& s = game_.signals;
    subscriptions_.add(s.createPlayer_OK_button_pressed_signal.subscribe(
        [this] { createPlayer_OK_button_pressed_handler(); }));
    subscriptions_.add(s.createPlayer_Cancel_button_pressed_signal.subscribe(
        [this] { createPlayer_Cancel_button_pressed_handler(); }));
}

}  // namespace qv
