/*
 * Tests the simulated market of competing distributions: its start-up search for current and next
 * releases, the monthly drift of shares, the ordering by share and the daily release check. Draws
 * are scripted in the order the service makes them, so a test depends on which entries are walked
 * first. Separate schedule records for Moobuntu, BlueHat and DebbyLinux run alongside the list
 * entries and have to agree with them in dates and position. Derived distributions take their
 * dates from Moobuntu's schedule.
 */
#include <gtest/gtest.h>

#include "game/Game.h"

namespace qv {
namespace {

struct Market : ::testing::Test {
    FixedDate date{2022, 3, 20};
    ScriptedRandom random;
    SilentAudio audio;
    Game game{GamePorts{random, date, audio, ""}};
    // The service under test. The type of the same name in mkt is a single entry of its list.
    LinuxDistroData& market = game.linuxDistroData;

    void today(int y, int m, int d) {
        game.global.currentYear = y;
        game.global.currentMonth = m;
        game.global.currentDay = d;
    }
    // The entry with an identity, wherever the ordering put it.
    mkt::LinuxDistroData& byId(int id) {
        // The index of an entry is its identity and stays with it when the list is reordered. The
        // reference returned is to a place in the list, so tests that reorder call this again
        // afterwards.
        for (auto& d : market.linuxDistroArray) {
            if (d.index == id) return d;
        }
        // Throwing makes the test fail with a message, where there would be no valid reference to
        // return.
        throw std::runtime_error("no entry " + std::to_string(id));
    }
    int positionOf(int id) const {
        const auto& list = market.linuxDistroArray;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].index == id) return static_cast<int>(i);
        }
        return -1;
    }
};

struct Date {
    int day, month, year;
    friend bool operator==(const Date&, const Date&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Date& d) {
        return os << d.day << "." << d.month << "." << d.year;
    }
};
// The same pair of functions exists for list entries and for the schedule records, so a test can
// compare one directly with the other.
Date current(const mkt::LinuxDistroData& d) {
    return {d.releaseDay, d.releaseMonth, d.releaseYear};
}
Date next(const mkt::LinuxDistroData& d) {
    return {d.nextReleaseDay, d.nextReleaseMonth, d.nextReleaseYear};
}
Date current(const mkt::ReleaseData& d) {
    return {d.releaseDay, d.releaseMonth, d.releaseYear};
}
Date next(const mkt::ReleaseData& d) {
    return {d.nextReleaseDay, d.nextReleaseMonth, d.nextReleaseYear};
}

TEST_F(Market, GameStartedOn20March2022FindsTheCurrentAndNextReleases) {
    today(2022, 3, 20);
    // Moobuntu's, BlueHat's and DebbyLinux's next days (DebbyLinux: month, then day), then
    // Popular OS's candidate day and month step, and its next day and month step.
    random.pushAll(18, 12, 5, 20, 9, 2, 27, 1);
    // Traced: 18 gives Moobuntu 18 April 2022, 12 gives BlueHat 12 May, and 5 with 20 gives
    // DebbyLinux 20 May 2023. For Popular OS, 9 and 2 count from October 2021 to 9 December 2021,
    // which is already past and so is its current release; 27 and 1 count from April to 27 May
    // 2022.
    market.initData();

    EXPECT_EQ(current(market.ubuntu), (Date{14, 10, 2021}));
    EXPECT_EQ(next(market.ubuntu), (Date{18, 4, 2022}));
    EXPECT_EQ(current(market.fedora), (Date{2, 11, 2021}));
    EXPECT_EQ(next(market.fedora), (Date{12, 5, 2022}));
    EXPECT_EQ(current(market.debian), (Date{14, 8, 2021}));
    EXPECT_EQ(next(market.debian), (Date{20, 5, 2023}));

    const auto& list = market.linuxDistroArray;
    ASSERT_EQ(list.size(), 11u);
    EXPECT_EQ(list[0].versionStr, "Moobuntu 2021.10");
    EXPECT_EQ(current(list[0]), current(market.ubuntu));
    EXPECT_EQ(next(list[0]), next(market.ubuntu));
    EXPECT_EQ(list[2].versionStr, "Popular OS 2021.10");
    EXPECT_EQ(current(list[2]), (Date{9, 12, 2021}));  // has followed Moobuntu 2021.10
    EXPECT_EQ(next(list[2]), (Date{27, 5, 2022}));     // follows Moobuntu 2022.04
    EXPECT_EQ(current(list[4]), current(market.fedora));
    EXPECT_EQ(next(list[6]), next(market.debian));
    // Explorer OS, last in the list, starts with a copy of Moobuntu's dates instead of a schedule
    // of its own.
    EXPECT_EQ(current(list[10]), current(market.ubuntu));
    EXPECT_EQ(next(list[10]), next(market.ubuntu));
    EXPECT_EQ(market.ubuntuIndex, 0);
    EXPECT_EQ(market.pop_OSIndex, 2);
    EXPECT_EQ(market.ubuntu.index, 0);
    EXPECT_EQ(market.fedora.index, 4);
    EXPECT_EQ(market.debian.index, 6);
}

TEST_F(Market, GeneratedListHoldsTheElevenCompetitorsInShareOrder) {
    today(2022, 3, 20);
    market.initData();
    // A base of 0 marks the distributions dated from Moobuntu, whose identity is 0; the others
    // have -1.
    struct Row {
        const char* name;
        double share;
        int versionInt;
        int base;
        const char* icon;
    };
    const Row rows[] = {
        {"Moobuntu", 22.43, 0, -1, "images/LogoUbuntu.png"},
        {"Kalimanjaro", 13.18, 0, -1, "images/LogoManjaro.png"},
        {"Popular OS", 7.45, 0, 0, "images/LogoPopOS.png"},
        {"Linux Mentha", 6.23, 20, 0, "images/LogoLinuxMint.png"},
        {"BlueHat", 5.13, 35, -1, "images/LogoFedora.png"},
        {"Element OS", 3.81, 6, 0, "images/LogoElementaryOS.png"},
        {"DebbyLinux", 2.24, 11, -1, "images/LogoDebian.png"},
        {"Morin OS", 1.81, 16, 0, "images/LogoZorinOS.png"},
        {"JFX Linux", 0.49, 21, 0, "images/LogoMXLinux.png"},
        {"Linux little", 0.12, 5, 0, "images/LogoLinuxLite.png"},
        {"Explorer OS", 0.08, 0, -1, "images/LogoEndeavourOS.png"},
    };
    const auto& list = market.linuxDistroArray;
    ASSERT_EQ(list.size(), std::size(rows));
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(list[i].name, rows[i].name);
        // Identity and position agree only because the list is generated in share order; a later
        // reordering separates them.
        EXPECT_EQ(list[i].index, static_cast<int>(i));
        EXPECT_TRUE(list[i].marketShare.isReal());
        EXPECT_DOUBLE_EQ(list[i].marketShare.toDouble(), rows[i].share);
        EXPECT_EQ(list[i].versionInt, rows[i].versionInt);
        EXPECT_EQ(list[i].base, rows[i].base);
        EXPECT_EQ(list[i].icon, rows[i].icon);
        if (rows[i].base == 0) {
            // Each derived entry draws its own dates around Moobuntu's schedule.
            EXPECT_GE(list[i].releaseDay, 5);
            EXPECT_LE(list[i].releaseDay, 28);
            // One or two months after Moobuntu's October release, and for the next one likewise
            // after April: May or June.
            EXPECT_TRUE(list[i].releaseMonth == 11 || list[i].releaseMonth == 12);
            EXPECT_EQ(list[i].releaseYear, 2021);
            EXPECT_TRUE(list[i].nextReleaseMonth == 5 || list[i].nextReleaseMonth == 6);
            EXPECT_EQ(list[i].nextReleaseYear, 2022);
        }
    }
    // Kalimanjaro has no dated releases, and -1 in each field stands for that.
    EXPECT_EQ(current(list[1]), (Date{-1, -1, -1}));
    EXPECT_EQ(next(list[1]), (Date{-1, -1, -1}));
    EXPECT_TRUE(list[1].isRolling());
}

TEST_F(Market, CurrentReleaseSearchStopsAtANextReleaseOfTodayOrLater) {
    struct Case {
        Date start;
        int drawnDay;
        Date current, next;
    };
    const Case cases[] = {
        {{15, 4, 2022}, 15, {14, 10, 2021}, {15, 4, 2022}},  // releases today: still ahead
        {{16, 4, 2022}, 15, {15, 4, 2022}, {15, 10, 2022}},  // released yesterday
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start);
        today(c.start.year, c.start.month, c.start.day);
        // The same day is pushed twice because the search takes one draw per step. Starting on 15
        // April it stops after the first; a day later that release is past, becomes the current
        // one, and the second draw dates October.
        random.pushAll(c.drawnDay, c.drawnDay);
        market.initData();
        EXPECT_EQ(current(market.ubuntu), c.current);
        EXPECT_EQ(next(market.ubuntu), c.next);
    }
}

TEST_F(Market, CurrentReleaseSearchCatchesUpOverYears) {
    // No draws are pushed, so only months and years are checked. They follow from the fixed
    // rhythm: Moobuntu in April and October, with October 2026 the last one before 30 December.
    today(2026, 12, 30);
    market.initData();
    EXPECT_EQ(market.ubuntu.releaseMonth, 10);
    EXPECT_EQ(market.ubuntu.releaseYear, 2026);
    EXPECT_EQ(market.ubuntu.nextReleaseMonth, 4);
    EXPECT_EQ(market.ubuntu.nextReleaseYear, 2027);
    EXPECT_EQ(market.fedora.releaseYear, 2026);
    EXPECT_EQ(market.fedora.nextReleaseMonth, 5);
    EXPECT_EQ(market.fedora.nextReleaseYear, 2027);
    // DebbyLinux releases every second year from 2021.
    EXPECT_EQ(market.debian.releaseYear, 2025);
    EXPECT_EQ(market.debian.nextReleaseYear, 2027);
    EXPECT_EQ(market.linuxDistroArray[0].versionStr, "Moobuntu 2026.10");
}

TEST_F(Market, DerivedDistributionNotYetFollowingMoobuntu) {
    struct Case {
        const char* what;
        Date start;
        std::vector<int> ubuntuDays;  // one per step of Moobuntu's search
        std::vector<int> popDraws;    // candidate day, month step, next day, next month step
        Date current, next;
    };
    // The candidate date is counted from Moobuntu's current release. When it is still ahead, the
    // current release moves back to the follow-up before, in May or November, keeping the drawn
    // day. In the first case 20 November is ahead of 1 November, so 20 May is current and a fresh
    // draw gives 10 December. In the third the candidate is 20 December, and the fresh draw, 6
    // November, lies before 15 November, so the candidate is kept.
    const Case cases[] = {
        // Moobuntu 2021.10 out on 14 October; Popular OS would follow on 20 November.
        {"after an October release", {1, 11, 2021}, {18}, {20, 1, 10, 2}, {20, 5, 2021}, {10, 12, 2021}},
        // Moobuntu 2022.04 out on 18 April; the follow-up before it was in November.
        {"after an April release", {1, 5, 2022}, {18, 12}, {7, 1, 9, 2}, {7, 11, 2021}, {9, 6, 2022}},
        // A follow-up drawn before today would never come: the candidate day stands.
        {"follow-up drawn in the past", {15, 11, 2021}, {18}, {20, 2, 6, 1}, {20, 5, 2021}, {20, 12, 2021}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        today(c.start.year, c.start.month, c.start.day);
        // The pushes follow the order of the searches: Moobuntu, BlueHat, DebbyLinux, then the
        // derived entries, of which Popular OS is the first in the list.
        for (int d : c.ubuntuDays) random.push(d);
        random.pushAll(12, 5, 20);  // BlueHat, DebbyLinux
        for (int d : c.popDraws) random.push(d);
        market.initData();
        // BlueHat's and DebbyLinux's searches may need more draws than pushed; the Popular OS
        // draws must land on Popular OS all the same.
        ASSERT_EQ(random.pending(), 0u);
        const auto& pop = market.linuxDistroArray[2];
        EXPECT_EQ(current(pop), c.current);
        EXPECT_EQ(next(pop), c.next);
    }
}

TEST_F(Market, MonthlyDrift) {
    today(2022, 3, 20);
    market.initData();
    auto& list = market.linuxDistroArray;
    // Set to zero to test the lower bound: the draw of -1 for this entry would take it below.
    list[1].marketShare = 0.0;
    list[3].releaseMonth = 4;  // Linux Mentha released in the month just begun
    list[3].releaseYear = 2022;
    // One draw per entry, in list order.
    random.pushAll(1, -1, 0, 6, -1, 0, 0, 0, 0, 0, 0);
    // A draw counts tenths of a point: 22.43 with 1 becomes 22.53, 6.23 with 6 becomes 6.83, and
    // 5.13 with -1 becomes 5.03. The update does not reorder, as the entry with share 0 is still
    // found in second place.
    market.updateLinuxDistroMarketShare(4, 2022);

    EXPECT_NEAR(list[0].marketShare.toDouble(), 22.53, 1e-9);
    EXPECT_TRUE(list[1].marketShare.identical(Number(0))) << "a share of 0 that draws -0.1 stays 0";
    EXPECT_NEAR(list[2].marketShare.toDouble(), 7.45, 1e-9);
    EXPECT_NEAR(list[3].marketShare.toDouble(), 6.83, 1e-9);
    EXPECT_NEAR(list[4].marketShare.toDouble(), 5.03, 1e-9);
    EXPECT_TRUE(list[4].marketShare.isReal());
}

TEST_F(Market, EqualSharesSwapAtEveryOrdering) {
    today(2022, 3, 20);
    market.initData();
    // Both now have 5.13. Linux Mentha stood ahead before, and the ordering puts it behind
    // BlueHat.
    byId(3).marketShare = 5.13;  // Linux Mentha ties with BlueHat
    byId(5).marketShare = 30.0;  // Element OS goes to the top
    market.orderLinuxDistroList();
    EXPECT_EQ(market.linuxDistroArray[0].index, 5);
    EXPECT_EQ(positionOf(4), 4);
    EXPECT_EQ(positionOf(3), 5);
    // In the schedule records index is a position in the list, unlike in the entries, so it has to
    // follow each ordering. Moobuntu moves to 1 because Element OS now leads.
    EXPECT_EQ(market.ubuntu.index, 1);
    EXPECT_EQ(market.fedora.index, 4);
    EXPECT_EQ(market.debian.index, 6);

    // Nothing has changed, yet the tied pair changes places again, and BlueHat's recorded position
    // goes from 4 to 5 with it.
    market.orderLinuxDistroList();
    EXPECT_EQ(positionOf(3), 4);
    EXPECT_EQ(positionOf(4), 5);
    EXPECT_EQ(market.fedora.index, 5);

    for (std::size_t i = 1; i < market.linuxDistroArray.size(); ++i) {
        EXPECT_GE(market.linuxDistroArray[i - 1].marketShare, market.linuxDistroArray[i].marketShare);
    }
}

// A distribution due on Moobuntu's release day and standing after it in the list is released
// the same day too; left behind, its next release would stay in the past for good.
TEST_F(Market, ReleaseCheckGoesOnAfterMoobuntu) {
    today(2022, 3, 20);
    random.pushAll(18, 12, 5, 20);
    market.initData();
    auto& moobuntu = byId(0);
    auto& debby = byId(6);
    // Only the list entry is changed; the check works from the dates in the entries.
    debby.nextReleaseDay = 18;  // DebbyLinux stands later and releases the same day
    debby.nextReleaseMonth = 4;
    debby.nextReleaseYear = 2022;

    today(2022, 4, 18);
    // The draws are consumed in list order. Moobuntu needs just a day, since October follows
    // April; DebbyLinux needs month and day, and its year is the release year plus two, giving 15
    // March 2024.
    random.pushAll(11, 3, 15);  // Moobuntu's next day, then DebbyLinux's month and day
    // The result tells whether Moobuntu itself released today. On a day when only derived
    // distributions release, the check returns false.
    EXPECT_TRUE(market.checkLinuxDistroReleaseDate());
    EXPECT_EQ(moobuntu.versionStr, "Moobuntu 2022.04");
    EXPECT_EQ(current(moobuntu), (Date{18, 4, 2022}));
    EXPECT_EQ(next(moobuntu), (Date{11, 10, 2022}));
    EXPECT_EQ(current(market.ubuntu), (Date{18, 4, 2022}));
    EXPECT_EQ(next(market.ubuntu), (Date{11, 10, 2022}));
    EXPECT_EQ(debby.versionInt, 12);
    EXPECT_EQ(current(debby), (Date{18, 4, 2022}));
    EXPECT_EQ(next(debby), (Date{15, 3, 2024}));
    // The text is compared with the version of Moobuntu's current entry, so the old name stops
    // matching as soon as the release is made.
    EXPECT_TRUE(market.isUsingLatestUbuntu("Moobuntu 2022.04"));
    EXPECT_FALSE(market.isUsingLatestUbuntu("Moobuntu 2021.10"));

    // Their day has passed: neither releases again.
    today(2022, 4, 19);
    EXPECT_FALSE(market.checkLinuxDistroReleaseDate());
    EXPECT_EQ(debby.versionInt, 12);
}

TEST_F(Market, ReleaseCheckBeforeMoobuntuInTheListStillReleases) {
    today(2022, 3, 20);
    random.pushAll(18, 12, 5, 20);
    market.initData();
    // Above Moobuntu's 22.43, so DebbyLinux is walked first and takes its draws first.
    byId(6).marketShare = 40.0;
    market.orderLinuxDistroList();
    // Fetched after the ordering, because a reference taken earlier could now name another
    // distribution.
    auto& debby = byId(6);
    debby.nextReleaseDay = 18;
    debby.nextReleaseMonth = 4;
    debby.nextReleaseYear = 2022;

    today(2022, 4, 18);
    random.pushAll(3, 15, 11);  // DebbyLinux's month and day, then Moobuntu's day
    EXPECT_TRUE(market.checkLinuxDistroReleaseDate());
    EXPECT_EQ(debby.versionInt, 12);
    EXPECT_EQ(current(debby), (Date{18, 4, 2022}));
    EXPECT_EQ(next(debby), (Date{15, 3, 2024}));
    // The schedule record moves on together with the list entry.
    EXPECT_EQ(next(market.debian), (Date{15, 3, 2024}));
    EXPECT_EQ(next(byId(0)), (Date{11, 10, 2022}));
}

TEST_F(Market, DerivedReleasesFollowMoobuntusNextRelease) {
    today(2022, 3, 20);
    random.pushAll(18, 12, 5, 20);
    market.initData();
    today(2022, 4, 18);
    random.push(11);
    market.checkLinuxDistroReleaseDate();  // Moobuntu 2022.04; next 11 October 2022

    // Their start-up dates were drawn freely and may fall in May. Moving all derived entries to
    // June leaves only the two set below due on 20 May.
    for (auto& d : market.linuxDistroArray) {
        if (d.base == 0) d.nextReleaseMonth = 6;  // out of the way
    }
    auto& pop = byId(2);
    auto& mentha = byId(3);
    for (auto* d : {&pop, &mentha}) {
        d->nextReleaseDay = 20;
        d->nextReleaseMonth = 5;
        d->nextReleaseYear = 2022;
    }
    today(2022, 5, 20);
    // Here the month step comes before the day, the reverse of the start-up search. Steps 1 and 2
    // count from Moobuntu's October 2022, giving 9 November and 24 December.
    random.pushAll(1, 9, 2, 24);  // month step, then day, for each
    EXPECT_FALSE(market.checkLinuxDistroReleaseDate());
    // The version text names Moobuntu's coming release, October 2022, although the release itself
    // happens in May.
    EXPECT_EQ(pop.versionStr, "Popular OS 2022.10");
    EXPECT_EQ(current(pop), (Date{20, 5, 2022}));
    EXPECT_EQ(next(pop), (Date{9, 11, 2022}));
    EXPECT_EQ(mentha.versionInt, 21);
    EXPECT_EQ(next(mentha), (Date{24, 12, 2022}));
}

TEST_F(Market, RollingAndFrozenEntriesNeverAdvance) {
    today(2022, 3, 20);
    random.pushAll(18, 12, 5, 20);
    market.initData();
    // The top place makes the test meaningful: Explorer OS is met first, on a day equal to its own
    // next release date.
    byId(10).marketShare = 50.0;  // Explorer OS is walked before Moobuntu
    market.orderLinuxDistroList();
    auto& explorer = byId(10);
    today(2022, 4, 18);
    // A single draw, meant for Moobuntu. Had Explorer OS taken it, Moobuntu's next release would
    // not be 11 October.
    random.push(11);
    EXPECT_TRUE(market.checkLinuxDistroReleaseDate());
    EXPECT_EQ(explorer.versionInt, 0);
    EXPECT_EQ(current(explorer), (Date{14, 10, 2021}));
    EXPECT_EQ(next(explorer), (Date{18, 4, 2022}));
    EXPECT_EQ(next(byId(0)), (Date{11, 10, 2022}));

    auto& kalimanjaro = byId(1);
    // The arguments are the identity and then the position. For a rolling entry the call leaves
    // the dates at -1.
    market.updateLinuxDistroReleaseDate(1, positionOf(1));
    EXPECT_EQ(next(kalimanjaro), (Date{-1, -1, -1}));
}

TEST_F(Market, VersionText) {
    // The month is padded to two digits, so April reads 04. Popular OS uses the same form with its
    // own name.
    EXPECT_EQ(LinuxDistroData::getUbuntuVersion("Moobuntu", 2022, 4), "Moobuntu 2022.04");
    EXPECT_EQ(LinuxDistroData::getUbuntuVersion("Popular OS", 2022, 10), "Popular OS 2022.10");
}

TEST_F(Market, BrokenPositionsDoNotCrash) {
    today(2022, 3, 20);
    market.initData();
    // A position beyond the end of the list gives false, even though the text names the current
    // version.
    market.ubuntu.index = 99;
    EXPECT_FALSE(market.isUsingLatestUbuntu("Moobuntu 2021.10"));
    // Positions past the end and below zero are both ignored, whichever identity is passed with
    // them.
    market.updateLinuxDistroReleaseDate(0, 99);
    market.updateLinuxDistroReleaseDate(3, -1);
    // With no entries the release check reports nothing and the ordering has nothing to move; both
    // still have to return normally.
    market.linuxDistroArray.clear();
    EXPECT_FALSE(market.checkLinuxDistroReleaseDate());
    market.orderLinuxDistroList();
}

}  // namespace
}  // namespace qv
