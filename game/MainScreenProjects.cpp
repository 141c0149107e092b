#include "game/MainScreen.h"

namespace qv {

void MainScreen::dayUsersAndDonations() {}
void MainScreen::dayProjects() {}
void MainScreen::updateLinuxDistroProgress(const ProjectRef&) {}
void MainScreen::updateOSComponentsProgress(const ProjectRef&) {}
void MainScreen::firstDonation_handler() {}
void MainScreen::getDonation_handler(Number) {}
void MainScreen::getNewUser_handler() {}
void MainScreen::updateProjectStat() {}
void MainScreen::updateActiveUserStat() {}
void MainScreen::subscribeProjectHandlers() {}

}  // namespace qv
