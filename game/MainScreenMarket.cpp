#include <string>

#include "game/MainScreen.h"
#include "game/MainScreenResearch.h"
#include "market/DistroLinuxInfo.h"

namespace qv {

namespace {

// Ranking labels past this one show a position but open nothing.
constexpr int lastClickableRank = 7;

std::string rankText(int position, const std::string& name, Number users) {
    return std::to_string(position) + ". " + name + " (" + Project::writeActiveUserValue(users) + ")";
}

}  // namespace

void MainScreen::displayDistroList() {
    const auto& list = game_.linuxDistroData.linuxDistroArray;
    const ProjectRef& player = game_.project.linuxDistroProject;
    bool playerShown = false;
    // The last competitor never makes it onto the panel.
    for (int x = 0; x + 1 < static_cast<int>(list.size()); ++x) {
        const mkt::LinuxDistroData& d = list[static_cast<std::size_t>(x)];
        const Number users = d.marketShare.toDouble() * 100000 / 4;
        std::string text;
        if (!playerShown && player && users < player->activeUser) {
            // The player's distribution takes this place; the competitor here drops out.
            playerShown = true;
            text = rankText(x + 1, player->name, player->activeUser);
        } else {
            text = rankText(x + 1, d.name, users);
        }
        if (ui::Widget* label = find("rank" + std::to_string(x + 1))) label->text = text;
    }
}

void MainScreen::rankLabelPressed(int position) {
    if (position < 1 || position > lastClickableRank) return;
    showDistroLinuxInfo(position - 1);
}

void MainScreen::monthEndMarket() {
    LinuxDistroData& market = game_.linuxDistroData;
    market.updateLinuxDistroMarketShare(game_.global.currentMonth, game_.global.currentYear);
    market.orderLinuxDistroList();
    displayDistroList();
}

void MainScreen::dayUpstreamReleases() {
    game_.linuxDistroData.checkLinuxDistroReleaseDate();
}

void MainScreen::checkGnomeRelease() {
    gnome::ReleaseData& r = game_.gnomeData.releaseData;
    const Global& g = game_.global;
    const std::string& gnomeText = LinuxDistroData::GnomeText;
    auto reached = [&g](int day, int month, int year) {
        return Global::dateSameBigger(g.currentDay, g.currentMonth, g.currentYear, day, month, year);
    };
    auto publish = [this](const std::string& title, const std::string& text) {
        game_.news.addNews(title, text);
        updateNewsStat();
        showDialogWindow(text, -5);
    };
    // Checked every day, shown a few times a year: the texts are made only when shown.
    auto dueOut = [&r] {
        return "The final version is due out in " +
               Global::dateToStr(r.nextReleaseDay, r.nextReleaseMonth, r.nextReleaseYear) + ".";
    };

    if (!r.isAnnouced) {
        if (!reached(r.annouceDay, r.annouceMonth, r.annouceYear)) return;
        r.isAnnouced = true;
        const std::string v = std::to_string(r.nextVersion);
        publish(gnomeText + " " + v + " Development Started",
                gnomeText + " Foundation announced the beginning of " + gnomeText + " " + v +
                    " development.\n" + dueOut());
    } else if (!r.isBetaReleased) {
        if (!reached(r.nextBetaReleaseDay, r.nextBetaReleaseMonth, r.nextBetaReleaseYear)) return;
        r.isBetaReleased = true;
        const std::string v = std::to_string(r.nextVersion);
        publish(gnomeText + " " + v + " Beta Released",
                gnomeText + " Foundation announced the first beta release of " + gnomeText + " " + v + ".\n" +
                    dueOut());
    } else if (!r.isUnlockResearch) {
        const ResearchRef& appResearch = game_.research.gtk4AppSpec;
        if (!appResearch || !appResearch->isActive) {
            // Nobody can use the know-how yet: this version offers no compatibility research.
            r.isUnlockResearch = true;
            return;
        }
        if (!reached(r.nextUnlockResearchDay, r.nextUnlockResearchMonth, r.nextUnlockResearchYear)) return;
        r.isUnlockResearch = true;
        auto research = std::make_shared<res::ResearchInfo>();
        Research::setupGnomeCompatibilityResearch(*research, r.nextVersion);
        unlockResearch(*this, research);
        game_.research.availableResearchArray.push_back(research);
    } else {
        if (!reached(r.nextReleaseDay, r.nextReleaseMonth, r.nextReleaseYear)) return;
        r.isAnnouced = false;
        r.isBetaReleased = false;
        r.isUnlockResearch = false;
        game_.gnomeData.updateReleaseDate();
        const std::string w = std::to_string(game_.gnomeData.getLatestVersion());
        publish(gnomeText + " " + w + " Final Released",
                gnomeText + " Foundation proudly announced the release of " + gnomeText + " " + w + ".\n" +
                    gnomeText + " " + w + " will be available shortly in many distributions.");
    }
}

void MainScreen::showDistroLinuxInfo(int selectedIndex) {
    const int size = static_cast<int>(game_.linuxDistroData.linuxDistroArray.size());
    if (selectedIndex < 0 || selectedIndex >= size) return;
    openWindow(distroLinuxInfo, true, selectedIndex);
}

void MainScreen::distroLinuxInfo_OK_button_pressed_handler() {
    game_.audio.playClick();
    distroLinuxInfo = nullptr;
    checkPauseStat();
}

void MainScreen::subscribeMarketHandlers() {
    subscriptions_.add(game_.signals.distroLinuxInfo_OK_button_pressed_signal.subscribe(
        [this] { distroLinuxInfo_OK_button_pressed_handler(); }));
}

}  // namespace qv
