#include "game/MainScreen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include "core/Money.h"
#include "game/ConfirmDialogWindow.h"
#include "game/DialogWindow.h"
#include "game/FinanceInfo.h"
#include "game/Game.h"
#include "game/GameInfo.h"
#include "game/NewsInfo.h"
#include "game/SavedNotice.h"
#include "game/SettingsWindow.h"

namespace qv {

namespace {

using Id = MainScreen::Id;

// Layout in logical units. From 1024 x 600 up only the computer picture, the clock controls and
// the ranking panel follow the canvas; everything else keeps to the top left corner. A smaller
// canvas (a scaled interface, a phone) gets the compact arrangement of layOut(): the same texts
// at the same sizes, closer together.
constexpr float statusBarH = 60;
constexpr float clockW = 182, clockH = 56, clockMargin = 10;
constexpr float rankW = 250, rankH = 344, rankMargin = 30, rankTop = 96;
constexpr float computerW = 392, computerH = 280;
constexpr float barX = 20, barTop = 84, barStep = 64, barButtonW = 130, barButtonH = 46;
constexpr float countersGap = 6, countersW = 150;
constexpr int rankLabels = 10;
constexpr float rankTitleY = 8, rankRowTop = 38, rankRowStep = 30, rankRowH = 28;
constexpr float usersTop = rankTop + rankH + 8, usersH = 136;
// The compact arrangement: a touch target's height for the buttons, the ranking's rows no
// shorter than their letters, the users chart shorter.
constexpr float compactButtonH = 44, compactGap = 6;
constexpr float compactTitleY = 3, compactRowTop = 27, compactRankPad = 4, compactRowMin = 18;
constexpr float compactUsersH = 110;
// Too low for the users chart below the ranking: the bar and the ranking move apart to give it
// the middle, its title in two lines, when at least this much is left there.
constexpr float tightButtonW = 116, tightCountersW = 136, tightRankMargin = 10, tightUsersMinW = 170;
constexpr float usersTitleY = 4, usersLineH = 20, usersMonthH = 18, usersChartTop = 20;
// Below this share of its size the computer picture is left out.
constexpr float computerMinScale = 0.35f;

constexpr ui::Color cashInk{40, 40, 48, 255};
constexpr ui::Color cashRedInk{190, 30, 30, 255};

constexpr const char* pauseIcon = "images/SymbolPause.png";
constexpr const char* pauseIconDark = "images/SymbolPauseBlack.png";
constexpr const char* playIcon = "images/SymbolPlay.png";
constexpr const char* playIconDark = "images/SymbolPlayBlack.png";
constexpr const char* fastIcon = "images/SymbolFastForward.png";
constexpr const char* fastIconDark = "images/SymbolFastForwardBlack.png";
constexpr const char* settingsIcon = "images/SettingsSmall.png";

// The button bar: each button with up to two counters beside it.
struct BarEntry {
    const char* id;
    const char* caption;
    const char* counter;
    const char* counterCaption;
    const char* second;  // may be null
    const char* secondCaption;
};
constexpr BarEntry bar[] = {
    {"members", "Members", "members_count", "Team", "members_busy", "Busy"},
    {"projects", "Projects", "projects_count", "Active", "projects_dev", "In dev"},
    {"research", "Research", "research_count", "Active", "research_dev", "Running"},
    {"news", "News", "news_count", "Stories", nullptr, nullptr},
    {"finance", "Finance", "finance_count", "Months", nullptr, nullptr},
};

// A counter's caption and value, one line of counterH.
constexpr float counterH = 18, counterFont = 14;

constexpr float counterCaptionW = 56, counterInset = 4;

void counterRow(ui::Widget& parent, float x, float y, const char* caption, const char* id) {
    ui::Widget& c = ui::label(parent, "", x, y, counterCaptionW, counterH, caption);
    c.fontSize = counterFont;
    c.wrap = false;
    ui::Widget& v = ui::label(parent, id, x + 56, y, 86, counterH, "0", true);
    v.fontSize = counterFont;
    v.wrap = false;
    v.fit = ui::Fit::Shrink;
    v.minFontSize = 11;
}

// The status texts, left to right, with room for the longest of each (a date in September,
// seven-digit sums with cents) and a clear gap between them. On a canvas narrower than one row
// of them and the clock, they take two rows of two.
struct StatusEntry {
    const char* id;
    float x, w;
    bool bold;
    float rowX;  // in two rows: where it starts in its row
};
constexpr float statusRowY = 18, statusRowH = 24, statusTwoRowsY[] = {5, 31};
constexpr StatusEntry statusEntries[] = {
    {"date", 20, 175, true, 20},
    {"cash", 205, 180, false, 205},
    {"donation", 395, 245, false, 20},
    {"active_users", 654, 170, false, 275},
};

// Status texts grow with the game (seven-digit sums, negative cash): each keeps to its place.
ui::Widget& statusLabel(ui::Widget& bar, const StatusEntry& e) {
    ui::Widget& l = ui::label(bar, e.id, e.x, statusRowY, e.w, statusRowH, "", e.bold);
    l.wrap = false;
    l.fit = ui::Fit::Shrink;
    return l;
}

void setClockButton(ui::Widget& b, const char* image, bool enabled) {
    b.image = image;
    b.enabled = enabled;
    // The speed in force cannot be chosen again; it shows held down rather than greyed out.
    b.pressed = !enabled;
}

// A pop-up is centred on the canvas; one wider than it starts at the left edge and scrolls.
float popupX(float canvasWidth, float windowWidth) {
    return std::max(0.0f, (canvasWidth - windowWidth) / 2);
}

void buildMainScreen(ui::Widget& r) {
    // The backdrop keeps its shape on any canvas: it covers it and is cut at the edges.
    ui::image(r, Id::background, 0, 0, 1024, 600, "images/background.png").cover = true;
    ui::image(r, Id::computer, 316, 190, computerW, computerH, "images/computer.png").keepAspect = true;

    ui::Widget& status = ui::panel(r, Id::status_bar, 0, 0, 1024, statusBarH);
    status.color = ui::Color{246, 246, 250, 225};
    for (const StatusEntry& e : statusEntries) statusLabel(status, e);

    float y = barTop;
    for (const BarEntry& e : bar) {
        ui::button(r, e.id, barX, y, barButtonW, barButtonH, e.caption);
        ui::Widget& counters = ui::panel(r, std::string(e.id) + "_counters", barX + barButtonW + countersGap,
                                         y, countersW, barButtonH);
        counters.color = ui::Color{246, 246, 250, 200};
        counterRow(counters, 4, 0, e.counterCaption, e.counter);
        if (e.second) counterRow(counters, 4, counterH, e.secondCaption, e.second);
        y += barStep;
    }
    ui::button(r, Id::quit, barX, y, barButtonW, barButtonH, "Quit");

    ui::Widget& clock = ui::panel(r, Id::clock_panel, 1024 - clockMargin - clockW, 2, clockW, clockH);
    clock.framed = false;
    ui::iconButton(clock, Id::pause, 6, 0, 38, 38, pauseIcon).tip = "Pause (Space)";
    ui::Widget& play = ui::iconButton(clock, Id::play, 51, 0, 38, 38, playIconDark);
    setClockButton(play, playIconDark, false);
    play.tip = "Normal speed, about a day a second (Space after a pause)";
    ui::iconButton(clock, Id::fast_forward, 96, 0, 38, 38, fastIcon).tip =
        "Fast speed, four days a second (F)";
    ui::iconButton(clock, Id::settings, 141, 0, 38, 38, settingsIcon).tip = win::SettingsWindow::gearTip;
    ui::Widget& paused = ui::label(clock, Id::pause_status, 0, 39, clockW, 17, "Game is paused", true);
    paused.centered = true;
    paused.fontSize = 13;
    paused.color = ui::Color{170, 30, 30, 255};
    paused.visible = false;

    ui::Widget& rank = ui::panel(r, Id::rank_panel, 1024 - rankMargin - rankW, rankTop, rankW, rankH);
    rank.color = ui::Color{246, 246, 250, 225};
    ui::label(rank, Id::rank_title, 12, rankTitleY, rankW - 24, 24, "Distribution ranking", true);

    // Below the ranking: the player's distribution over the last year.
    ui::Widget& users = ui::panel(r, Id::users_panel, 1024 - rankMargin - rankW, usersTop, rankW, usersH);
    users.color = ui::Color{246, 246, 250, 225};
    ui::label(users, Id::users_title, 12, usersTitleY, rankW - 24, usersLineH,
              "Your active users, the last year", true)
        .fontSize = 14;
    const float monthY = usersTitleY + usersLineH;
    ui::label(users, Id::users_month, 12, monthY, rankW - 24, usersMonthH, "").fontSize = 13;
    ui::chart(users, Id::users_chart, 8, monthY + usersChartTop, rankW - 16, usersH - 50).fontSize = 10;

    // Drawn over everything while a window is up, so it is the last child. It leaves the status
    // bar clear, as the windows open below it: the date and cash stay readable in any window.
    ui::Widget& overlay = ui::panel(r, Id::pause_overlay, 0, statusBarH, 1024, 600 - statusBarH);
    overlay.color = ui::Color{10, 10, 20, 110};
    overlay.framed = true;
    overlay.visible = false;
}

void buildRankRows(ui::Widget& panel) {
    // Under the rows, so the player's row stands out wherever it is.
    ui::Widget& mark = ui::panel(panel, Id::rank_player, 6, 0, rankW - 12, 28);
    mark.color = ui::Color{52, 104, 196, 36};
    mark.visible = false;
    for (int k = 1; k <= rankLabels; ++k) {
        ui::Widget& b = ui::button(panel, Id::rank(k), 12, 0, rankW - 24, rankRowH, "");
        b.flat = true;
        b.fontSize = 15;
        // A long name is cut; the users in brackets stay, and the whole row shows on hover.
        b.fit = ui::Fit::Cut;
    }
}

}  // namespace

MainScreen::MainScreen(Game& game) : ui::Window("MainScreen", 1024, 600), game_(game) {
    setScreen(true);
    setBarHeight(statusBarH);
    buildMainScreen(root());
    initData();
    onCanvasResized(game_.scene.canvasWidth(), game_.scene.canvasHeight());
    WriteDateLabel();
    setupRankLabel();
    displayDistroList();
    displayUserChart();
    updateDonationStat();
    updateActiveUserStat();
    updateMembersStat();
    updateNewsStat();
    updateFinanceStat();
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
    game_.history.initData();
}

void MainScreen::subscribeHandlers() {
    Signals& s = game_.signals;
    on(s.gameInfo_OK_button_pressed_signal, &MainScreen::gameInfo_OK_button_pressed_handler);
    on(s.dialogWindow_OK_button_pressed_signal, &MainScreen::dialogWindow_OK_button_pressed_handler);
    on(s.confirmDialogWindow_OK_button_pressed_signal,
       &MainScreen::confirmDialogWindow_OK_button_pressed_handler);
    on(s.confirmDialogWindow_Cancel_button_pressed_signal,
       &MainScreen::confirmDialogWindow_Cancel_button_pressed_handler);
    closeOn(s.newsInfo_OK_button_pressed_signal, newsInfo);
    closeOn(s.financeInfo_OK_button_pressed_signal, financeInfo);
    on(s.settingsWindow_OK_button_pressed_signal, &MainScreen::settingsWindow_closed_handler);
    on(s.settingsWindow_Cancel_button_pressed_signal, &MainScreen::settingsWindow_closed_handler);
    subscribeProjectHandlers();
    subscribeProjectWindowHandlers();
    subscribeResearchHandlers();
    subscribeMarketHandlers();
    subscribeTeamHandlers();
}

// --- the clock ---

void MainScreen::update() {
    if (savedNoticeTicks_ > 0) {
        // The game is saved and over: nothing runs while the notice is up.
        if (--savedNoticeTicks_ == 0) game_.signals.backToWelcomeScreen_signal.announce();
        return;
    }
    ++delayIndex;
    const int dayLength = fastForwardButtonPressed ? ticksPerDayFast : ticksPerDay;
    if (delayIndex < dayLength) return;
    delayIndex = 0;
    if (!isGameStarted || pauseGame) return;
    runDay();
}

int MainScreen::quietTicks() const {
    // Between two days a tick only counts; the one that ends the day comes on time.
    if (savedNoticeTicks_ > 0) return 0;
    const int dayLength = fastForwardButtonPressed ? ticksPerDayFast : ticksPerDay;
    return std::max(0, dayLength - 1 - delayIndex);
}

void MainScreen::runDay() {
    Global& g = game_.global;
    dayUsersAndDonations();
    dayResearch();
    dayProjects();
    checkGnomeRelease();
    // The counters of the last refresh, on purpose: a finished item stops the refresh itself.
    if (underDevCount > 0) updateProjectStat();
    if (researchInProgressCount > 0) updateResearchStat();
    ++g.projectAge;
    if (g.isEndOfMonth()) {
        monthEndMarket();
        saveFinanceData();
        const ProjectRef& x64 = game_.project.linuxDistroProject;
        game_.history.closeMonth(g.currentMonth, g.currentYear, x64 ? x64->activeUser : Number(0));
        displayUserChart();
        updatePeopleStat();
    }
    WriteDateLabel();
    updateUserChartToday();
    dayUpstreamReleases();
    processPayment();
    if (game_.project.cash < bankruptcyLimit) {
        isBankrupt = true;
        showDialogWindow("Sorry, you're bankrupt!\n", 0);
    } else {
        warnOfLowCash();
    }
    ++g.currentDay;
    g.currentDayOfTheWeek = (g.currentDayOfTheWeek + 1) % 7;
}

void MainScreen::setPause(bool stat) {
    if (!stat) return;
    get(Id::pause_overlay).visible = true;
    pauseGame = true;
}

void MainScreen::checkPauseStat() {
    // Windows are modal, so under another one still open the player could not reach Pause: the
    // clock and the veil stay until the last window closes.
    if (anyWindowOpen()) return;
    get(Id::pause_overlay).visible = false;
    if (!pauseButtonPressed) pauseGame = false;
}

bool MainScreen::anyWindowOpen() const {
    // Every handler empties its window's slot before it resumes, so a slot still held is a
    // window still on screen.
    const void* const slots[] = {gameInfo,           createPlayer,        distroLinuxInfo,
                                 playerInfo,         findMembers,         dialogWindow,
                                 projectInfo,        projectOSComponents, devCompleteProjectOSComponents,
                                 projectLinuxDistro, confirmDialogWindow, devCompleteLinuxDistro,
                                 researchInfo,       researchProject,     researchComplete,
                                 researchList,       projectList,         newsInfo,
                                 financeInfo,        salaryNegotiation,   savedNotice,
                                 settingsWindow};
    for (const void* w : slots) {
        if (w) return true;
    }
    return false;
}

void MainScreen::pauseButtonPressed_handler() {
    pauseGame = true;
    setClockButton(get(Id::pause), pauseIconDark, false);
    setClockButton(get(Id::play), playIcon, true);
    setClockButton(get(Id::fast_forward), fastIcon, true);
    get(Id::pause_status).visible = true;
    pauseButtonPressed = true;
    fastForwardButtonPressed = false;
    game_.history.pausedByPlayer = true;
}

void MainScreen::playButtonPressed_handler() {
    pauseGame = false;
    setClockButton(get(Id::pause), pauseIcon, true);
    setClockButton(get(Id::play), playIconDark, false);
    setClockButton(get(Id::fast_forward), fastIcon, true);
    get(Id::pause_status).visible = false;
    pauseButtonPressed = false;
    fastForwardButtonPressed = false;
    game_.history.pausedByPlayer = false;
}

void MainScreen::fastForwardButtonPressed_handler() {
    pauseGame = false;
    setClockButton(get(Id::pause), pauseIcon, true);
    setClockButton(get(Id::play), playIcon, true);
    setClockButton(get(Id::fast_forward), fastIconDark, false);
    get(Id::pause_status).visible = false;
    pauseButtonPressed = false;
    fastForwardButtonPressed = true;
    game_.history.pausedByPlayer = false;
}

void MainScreen::WriteDateLabel() {
    // Outside the tick (a continued game) the day may stand one past the month's end; the
    // player reads the real date.
    get(Id::date).text = Global::dateToStrEx(game_.global.dateAddData(0));
}

void MainScreen::resumeAfterRead() {
    updateNewsStat();
    updateFinanceStat();
    updateMembersStat();
    WriteDateLabel();
    displayDistroList();
    updateResearchStat();
    updateProjectStat();
    updateDonationStat();
    updateActiveUserStat();
    displayUserChart();
    // A game the player left paused comes back paused.
    if (game_.history.pausedByPlayer) pauseButtonPressed_handler();
    isGameStarted = true;
}

void MainScreen::destroy() {
    // A window still up belongs to the game that ends (a review opened on the day of the
    // bankruptcy, say); it must not outlive it over the title screen.
    for (ui::Window* w : game_.scene.visibleWindows()) {
        if (!w->isScreen()) w->close();
    }
    close();
}

void MainScreen::updatePeopleStat() {
    for (People& p : game_.global.peopleArray) {
        if (p.noJoinDelay > 0) --p.noJoinDelay;
    }
}

// --- layout and input ---

void MainScreen::onCanvasResized(float width, float height) {
    setSize(width, height);
    layOut(width, height);
    for (ui::Window* w : game_.scene.visibleWindows()) {
        if (!w->isScreen()) w->setPosX(popupX(width, w->getWidth()));
    }
}

namespace {

// MainScreen::layOut, for the screen and for its sketch alike.
void layOutMainScreen(ui::Window& screen, float width, float height) {
    const bool narrow = width < Global::minimum_size.width;
    const bool low = height < Global::minimum_size.height;
    ui::Widget& bg = screen.get(Id::background);
    bg.w = width;
    bg.h = height;
    screen.get(Id::status_bar).w = width;
    // Four texts and the clock fill a 1024-wide bar; a narrower one holds them in two rows.
    for (std::size_t i = 0; i < std::size(statusEntries); ++i) {
        const StatusEntry& e = statusEntries[i];
        ui::Widget& l = screen.get(e.id);
        l.x = narrow ? e.rowX : e.x;
        l.y = narrow ? statusTwoRowsY[i / 2] : statusRowY;
    }
    screen.get(Id::clock_panel).x = width - clockMargin - clockW;

    // Below 600 high the ranking's rows close up; below about 400 the users chart no longer fits
    // under them.
    const float free = height - statusBarH;
    const float rowsRoom = free - 2 * compactGap - compactRowTop - compactRankPad;
    const float stackedStep = std::floor((rowsRoom - compactGap - compactUsersH) / rankLabels);
    const bool tight = low && stackedStep < compactRowMin;

    // The button bar: from 600 high as it always was, lower down spaced to fit, down to 360.
    const float buttonW = tight ? tightButtonW : barButtonW;
    const float boxW = tight ? tightCountersW : countersW;
    const float buttonH = low ? compactButtonH : barButtonH;
    const float top = low ? statusBarH + compactGap : barTop;
    const float step =
        low ? std::min(barStep, std::floor((free - 2 * compactGap - buttonH) / 5)) : barStep;
    float y = top;
    for (const BarEntry& e : bar) {
        ui::Widget& b = screen.get(e.id);
        b.y = y;
        b.w = buttonW;
        b.h = buttonH;
        ui::Widget& counters = screen.get(std::string(e.id) + "_counters");
        counters.x = barX + buttonW + countersGap;
        counters.y = y;
        counters.w = boxW;
        counters.h = buttonH;
        // One row or two, their letters centred with even room above and below.
        const float letters = (e.second ? counterH : 0) + counterFont;
        const float rowsTop = std::round((buttonH - letters) / 2);
        for (std::size_t i = 0; i < counters.children.size(); ++i) {
            ui::Widget& c = *counters.children[i];
            c.y = rowsTop + static_cast<float>(i / 2) * counterH;
            if (i % 2 == 1) c.w = boxW - counterInset - counterCaptionW - counterInset;
        }
        y += step;
    }
    ui::Widget& quit = screen.get(Id::quit);
    quit.y = y;
    quit.w = buttonW;
    quit.h = buttonH;
    const float barRight = barX + buttonW + countersGap + boxW;

    // The ranking and, below it where the height allows, the users chart; otherwise the chart
    // goes into the middle when that is wide enough, or is left out.
    ui::Widget& rank = screen.get(Id::rank_panel);
    ui::Widget& users = screen.get(Id::users_panel);
    rank.x = width - (tight ? tightRankMargin : rankMargin) - rankW;
    float rowTop = rankRowTop, rowStep = rankRowStep, rowH = rankRowH;
    bool usersBeside = false;  // in the middle rather than below the ranking
    users.visible = true;
    users.x = rank.x;
    users.w = rankW;
    if (!low) {
        rank.y = rankTop;
        rank.h = rankH;
        users.y = usersTop;
        users.h = usersH;
    } else {
        rank.y = statusBarH + compactGap;
        rowTop = compactRowTop;
        const float wanted = tight ? std::floor(rowsRoom / rankLabels) : stackedStep;
        rowStep = std::clamp(wanted, compactRowMin, rankRowStep);
        rowH = std::min(rankRowH, rowStep);
        rank.h = rowTop + rankLabels * rowStep + compactRankPad;
        users.h = compactUsersH;
        users.y = rank.y + rank.h + compactGap;
        if (tight) {
            const float room = rank.x - barRight - 2 * compactGap;
            usersBeside = room >= tightUsersMinW;
            users.visible = usersBeside;
            users.w = std::min(rankW, room);
            users.x = barRight + compactGap + (room - users.w) / 2;
            users.y = rank.y;
            users.h = compactUsersH + (users.w < rankW ? usersLineH : 0);
        }
    }
    screen.get(Id::rank_title).y = low ? compactTitleY : rankTitleY;
    // A narrower users panel gives its title two lines.
    ui::Widget& usersTitle = screen.get(Id::users_title);
    usersTitle.w = users.w - 24;
    usersTitle.h = users.w < rankW ? 2 * usersLineH : usersLineH;
    ui::Widget& month = screen.get(Id::users_month);
    month.w = users.w - 24;
    month.y = usersTitle.y + usersTitle.h;
    ui::Widget& chart = screen.get(Id::users_chart);
    chart.w = users.w - 16;
    chart.y = month.y + usersChartTop;
    chart.h = users.h - chart.y - 6;
    for (int k = 1; k <= rankLabels; ++k) {
        ui::Widget* row = screen.find(Id::rank(k));
        if (!row) continue;
        row->y = rowTop + rowStep * static_cast<float>(k - 1);
        row->h = rowH;
    }
    if (ui::Widget* mark = screen.find(Id::rank_player)) {
        mark->h = rowH;
        for (int k = 1; k <= rankLabels; ++k) {
            const ui::Widget* row = screen.find(Id::rank(k));
            if (row && row->bold) mark->y = row->y;  // the player's row is the bold one
        }
    }

    // The computer picture: centred on the canvas as far as the room between the bar and the
    // ranking allows, smaller where that room is smaller, left out where it would be a speck.
    ui::Widget& computer = screen.get(Id::computer);
    const float gap = 10;
    const float x0 = barRight + gap, x1 = rank.x - gap;
    const float edge = low ? compactGap : 0;
    const float y0 = usersBeside ? users.y + users.h + gap : statusBarH + edge, y1 = height - edge;
    auto fit = [](float w, float h) { return std::min({1.0f, w / computerW, h / computerH}); };
    float scale = fit(x1 - x0, y1 - y0);
    float cx = usersBeside ? users.x + users.w / 2 : width / 2;
    float cy = usersBeside ? (y0 + y1) / 2 : statusBarH + (height - statusBarH) / 2;
    float rx0 = x0, rx1 = x1, ry0 = y0, ry1 = y1;
    if (scale < computerMinScale) {
        // A tall, narrow canvas has its room below the bar and the ranking.
        rx0 = barX;
        rx1 = width - barX;
        ry0 = std::max(quit.y + quit.h, users.visible ? users.y + users.h : rank.y + rank.h) + gap;
        ry1 = height - gap;
        scale = fit(rx1 - rx0, ry1 - ry0);
        cy = (ry0 + ry1) / 2;
    }
    scale = std::max(scale, 0.0f);
    computer.visible = scale >= computerMinScale;
    computer.w = computerW * scale;
    computer.h = computerH * scale;
    computer.x = std::clamp(cx - computer.w / 2, rx0, std::max(rx0, rx1 - computer.w));
    computer.y = std::clamp(cy - computer.h / 2, ry0, std::max(ry0, ry1 - computer.h));

    ui::Widget& overlay = screen.get(Id::pause_overlay);
    overlay.w = width;
    overlay.h = height - statusBarH;
}

// The screen's widgets as they are built and laid out, with no game behind them.
class Sketch final : public ui::Window {
  public:
    Sketch() : ui::Window("MainScreen", 1024, 600) {
        setScreen(true);
        setBarHeight(statusBarH);
        buildMainScreen(root());
        buildRankRows(get(Id::rank_panel));
        // The player's distribution, on the ranking as soon as it has users, shows in bold; a
        // game left paused comes back with its status showing.
        get(Id::rank(1)).bold = true;
        get(Id::pause_status).visible = true;
    }
    void onCanvasResized(float width, float height) override {
        setSize(width, height);
        layOutMainScreen(*this, width, height);
    }
};

}  // namespace

void MainScreen::layOut(float width, float height) {
    layOutMainScreen(*this, width, height);
}

std::unique_ptr<ui::Window> MainScreen::sketch(float canvasWidth, float canvasHeight) {
    auto s = std::make_unique<Sketch>();
    s->onCanvasResized(canvasWidth, canvasHeight);
    return s;
}

void MainScreen::onPress(const std::string& id) {
    if (id == Id::members) {
        game_.audio.playClick();
        showPlayerInfo();
    } else if (id == Id::projects) {
        game_.audio.playClick();
        showProjectInfo();
    } else if (id == Id::research) {
        game_.audio.playClick();
        showResearchInfo();
    } else if (id == Id::news) {
        game_.audio.playClick();
        showNewsInfo();
    } else if (id == Id::finance) {
        game_.audio.playClick();
        showFinanceInfo();
    } else if (id == Id::quit) {
        quitButtonPressed_handler();
    } else if (id == Id::settings) {
        game_.audio.playClick();
        showSettings();
    } else if (id == Id::pause) {
        pauseButtonPressed_handler();
    } else if (id == Id::play) {
        playButtonPressed_handler();
    } else if (id == Id::fast_forward) {
        fastForwardButtonPressed_handler();
    } else if (std::optional<int> k = Id::rank.numberOf(id)) {
        if (*k >= 1 && *k <= rankLabels) rankLabelPressed(*k);
    }
}

bool MainScreen::onKey(ui::Key key, bool) {
    if (!isGameStarted) return false;
    if (key == ui::Key::Space) {
        if (pauseButtonPressed) {
            onPress(fastBeforePause_ ? "fast_forward" : "play");
        } else {
            fastBeforePause_ = fastForwardButtonPressed;
            onPress("pause");
        }
        return true;
    }
    if (key == ui::Key::F) {
        onPress(fastForwardButtonPressed ? "play" : "fast_forward");
        return true;
    }
    return false;
}

void MainScreen::quitButtonPressed_handler() {
    showConfirmDialogWindow(CONFIRM_QUIT_GAME, -1, "Are you sure you want to quit?", "Quit");
}

// --- status display ---

void MainScreen::updateDonationStat() {
    game_.history.noteCash(game_.project.cash);
    donationStatStale_ = true;
}

void MainScreen::warnOfLowCash() {
    History& h = game_.history;
    if (!h.lowCashWarningDue(game_.project.cash) || dialogWindow) return;
    h.lowCashWarned = true;
    showDialogWindow("Careful: your cash has fallen below " + moneyText(History::lowCashLimit) +
                         ".\nIf it falls below " + moneyText(bankruptcyLimit) + ", the game is over.\n",
                     -2);
}

void MainScreen::syncWidgets() {
    if (!donationStatStale_) return;
    donationStatStale_ = false;
    ui::Widget& w = widgets();
    if (ui::Widget* cash = w.find(Id::cash)) {
        cash->text = "Cash: " + moneyText(game_.project.cash);
        cash->color = game_.history.cashInRed ? cashRedInk : cashInk;
    }
    if (ui::Widget* donation = w.find(Id::donation)) {
        donation->text = "Donation Received: +" + moneyText(game_.project.donation);
    }
}

void MainScreen::updateMembersStat() {
    int members = 0;
    int busy = 0;
    for (const People& p : game_.global.peopleArray) {
        if (p.unlocked) ++members;
        if (p.workload > 0) ++busy;
    }
    get(Id::members_count).text = std::to_string(members);
    get(Id::members_busy).text = std::to_string(busy);
}

void MainScreen::updateNewsStat() {
    get(Id::news_count).text = std::to_string(game_.news.newsData.size());
}

void MainScreen::updateFinanceStat() {
    get(Id::finance_count).text = std::to_string(game_.finance.financeData.size());
}

bool MainScreen::isAllBusy() const {
    return game_.global.isAllBusy();
}

void MainScreen::showMembersBusyDialog() {
    showDialogWindow("Sorry, all of the project members are very busy at this time.\n", -4);
}

void MainScreen::setupRankLabel() {
    ui::Widget& panel = get(Id::rank_panel);
    if (panel.find(Id::rank(1))) return;
    buildRankRows(panel);
    layOut(getWidth(), getHeight());
}

// --- pop-up windows ---

void MainScreen::placeWindow(ui::Window& w, bool pauses) {
    get(Id::pause_overlay).visible = true;
    if (pauses) setPause(true);
    w.setPosX(popupX(game_.scene.canvasWidth(), w.getWidth()));
    // At the top of the room below the status bar; one taller than the room scrolls in it.
    w.setPosY(statusBarH);
}

void MainScreen::showGameInfo() {
    openWindow(gameInfo, false);
}

void MainScreen::showDialogWindow(const std::string& text, int peopleIndex, bool isProMember,
                                  int projectIndex) {
    openWindow(dialogWindow, true, text, peopleIndex, isProMember, projectIndex);
}

void MainScreen::showConfirmDialogWindow(int stat, int peopleIndex, const std::string& messageText,
                                         const std::string& buttonText) {
    openWindow(confirmDialogWindow, true, stat, peopleIndex, messageText, buttonText);
}

void MainScreen::showConfirmDialogWindow(int stat, int peopleIndex, const std::string& messageText,
                                         const std::string& buttonText, const std::string& cancelText) {
    openWindow(confirmDialogWindow, true, stat, peopleIndex, messageText, buttonText, cancelText);
}

void MainScreen::showNewsInfo() {
    openWindow(newsInfo, true);
}

void MainScreen::showFinanceInfo() {
    openWindow(financeInfo, true);
}

void MainScreen::showSettings() {
    openWindow(settingsWindow, true);
}

void MainScreen::settingsWindow_closed_handler() {
    if (!settingsWindow) return;
    game_.audio.playClick();
    settingsWindow = nullptr;
    checkPauseStat();
}

void MainScreen::gameInfo_OK_button_pressed_handler() {
    game_.audio.playClick();
    gameInfo = nullptr;
    showCreatePlayer();
}

void MainScreen::dialogWindow_OK_button_pressed_handler(bool, int, int) {
    game_.audio.playClick();
    dialogWindow = nullptr;
    checkPauseStat();
    if (isBankrupt) game_.signals.backToWelcomeScreen_signal.announce();
}

void MainScreen::confirmDialogWindow_OK_button_pressed_handler(int stat, int peopleIndex) {
    game_.audio.playClick();
    confirmDialogWindow = nullptr;
    checkPauseStat();
    if (stat == CONFIRM_QUIT_GAME || stat == CONFIRM_SAVE_FAILED) {
        saveAndQuit();
    } else {
        // The closing steps are done above; fireMember does the dismissal itself.
        fireMember(peopleIndex);
    }
}

void MainScreen::showSavedNotice() {
    if (win::SavedNotice* w = openWindow(savedNotice, true)) w->setPosY((getHeight() - w->getHeight()) / 2);
    savedNoticeTicks_ = savedNoticeTicks;
}

void MainScreen::confirmDialogWindow_Cancel_button_pressed_handler() {
    game_.audio.playClick();
    // The window is closed but not yet freed: its kind tells which question was turned down.
    const bool quitWithoutSaving = confirmDialogWindow && confirmDialogWindow->stat == CONFIRM_SAVE_FAILED;
    confirmDialogWindow = nullptr;
    checkPauseStat();
    if (quitWithoutSaving) game_.signals.backToWelcomeScreen_signal.announce();
}

// A save that fails keeps the game on screen: all its play would be lost with it. The player
// tries again (after freeing the disk, say) or leaves knowingly.
void MainScreen::saveAndQuit() {
    if (game_.files.save()) {
        showSavedNotice();
        return;
    }
    std::string reason = "the save file could not be written";
    switch (game_.files.lastSaveProblem()) {
        case Files::SaveProblem::NoRoom:
            reason = "the disk is full";
            break;
        case Files::SaveProblem::NotAllowed:
            reason = "the game may not write to its data folder";
            break;
        default:
            break;
    }
    const std::string kept =
        game_.files.hasSave() ? "Your previous save is kept." : "There is no earlier save to go back to.";
    showConfirmDialogWindow(CONFIRM_SAVE_FAILED, -1,
                            "Sorry, the game could not be saved: " + reason + ".\n" + kept, "Try Again",
                            "Quit Without Saving");
}

// --- payroll and ledger ---

void MainScreen::processPayment() {
    if (game_.finance.processPayment()) updateDonationStat();
}

void MainScreen::updateFinanceData(Number donation, Number salariesExpense) {
    game_.finance.book(donation, salariesExpense, game_.project.cash);
}

void MainScreen::saveFinanceData() {
    game_.finance.closeMonth();
    updateFinanceStat();
}

}  // namespace qv
