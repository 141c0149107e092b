#include <gtest/gtest.h>

#include "LifecycleFixture.h"
#include "game/FinanceInfo.h"

namespace qv {
namespace {

using testing::Session;

// Pay day, 5 February 2026 (a Thursday). January 2026 starts on a Thursday and ends on a Saturday.
struct PayCase {
    const char* what;
    DateData joinSince;
    bool firstMonth;
    double salary;
    double paid;
    bool stillFirstMonth;
};

class Payroll : public ::testing::TestWithParam<PayCase> {};

TEST_P(Payroll, PaysOnTheFifth) {
    const PayCase& c = GetParam();
    FixedDate date(2026, 2, 5);
    ScriptedRandom random;
    SilentAudio audio;
    GameModel game(GamePorts{random, date, audio, ""});
    game.global.initData();
    game.project.initData();
    game.finance.initData();
    People& member = game.global.peopleArray.at(7);
    member.unlocked = true;
    member.isFirstMonth = c.firstMonth;
    member.joinSince = c.joinSince;
    member.salaryReal = Number(c.salary);

    EXPECT_TRUE(game.finance.processPayment());
    // Exactly, to the cent: no binary tail may reach the cash or the ledger.
    EXPECT_EQ(game.project.cash.toDouble(), -c.paid) << c.what;
    EXPECT_EQ(member.isFirstMonth, c.stillFirstMonth) << c.what;
    const FinanceData& month = game.finance.currentFinanceData;
    EXPECT_EQ(month.salariesExpense.toDouble(), c.paid) << c.what;
    EXPECT_EQ(month.endBalance.toDouble(), -c.paid) << c.what;
}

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
    people[1].salaryReal = 2000;  // a candidate, not a member
    people[2].unlocked = true;
    people[2].salaryReal = 1000;
    ms.processPayment();
    EXPECT_EQ(s.game.project.cash, 0);
    ms.runDay();  // the 4th
    EXPECT_EQ(s.game.project.cash, 0);
    ms.runDay();  // the 5th
    EXPECT_EQ(s.game.project.cash, -1000);
    EXPECT_TRUE(s.game.project.cash.isWhole());
    EXPECT_EQ(ms.get("cash").text, "Cash: -$1,000");
    ms.runDay();
    EXPECT_EQ(s.game.project.cash, -1000);
}

TEST(Payroll, JoinedOnTheThirdIsPaidTheFollowingMonth) {
    Session s(2026, 3, 1);
    MainScreen& ms = s.newGame();
    People& member = s.game.global.peopleArray.at(4);
    ms.runDay();
    ms.runDay();
    s.game.global.newMemberJoin(4, Number(3450.0));  // on 3 March
    EXPECT_EQ(member.joinSince, (DateData{3, 3, 2026}));
    while (!(s.game.global.currentMonth == 3 && s.game.global.currentDay == 6)) ms.runDay();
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
    EXPECT_EQ(month.startBalance, 0);
}

TEST(Ledger, ThirteenMonthEndsKeepTwelveClosedMonths) {
    Session s(2026, 1, 1);
    MainScreen& ms = s.newGame();
    int monthEnds = 0;
    int lastMonth = s.game.global.currentMonth;
    while (monthEnds < 13) {
        s.game.project.donation = 10;
        s.game.project.cash += 10;
        ms.updateFinanceData(10, 0);
        ms.runDay();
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
        EXPECT_EQ(closed[i].month, static_cast<int>(i) + 2 > 12 ? 1 : static_cast<int>(i) + 2);
        if (i > 0) {
            EXPECT_EQ(closed[i].startBalance, closed[i - 1].endBalance);
        }
        EXPECT_EQ(closed[i].profit, 10 * closed[i].investors);
    }
    EXPECT_EQ(closed.back().year, 2027);
    EXPECT_EQ(s.game.finance.currentFinanceData.month, 2);
    EXPECT_EQ(s.game.finance.currentFinanceData.startBalance, closed.back().endBalance);
    EXPECT_EQ(s.game.finance.currentFinanceData.profit, 0);

    // The window pages through the twelve and the month in progress, then round again.
    ms.showFinanceInfo();
    auto* w = static_cast<win::FinanceInfo*>(s.top());
    std::vector<std::string> seen;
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
    EXPECT_FALSE(s.top()->get("prev").visible);
    EXPECT_FALSE(s.top()->get("next").visible);
    s.press("ok");

    for (int m = 1; m <= 3; ++m) {
        s.game.project.cash = 100 * m;
        ms.updateFinanceData(Number(100), Number(0));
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
    const int left[] = {-1, 2, 1, 0, -1};
    for (int expected : left) {
        s.press("prev");
        EXPECT_EQ(w->position, expected);
    }
    s.press("ok");
    EXPECT_EQ(ms.financeInfo, nullptr);
    EXPECT_FALSE(ms.pauseGame);
}

}  // namespace
}  // namespace qv
