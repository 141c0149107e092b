#include "game/MainScreen.h"

#include "game/Game.h"

namespace qv {

MainScreen::MainScreen(Game& game) : ui::Window("MainScreen", 1024, 600), game_(game) {
    setScreen(true);
    initData();
    subscribeHandlers();
}

MainScreen::~MainScreen() = default;

void MainScreen::initData() {
    game_.linuxDistroData.initData();
    game_.research.initData();
    game_.project.initData();
    game_.gnomeData.initData();
    game_.finance.initData();
    game_.news.initData();
}

void MainScreen::subscribeHandlers() {
    subscribeProjectHandlers();
    subscribeProjectWindowHandlers();
    subscribeResearchHandlers();
    subscribeMarketHandlers();
    subscribeTeamHandlers();
}

void MainScreen::update() {}
void MainScreen::runDay() {}
void MainScreen::setPause(bool) {}
void MainScreen::checkPauseStat() {}
void MainScreen::WriteDateLabel() {}
void MainScreen::destroy() { close(); }
void MainScreen::updatePeopleStat() {}
void MainScreen::onCanvasResized(float, float) {}
void MainScreen::onPress(const std::string&) {}
void MainScreen::updateDonationStat() {}
void MainScreen::updateMembersStat() {}
void MainScreen::updateNewsStat() {}
void MainScreen::updateFinanceStat() {}
bool MainScreen::isAllBusy() const { return false; }
void MainScreen::showMembersBusyDialog() {}
void MainScreen::placeWindow(ui::Window&, bool) {}
void MainScreen::setupRankLabel() {}

}  // namespace qv
