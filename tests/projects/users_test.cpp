/*
 * Checks how a distribution's active users grow and shrink and how their number turns into
 * donations. Counts change through addActiveUser, through a trickle during development and through
 * a daily draw after a release, while getDonation draws about once per hundred users. The fixture
 * logs the signals as they arrive, so tests can compare what was announced and in what order.
 * Tests work on the game's own distribution record and reset the fields they depend on between
 * cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "projects/project_fixture.h"

namespace qv {
namespace {

using namespace proj;
using testing::ServicesFixture;

class Users : public ::testing::Test, public ServicesFixture {
  protected:
    Users() {
        subs.add(game.signals.firstDonation_signal.subscribe([this] { events.push_back("first"); }));
        subs.add(game.signals.getDonation_signal.subscribe(
            [this](Number d) { events.push_back("donation " + d.toString()); }));
        subs.add(game.signals.getNewUser_signal.subscribe([this] { events.push_back("users"); }));
    }
    // The x64 distribution after a release built on the base release given.
    ProjectRef released(int daysSince, int wantToUse, Number users, bool latestBase = true) {
        ProjectRef p = project.linuxDistroProject;
        // Each call adds one more history entry to the same record, so the test that loops over
        // this helper clears the array itself.
        p->projectHistoryArray.push_back(ProjectHistory{"Zen", 1, 0, "", ""});
        p->devData.currentPhase = Phase_HandedOff;
        p->daySinceLastRelease = daysSince;
        p->score.wantToUse = wantToUse;
        p->activeUser = users;
        p->devData.baseVersionStr = latestBase ? latestBaseText() : "Moobuntu 1999.04";
        return p;
    }
    std::string latestBaseText() {
        const mkt::LinuxDistroData* e = game.linuxDistroData.ubuntuEntry();
        if (!e) return "";
        return LinuxDistroData::getUbuntuVersion(LinuxDistroData::UbuntuText, e->releaseYear,
                                                 e->releaseMonth);
    }

    std::vector<std::string> events;
    SubscriptionSet subs;
};

TEST_F(Users, TheScoreSetsTheFactor) {
    // Adding 2 shows the factor: 1 up to 60, then 1.5, 2, 5, 10, and 15 above 95. A bound belongs
    // to the band below it, so 80 still gives 2 x 2 = 4 while 80.5 gives 2 x 5 = 10. The 1.5 band
    // is written as a real 3, the others as whole numbers.
    const struct {
        Number total;
        Number gained;
    } cases[] = {{0, 2},
                 {60, 2},
                 {60.5, Number::real(3)},
                 {70, Number::real(3)},
                 {70.5, 4},
                 {80, 4},
                 {80.5, 10},
                 {90, 10},
                 {90.5, 20},
                 {95, 20},
                 {95.5, 30},
                 {100, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total.toString());
        ProjectRef p = project.linuxDistroProject;
        p->activeUser = 0;
        p->score.total = c.total;
        project.addActiveUser(p, 2);
        EXPECT_TRUE(p->activeUser.identical(c.gained)) << p->activeUser.toString();
    }
}

TEST_F(Users, AFactorOfOneAndAHalfMakesTheCountFractionalForGood) {
    ProjectRef p = project.linuxDistroProject;
    p->score.total = 65;
    project.addActiveUser(p, 3);
    EXPECT_EQ(p->activeUser, 4.5);
    EXPECT_TRUE(p->activeUser.isReal());
    // Back at a factor of 1 the sum is 4.5 + 2, and the count stays real.
    p->score.total = 50;
    project.addActiveUser(p, 2);
    EXPECT_TRUE(p->activeUser.identical(Number::real(6.5)));
}

TEST_F(Users, LossesNeverGoBelowZeroAndTheSingleBoardGetsThirtyPercent) {
    ProjectRef x64 = project.linuxDistroProject;
    x64->activeUser = 10;
    x64->score.total = 85;  // losses are scaled too: -3 x 5
    project.addActiveUser(x64, -3);
    EXPECT_EQ(x64->activeUser, 0);

    ProjectRef arm = project.linuxDistroARMProject;
    arm->score.total = 100;  // its score plays no part
    // Thirty percent is cut towards zero: 29 gives 8.7 and so 8, 3 gives nothing, and -4 gives
    // -1.2 and so -1.
    const struct { int count, gained; } cases[] = {{10, 3}, {29, 8}, {4, 1}, {3, 0}, {-4, -1}};
    for (const auto& c : cases) {
        arm->activeUser = 100;
        project.addActiveUser(arm, c.count);
        EXPECT_EQ(arm->activeUser, 100 + c.gained) << c.count;
    }
}

TEST_F(Users, DuringDevelopmentUsersTrickleInFromAlphaOn) {
    // The first alpha users come in a larger burst of 10 to 29. Once there are some, the draw
    // starts at 2 and its upper end rises by one per phase. Pre-alpha and a released version draw
    // nothing.
    const struct {
        int phase;
        int users;
        int lo, hi;  // the range drawn; lo > hi for no draw
    } cases[] = {{Phase_PreAlpha, 0, 1, 0}, {Phase_Alpha, 0, 10, 29}, {Phase_Alpha, 7, 2, 4},
                 {Phase_Beta, 7, 2, 5},     {Phase_RC, 7, 2, 6},      {Phase_Released, 7, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase * 100 + c.users);
        ProjectRef p = project.linuxDistroProject;
        p->devData.currentPhase = c.phase;
        p->activeUser = c.users;
        random.asked.clear();
        if (c.lo <= c.hi) random.push(c.hi);
        project.updateActiveUserDuringDev(p);
        if (c.lo > c.hi) {
            EXPECT_TRUE(random.asked.empty());
            EXPECT_EQ(p->activeUser, c.users);
        } else {
            ASSERT_EQ(random.asked.size(), 1u);
            EXPECT_EQ(random.asked[0], std::make_pair(c.lo, c.hi));
            EXPECT_EQ(p->activeUser, c.users + c.hi);
        }
    }
}

TEST_F(Users, AfterAReleaseTheBoundFollowsTheDaysSinceIt) {
    // Both sides of each step are listed. With a wantToUse of 40 the upper end is one below 40,
    // then one below its half and its quarter. From day 270 the range reaches below zero and the
    // draw is a percentage.
    const struct {
        int days;
        int lo, hi;
    } cases[] = {{0, 0, 39},   {29, 0, 39},  {30, 0, 19},  {59, 0, 19},  {60, 0, 9},
                 {89, 0, 9},   {90, 0, 29},  {179, 0, 29}, {180, 0, 19}, {269, 0, 19},
                 {270, -3, 2}, {399, -3, 2}, {400, -3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        released(c.days, 40, 1000);
        random.asked.clear();
        project.updateActiveUser(project.linuxDistroProject);
        ASSERT_EQ(random.asked.size(), 1u);
        EXPECT_EQ(random.asked[0], std::make_pair(c.lo, c.hi));
        project.linuxDistroProject->projectHistoryArray.clear();
    }
}

TEST_F(Users, AfterAReleaseUsersChangeAndTheLabelIsToldOnce) {
    ProjectRef p = released(10, 40, 1000);
    // On an older base the gain of 25 would shrink to four fifths, so the match is required first.
    ASSERT_TRUE(game.linuxDistroData.isUsingLatestUbuntu(p->devData.baseVersionStr));
    random.push(25);
    project.updateActiveUser(p);
    EXPECT_EQ(p->activeUser, 1025);
    EXPECT_EQ(events, std::vector<std::string>{"users"});

    // A percentage of the count from day 270 on: -3 % of 1025 truncates to -30.
    p->daySinceLastRelease = 300;
    random.push(-3);
    project.updateActiveUser(p);
    EXPECT_EQ(p->activeUser, 995);
}

TEST_F(Users, AnOlderBaseGainsLessAndLosesMore) {
    ProjectRef p = released(10, 40, 1000, false);
    ASSERT_FALSE(game.linuxDistroData.isUsingLatestUbuntu(p->devData.baseVersionStr));
    // A gain is cut to four fifths here: 10 becomes 8.
    random.push(10);
    project.updateActiveUser(p);
    EXPECT_EQ(p->activeUser, 1008);

    p->activeUser = 1000;
    p->daySinceLastRelease = 300;
    random.push(-1);  // -1 % of 1000 = -10, then 120 % of it
    project.updateActiveUser(p);
    EXPECT_EQ(p->activeUser, 988);

    p->activeUser = 1000;
    random.push(0);  // no change stays no change
    project.updateActiveUser(p);
    EXPECT_EQ(p->activeUser, 1000);
}

TEST_F(Users, NoReleaseOrNoRoomMeansNoChangeAndNoEvent) {
    ProjectRef p = project.linuxDistroProject;
    p->activeUser = 100;
    project.updateActiveUser(p);  // no release yet
    released(30, 1, 100);         // 1 / 2 = 0: an empty range
    project.updateActiveUser(p);
    released(0, 0, 100);
    project.updateActiveUser(p);
    EXPECT_EQ(p->activeUser, 100);
    // released sets the count back to 100 on each call, so the empty draw log and event list are
    // what cover all three updates.
    EXPECT_TRUE(random.asked.empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(Users, EveryHundredUsersGiveOneDonationDraw) {
    const struct {
        Number users;
        long long draws;
    } cases[] = {
        {0, 0},        {99, 0}, {100, 1}, {250, 2}, {Number::real(250.5), 3}, {Number::real(99.5), 1},
        {100000, 1000}};
    for (const auto& c : cases) {
        random.asked.clear();
        project.getDonation(c.users);
        EXPECT_EQ(random.countAsked(0, 2005), c.draws) << c.users.toString();
        EXPECT_EQ(random.asked.size(), static_cast<std::size_t>(c.draws));
    }
}

TEST_F(Users, TheDrawSetsTheAmount) {
    // Both ends of each paying range are listed. Of the 2006 values that can be drawn, 105 alone
    // pays 100, and a miss such as 106 or 2005 pays nothing.
    const struct {
        int x, amount;
    } cases[] = {{0, 1},   {39, 1},   {40, 3},   {69, 3},    {70, 5},  {89, 5},  {90, 10},
                 {99, 10}, {100, 20}, {104, 20}, {105, 100}, {106, 0}, {2005, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        // Cash other than zero keeps the first-donation signal out of the event count.
        project.cash = 1;
        project.donation = 0;
        events.clear();
        random.push(c.x);
        project.getDonation(100);
        EXPECT_EQ(project.donation, c.amount);
        EXPECT_EQ(project.cash, 1 + c.amount);
        EXPECT_EQ(events.size(), c.amount > 0 ? 1u : 0u);
    }
}

TEST_F(Users, AMissKeepsTheLatestAmountOfTheSameCall) {
    project.cash = 50;
    // The opening miss has no amount to repeat and pays nothing. 105 pays 100 and the next two
    // misses repeat it, then 40 pays 3 and the last miss repeats that: 3 x 100 + 2 x 3 = 306 in
    // five events.
    random.pushAll(2005, 105, 2005, 2005, 40, 2005);
    project.getDonation(600);
    EXPECT_EQ(events, (std::vector<std::string>{"donation 100", "donation 100", "donation 100", "donation 3",
                                                "donation 3"}));
    EXPECT_EQ(project.cash, 50 + 306);
    EXPECT_EQ(project.donation, 3);

    // The next call starts from nothing again, but the last donation received stays for the
    // label: a miss, or the board's distribution with no users drawing later the same day.
    events.clear();
    random.push(2005);
    project.getDonation(100);
    project.getDonation(0);
    EXPECT_EQ(project.donation, 3);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(project.cash, 50 + 306);
}

TEST_F(Users, TheFirstDonationIsAnnouncedWheneverCashIsExactlyZero) {
    // The first draw lifts cash from 0 to 1, so the second finds it above zero and is not
    // announced as first.
    random.pushAll(0, 0);
    project.getDonation(200);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "donation 1", "donation 1"}));

    events.clear();
    project.cash = Number::real(0.0);  // spent down to nothing, later in the game
    random.push(0);
    project.getDonation(100);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "donation 1"}));

    events.clear();
    project.cash = -5;
    random.push(0);
    project.getDonation(100);
    EXPECT_EQ(events, std::vector<std::string>{"donation 1"});
    EXPECT_EQ(project.cash, -4);
}

TEST(UserCountText, ShortForms) {
    // The short forms start just above the round number: 1000 keeps its digits, 1001 becomes 1K.
    // Values are rounded to two decimals and trailing zeros dropped, so 2345678 / 1000000 =
    // 2.345678 gives 2.35M. Digits are grouped before the letter too, so a million reads 1,000K.
    const struct {
        Number value;
        const char* text;
    } cases[] = {{0, "0"},
                 {1000, "1,000"},
                 {1001, "1K"},
                 {1500, "1.5K"},
                 {1234, "1.23K"},
                 {560750, "560.75K"},
                 {1000000, "1,000K"},
                 {1000001, "1M"},
                 {2345678, "2.35M"},
                 {Number::real(22.5), "22.5"},
                 {Number::real(1500.0), "1.5K"}};
    for (const auto& c : cases)
        EXPECT_EQ(Project::writeActiveUserValue(c.value), c.text) << c.value.toString();
}

}  // namespace
}  // namespace qv
