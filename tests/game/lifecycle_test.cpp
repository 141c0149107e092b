/*
 * Plays whole games from the title screen to their end: starting, the passing of days, month
 * changes, quitting with a save, and bankruptcy. Session owns the game; its ticks drive the clock
 * as in play, while runDay processes one day at once. The calendar holds the next day to process
 * and the date label the day just processed, so after January 31 the calendar reads 32 until the
 * next day runs. Tests that end a game look at the game and its top window afterwards, not at the
 * main screen they held.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LifecycleFixture.h"
#include "game/ConfirmDialogWindow.h"
#include "game/DialogWindow.h"

namespace qv {
namespace {

using testing::Session;

// Two windows come before play, and the clock starts only once the second is confirmed. Until then
// the overlay is up although pauseGame is false, so the two must not be taken for the same state.
TEST(Lifecycle, NewGameRunsThroughGameInfoAndPlayerCreation) {
    Session s(2026, 3, 20);
    MainScreen& ms = s.start();
    EXPECT_EQ(s.topName(), "GameInfo");
    EXPECT_TRUE(ms.get("pause_overlay").visible);
    EXPECT_FALSE(ms.pauseGame);  // only the overlay: the clock is not running anyway

    s.press("ok");
    EXPECT_EQ(s.topName(), "CreatePlayer");
    EXPECT_EQ(ms.gameInfo, nullptr);
    EXPECT_TRUE(ms.get("pause_overlay").visible);
    EXPECT_FALSE(ms.pauseGame);
    EXPECT_FALSE(ms.isGameStarted);

    s.game.scene.type("name", "Ana");
    s.press("ok");
    EXPECT_EQ(s.topName(), "MainScreen");
    EXPECT_TRUE(ms.isGameStarted);
    EXPECT_FALSE(ms.get("pause_overlay").visible);
    EXPECT_EQ(ms.createPlayer, nullptr);
    // The player counts as the first member and takes index 0 of the people list.
    EXPECT_EQ(ms.get("members_count").text, "1");
    EXPECT_EQ(ms.get("date").text, "March 20, 2026");
    EXPECT_EQ(s.game.global.peopleArray.at(0).name, "Ana");
}

TEST(Lifecycle, CancelledPlayerCreationReturnsToTheTitleScreen) {
    Session s(2026, 3, 20);
    s.start();
    s.press("ok");
    s.press("cancel");
    EXPECT_EQ(s.game.mainScreen(), nullptr);
    EXPECT_EQ(s.topName(), "WelcomeScreen");
    // The roster is back to its 23 candidates, with no half-made player left in it.
    EXPECT_EQ(s.game.global.peopleArray.size(), 23u);
}

// One clock speed: whether to press fast forward first, and how many ticks a day must then last.
struct SpeedCase {
    bool fast;
    int ticksPerDay;
};

class DayLength : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(DayLength, OneDayPerDayLengthOfTicks) {
    Session s(2026, 3, 20);
    MainScreen& ms = s.newGame();
    if (GetParam().fast) s.press("fast_forward");
    // Starts the count of ticks from zero so that the first day measured has its full length.
    ms.delayIndex = 0;
    for (int day = 0; day < 3; ++day) {
        const int before = s.game.global.currentDay;
        // One tick short of a day must change nothing, and the next one must change the date;
        // together they catch a day that is too short or too long by a single tick.
        s.ticks(GetParam().ticksPerDay - 1);
        EXPECT_EQ(s.game.global.currentDay, before) << "day " << day;
        s.ticks(1);
        EXPECT_EQ(s.game.global.currentDay, before + 1) << "day " << day;
    }
    // The project's age goes up by one for each day processed.
    EXPECT_EQ(s.game.global.projectAge, 3);
}

INSTANTIATE_TEST_SUITE_P(Speeds, DayLength,
                         ::testing::Values(SpeedCase{false, MainScreen::ticksPerDay},
                                           SpeedCase{true, MainScreen::ticksPerDayFast}));

// Tries three ways for the clock to stand still: the game info window, the player creation window
// and the pause button. Three days' worth of ticks each time would show up as a changed date.
TEST(Lifecycle, NoDayPassesBeforeThePlayerExistsOrWhilePaused) {
    Session s(2026, 3, 20);
    MainScreen& ms = s.start();
    s.ticks(MainScreen::ticksPerDay * 3);
    EXPECT_EQ(s.game.global.currentDay, 20);
    s.press("ok");
    s.ticks(MainScreen::ticksPerDay * 3);
    EXPECT_EQ(s.game.global.currentDay, 20);
    s.press("ok");
    s.press("pause");
    s.ticks(MainScreen::ticksPerDay * 3);
    EXPECT_EQ(s.game.global.currentDay, 20);
    EXPECT_EQ(s.game.global.projectAge, 0);
    s.press("play");
    // Drops ticks counted earlier, so that exactly one day passes after play is pressed.
    ms.delayIndex = 0;
    s.ticks(MainScreen::ticksPerDay);
    EXPECT_EQ(s.game.global.currentDay, 21);
}

// Two days are run to reach the gap between the months, then a third to cross it. Nothing is
// closed in the ledger while the calendar reads 32; the new month and the closing of the old one
// come together with the first of February.
TEST(Lifecycle, MonthRolloverHappensOnTheFirstDaysTick) {
    Session s(2026, 1, 30);
    MainScreen& ms = s.newGame();
    Global& g = s.game.global;

    ms.runDay();  // January 30
    ms.runDay();  // January 31
    EXPECT_EQ(ms.get("date").text, "January 31, 2026");
    // Between ticks the calendar holds the day to process next, here one past January's end.
    EXPECT_EQ(g.currentDay, 32);
    EXPECT_EQ(g.currentMonth, 1);
    EXPECT_TRUE(s.game.finance.financeData.empty());

    ms.runDay();  // the first of February: rollover, then the ledger closes January
    EXPECT_EQ(ms.get("date").text, "February 1, 2026");
    EXPECT_EQ(g.currentDay, 2);
    EXPECT_EQ(g.currentMonth, 2);
    EXPECT_EQ(g.currentDayOfTheWeek, 1);  // Monday the 2nd
    ASSERT_EQ(s.game.finance.financeData.size(), 1u);
    EXPECT_EQ(s.game.finance.financeData[0].month, 1);
    EXPECT_EQ(s.game.finance.currentFinanceData.month, 2);
    EXPECT_EQ(ms.get("finance_count").text, "1");
    EXPECT_EQ(g.projectAge, 3);
}

TEST(Lifecycle, TheFirstDaysDonationsSeeTheOldMonthAndCloseWithIt) {
    Session s(2026, 1, 31);
    MainScreen& ms = s.newGame();
    ms.runDay();
    // The first day processed has to provide a distribution project, since the next line reaches
    // into it.
    ASSERT_NE(s.game.project.linuxDistroProject, nullptr);
    s.game.project.linuxDistroProject->activeUser = 100000;  // a thousand donation draws a day
    std::vector<DateData> seen;
    // The subscription is kept in sub for the rest of the test; if it were dropped, no donation
    // would be recorded.
    auto sub = s.game.signals.getDonation_signal.subscribe(
        [&](Number) { seen.push_back(s.game.global.currentDate()); });
    ms.runDay();
    ASSERT_FALSE(seen.empty());
    // Day 32 of January shows that donations are drawn before the calendar rolls over, so they
    // count towards the month that is about to close.
    EXPECT_EQ(seen.front(), (DateData{32, 1, 2026}));
    const FinanceData& january = s.game.finance.financeData.at(0);
    EXPECT_EQ(january.month, 1);
    // Each donation announced is one investor, so the closed month must hold as many as were heard
    // here, and the new month none.
    EXPECT_EQ(january.investors, static_cast<int>(seen.size()));
    EXPECT_EQ(january.endBalance, s.game.project.cash);
    EXPECT_EQ(s.game.finance.currentFinanceData.investors, 0);
    EXPECT_EQ(s.game.finance.currentFinanceData.startBalance, s.game.project.cash);
}

// Between a month's last tick and the next the calendar reads one past the month's end; a date
// taken then is the first of the next month, wherever it is shown or kept.
TEST(Lifecycle, DatesTakenBetweenTwoMonthsAreTheNewMonthsFirst) {
    Session s(2026, 3, 31);
    MainScreen& ms = s.newGame();
    ms.runDay();
    ASSERT_EQ(s.game.global.currentDay, 32);
    Game& g = s.game;

    const ResearchRef& research = g.research.linuxDistroSpec;
    g.research.setupResearch(research, 1, 0, Number::real(10));
    // A single step is enough to finish this research, which is why its finish date can be checked
    // below.
    g.research.incResearchProgress(research);
    const ProjectRef& dock = g.project.dockPanelProjectInfo;
    g.project.setupOSComponentProject(dock, 1, 0, Number::real(10));
    // No day runs inside the loop, so each phase is dated from the same calendar reading of 32
    // March. The limit turns a component that is never released into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 10000 && dock->devData.currentPhase < proj::Phase_Released; ++i)
        g.project.incProjectProgress(dock);
    ASSERT_EQ(dock->devData.currentPhase, proj::Phase_Released);
    g.news.addNews("News", "");

    const proj::DevData& d = dock->devData;
    const std::pair<const char*, std::string> dates[] = {
        {"research start", research->devData.startDate},
        {"research finish", research->devData.releaseDate},
        {"component start", d.startDate},
        {"alpha", d.alphaDate},
        {"beta", d.betaDate},
        {"release candidate", d.rcDate},
        {"release", d.releaseDate},
        {"news", g.news.newsData.back().date},
    };
    for (const auto& [what, date] : dates) EXPECT_EQ(date, "April 1, 2026") << what;
}

// The label shows the day just processed, so the first pass still reads December 30. Crossing the
// year changes day, month and year in one step.
TEST(Lifecycle, DateLabelAdvancesThroughTheYearEnd) {
    Session s(2026, 12, 30);
    MainScreen& ms = s.newGame();
    const char* expected[] = {"December 30, 2026", "December 31, 2026", "January 1, 2027", "January 2, 2027"};
    for (const char* label : expected) {
        ms.delayIndex = 0;
        s.ticks(MainScreen::ticksPerDay);
        EXPECT_EQ(ms.get("date").text, label);
    }
}

TEST(Lifecycle, RefusalCountdownAtMonthEnd) {
    Session s(2026, 1, 31);
    MainScreen& ms = s.newGame();
    auto& people = s.game.global.peopleArray;
    people[3].noJoinDelay = 3;
    people[4].noJoinDelay = 0;
    // January 31 itself leaves the countdown alone; it drops by one when the first of February is
    // processed.
    ms.runDay();
    EXPECT_EQ(people[3].noJoinDelay, 3);
    ms.runDay();
    EXPECT_EQ(people[3].noJoinDelay, 2);
    // A countdown that has reached zero stays there and does not go negative.
    EXPECT_EQ(people[4].noJoinDelay, 0);
}

struct QuitCase {
    // The name of the button pressed in the confirmation window.
    const char* answer;
    bool backToTitle;
};

class Quit : public ::testing::TestWithParam<QuitCase> {};

TEST_P(Quit, ConfirmationDecides) {
    // Quitting writes a save, so the session gets a directory of its own. It is declared first and
    // so outlives the session that uses it.
    testing::TempDir dir;
    Session s(2026, 3, 20, dir.str());
    MainScreen& ms = s.newGame();
    const int clicks = s.audio.clicks;
    s.press("quit");
    EXPECT_EQ(s.audio.clicks, clicks);  // Quit itself is silent
    ASSERT_EQ(s.topName(), "ConfirmDialogWindow");
    EXPECT_EQ(s.text("message"), "Are you sure you want to quit?");
    EXPECT_EQ(s.text("ok"), "Quit");
    auto* confirm = static_cast<win::ConfirmDialogWindow*>(s.top());
    EXPECT_EQ(confirm->stat, CONFIRM_QUIT_GAME);
    // No person is concerned by this question, so there is no index into the people list.
    EXPECT_EQ(confirm->peopleIndex, -1);
    EXPECT_TRUE(ms.pauseGame);

    s.press(GetParam().answer);
    // The answer clicks once, whichever button it was.
    EXPECT_EQ(s.audio.clicks, clicks + 1);
    if (GetParam().backToTitle) {
        // Saved; "Game saved." for a moment, in which no day passes and nothing can be pressed.
        EXPECT_TRUE(s.game.files.hasSave());
        ASSERT_EQ(s.topName(), "SavedNotice");
        EXPECT_EQ(s.text("text"), "Game saved.");
        EXPECT_FALSE(s.game.scene.press("members"));
        const int day = s.game.global.projectAge;
        // One tick before the notice runs out the same screen must still be there and no day may
        // have passed; the last tick then ends the game.
        s.ticks(MainScreen::savedNoticeTicks - 1);
        EXPECT_EQ(s.game.mainScreen(), &ms);
        EXPECT_EQ(s.game.global.projectAge, day);
        s.ticks(1);
        // Clears away the windows that have closed, so that the checks below see what is left of
        // the scene.
        s.game.scene.collectClosed();
        EXPECT_EQ(s.game.mainScreen(), nullptr);
        EXPECT_EQ(s.topName(), "WelcomeScreen");
        EXPECT_FALSE(s.game.scene.hasPopups());
    } else {
        ASSERT_EQ(s.game.mainScreen(), &ms);
        EXPECT_EQ(s.topName(), "MainScreen");
        // Cancelling must also lift the pause that the question set, or the day counted below
        // would not pass.
        EXPECT_FALSE(ms.pauseGame);
        EXPECT_EQ(ms.confirmDialogWindow, nullptr);
        ms.delayIndex = 0;
        s.ticks(MainScreen::ticksPerDay);
        EXPECT_EQ(s.game.global.currentDay, 21);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, Quit, ::testing::Values(QuitCase{"ok", true}, QuitCase{"cancel", false}));

// A save that fails keeps the game on screen with the reason; the player tries again or quits
// without saving, knowingly.
TEST(QuitSaveFails, KeepsThePlayerInTheGameUntilTheyChoose) {
    testing::TempDir dir;
    Session s(2026, 3, 20, dir.str());
    MainScreen& ms = s.newGame();
    const std::string file = s.game.files.savePath();
    // Something that cannot be cleared away stands where the new save is written first.
    std::filesystem::create_directories(file + ".tmp/inside");
    s.press("quit");
    s.press("ok");
    const std::string failed =
        "Sorry, the game could not be saved: the save file could not be written.\n"
        "There is no earlier save to go back to.";
    // The first pass sees the failure after Quit and presses Try Again. The second must find the
    // same message, since the obstacle is still there, and leaves it open for the cancel button
    // below.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_EQ(s.game.mainScreen(), &ms);
        ASSERT_EQ(s.topName(), "ConfirmDialogWindow");
        EXPECT_EQ(s.text("message"), failed);
        EXPECT_EQ(s.text("ok"), "Try Again");
        EXPECT_EQ(s.text("cancel"), "Quit Without Saving");
        EXPECT_TRUE(ms.pauseGame);
        if (attempt == 0) s.press("ok");
    }
    s.press("cancel");
    EXPECT_EQ(s.game.mainScreen(), nullptr);
    EXPECT_EQ(s.topName(), "WelcomeScreen");
    // Quitting without saving must not leave a file that the title screen could take for a saved
    // game.
    EXPECT_FALSE(s.game.files.hasSave());
}

TEST(QuitSaveFails, TryAgainSavesOnceTheWayIsClear) {
    testing::TempDir dir;
    Session s(2026, 3, 20, dir.str());
    s.newGame();
    const std::string file = s.game.files.savePath();
    { std::ofstream(file) << "an older save"; }
    std::filesystem::create_directories(file + ".tmp/inside");
    s.press("quit");
    s.press("ok");
    EXPECT_EQ(s.text("message"),
              "Sorry, the game could not be saved: the save file could not be written.\n"
              "Your previous save is kept.");
    // Only the obstacle is removed; the game and its message stay as they were, so Try Again works
    // from the open window.
    std::filesystem::remove_all(file + ".tmp");
    s.press("ok");
    EXPECT_EQ(s.topName(), "SavedNotice");
    s.ticks(MainScreen::savedNoticeTicks);
    s.game.scene.collectClosed();
    EXPECT_EQ(s.game.mainScreen(), nullptr);
    EXPECT_EQ(s.topName(), "WelcomeScreen");
    // The older file held plain words, so its presence would prove nothing; the new save has to be
    // read back.
    EXPECT_TRUE(s.game.files.read()) << s.game.files.lastError();
}

// An amount of cash at the end of a day and whether it ends the game. The limit itself, -10000, is
// still allowed; one dollar less is not.
struct BankruptcyCase {
    int cash;
    bool bankrupt;
};

class Bankruptcy : public ::testing::TestWithParam<BankruptcyCase> {};

TEST_P(Bankruptcy, BelowTheLimitEndsTheGameWithoutSaving) {
    testing::TempDir dir;
    Session s(2026, 3, 20, dir.str());
    MainScreen& ms = s.newGame("Ana");
    s.game.project.cash = GetParam().cash;
    ms.runDay();
    EXPECT_EQ(ms.isBankrupt, GetParam().bankrupt);
    if (!GetParam().bankrupt) {
        // Not over yet, but the low-cash warning says where it ends.
        EXPECT_EQ(s.text("text").rfind("Careful: your cash has fallen below -$5,000.", 0), 0u);
        // The game goes on in this case, so the checks on its ending below do not apply.
        return;
    }
    ASSERT_EQ(s.topName(), "DialogWindow");
    EXPECT_EQ(s.text("text"), "Sorry, you're bankrupt!\n");
    EXPECT_EQ(s.text("name"), "Ana");
    EXPECT_EQ(s.top()->get("picture").image, "images/Zubo.png");
    EXPECT_TRUE(ms.pauseGame);
    s.press("ok");
    EXPECT_EQ(s.game.mainScreen(), nullptr);
    EXPECT_EQ(s.topName(), "WelcomeScreen");
    // A lost game is not written out, although this session has a directory to save in.
    EXPECT_FALSE(s.game.files.hasSave());
}

INSTANTIATE_TEST_SUITE_P(Limit, Bankruptcy,
                         ::testing::Values(BankruptcyCase{-10000, false}, BankruptcyCase{-10001, true}));

// The end is recorded at once but no second window is opened over the first. Closing the message
// already on screen then ends the game, so the player cannot go on with a lost one.
TEST(Lifecycle, BankruptcyWithAMessageAlreadyUpEndsWhenThatMessageCloses) {
    Session s(2026, 3, 20);
    MainScreen& ms = s.newGame();
    ms.showDialogWindow("Some other news", -5);
    // Half a dollar past the limit is enough; the comparison does not cut the amount to whole
    // dollars first.
    s.game.project.cash = Number(-10000.5);
    ms.runDay();
    EXPECT_TRUE(ms.isBankrupt);
    EXPECT_EQ(s.popupCount(), 1u);
    EXPECT_EQ(s.text("text"), "Some other news");
    s.press("ok");
    EXPECT_EQ(s.game.mainScreen(), nullptr);
}

// The bankruptcy message is shown while the finance window is still open. Ending the game has to
// close that window too, or it would be left over the title screen with no main screen behind it.
TEST(Lifecycle, WindowsOfAnEndedGameDoNotOutliveIt) {
    Session s(2026, 3, 20);
    MainScreen& ms = s.newGame();
    ms.showFinanceInfo();
    ms.isBankrupt = true;
    ms.showDialogWindow("Sorry, you're bankrupt!\n", 0);
    s.press("ok");
    EXPECT_EQ(s.game.mainScreen(), nullptr);
    // popupCount leaves out the base screen, so zero means that the title screen stands alone.
    EXPECT_EQ(s.popupCount(), 0u);
    EXPECT_EQ(s.topName(), "WelcomeScreen");
}

}  // namespace
}  // namespace qv
