#include "game/MainScreen.h"

namespace qv {

void MainScreen::dayResearch() {}
void MainScreen::updateResearchProgress(const ResearchRef&) {}
void MainScreen::showResearchInfo() {}
void MainScreen::showResearchProject(const ResearchRef&) {}
void MainScreen::showResearchComplete(const ResearchRef&) {}
void MainScreen::showResearchList() {}
void MainScreen::researchInfo_OK_button_pressed_handler() {}
void MainScreen::researchInfo_START_button_pressed_handler() {}
void MainScreen::researchInfo_ADD_RESEARCH_button_pressed_handler() {}
void MainScreen::researchProject_OK_button_pressed_handler(int) {}
void MainScreen::researchProject_Cancel_button_pressed_handler() {}
void MainScreen::researchComplete_OK_button_pressed_handler(int) {}
void MainScreen::researchList_OK_button_pressed_pressed_handler(int) {}
void MainScreen::researchList_Cancel_button_pressed_handler() {}
void MainScreen::updateResearchStat() {}
void MainScreen::subscribeResearchHandlers() {}

}  // namespace qv
