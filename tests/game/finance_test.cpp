/*
 * Tests the money side of the game: pay day, the monthly ledger, the finance window and the
 * low-cash warning. Pay cases run on a bare GameModel, while the others play through a Session
 * with its screens. Cash lives in the project and the ledger in Finance, so tests that book by
 * hand change the cash first and then call updateFinanceData, which reads the new balance. A month
 * is closed by saveFinanceData, directly or when runDay processes the first of the next month.
 */
#include <gtest/gtest.h>

#include "LifecycleFixture.h"
#include "game/FinanceInfo.h"

namespace qv {
namespace {

using testing::Session;

// Pay day, 5 February 2026 (a Thursday). January 2026 starts on a Thursday and ends on a Saturday.
struct PayCase {
    // Names the case in a failure message.
    const char* what;
    // Day, month, year, in that order.
    DateData joinSince;
    // The member's isFirstMonth before pay day; stillFirstMonth is what it must be afterwards.
    bool firstMonth;
    double salary;
    double paid;
    bool stillFirstMonth;
};

// Instantiated as Members/Payroll, so the plain tests named Payroll below belong to a separate
// suite and need not share this fixture.
class Payroll : public ::testing::TestWithParam<PayCase> {};

TEST_P(Payroll, PaysOnTheFifth) {
    const PayCase& c = GetParam();
    FixedDate date(2026, 2, 5);
    ScriptedRandom random;
    SilentAudio audio;
    GameModel game(GamePorts{random, date, audio, ""});
    // The roster is filled here, so the member's fields can be set only after it.
    game.global.initData();
    game.project.initData();
    game.finance.initData();
    People& member = game.global.peopleArray.at(7);
    member.unlocked = true;
    member.isFirstMonth = c.firstMonth;
    member.joinSince = c.joinSince;
    member.salaryReal = Number(c.salary);

    // Pay day counts as processed even when nobody is owed anything, as for the volunteer or
    // someone who joined this month.
    EXPECT_TRUE(game.finance.processPayment());
    // Exactly, to the cent: no binary tail may reach the cash or the ledger.
    EXPECT_EQ(game.project.cash.toDouble(), -c.paid) << c.what;
    EXPECT_EQ(member.isFirstMonth, c.stillFirstMonth) << c.what;
    const FinanceData& month = game.finance.currentFinanceData;
    EXPECT_EQ(month.salariesExpense.toDouble(), c.paid) << c.what;
    EXPECT_EQ(month.endBalance.toDouble(), -c.paid) << c.what;
}

// A first salary is salary × working days × 8 ÷ 160, multiplied before dividing and then rounded
// to the cent. From Wednesday 28 January three days count, so 3450.5 × 24 ÷ 160 = 517.575 pays
// 517.58. It is held at the whole salary: 22 days make 176 hours, which would otherwise pay 3795.
// Someone who joined in the month of the pay day gets nothing yet and stays in their first month.
INSTANTIATE_TEST_SUITE_P(
    Members, Payroll,
    ::testing::Values(PayCase{"joined this month", {3, 2, 2026}, true, 3450, 0, true},
                      // 20 to 30 January: nine working days of 172.5.
                      PayCase{"pro rata", {20, 1, 2026}, true, 3450, 9 * 172.5, false},
                      // 30 January alone: the last day of the month is not counted.
                      PayCase{"one day", {30, 1, 2026}, true, 3450, 172.5, false},
                      // 2184 × 9 × 8 ÷ 160, not 2184 ÷ 160 × 72 = 982.8000000000001.
                      PayCase{"pro rata to the cent", {20, 1, 2026}, true, 2184, 982.8, false},
                      PayCase{"half a cent rounds up", {28, 1, 2026}, true, 3450.5, 517.58, false},
                      PayCase{"joined on the last day", {31, 1, 2026}, true, 3450, 0, false},
                      // 1 to 30 January hold 22 working days: the whole salary.
                      PayCase{"whole first month", {1, 1, 2026}, true, 3450, 3450, false},
                      PayCase{"after the first month", {1, 11, 2025}, false, 2999.5, 2999.5, false},
                      PayCase{"volunteer", {20, 1, 2026}, true, 0, 0, false}));

TEST(Payroll, OnlyTheFifthAndOnlyMembers) {
    Session s(2026, 2, 4);
    MainScreen& ms = s.newGame();
    auto& people = s.game.global.peopleArray;
    // Index 0 is the player, so 1 and 2 are people from the roster; only the second is made a
    // member.
    people[1].salaryReal = 2000;  // a candidate, not a member
    people[2].unlocked = true;
    people[2].salaryReal = 1000;
    // Called directly on the 4th, it must pay nothing: the check of the date is part of the
    // payment itself, not left to the caller.
    ms.processPayment();
    EXPECT_EQ(s.game.project.cash, 0);
    ms.runDay();  // the 4th
    EXPECT_EQ(s.game.project.cash, 0);
    ms.runDay();  // the 5th
    EXPECT_EQ(s.game.project.cash, -1000);
    // A whole salary taken from whole cash stays whole, so no real number creeps into the total.
    EXPECT_TRUE(s.game.project.cash.isWhole());
    EXPECT_EQ(ms.get("cash").text, "Cash: -$1,000");
    // The 6th must not pay a second time.
    ms.runDay();
    EXPECT_EQ(s.game.project.cash, -1000);
}

TEST(Payroll, JoinedOnTheThirdIsPaidTheFollowingMonth) {
    Session s(2026, 3, 1);
    MainScreen& ms = s.newGame();
    People& member = s.game.global.peopleArray.at(4);
    // Running the 1st and the 2nd leaves the calendar on the 3rd, the day the member joins.
    ms.runDay();
    ms.runDay();
    s.game.global.newMemberJoin(4, Number(3450.0));  // on 3 March
    EXPECT_EQ(member.joinSince, (DateData{3, 3, 2026}));
    while (!(s.game.global.currentMonth == 3 && s.game.global.currentDay == 6)) ms.runDay();
    // The calendar holds the next day to run, so reading the 6th means that the 5th has been
    // processed. The member joined this same month and is passed over with the flag kept, which is
    // what makes April's payment a first one.
    EXPECT_EQ(s.game.project.cash, 0);
    EXPECT_TRUE(member.isFirstMonth);
    while (!(s.game.global.currentMonth == 4 && s.game.global.currentDay == 6)) ms.runDay();
    // 3 to 30 March 2026: twenty working days, so the whole salary.
    EXPECT_DOUBLE_EQ(s.game.project.cash.toDouble(), -3450);
    EXPECT_FALSE(member.isFirstMonth);
}

TEST(Ledger, BookingsAndTheEndBalance) {
    Session s(2026, 3, 20);
    MainScreen& ms = s.newGame();
    const FinanceData& month = s.game.finance.currentFinanceData;
    EXPECT_EQ(month.month, 3);
    EXPECT_EQ(month.year, 2026);

    s.game.project.cash = 105;
    // The first amount is a donation: it adds to profit and counts one investor. The second is a
    // salary, added to the month's expense. The end balance is copied from the project's cash, not
    // worked out from the two amounts.
    ms.updateFinanceData(105, 0);
    EXPECT_EQ(month.profit, 105);
    EXPECT_EQ(month.investors, 1);

    s.game.project.cash = 90;
    ms.updateFinanceData(0, 0);  // books nothing, but the balance moves
    EXPECT_EQ(month.profit, 105);
    EXPECT_EQ(month.investors, 1);
    EXPECT_EQ(month.endBalance, 90);

    ms.updateFinanceData(0, Number(1500.5));
    ms.updateFinanceData(0, 400);  // a dismissal after the payroll: the month counts both
    EXPECT_EQ(month.salariesExpense, Number(1900.5));
    // Bookings move the end balance and leave the start balance as it was when the month opened.
    EXPECT_EQ(month.startBalance, 0);
}

TEST(Ledger, ThirteenMonthEndsKeepTwelveClosedMonths) {
    Session s(2026, 1, 1);
    MainScreen& ms = s.newGame();
    int monthEnds = 0;
    int lastMonth = s.game.global.currentMonth;
    while (monthEnds < 13) {
        // Cash is raised before the booking, because the booking takes its end balance from it.
        s.game.project.donation = 10;
        s.game.project.cash += 10;
        ms.updateFinanceData(10, 0);
        ms.runDay();
        // The month changes while the first day of the new month is processed, so this counts
        // closed months, not last days.
        if (s.game.global.currentMonth != lastMonth) {
            ++monthEnds;
            lastMonth = s.game.global.currentMonth;
        }
    }
    const auto& closed = s.game.finance.financeData;
    ASSERT_EQ(closed.size(), 12u);
    EXPECT_EQ(ms.get("finance_count").text, "12");
    // January 2026 fell off; February 2026 to January 2027 remain, oldest first.
    for (std::size_t i = 0; i < closed.size(); ++i) {
        // Index 0 is February, month 2, and index 11 would be month 13, which wraps to January.
        EXPECT_EQ(closed[i].month, static_cast<int>(i) + 2 > 12 ? 1 : static_cast<int>(i) + 2);
        if (i > 0) {
            // Each month opens with the balance the one before closed on, so no money is lost
            // between two ledger entries.
            EXPECT_EQ(closed[i].startBalance, closed[i - 1].endBalance);
        }
        EXPECT_EQ(closed[i].profit, 10 * closed[i].investors);
    }
    EXPECT_EQ(closed.back().year, 2027);
    EXPECT_EQ(s.game.finance.currentFinanceData.month, 2);
    EXPECT_EQ(s.game.finance.currentFinanceData.startBalance, closed.back().endBalance);
    // The donation booked just before the first day ran went into January; February starts empty.
    EXPECT_EQ(s.game.finance.currentFinanceData.profit, 0);

    // The window pages through the twelve and the month in progress, then round again.
    ms.showFinanceInfo();
    auto* w = static_cast<win::FinanceInfo*>(s.top());
    std::vector<std::string> seen;
    // Thirteen presses visit the month in progress and the twelve closed ones, then come back to
    // position -1, where the window opened.
    for (int i = 0; i < 13; ++i) {
        seen.push_back(w->get("month").text);
        s.press("next");
    }
    EXPECT_EQ(w->position, -1);
    EXPECT_EQ(seen.front(), "February 2027");
    EXPECT_EQ(seen[1], "February 2026");
    EXPECT_EQ(seen.back(), "January 2027");
}

TEST(FinanceWindow, PagingWrapsBothWays) {
    Session s(2026, 1, 1);
    MainScreen& ms = s.newGame();
    Finance& f = s.game.finance;
    ms.showFinanceInfo();
    // With no closed month there is nowhere to page to, so both arrows are hidden.
    EXPECT_FALSE(s.top()->get("prev").visible);
    EXPECT_FALSE(s.top()->get("next").visible);
    s.press("ok");

    for (int m = 1; m <= 3; ++m) {
        s.game.project.cash = 100 * m;
        ms.updateFinanceData(Number(100), Number(0));
        // The calendar must move on before the month is closed, since the new ledger month takes
        // its name from it: after the third round March is closed and April is open.
        s.game.global.currentMonth = m + 1;
        ms.saveFinanceData();
    }
    f.currentFinanceData.salariesExpense = Number(172.5);
    ms.showFinanceInfo();
    auto* w = static_cast<win::FinanceInfo*>(s.top());
    EXPECT_TRUE(w->get("prev").visible);
    EXPECT_EQ(w->position, -1);
    EXPECT_EQ(w->get("month").text, "April 2026");
    EXPECT_EQ(w->get("start_balance").text, "$300");
    EXPECT_EQ(w->get("salaries").text, "$172.50");

    // Positions 0 to 2 are the closed months, oldest first, and -1 is the month in progress, which
    // sits between the newest and the oldest when paging.
    const int right[] = {0, 1, 2, -1, 0};
    for (int expected : right) {
        s.press("next");
        EXPECT_EQ(w->position, expected);
    }
    EXPECT_EQ(w->get("month").text, "January 2026");
    EXPECT_EQ(w->get("start_balance").text, "$0");
    EXPECT_EQ(w->get("profit").text, "$100");
    EXPECT_EQ(w->get("investors").text, "1");
    EXPECT_EQ(w->get("end_balance").text, "$100");
    // The right-hand run ended on 0, so the first step back crosses to the month in progress.
    const int left[] = {-1, 2, 1, 0, -1};
    for (int expected : left) {
        s.press("prev");
        EXPECT_EQ(w->position, expected);
    }
    s.press("ok");
    // Closing the window also clears the screen's pointer to it and lets the clock run again.
    EXPECT_EQ(ms.financeInfo, nullptr);
    EXPECT_FALSE(ms.pauseGame);
}

TEST(FinanceWindow, ChartsTheClosedMonthsAndThisOneAndShowsThePointedMonth) {
    Session s(2026, 1, 1);
    MainScreen& ms = s.newGame();
    for (int m = 1; m <= 14; ++m) {
        s.game.project.cash = Number(100 * m - 500);
        ms.updateFinanceData(Number(10 * m), Number(m % 2 ? 0 : 172.5));
        // Sets the month after m: for m = 12 this gives month 1 of 2027, and for m = 14 month 3,
        // which stays open. Fourteen months are closed and twelve are kept, so the chart begins
        // with m = 3, March 2026.
        s.game.global.currentMonth = m % 12 + 1;
        s.game.global.currentYear = 2026 + m / 12;
        ms.saveFinanceData();
    }
    ms.showFinanceInfo();
    auto* w = static_cast<win::FinanceInfo*>(s.top());
    const ui::Widget& chart = w->get("chart");
    // Twelve closed months, oldest first, then the month in progress.
    ASSERT_EQ(chart.columns.size(), 13u);
    EXPECT_EQ(chart.columns.front(), "March 2026");
    EXPECT_EQ(chart.columns[11], "February 2027");
    EXPECT_EQ(chart.columns.back(), "March 2027");
    ASSERT_EQ(chart.series.size(), 3u);
    // For m = 3 the loop booked a donation of 30, no salary and a balance of 300 - 500 = -200. The
    // last value belongs to the open month: nothing booked yet, and the balance carried over at
    // 900.
    const std::pair<const char*, std::vector<double>> series[] = {
        {"Donations", {30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 0}},
        {"Salaries", {0, 172.5, 0, 172.5, 0, 172.5, 0, 172.5, 0, 172.5, 0, 172.5, 0}},
        {"Balance", {-200, -100, 0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 900}},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(chart.series[i].name, series[i].first);
        EXPECT_EQ(chart.series[i].values, series[i].second) << series[i].first;
    }
    EXPECT_EQ(chart.series[2].style, ui::ChartSeries::Style::Line);

    // The arrows select; the pointer shows another month only while it is there.
    EXPECT_EQ(chart.selected, 12);
    s.press("next");
    EXPECT_EQ(chart.selected, 0);
    EXPECT_EQ(w->get("month").text, "March 2026");
    // Column 3 is m = 6: an even month, so 172.50 in salaries, and a balance of 600 - 500.
    ASSERT_TRUE(s.game.scene.point("chart", 3));
    EXPECT_EQ(w->get("month").text, "June 2026");
    EXPECT_EQ(w->get("salaries").text, "$172.50");
    EXPECT_EQ(w->get("end_balance").text, "$100");
    ASSERT_TRUE(s.game.scene.point("chart", 12));
    EXPECT_EQ(w->get("month").text, "March 2027");
    // An index of -1 means that the pointer has left the chart, so the text returns to the
    // selected month; pointing never moved the position.
    ASSERT_TRUE(s.game.scene.point("chart", -1));
    EXPECT_EQ(w->get("month").text, "March 2026");
    EXPECT_EQ(w->position, 0);
}

TEST(CashWarning, RedBelowZeroUntilAboveItAndOneWarningASpell) {
    Session s(2026, 3, 20);
    MainScreen& ms = s.newGame();
    struct Step {
        double cash;
        bool red;
        bool warning;
    };
    // The steps share one game and depend on their order. Red starts below zero and ends only
    // above it. The warning needs cash below -5000, so -5000 itself is quiet, and it can come
    // again only after a recovery such as 0.5. At -10000 the game still goes on.
    const Step steps[] = {
        {-100, true, false},   {0, true, false},  // stays red at zero
        {-5000, true, false},  {-5000.5, true, true},
        {-9000, true, false},  // once a spell
        {-10000, true, false}, {0.5, false, false},
        {-6000, true, true},  // cash recovered in between: a new spell, a new warning
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.cash);
        s.game.project.cash = Number(step.cash);
        ms.updateDonationStat();
        ms.runDay();
        const ui::Color ink = ms.get("cash").color;
        // Judged by the red and green channels, so the exact shade of the ink may change.
        EXPECT_EQ(ink.r > 150 && ink.g < 60, step.red);
        ASSERT_EQ(s.topName(), step.warning ? "DialogWindow" : "MainScreen");
        if (!step.warning) continue;
        EXPECT_EQ(
            s.text("text"),
            "Careful: your cash has fallen below -$5,000.\nIf it falls below -$10,000, the game is over.\n");
        EXPECT_TRUE(ms.pauseGame);
        // The message has to be closed before the next step, because an open one would hold back
        // later warnings.
        s.press("ok");
        EXPECT_FALSE(ms.pauseGame);
    }
}

TEST(CashWarning, WaitsForAnotherMessageToClose) {
    Session s(2026, 3, 20);
    MainScreen& ms = s.newGame();
    ms.showDialogWindow("Some other news", -5);
    s.game.project.cash = Number(-6000);
    // The other message stays on screen and the warning is put off, not lost: the next day
    // processed after closing it brings it up.
    ms.runDay();
    EXPECT_EQ(s.text("text"), "Some other news");
    s.press("ok");
    ms.runDay();
    // Searching backwards from position 0 can match only at the start of the text, so this tests
    // the prefix.
    EXPECT_EQ(s.text("text").rfind("Careful: your cash", 0), 0u);
}

}  // namespace
}  // namespace qv
