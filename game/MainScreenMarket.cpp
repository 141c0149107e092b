#include "game/MainScreen.h"

namespace qv {

void MainScreen::displayDistroList() {}
void MainScreen::monthEndMarket() {}
void MainScreen::dayUpstreamReleases() {}
void MainScreen::checkGnomeRelease() {}
void MainScreen::showDistroLinuxInfo(int) {}
void MainScreen::distroLinuxInfo_OK_button_pressed_handler() {}
void MainScreen::subscribeMarketHandlers() {}
void MainScreen::rankLabelPressed(int) {}

}  // namespace qv
