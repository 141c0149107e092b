/*
 * Pins down the calendar arithmetic of Global, and its canvas sizing, against fixed expected
 * values. The calendar tests share a fixture with a scripted random source and a fixed device
 * date, and most set the game date through at before calling. Several results depend on that date,
 * so the order of the at calls matters.
 */
#include <gtest/gtest.h>

#include "core/Global.h"

namespace qv {
namespace {

// The date and random sources are declared before g because members are initialised in that order
// and g's constructor is given both.
struct Calendar : ::testing::Test {
    FixedDate date{2026, 1, 1};
    ScriptedRandom random;
    Global g{random, date};
    // Writes the fields directly with no range check, which lets tests set a day such as 32.
    void at(int y, int m, int d) {
        g.currentYear = y;
        g.currentMonth = m;
        g.currentDay = d;
    }
};

TEST_F(Calendar, FebruaryHasNoCenturyRule) {
    // 1900 and 2100 are the telling cases: the Gregorian calendar gives them 28 days in February,
    // but here division by 4 alone decides.
    for (int year : {1900, 2000, 2024, 2100}) {
        at(year, 1, 1);
        EXPECT_EQ(g.maxDayOfMonth(2), 29) << year;
    }
    at(2025, 1, 1);
    EXPECT_EQ(g.maxDayOfMonth(2), 28);
    EXPECT_EQ(g.maxDayOfMonth(14), 28);  // 13-24 stand for next year's months
    EXPECT_EQ(g.maxDayOfMonth(4), 30);
    EXPECT_EQ(g.maxDayOfMonth(12), 31);
}

// A month ends only when the day has gone past its last one: the 31st is not the end, 32 is.
// isEndOfMonth also moves the date on, so it must be called before currentDate is compared.
TEST_F(Calendar, MonthRollover) {
    at(2026, 1, 31);
    EXPECT_FALSE(g.isEndOfMonth());
    EXPECT_EQ(g.currentDay, 31);
    at(2026, 1, 32);
    EXPECT_TRUE(g.isEndOfMonth());
    EXPECT_EQ(g.currentDate(), (DateData{1, 2, 2026}));
    at(2026, 12, 32);
    EXPECT_TRUE(g.isEndOfMonth());
    EXPECT_EQ(g.currentDate(), (DateData{1, 1, 2027}));
}

TEST_F(Calendar, Texts) {
    EXPECT_EQ(Global::getMonthStr(13), "January");
    EXPECT_EQ(Global::getMonthStr(0), "");
    EXPECT_EQ(Global::getMonthStr(25), "");
    EXPECT_EQ(Global::dateToStr(1, 12, 2026), "December 1, 2026");
    EXPECT_EQ(Global::dateToStrEx(DateData{5, 3, 2024}), "March 5, 2024");
}

TEST_F(Calendar, DateDifference) {
    at(2025, 6, 1);
    // Arguments run year, month, day. December 30 to January 2 crosses the year's end in 3 steps:
    // the 31st, the 1st and the 2nd.
    EXPECT_EQ(g.dateDifference(2025, 12, 30, 2026, 1, 2), 3);
    EXPECT_EQ(g.dateDifference(2025, 3, 3, 2025, 3, 3), 0);
    EXPECT_EQ(g.dateDifference(2025, 1, 1, 2026, 1, 1), 365);
    at(2024, 6, 1);  // February follows the current game year
    EXPECT_EQ(g.dateDifference(2025, 1, 1, 2026, 1, 1), 366);
}

TEST_F(Calendar, DateDifferenceEndsOnAwkwardInput) {
    at(2026, 1, 32);
    // Today one past the month's end counts from the normalised date, February 1.
    EXPECT_EQ(g.dateDifference(2026, 1, 32, 2026, 2, 11), 10);
    // A second date before the first answers 0.
    EXPECT_EQ(g.dateDifference(2026, 5, 1, 2026, 4, 1), 0);
    // Checks only that an all-zero first date returns a positive count, not which one.
    EXPECT_EQ(g.dateDifference(0, 0, 0, 2026, 4, 1) > 0, true);
}

TEST_F(Calendar, DateSameBigger) {
    EXPECT_TRUE(Global::dateSameBigger(5, 3, 2026, 5, 3, 2026));
    EXPECT_TRUE(Global::dateSameBigger(6, 3, 2026, 5, 3, 2026));
    EXPECT_FALSE(Global::dateSameBigger(5, 3, 2026, 6, 3, 2026));
    // The last two cases show that the year outweighs day and month. Here the arguments run day,
    // month, year.
    EXPECT_TRUE(Global::dateSameBigger(1, 1, 2027, 31, 12, 2026));
    EXPECT_FALSE(Global::dateSameBigger(31, 12, 2026, 1, 1, 2027));
}

TEST_F(Calendar, DateAdd) {
    at(2026, 1, 31);
    EXPECT_EQ(g.dateAdd(0), "January 31, 2026");
    EXPECT_EQ(g.dateAdd(1), "February 1, 2026");
    at(2026, 3, 10);
    // 21 days reach March 31 and the other 9 lead to April 9.
    EXPECT_EQ(g.dateAdd(30), "April 9, 2026");
    at(2026, 12, 32);
    EXPECT_EQ(g.dateAdd(0), "January 1, 2027");
}

TEST_F(Calendar, SetCurrentDateReadsDevice) {
    g.setCurrentDate();
    EXPECT_EQ(g.currentDate(), (DateData{1, 1, 2026}));
    EXPECT_EQ(g.currentDayOfTheWeek, 4);  // a Thursday
    // Weekdays are numbered so that Wednesday is 3 and Thursday is 4.
    EXPECT_EQ(dayOfWeek(2026, 12, 30), 3);
}

TEST(DisplayScaling, Table) {
    // The proportions are kept in both directions: 2400 by 1200 is halved, and 800 by 600 grows by
    // 1.28. A zero side gives no size at all.
    EXPECT_EQ(Global::window_resize(2400, 1200), (CanvasSize{1200, 600}));
    EXPECT_EQ(Global::window_resize(800, 600), (CanvasSize{1024, 768}));
    EXPECT_EQ(Global::window_resize(1024, 600), (CanvasSize{1024, 600}));
    EXPECT_FALSE(Global::window_resize(800, 0).has_value());
    EXPECT_FALSE(Global::window_resize(0, 600).has_value());
}

}  // namespace
}  // namespace qv
