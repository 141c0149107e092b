/*
 * Checks the release calendar of the desktop versions: how the next cycle is drawn, which versions
 * exist at game start and how one release leads to the next. The tests set the game's calendar,
 * feed the draws where exact dates matter, and let the service fill its release data. That data
 * holds the released versions and the dates of the coming one, while the matching desktop records
 * are kept by the project service, which has to be initialised first.
 */
#include <gtest/gtest.h>

#include "game/Game.h"

namespace qv {
namespace {

struct Desktop : ::testing::Test {
    FixedDate date{2022, 3, 20};
    ScriptedRandom random;
    SilentAudio audio;
    // Members are built in the order they are declared, so the three ports above exist before the
    // game that is given them, and the references below bind to a finished game.
    Game game{GamePorts{random, date, audio, ""}};
    GnomeData& gnome = game.gnomeData;
    // Before :: the compiler looks only for namespaces and types, so the member named gnome above
    // does not get in the way of the namespace.
    gnome::ReleaseData& r = gnome.releaseData;

    // Sets the calendar the services work by, year first. The date port of the fixture keeps its
    // own value.
    void today(int y, int m, int d) {
        game.global.currentYear = y;
        game.global.currentMonth = m;
        game.global.currentDay = d;
    }
    // The game-start order: the desktop records live in the project service.
    void start(int y, int m, int d) {
        today(y, m, d);
        game.project.initData();
        gnome.initData();
    }
    std::vector<int> desktopVersions() const {
        std::vector<int> v;
        for (const auto& d : game.project.gnomeDesktopArray) v.push_back(d.version);
        return v;
    }
};

// Day comes first here, while today() and start() take the year first. The stream operator lets a
// failed comparison print readable dates.
struct Ymd {
    int day, month, year;
    friend bool operator==(const Ymd&, const Ymd&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Ymd& d) {
        return os << d.day << "." << d.month << "." << d.year;
    }
};

TEST_F(Desktop, CycleDatesWrapTheirMonthsAndOfferResearchAWeekAfterTheBeta) {
    struct Case {
        const char* what;
        int releaseMonth, releaseYear;
        std::vector<int> draws;  // announcement day, month step, beta day, month step, final day, month step
        Ymd annouce, beta, final, research;
    };
    // The announcement comes two years after the last release, plus its month step. Beta and final
    // count from the announcement month, one and two years on, each with its own step. In the
    // third case January 2021 with step -1 gives December 2022, the beta falls in December 2023,
    // and the final with step 1 in January 2025. Research opens seven days after the beta: 26
    // December becomes 33, less 31 is 2 January.
    const Case cases[] = {
        {"research stays in February",
         3,
         2021,
         {10, 0, 20, -1, 12, 1},
         {10, 3, 2023},
         {20, 2, 2024},
         {12, 4, 2025},
         {27, 2, 2024}},
        {"beta late in April",
         4,
         2021,
         {10, 0, 26, 0, 12, 0},
         {10, 4, 2023},
         {26, 4, 2024},
         {12, 4, 2025},
         {3, 5, 2024}},
        {"months below January",
         1,
         2021,
         {7, -1, 26, 0, 9, 1},
         {7, 12, 2022},
         {26, 12, 2023},
         {9, 1, 2025},
         {2, 1, 2024}},
        {"months above December",
         12,
         2021,
         {26, 1, 26, -1, 8, 0},
         {26, 1, 2024},
         {26, 12, 2024},
         {8, 1, 2026},
         {2, 1, 2025}},
    };
    today(2022, 3, 20);  // February's length follows the game year: 28 days
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        r.releaseMonth = c.releaseMonth;
        r.releaseYear = c.releaseYear;
        for (int v : c.draws) random.push(v);
        gnome.setReleaseDate();
        EXPECT_EQ((Ymd{r.annouceDay, r.annouceMonth, r.annouceYear}), c.annouce);
        EXPECT_EQ((Ymd{r.nextBetaReleaseDay, r.nextBetaReleaseMonth, r.nextBetaReleaseYear}), c.beta);
        EXPECT_EQ((Ymd{r.nextReleaseDay, r.nextReleaseMonth, r.nextReleaseYear}), c.final);
        EXPECT_EQ((Ymd{r.nextUnlockResearchDay, r.nextUnlockResearchMonth, r.nextUnlockResearchYear}),
                  c.research);
    }
}

TEST_F(Desktop, NewGameIn2022HasOnlyVersion40) {
    start(2022, 3, 20);
    EXPECT_EQ(r.versionInt, std::vector<int>{40});
    EXPECT_EQ(r.nextVersion, 50);
    EXPECT_EQ(gnome.getLatestVersion(), 40);
    EXPECT_EQ(desktopVersions(), std::vector<int>{40});
    EXPECT_EQ((Ymd{r.releaseDay, r.releaseMonth, r.releaseYear}), (Ymd{24, 3, 2021}));
    EXPECT_EQ(r.annouceYear, 2023);
    EXPECT_EQ(r.nextBetaReleaseYear, 2024);
    EXPECT_EQ(r.nextReleaseYear, 2025);
    EXPECT_FALSE(r.isAnnouced || r.isBetaReleased || r.isUnlockResearch);
}

TEST_F(Desktop, StartUpMakesOnlyReleasesDatedBeforeToday) {
    struct Case {
        Ymd start;
        std::vector<int> released;
    };
    const Case cases[] = {
        {{12, 4, 2025}, {40}},      // 50 releases on the first day of play
        {{13, 4, 2025}, {40, 50}},  // 50 came out yesterday
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start);
        today(c.start.year, c.start.month, c.start.day);
        game.project.initData();
        // Pushed after the project service is set up, so that the six values are there for the
        // release cycle. March 2021 plus two years is the announcement month; two more years and a
        // step of 1 give April 2025.
        random.pushAll(10, 0, 20, 0, 12, 1);  // version 50: final release 12 April 2025
        gnome.initData();
        EXPECT_EQ(r.versionInt, c.released);
        EXPECT_EQ(desktopVersions(), c.released);
    }
    // The state checked from here on is that of the second case, where 50 is out and the cycle of
    // 60 has been drawn.
    EXPECT_EQ(r.nextVersion, 60);
    EXPECT_EQ((Ymd{r.releaseDay, r.releaseMonth, r.releaseYear}), (Ymd{12, 4, 2025}));
    EXPECT_EQ(r.annouceYear, 2027);
    EXPECT_FALSE(r.isAnnouced || r.isBetaReleased || r.isUnlockResearch);
}

TEST_F(Desktop, GameStartedYearsAfter2025BeginsWith40And50Released) {
    // Whatever the draws, 50 is out by May 2025 and 60 not before November 2028.
    for (Ymd s : {Ymd{1, 1, 2026}, Ymd{30, 6, 2027}, Ymd{1, 6, 2028}}) {
        SCOPED_TRACE(testing::Message() << s);
        start(s.year, s.month, s.day);
        EXPECT_EQ(r.versionInt, (std::vector<int>{40, 50}));
        EXPECT_EQ(r.nextVersion, 60);
        EXPECT_EQ(desktopVersions(), (std::vector<int>{40, 50}));
        EXPECT_EQ(r.releaseYear, 2025);
        EXPECT_EQ(r.annouceYear - r.releaseYear, 2);
    }
}

TEST_F(Desktop, OnlyTheTwoNewestVersionsAreKeptButEveryDesktopRecordStays) {
    start(2022, 3, 20);
    // Each call releases the next version whatever the calendar says: the list goes from 40 to 40
    // and 50, then to 50 and 60 as the oldest drops out.
    gnome.updateReleaseDate();
    gnome.updateReleaseDate();
    EXPECT_EQ(r.versionInt, (std::vector<int>{50, 60}));
    EXPECT_EQ(r.nextVersion, 70);
    EXPECT_EQ(gnome.getLatestVersion(), 60);
    EXPECT_EQ(desktopVersions(), (std::vector<int>{40, 50, 60}));
    for (const auto& d : game.project.gnomeDesktopArray) EXPECT_EQ(d.CustomLevel, 0);
}

TEST_F(Desktop, ReleaseCheckIsStrictlyAfterTheFinalRelease) {
    r.nextReleaseDay = 15;
    r.nextReleaseMonth = 6;
    r.nextReleaseYear = 2025;
    // The dates are chosen so that comparing day, month and year separately would go wrong: 1 July
    // has a smaller day yet is later, and 31 December 2024 has a larger day and month yet is
    // earlier.
    EXPECT_FALSE(gnome.checkReleaseDate(15, 6, 2025));
    EXPECT_TRUE(gnome.checkReleaseDate(16, 6, 2025));
    EXPECT_TRUE(gnome.checkReleaseDate(1, 7, 2025));
    EXPECT_TRUE(gnome.checkReleaseDate(1, 1, 2026));
    EXPECT_FALSE(gnome.checkReleaseDate(30, 5, 2025));
    EXPECT_FALSE(gnome.checkReleaseDate(31, 12, 2024));
}

TEST_F(Desktop, LatestVersionOfAnEmptyList) {
    // With no version listed the answer is derived from the next one, ten below it: 70 gives 60.
    r.versionInt.clear();
    r.nextVersion = 70;
    EXPECT_EQ(gnome.getLatestVersion(), 60);
}

}  // namespace
}  // namespace qv
