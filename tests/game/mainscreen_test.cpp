/*
 * Drives the main screen through a Session, which presses widgets by id, runs ticks and gives
 * direct access to the game's data, then compares widget and game state with what is expected. The
 * tests go from the clock buttons to the windows that hold the clock, then to counters, layout,
 * ranking, users chart and quiet ticks. newGame() opens the main screen and comes before anything
 * that reads it. Where the canvas size matters it is set before newGame(), and one test also
 * changes it under an open window. Days pass either through ticks, which a pause or an open window
 * holds back, or through a direct runDay().
 */
#include <gtest/gtest.h>

#include "LifecycleFixture.h"
#include "game/DialogWindow.h"

namespace qv {
namespace {

using testing::Session;

// Expected look of the three speed buttons and the pause label. The held-down state has no field
// because expectClock derives it from the enabled flags.
struct ClockState {
    const char* pauseIcon;
    bool pauseEnabled;
    const char* playIcon;
    bool playEnabled;
    const char* fastIcon;
    bool fastEnabled;
    bool statusShown;
};

// Uses EXPECT throughout, so one call reports each widget that differs instead of stopping at the
// first. With `playing`, for example, playEnabled is false, so Play must be both disabled and
// pressed while the other two are enabled and up.
void expectClock(MainScreen& ms, const ClockState& c) {
    EXPECT_EQ(ms.get("pause").image, c.pauseIcon);
    EXPECT_EQ(ms.get("pause").enabled, c.pauseEnabled);
    EXPECT_EQ(ms.get("play").image, c.playIcon);
    EXPECT_EQ(ms.get("play").enabled, c.playEnabled);
    EXPECT_EQ(ms.get("fast_forward").image, c.fastIcon);
    EXPECT_EQ(ms.get("fast_forward").enabled, c.fastEnabled);
    EXPECT_EQ(ms.get("pause_status").visible, c.statusShown);
    // The speed in force shows held down, the others not.
    EXPECT_EQ(ms.get("pause").pressed, !c.pauseEnabled);
    EXPECT_EQ(ms.get("play").pressed, !c.playEnabled);
    EXPECT_EQ(ms.get("fast_forward").pressed, !c.fastEnabled);
}

// In each of these three states exactly one button is disabled, and that one carries the black
// icon.
constexpr ClockState playing{"images/SymbolPause.png",
                             true,
                             "images/SymbolPlayBlack.png",
                             false,
                             "images/SymbolFastForward.png",
                             true,
                             false};
// The one state of the three that shows the pause label.
constexpr ClockState paused{"images/SymbolPauseBlack.png",
                            false,
                            "images/SymbolPlay.png",
                            true,
                            "images/SymbolFastForward.png",
                            true,
                            true};
constexpr ClockState fast{"images/SymbolPause.png",
                          true,
                          "images/SymbolPlay.png",
                          true,
                          "images/SymbolFastForwardBlack.png",
                          false,
                          false};

TEST(PauseControl, ButtonsSwitchIconsFlagsAndTheStatusLabel) {
    Session s(2026, 3, 20);
    MainScreen& ms = s.newGame();
    expectClock(ms, playing);
    // Counted after newGame(), so a sound made on the way to the main screen does not enter the
    // comparison at the end.
    const int clicks = s.audio.clicks;

    s.press("pause");
    expectClock(ms, paused);
    EXPECT_EQ(ms.get("pause_status").text, "Game is paused");
    EXPECT_TRUE(ms.pauseGame);
    EXPECT_TRUE(ms.pauseButtonPressed);

    // Goes from paused straight to fast without Play in between, so this press alone has to clear
    // both pause flags.
    s.press("fast_forward");
    expectClock(ms, fast);
    EXPECT_FALSE(ms.pauseGame);
    EXPECT_FALSE(ms.pauseButtonPressed);
    EXPECT_TRUE(ms.fastForwardButtonPressed);

    // Checked before Play is pressed, so that the cleared fast-forward flag is known to come from
    // Pause.
    s.press("pause");
    EXPECT_FALSE(ms.fastForwardButtonPressed);
    s.press("play");
    expectClock(ms, playing);
    EXPECT_FALSE(ms.pauseGame);
    EXPECT_FALSE(ms.pauseButtonPressed);
    EXPECT_FALSE(ms.fastForwardButtonPressed);
    EXPECT_EQ(s.audio.clicks, clicks);  // the clock controls are silent
}

TEST(PauseControl, PauseThenAWindowStaysPausedUntilPlay) {
    Session s(2026, 3, 20);
    MainScreen& ms = s.newGame();
    s.press("pause");
    // The game has no news yet, so the window shows its empty state and is closed by empty_ok
    // rather than ok.
    s.press("news");
    EXPECT_TRUE(ms.get("pause_overlay").visible);
    s.press("empty_ok");
    // The overlay belongs to the window and goes with it, whereas the pause chosen by the player
    // has to outlast it.
    EXPECT_FALSE(ms.get("pause_overlay").visible);
    EXPECT_TRUE(ms.pauseGame);
    // Two full days' worth of ticks, so a clock that ran at normal speed would move the date off
    // the 20th.
    s.ticks(MainScreen::ticksPerDay * 2);
    EXPECT_EQ(s.game.global.currentDay, 20);

    s.press("play");
    // With delayIndex back at zero, ticksPerDay ticks must bring one day exactly, 20 to 21,
    // whatever was counted before.
    ms.delayIndex = 0;
    s.ticks(MainScreen::ticksPerDay);
    EXPECT_EQ(s.game.global.currentDay, 21);
}

// Windows are modal: under the one still open the player could not reach Pause.
TEST(PauseControl, TheClockStaysHeldUntilTheLastWindowCloses) {
    Session s(2026, 3, 20);
    MainScreen& ms = s.newGame();
    // Opened first, so it lies under the finance window and the first ok below does not reach it.
    ms.showDialogWindow("A release review, say", -3);
    ms.showFinanceInfo();
    EXPECT_EQ(s.popupCount(), 2u);
    EXPECT_TRUE(ms.pauseGame);
    s.press("ok");  // the finance window, on top
    EXPECT_TRUE(ms.pauseGame);
    EXPECT_TRUE(ms.get("pause_overlay").visible);
    EXPECT_EQ(s.topName(), "DialogWindow");
    ms.delayIndex = 0;
    s.ticks(MainScreen::ticksPerDay);
    EXPECT_EQ(s.game.global.currentDay, 20);
    s.press("ok");
    EXPECT_FALSE(ms.pauseGame);
    EXPECT_FALSE(ms.get("pause_overlay").visible);
    // delayIndex is not reset again. A single day passes, 20 to 21, so the ticks run while the
    // clock was held were not saved up as an extra day.
    s.ticks(MainScreen::ticksPerDay);
    EXPECT_EQ(s.game.global.currentDay, 21);
}

// Seven opening calls for three kinds of window leave three popups...
TEST(WindowSlots, AKindOpensOnce) {
    Session s(2026, 3, 20);
    MainScreen& ms = s.newGame();
    s.press("finance");
    ms.showFinanceInfo();
    ms.showNewsInfo();
    ms.showNewsInfo();
    ms.showDialogWindow("one", -2);
    ms.showDialogWindow("two", -2);
    // Six requests for three kinds leave three windows. A repeated request is dropped rather than
    // replacing the first, which is why the dialog still reads "one".
    EXPECT_EQ(s.popupCount(), 3u);
    EXPECT_EQ(s.text("text"), "one");
    s.press("ok");
    // Closing the dialog has to clear this pointer, after which the same kind can open again with
    // new text.
    EXPECT_EQ(ms.dialogWindow, nullptr);
    ms.showDialogWindow("three", -2);
    EXPECT_EQ(s.text("text"), "three");
}

TEST(WindowSlots, PopUpsAreCentredOnTheVisibleWidthBelowTheStatusBar) {
    Session s(2026, 3, 20);
    s.game.scene.setCanvas(1200, 600);
    MainScreen& ms = s.newGame();
    ms.showFinanceInfo();
    ui::Window* w = s.top();
    EXPECT_FLOAT_EQ(w->getPosX(), (1200 - w->getWidth()) / 2);
    const ui::Widget& bar = ms.get("status_bar");
    EXPECT_FLOAT_EQ(w->getPosY(), bar.y + bar.h) << "the date and cash stay in sight";
    EXPECT_FLOAT_EQ(ms.get("pause_overlay").y, bar.y + bar.h) << "and are not veiled";
    // The window is still open here, so it has to be centred again when the canvas changes and not
    // only when it opens.
    s.game.scene.setCanvas(1024, 768);
    EXPECT_FLOAT_EQ(w->getPosX(), (1024 - w->getWidth()) / 2);
    // The smallest canvas still centres a window that fits its width; a wider one starts at the
    // left edge and scrolls from there.
    s.game.scene.setCanvas(640, 360);
    EXPECT_FLOAT_EQ(w->getPosX(), (640 - w->getWidth()) / 2);
    EXPECT_FLOAT_EQ(w->getPosY(), bar.y + bar.h);
    s.press("ok");
    ms.showPlayerInfo();
    // Guards the premise of the next check. A window 800 wide, say, would be centred at (640 -
    // 800) / 2 = -80, with its left part out of reach, so the position has to stop at 0.
    ASSERT_GT(s.top()->getWidth(), 640);
    EXPECT_FLOAT_EQ(s.top()->getPosX(), 0);
}

TEST(MainScreenButtons, OpenTheirWindowsWithAClick) {
    struct Case {
        const char* button;
        const char* window;
    };
    for (Case c : {Case{"news", "NewsInfo"}, Case{"finance", "FinanceInfo"}}) {
        // A fresh Session per case, so the second button is not pressed under the window the first
        // one opened.
        Session s(2026, 3, 20);
        s.newGame();
        const int clicks = s.audio.clicks;
        s.press(c.button);
        EXPECT_EQ(s.topName(), c.window);
        EXPECT_EQ(s.audio.clicks, clicks + 1) << c.button;
    }
}

// image and name go together: the test looks at image alone to decide whether to compare both, so
// a case must give either both or neither.
struct PictureCase {
    int code;
    const char* image;  // null: the picture stays as it was
    const char* name;
};

class DialogPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(DialogPicture, ImageCodeChoosesThePicture) {
    Session s(2026, 3, 20);
    MainScreen& ms = s.newGame();
    // Starts from person 2, whose name and picture differ from those in every case below, so a
    // picture left alone can be told from one that was set again.
    ms.showDialogWindow("Hello", 2);
    // static_cast checks nothing at run time, so the window's name is asserted before setData is
    // called through the pointer.
    auto* d = static_cast<win::DialogWindow*>(s.top());
    ASSERT_EQ(d->name(), "DialogWindow");
    EXPECT_EQ(d->get("name").text, "Andre");
    EXPECT_EQ(d->get("picture").image, "images/members/Andre.png");

    // Changes the data of the window already open, so each case is a switch from Andre to the new
    // code.
    d->setData(GetParam().code, 0);
    if (GetParam().image) {
        EXPECT_EQ(d->get("picture").image, GetParam().image);
        EXPECT_EQ(d->get("name").text, GetParam().name);
    } else {
        // Any other negative code leaves the picture as it was.
        EXPECT_EQ(d->get("picture").image, "images/members/Andre.png");
        EXPECT_EQ(d->get("name").text, "Andre");
    }
    EXPECT_TRUE(d->get("picture").visible);
}

// Codes -2 to -5 have a fixed picture and an empty name. -1 and -6 are the neighbours on either
// side of that run and must change nothing, while 0 and 23 select a person and so fill in the name
// as well.
INSTANTIATE_TEST_SUITE_P(Codes, DialogPicture,
                         ::testing::Values(PictureCase{-2, "images/Accounts.png", ""},
                                           PictureCase{-3, "images/whiteboard_80.png", ""},
                                           PictureCase{-4, "images/Hour Glass.png", ""},
                                           PictureCase{-5, "images/news128.png", ""},
                                           PictureCase{-1, nullptr, nullptr},
                                           PictureCase{-6, nullptr, nullptr},
                                           PictureCase{0, "images/Zubo.png", "Ana"},
                                           PictureCase{23, "images/members/Tedi.png", "Tedi"}));

TEST(DialogWindowEvents, OkCarriesItsDataAndResumes) {
    Session s(2026, 3, 20);
    MainScreen& ms = s.newGame();
    std::vector<std::tuple<bool, int, int>> got;
    // The handler writes to `got` by reference. `got` is declared before `sub` and therefore
    // outlives it.
    auto sub = s.game.signals.dialogWindow_OK_button_pressed_signal.subscribe(
        [&](bool pro, int person, int project) { got.emplace_back(pro, person, project); });
    ms.showDialogWindow("Words", 4, false, 9);
    EXPECT_TRUE(ms.pauseGame);
    s.press("ok");
    ASSERT_EQ(got.size(), 1u);
    // The signal orders its values differently from the call: showDialogWindow took person 4, then
    // false, then project 9, and the handler receives false, 4, 9.
    EXPECT_EQ(got[0], std::make_tuple(false, 4, 9));
    EXPECT_FALSE(ms.pauseGame);
    EXPECT_EQ(ms.game().mainScreen(), &ms);
}

TEST(MembersBusy, EveryMemberBusyAnswersWithTheHourGlass) {
    Session s(2026, 3, 20);
    MainScreen& ms = s.newGame();
    auto& people = s.game.global.peopleArray;
    EXPECT_FALSE(ms.isAllBusy());
    // Person 0 is the only member at the start, so one workload of 90 makes everybody busy.
    people[0].workload = 90;
    EXPECT_TRUE(ms.isAllBusy());
    people[5].unlocked = true;
    // Just under the limit: 90 counts as busy and 89.5 does not, so rounding the workload to a
    // whole number before comparing would break this.
    people[5].workload = Number(89.5);
    EXPECT_FALSE(ms.isAllBusy());

    ms.showMembersBusyDialog();
    EXPECT_EQ(s.text("text"), "Sorry, all of the project members are very busy at this time.\n");
    EXPECT_EQ(s.top()->get("picture").image, "images/Hour Glass.png");
}

TEST(StatusDisplay, CountersFollowTheirServices) {
    Session s(2026, 3, 20);
    MainScreen& ms = s.newGame();
    auto& people = s.game.global.peopleArray;
    people[1].unlocked = true;
    // Two members are unlocked now, persons 0 and 1. The busy count is also 2 but covers other
    // people: person 1 with 20 and person 2 with 0.5, so any workload above zero counts there, far
    // below the 90 that isAllBusy asks for.
    people[1].workload = 20;
    people[2].workload = Number(0.5);  // not a member, but busy all the same
    ms.updateMembersStat();
    EXPECT_EQ(ms.get("members_count").text, "2");
    EXPECT_EQ(ms.get("members_busy").text, "2");

    // Cash is shown with a thousands separator and two decimals, 1552.5 as $1,552.50, while the
    // whole donation of 105 gets a plus sign and no decimals.
    s.game.project.cash = Number(1552.5);
    s.game.project.donation = 105;
    ms.updateDonationStat();
    EXPECT_EQ(ms.get("cash").text, "Cash: $1,552.50");
    EXPECT_EQ(ms.get("donation").text, "Donation Received: +$105");

    s.game.news.addNews("t", "x");
    ms.updateNewsStat();
    EXPECT_EQ(ms.get("news_count").text, "1");
}

// Every shown widget of the main screen lies inside the canvas, and the panels that follow the
// width keep their margins.
class Layout : public ::testing::TestWithParam<std::pair<float, float>> {};

// Walks the widget tree from w downwards. A hidden widget ends its branch, so its children are not
// checked. The overlay and the background are exempt themselves, but their children are still
// visited. Positions come from absX and absY because children are measured against the canvas and
// not their parent.
void expectInside(const ui::Widget& w, float width, float height) {
    if (!w.visible) return;
    if (w.id != "pause_overlay" && w.id != "background") {
        EXPECT_GE(w.absX(), 0) << w.id;
        EXPECT_GE(w.absY(), 0) << w.id;
        EXPECT_LE(w.absX() + w.w, width) << w.id;
        EXPECT_LE(w.absY() + w.h, height) << w.id;
    }
    for (const auto& c : w.children) expectInside(*c, width, height);
}

TEST_P(Layout, PanelsKeepTheirPlaces) {
    auto [width, height] = GetParam();
    Session s(2026, 3, 20);
    s.game.scene.setCanvas(width, height);
    MainScreen& ms = s.newGame();
    ui::Widget& computer = ms.get("computer");
    // The computer is centred, while the clock and the ranking keep a fixed distance from the
    // right edge. On a canvas 1024 wide the centre is at 512 and the right edges are at 1014 and
    // 994.
    EXPECT_FLOAT_EQ(computer.x + computer.w / 2, width / 2);
    ui::Widget& clock = ms.get("clock_panel");
    EXPECT_FLOAT_EQ(clock.x + clock.w, width - 10);
    ui::Widget& rank = ms.get("rank_panel");
    EXPECT_FLOAT_EQ(rank.x + rank.w, width - 30);
    EXPECT_FLOAT_EQ(ms.get("pause_overlay").w, width);
    // The overlay starts below the status bar, so its height has to follow the canvas for its
    // lower edge to land on the bottom.
    EXPECT_FLOAT_EQ(ms.get("pause_overlay").y + ms.get("pause_overlay").h, height);
    expectInside(ms.root(), width, height);

    // Nothing of the button bar runs into the computer or the ranking.
    const float barRight = ms.get("members_counters").absX() + ms.get("members_counters").w;
    // Strictly less, so panels that merely touch fail too.
    EXPECT_LT(barRight, computer.x);
    EXPECT_LT(computer.x + computer.w, rank.x);
}

// The second canvas changes only the width of the first and the third only its height, so a
// failure points to the direction that went wrong.
INSTANTIATE_TEST_SUITE_P(Canvases, Layout,
                         ::testing::Values(std::pair{1024.f, 600.f}, std::pair{1200.f, 600.f},
                                           std::pair{1024.f, 768.f}));

TEST(RankingPanel, TenFlatLabelsAndTheFirstSevenOpenInfo) {
    Session s(2026, 3, 20);
    MainScreen& ms = s.newGame();
    for (int k = 1; k <= 10; ++k) {
        // find gives null for an unknown id, which lets the loop assert that each label exists and
        // lets the check after it assert that there is no eleventh.
        ui::Widget* b = ms.find("rank" + std::to_string(k));
        ASSERT_NE(b, nullptr) << k;
        EXPECT_EQ(b->kind, ui::WidgetKind::Button);
        EXPECT_TRUE(b->flat);
    }
    EXPECT_EQ(ms.find("rank11"), nullptr);
    const int clicks = s.audio.clicks;
    EXPECT_FALSE(s.game.scene.press("rank10"));  // labels 8 to 10 open nothing
    EXPECT_EQ(s.popupCount(), 0u);
    // Unlike the news and finance buttons, a ranking label makes no click sound.
    s.press("rank1");
    EXPECT_EQ(s.audio.clicks, clicks);
}

// Whatever the days brought up (news of the desktop, say) is read and closed.
void closeMessages(Session& s) {
    // At most ten rounds, so a window that ok does not close ends the loop instead of hanging the
    // test.
    for (int guard = 0; guard < 10 && s.game.scene.hasPopups(); ++guard) {
        s.game.scene.press("ok");
        s.game.scene.collectClosed();
    }
}

TEST(UsersChart, TheLastYearOfTheDistributionsUsersBesideTheRanking) {
    Session s(2026, 3, 20);
    MainScreen& ms = s.newGame();
    // Held by reference, so the checks after the loop see the chart as it is then.
    const ui::Widget& chart = ms.get("users_chart");
    ASSERT_EQ(chart.columns, (std::vector<std::string>{"March 2026"}));
    EXPECT_EQ(ms.get("users_month").text, "March 2026: 0");

    // Thirteen month ends: twelve closed months stay, then the month in progress.
    ProjectRef x64 = s.game.project.linuxDistroProject;
    Global& g = s.game.global;
    // Round m closes one month with 1000 * (m + 1) users: March 2026 with 1000, April 2026 with
    // 2000, and so on to March 2027 with 13000. Only twelve closed months are kept, so March 2026
    // drops out and the front value becomes 2000.
    for (int m = 0; m < 13; ++m) {
        x64->activeUser = Number(1000 * (m + 1));
        g.currentDay = 40;  // past every month's end: the next day rolls the month over
        ms.runDay();
        closeMessages(s);
    }
    // Belongs to April 2027, the month in progress, and needs one more day to reach the chart's
    // last column.
    x64->activeUser = Number(15500);
    ms.runDay();
    closeMessages(s);
    ASSERT_EQ(chart.columns.size(), 13u);
    EXPECT_EQ(chart.columns.front(), "April 2026");
    EXPECT_EQ(chart.columns.back(), "April 2027");
    EXPECT_EQ(chart.series.front().values.front(), 2000);
    EXPECT_EQ(chart.series.front().values[11], 13000);
    EXPECT_EQ(chart.series.front().values.back(), 15500);
    // Index 12 is the last of the 13 columns: with nothing pointed at, the current month is the
    // selected one.
    EXPECT_EQ(chart.selected, 12);
    EXPECT_EQ(ms.get("users_month").text, "April 2027: 15.5K");

    ASSERT_TRUE(s.game.scene.point("users_chart", 0));
    EXPECT_EQ(ms.get("users_month").text, "April 2026: 2K");
    // -1 stands for no column, and the label falls back to the current month.
    ASSERT_TRUE(s.game.scene.point("users_chart", -1));
    EXPECT_EQ(ms.get("users_month").text, "April 2027: 15.5K");
}

// The ticks a desktop may run late, together: those before the next day change nothing, and the
// day itself comes on time, at either speed. Anything else on show that counts ticks (a window,
// a tip on its way, the title screen in front) lets none wait.
TEST(QuietTicks, EveryTickBeforeTheDayAndNotTheDay) {
    Session s(2026, 3, 20);
    MainScreen& ms = s.newGame();
    for (const bool fastForward : {false, true}) {
        // The same checks run at both speeds, so a failure message has to tell which one it was.
        SCOPED_TRACE(fastForward);
        if (fastForward) s.press("fast_forward");
        for (int day = 0; day < 3; ++day) {
            const int age = s.game.global.projectAge;
            const int quiet = s.game.scene.quietTicks();
            ASSERT_GT(quiet, 0);
            const std::uint64_t revision = s.game.scene.revision();
            // Runs the whole allowance at once. Neither the age nor the scene's revision may
            // change, the allowance must then be used up, and a single further tick must bring the
            // day. An allowance one tick too long or too short fails one of these checks.
            s.ticks(quiet);
            EXPECT_EQ(s.game.global.projectAge, age) << "a quiet tick ran a day";
            EXPECT_EQ(s.game.scene.revision(), revision);
            EXPECT_EQ(s.game.scene.quietTicks(), 0) << "the day is next";
            s.ticks(1);
            EXPECT_EQ(s.game.global.projectAge, age + 1);
        }
    }
    ASSERT_TRUE(s.game.scene.hover("members"));
    EXPECT_LT(s.game.scene.quietTicks(), ui::Scene::tipDelayTicks) << "the tip shows on time";
    s.press("members");
    EXPECT_EQ(s.game.scene.quietTicks(), 0) << "a window is open";
    (void)ms;

    // newGame() is not called on this Session, so the title screen stays in front.
    Session title(2026, 3, 20);
    EXPECT_EQ(title.game.scene.quietTicks(), 0);
}

}  // namespace
}  // namespace qv
