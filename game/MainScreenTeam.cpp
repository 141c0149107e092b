#include "game/MainScreen.h"

namespace qv {

void MainScreen::showCreatePlayer() {}
void MainScreen::showPlayerInfo() {}
void MainScreen::showFindMembers() {}
void MainScreen::showSalaryNegotiation(int) {}
void MainScreen::createPlayer_OK_button_pressed_handler() {}
void MainScreen::createPlayer_Cancel_button_pressed_handler() {}
void MainScreen::playerInfo_OK_button_pressed_handler() {}
void MainScreen::playerInfo_Add_button_pressed_handler() {}
void MainScreen::playerInfo_Fire_button_pressed_handler(int) {}
void MainScreen::findMembers_Cancel_button_pressed_handler() {}
void MainScreen::findMembers_JoinFree_button_pressed_handler(int) {}
void MainScreen::findMembers_Hire_button_pressed_handler(int) {}
void MainScreen::salaryNegotiation_Cancel_button_pressed_handler() {}
void MainScreen::salaryNegotiation_Accept_button_pressed_handler(int, Number) {}
void MainScreen::fireMember(int) {}
void MainScreen::subscribeTeamHandlers() {}

}  // namespace qv
