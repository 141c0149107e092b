/*
 * Keeps the market side of the main screen current: the ranking of distributions, the chart of
 * active users and the news about desktop releases. displayDistroList fills rankRows, which ties
 * each shown position to a list index or to playerRank, and rankLabelPressed reads it back to
 * choose the window to open. Those indexes hold as long as the list keeps its order, so a re-sort
 * has to be followed by a new display, as in monthEndMarket. The chart is built whole by
 * displayUserChart and then corrected in place by updateUserChartToday, while showUserMonth writes
 * the label for one column.
 */
#include <algorithm>
#include <string>

#include "game/MainScreen.h"
#include "game/MainScreenResearch.h"
#include "market/DistroLinuxInfo.h"
#include "projects/ProjectInfoWindow.h"

namespace qv {

namespace {

// Ranking labels past this one show a position but open nothing.
constexpr int lastClickableRank = 7;
// Labels are looked up by 1-based position, from 1 to this number.
constexpr int rankLabelCount = 10;
constexpr ui::Color rankInk{40, 40, 48, 255};
constexpr ui::Color playerRankInk{24, 72, 160, 255};

// Gives text such as "3. Name (users)", with the count formatted by Project.
std::string rankText(int position, const std::string& name, Number users) {
    return std::to_string(position) + ". " + name + " (" + Project::writeActiveUserValue(users) + ")";
}

// Where the x64 distribution sits in the active list, or -1 while it has not been started.
int activePosition(const Project& project) {
    // The position returned is also what the project overview uses for its pages and details, see
    // rankLabelPressed.
    const auto& active = project.activeProjectArray;
    for (std::size_t i = 0; i < active.size(); ++i) {
        if (active[i] == project.linuxDistroProject) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

// Merges the player into the competitors by user count, then writes the result to the labels. The
// merge puts the player above the first competitor with fewer users, so it relies on the list
// running from most users to fewest.
void MainScreen::displayDistroList() {
    const auto& list = game_.linuxDistroData.linuxDistroArray;
    const ProjectRef& player = game_.project.linuxDistroProject;
    // The last competitor never makes it onto the panel; the player's distribution, once it has
    // more users than a competitor, goes in above it and pushes the rest one row down.
    const int rows = std::min(rankLabelCount, static_cast<int>(list.size()) - 1);
    rankRows.clear();
    // Index of the next competitor to place. It falls one behind x once the player has taken a
    // row.
    std::size_t next = 0;
    for (int x = 0; x < rows; ++x) {
        // Turns a market share into users: a share of 20 gives 20 * 100000 / 4 = 500000. The label
        // text below uses the same formula, so order and shown numbers agree.
        const Number users = list[next].marketShare.toDouble() * 100000 / 4;
        // On a tie the competitor stays ahead. The search keeps the player from being added twice,
        // since later competitors are smaller too. With shares 20, 12 and 8 (500000, 300000 and
        // 200000 users) and a player at 250000, the rows begin 0, 1, playerRank, 2.
        if (player && users < player->activeUser &&
            std::find(rankRows.begin(), rankRows.end(), playerRank) == rankRows.end()) {
            rankRows.push_back(playerRank);
        } else {
            rankRows.push_back(static_cast<int>(next++));
        }
    }
    // Hidden first, so it stays hidden when the player did not make it into the rows.
    ui::Widget* highlight = find(Id::rank_player);
    if (highlight) highlight->visible = false;
    // Goes through all the labels, not just the filled rows, so that text from a longer earlier
    // ranking is cleared.
    for (int k = 1; k <= rankLabelCount; ++k) {
        ui::Widget* label = find(Id::rank(k));
        if (!label) continue;
        const bool used = k <= static_cast<int>(rankRows.size());
        // The 0 for an unused label is a filler; used is tested before row is taken as a list
        // index.
        const int row = used ? rankRows[static_cast<std::size_t>(k - 1)] : 0;
        const bool isPlayer = used && row == playerRank;
        label->bold = isPlayer;
        label->color = isPlayer ? playerRankInk : rankInk;
        if (!used) {
            label->text.clear();
            label->enabled = false;
        } else if (isPlayer) {
            label->text = rankText(k, player->name, player->activeUser);
            // The player's row can be pressed at any rank, even past lastClickableRank, as long as
            // the distribution is in the active list.
            label->enabled = activePosition(game_.project) >= 0;
            if (highlight) {
                highlight->y = label->y;
                highlight->visible = true;
            }
        } else {
            const mkt::LinuxDistroData& d = list[static_cast<std::size_t>(row)];
            label->text = rankText(k, d.name, d.marketShare.toDouble() * 100000 / 4);
            // Rows that open nothing are plain text: pressing and hovering do nothing.
            label->enabled = k <= lastClickableRank;
        }
    }
}

// Rebuilds the chart from the stored months plus one last column for the current month. Columns
// and values grow in step, because showUserMonth uses one index for both.
void MainScreen::displayUserChart() {
    ui::Widget* chart = find(Id::users_chart);
    if (!chart) return;
    const ProjectRef& x64 = game_.project.linuxDistroProject;
    const FinanceData& now = game_.finance.currentFinanceData;
    chart->columns.clear();
    // Replaces any earlier series, so the old values go together with the columns cleared above.
    chart->series.assign(
        1, ui::ChartSeries{"Active users", ui::ChartSeries::Style::Line, {40, 90, 190, 255}, {}});
    std::vector<double>& values = chart->series.front().values;
    for (const UserMonth& m : game_.history.activeUserHistory) {
        chart->columns.push_back(Global::getMonthStr(m.month) + " " + std::to_string(m.year));
        values.push_back(m.activeUser.toDouble());
    }
    // The running month comes from the finance date and the live user count. After 5 stored months
    // it is column 5, which becomes the selected one.
    chart->columns.push_back(Global::getMonthStr(now.month) + " " + std::to_string(now.year));
    values.push_back(x64 ? x64->activeUser.toDouble() : 0.0);
    chart->selected = static_cast<int>(chart->columns.size()) - 1;
    // A rebuild keeps the month under the pointer in the label; a negative pointed means no column
    // is pointed at.
    showUserMonth(chart->pointed >= 0 ? chart->pointed : chart->selected);
}

// Corrects the last value without rebuilding the chart. It adds no column, so a new month needs
// displayUserChart.
void MainScreen::updateUserChartToday() {
    ui::Widget* chart = find(Id::users_chart);
    if (!chart || chart->series.empty() || chart->series.front().values.empty()) {
        displayUserChart();
        return;
    }
    const ProjectRef& x64 = game_.project.linuxDistroProject;
    const double users = x64 ? x64->activeUser.toDouble() : 0.0;
    // A reference into the series, so the assignment below changes the chart itself.
    double& today = chart->series.front().values.back();
    if (today == users) return;
    today = users;
    const int last = static_cast<int>(chart->columns.size()) - 1;
    // While the player points at an earlier month, the label is left on that month.
    if (chart->pointed < 0 || chart->pointed == last) showUserMonth(last);
}

void MainScreen::showUserMonth(int column) {
    ui::Widget& chart = get(Id::users_chart);
    // A pointed column may no longer fit the chart after a rebuild; such a column leaves the label
    // as it was.
    if (column < 0 || column >= static_cast<int>(chart.columns.size())) return;
    const auto i = static_cast<std::size_t>(column);
    get(Id::users_month).text =
        chart.columns[i] + ": " + Project::writeActiveUserValue(Number(chart.series.front().values[i]));
}

void MainScreen::onPoint(const std::string& id, int column) {
    if (id != Id::users_chart) return;
    // Off the chart the label goes back to this month.
    showUserMonth(column >= 0 ? column : get(Id::users_chart).selected);
}

// Position is 1-based, as on the labels, and is turned into an index into rankRows. Positions
// beyond the filled rows are ignored.
void MainScreen::rankLabelPressed(int position) {
    if (position < 1 || position > static_cast<int>(rankRows.size())) return;
    const int row = rankRows[static_cast<std::size_t>(position - 1)];
    if (row == playerRank) {
        // The player's own row shows the player's distribution, never a rival's.
        const int i = activePosition(game_.project);
        if (i < 0) return;
        // The details are chosen by index in the active list, and the page holding that index is
        // shown first. If a page had 4 slots, index 9 would be on page 9 / 4 = 2, counting from 0.
        if (win::ProjectInfo* w = openWindow(projectInfo, true)) {
            w->showPage(i / win::ProjectInfo::slotCount);
            w->showDetails(i);
        }
        return;
    }
    // Tested after the player's row, which has no such limit.
    if (position > lastClickableRank) return;
    showDistroLinuxInfo(row);
}

// The order matters: new shares first, then the sort that depends on them, then the display, which
// renews the indexes kept in rankRows. Without the last step a press could open another competitor
// than the one named.
void MainScreen::monthEndMarket() {
    LinuxDistroData& market = game_.linuxDistroData;
    market.updateLinuxDistroMarketShare(game_.global.currentMonth, game_.global.currentYear);
    market.orderLinuxDistroList();
    displayDistroList();
}

void MainScreen::dayUpstreamReleases() {
    game_.linuxDistroData.checkLinuxDistroReleaseDate();
}

// Walks one release cycle through three flags: announcement, beta, compatibility research, final
// release. A call handles at most one stage, so stages that are due together come out on
// successive calls.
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
        // Set once the date is reached, so that the next call moves on to the beta instead of
        // announcing again.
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
            // The stage is passed without waiting for its date, and the final release is looked at
            // from the next call on.
            return;
        }
        if (!reached(r.nextUnlockResearchDay, r.nextUnlockResearchMonth, r.nextUnlockResearchYear)) return;
        r.isUnlockResearch = true;
        // A new research object is made for this version. It is marked unlocked and announced
        // first, then added to the list from which the player can choose it.
        auto research = std::make_shared<res::ResearchInfo>();
        Research::setupGnomeCompatibilityResearch(*research, r.nextVersion);
        unlockResearch(*this, research);
        game_.research.availableResearchArray.push_back(research);
    } else {
        if (!reached(r.nextReleaseDay, r.nextReleaseMonth, r.nextReleaseYear)) return;
        // Clearing the three flags starts the next cycle at its announcement, with the dates set
        // by updateReleaseDate.
        r.isAnnouced = false;
        r.isBetaReleased = false;
        r.isUnlockResearch = false;
        game_.gnomeData.updateReleaseDate();
        // Read after updateReleaseDate, unlike the earlier stages, which name nextVersion.
        const std::string w = std::to_string(game_.gnomeData.getLatestVersion());
        publish(gnomeText + " " + w + " Final Released",
                gnomeText + " Foundation proudly announced the release of " + gnomeText + " " + w + ".\n" +
                    gnomeText + " " + w + " will be available shortly in many distributions.");
    }
}

// The index refers to the current order of linuxDistroArray; one outside the list opens nothing.
void MainScreen::showDistroLinuxInfo(int selectedIndex) {
    const int size = static_cast<int>(game_.linuxDistroData.linuxDistroArray.size());
    if (selectedIndex < 0 || selectedIndex >= size) return;
    openWindow(distroLinuxInfo, true, selectedIndex);
}

void MainScreen::subscribeMarketHandlers() {
    closeOn(game_.signals.distroLinuxInfo_OK_button_pressed_signal, distroLinuxInfo);
}

}  // namespace qv
