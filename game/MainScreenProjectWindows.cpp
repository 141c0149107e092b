#include "game/MainScreen.h"

namespace qv {

void MainScreen::showProjectInfo() {}
void MainScreen::showProjectOSComponents(const ProjectRef&, bool) {}
void MainScreen::showDevCompleteProjectOSComponents(const ProjectRef&) {}
void MainScreen::showProjectLinuxDistro(int, bool) {}
void MainScreen::showDevCompleteLinuxDistro(const ProjectRef&) {}
void MainScreen::showProjectList() {}
void MainScreen::projectInfo_OK_button_pressed_handler() {}
void MainScreen::projectInfo_ADD_Project_button_pressed_handler() {}
void MainScreen::projectInfo_Dev_NEWVERSION_button_pressed_signal(int) {}
void MainScreen::projectOSComponents_OK_button_pressed_handler() {}
void MainScreen::projectOSComponents_Cancel_button_pressed_handler() {}
void MainScreen::devCompleteProjectOSComponents_OK_button_pressed_handler(int) {}
void MainScreen::projectLinuxDistro_OK_button_pressed_handler() {}
void MainScreen::projectLinuxDistro_Cancel_button_pressed_handler() {}
void MainScreen::devCompleteLinuxDistro_OK_button_pressed_handler() {}
void MainScreen::projectList_OK_button_pressed_handler(int) {}
void MainScreen::projectList_Cancel_button_pressed_handler() {}
void MainScreen::subscribeProjectWindowHandlers() {}

}  // namespace qv
