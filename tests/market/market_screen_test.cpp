/*
 * Drives the main screen of a new game on a fixed date, 20 March 2022, with scripted random
 * numbers, and checks the market ranking, the information window behind a rank row and the news
 * about desktop releases. A test changes the game's data directly, calls the screen method that
 * reads it, and then compares widget texts found by id. Presses go through the scene, so they
 * reach the window that currently takes input, and a popup has to be closed before the panel can
 * be pressed again. A second fixture builds on the first, pins the dates of one desktop release
 * cycle and runs the release check for chosen days.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/DialogWindow.h"
#include "game/Game.h"
#include "game/MainScreen.h"
#include "game/WelcomeScreen.h"
#include "market/DistroLinuxInfo.h"

namespace qv {
namespace {

// A new game on the main screen, before the player exists.
struct MarketScreen : ::testing::Test {
    // The three ports are declared before the game because its initialiser uses them and members
    // are built in declaration order. They are also destroyed after it.
    FixedDate date{2022, 3, 20};
    ScriptedRandom random;
    SilentAudio audio;
    Game game{GamePorts{random, date, audio, ""}};
    MainScreen* screen = nullptr;

    // The main screen does not exist until the title screen has started a game. If the assertion
    // fails here, GoogleTest skips the test body, so no test runs with a null screen.
    void SetUp() override {
        game.openTitleScreen().startGame();
        screen = game.mainScreen();
        ASSERT_NE(screen, nullptr);
    }
    // A missing label gives a readable marker instead of a null dereference, so the comparison
    // fails with the id in its message.
    std::string rank(int k) {
        const ui::Widget* w = screen->find("rank" + std::to_string(k));
        return w ? w->text : "(no rank" + std::to_string(k) + ")";
    }
    // The window that takes input is the open popup, or the main screen itself when nothing is
    // open.
    ui::Window* top() { return game.scene.inputTarget(); }
    std::string topText(const std::string& id) {
        const ui::Widget* w = top()->find(id);
        return w ? w->text : "(no " + id + ")";
    }
    // The assertion leaves this helper but not the calling test, which carries on after a failed
    // press. Tests that expect a refusal call the scene's press directly.
    void press(const std::string& id) {
        std::string why;
        ASSERT_TRUE(game.scene.press(id, &why)) << why;
    }
};

TEST_F(MarketScreen, RankingPanelAtTheStart) {
    const char* expected[] = {
        "1. Moobuntu (560.75K)",     "2. Kalimanjaro (329.5K)", "3. Popular OS (186.25K)",
        "4. Linux Mentha (155.75K)", "5. BlueHat (128.25K)",    "6. Element OS (95.25K)",
        "7. DebbyLinux (56K)",       "8. Morin OS (45.25K)",    "9. JFX Linux (12.25K)",
        "10. Linux little (3K)",
    };
    // The figures are market shares in percent times 25000 users: 22.43 gives 560750, shown as
    // 560.75K.
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(rank(k), expected[k - 1]) << k;
}

TEST_F(MarketScreen, PlayerDistributionIsInsertedAtItsPlace) {
    const char* competitors[] = {"Moobuntu",   "Kalimanjaro", "Popular OS", "Linux Mentha", "BlueHat",
                                 "Element OS", "DebbyLinux",  "Morin OS",   "JFX Linux",    "Linux little"};
    // This is a shared handle to the game's own project, so changing its name or users below
    // changes what the panel reads.
    ProjectRef x64 = game.project.linuxDistroProject;
    ASSERT_TRUE(x64);
    x64->name = "Quorvale Linux";
    struct Case {
        double users;
        int row;  // 0: not on the panel
        const char* shown;
    };
    const Case cases[] = {
        {200000, 3, "3. Quorvale Linux (200K)"},  // between Kalimanjaro and Popular OS
        {1234567.5, 1, "1. Quorvale Linux (1.23M)"},
        {4000, 10, "10. Quorvale Linux (4K)"},  // just above Linux little
        {3000, 0, ""},                          // a tie earns no place
        {0, 0, ""},
    };
    // One screen is refilled for all cases, so leftovers from the case before would show. The tie
    // at 3000 comes right after row 10 was bold and marked, and both must be gone again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.users);
        x64->activeUser = c.users;
        screen->displayDistroList();
        // Everyone above keeps their place, everyone below moves one row down; nobody is skipped.
        int competitor = 0;
        // The competitor index stands still on the player's row. With the player in row 3, rows 1
        // and 2 show competitors 0 and 1, row 4 shows competitor 2 and row 10 shows competitor 8,
        // so the last one drops off the panel.
        for (int k = 1; k <= 10; ++k) {
            const ui::Widget& label = *screen->find("rank" + std::to_string(k));
            if (k == c.row) {
                EXPECT_EQ(label.text, c.shown);
                EXPECT_TRUE(label.bold);
                continue;
            }
            EXPECT_FALSE(label.bold) << k;
            // Searching backwards from position 0 is a prefix test. The opening bracket makes the
            // whole name match, while the number of users is left out of the comparison.
            EXPECT_EQ(label.text.rfind(std::to_string(k) + ". " + competitors[competitor] + " (", 0), 0u)
                << label.text;
            ++competitor;
        }
        const ui::Widget& mark = *screen->find("rank_player");
        EXPECT_EQ(mark.visible, c.row > 0);
        if (c.row > 0) {
            // The marker has to sit at the same height as the player's label, so it moves with the
            // row from case to case.
            EXPECT_EQ(mark.y, screen->find("rank" + std::to_string(c.row))->y);
        }
    }
}

TEST_F(MarketScreen, MonthEndReordersThePanel) {
    game.global.currentMonth = 4;
    game.linuxDistroData.linuxDistroArray[4].marketShare = 13.18;  // BlueHat ties with Kalimanjaro
    // Draws of 0 leave the shares as they are, so the order alone changes. BlueHat and Kalimanjaro
    // both stand at 13.18, which is 329.5K users, and BlueHat comes up from fifth place to stand
    // first in the tie. Linux Mentha drops from row 4 to row 5.
    for (int i = 0; i < 11; ++i) random.push(0);
    screen->monthEndMarket();
    EXPECT_EQ(rank(2), "2. BlueHat (329.5K)");
    EXPECT_EQ(rank(3), "3. Kalimanjaro (329.5K)");
    EXPECT_EQ(rank(5), "5. Linux Mentha (155.75K)");
}

TEST_F(MarketScreen, DaysOfPlayDriftTheMarketAndReleaseMoobuntu) {
    LinuxDistroData& market = game.linuxDistroData;
    // Copied before the loop, because the release replaces the planned date with the one for
    // October.
    const int releaseDay = market.ubuntu.nextReleaseDay;  // in April 2022
    // Keyed by the distribution's own index and not by its position, since a month end can reorder
    // the list.
    std::map<int, double> startShares;
    for (const auto& d : market.linuxDistroArray) startShares[d.index] = d.marketShare.toDouble();
    screen->isGameStarted = true;
    Global& g = game.global;
    // Stops on the day after the release, when the release day itself has been played in full.
    while (!(g.currentMonth == 4 && g.currentDay == releaseDay + 1)) {
        screen->runDay();
        if (screen->dialogWindow) press("ok");
        // Guards against missing the target date and looping on. From 20 March to the end of April
        // is 41 days, well below the limit.
        ASSERT_LT(g.projectAge, 60);
    }
    EXPECT_EQ(market.ubuntuEntry()->versionStr, "Moobuntu 2022.04");
    EXPECT_EQ(market.ubuntu.releaseDay, releaseDay);
    EXPECT_EQ(market.ubuntu.nextReleaseMonth, 10);
    EXPECT_TRUE(market.isUsingLatestUbuntu("Moobuntu 2022.04"));
    // April began: the shares moved and the panel shows them.
    const auto& list = market.linuxDistroArray;
    // The drifted share is not known in advance, so the text is built from the model. The player
    // has no users yet and takes no row, so row 2 is list entry 1.
    const std::string expected = "2. " + list[1].name + " (" +
                                 Project::writeActiveUserValue(list[1].marketShare.toDouble() * 25000) + ")";
    EXPECT_EQ(rank(2), expected);
    EXPECT_TRUE(std::any_of(list.begin(), list.end(), [&](const mkt::LinuxDistroData& d) {
        return d.marketShare.toDouble() != startShares[d.index];
    }));
}

TEST_F(MarketScreen, EachRankRowOpensWhatItShows) {
    ProjectRef x64 = game.project.linuxDistroProject;
    x64->name = "Quorvale Linux";
    x64->activeUser = 200000;
    screen->displayDistroList();
    const auto& list = game.linuxDistroData.linuxDistroArray;
    // Rows 1 and 2 above the player's row 3, rows 4 to 7 below it, each showing the one listed there.
    const std::pair<int, std::size_t> rows[] = {{1, 0}, {2, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 5}};
    for (auto [k, competitor] : rows) {
        SCOPED_TRACE(k);
        EXPECT_NE(rank(k).find(list[competitor].name), std::string::npos);
        press("rank" + std::to_string(k));
        ASSERT_NE(screen->distroLinuxInfo, nullptr);
        EXPECT_EQ(topText("name"), list[competitor].name);
        EXPECT_TRUE(screen->pauseGame);
        // Counted after the window has opened, so the difference is the click of the OK button
        // alone.
        const int clicks = audio.clicks;
        press("ok");
        EXPECT_EQ(screen->distroLinuxInfo, nullptr);
        EXPECT_EQ(audio.clicks, clicks + 1);
        EXPECT_FALSE(screen->pauseGame);
        EXPECT_EQ(top(), screen);
    }
    // Rows 8 to 10 open nothing, so they cannot be pressed (and do not light up).
    for (int k = 8; k <= 10; ++k) {
        EXPECT_FALSE(screen->find("rank" + std::to_string(k))->enabled) << k;
        EXPECT_FALSE(game.scene.press("rank" + std::to_string(k))) << k;
    }
    // The player's row never opens a rival: nothing while the distribution was never started...
    EXPECT_FALSE(game.scene.press("rank3"));
    EXPECT_EQ(top(), screen);
    // ...and the distribution itself in the project overview once it was.
    game.project.activeProjectArray.push_back(game.project.dockPanelProjectInfo);
    game.project.activeProjectArray.push_back(x64);
    // The row's ability to be pressed is refreshed here, after the project joined the active list.
    screen->displayDistroList();
    press("rank3");
    ASSERT_NE(screen->projectInfo, nullptr);
    EXPECT_EQ(screen->distroLinuxInfo, nullptr);
    EXPECT_EQ(topText("detail_name"), "Quorvale Linux");
}

TEST_F(MarketScreen, DistributionInfoWindow) {
    auto& list = game.linuxDistroData.linuxDistroArray;
    list[8].marketShare = 0;  // JFX Linux sank to nothing
    struct Case {
        // A position in the competitor list, counted from 0, not a row of the panel. Position 8
        // could not be reached by pressing, as rows 8 to 10 open nothing.
        int position;
        const char* name;
        const char* share;
        const char* model;
        bool details;
        // Null for a rolling release, which has no release details to show, so the version is not
        // compared.
        const char* version;
    };
    const Case cases[] = {
        {0, "Moobuntu", "22.43%", "Point Release", true, "Moobuntu 2021.10"},
        {1, "Kalimanjaro", "13.18%", "Rolling Release", false, nullptr},
        {3, "Linux Mentha", "6.23%", "Point Release", true, "20"},
        {8, "JFX Linux", "0%", "Point Release", true, "21"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen->showDistroLinuxInfo(c.position);
        ASSERT_NE(screen->distroLinuxInfo, nullptr);
        // Fetched again in each round, because pressing OK at the end closes this window.
        ui::Window& w = *top();
        EXPECT_EQ(w.get("name").text, c.name);
        EXPECT_EQ(w.get("share").text, c.share);
        EXPECT_EQ(w.get("model").text, c.model);
        EXPECT_EQ(w.get("logo").image, list[static_cast<std::size_t>(c.position)].icon);
        EXPECT_EQ(w.get("release_details").shown(), c.details);
        if (c.version) {
            EXPECT_EQ(w.get("version").text, c.version);
        }
        press("ok");
    }

    // Moobuntu 2021.10 came out on 14 October 2021; today is 20 March 2022.
    screen->showDistroLinuxInfo(0);
    EXPECT_EQ(topText("release_date"), "October 14, 2021");
    // The day of the next release is read from the model instead of being written out here; April
    // 2022 is fixed.
    EXPECT_EQ(topText("next_release_date"), Global::dateToStr(list[0].nextReleaseDay, 4, 2022));
    // 17 days left in October, then 30, 31, 31 and 28 for the full months and 20 in March make
    // 157.
    EXPECT_EQ(topText("days_since_release"), "157 days");
}

TEST_F(MarketScreen, ShareTexts) {
    EXPECT_EQ(win::DistroLinuxInfo::shareText(22.43), "22.43");
    // In floating point this sum need not be exactly 22.43, so the text must be rounded.
    EXPECT_EQ(win::DistroLinuxInfo::shareText(22.43 + 0.1 + 0.1 - 0.2), "22.43");
    EXPECT_EQ(win::DistroLinuxInfo::shareText(0.0), "0");
    EXPECT_EQ(win::DistroLinuxInfo::shareText(7.0), "7");
    // A tiny share rounds down to a plain 0, without trailing zeros or an exponent.
    EXPECT_EQ(win::DistroLinuxInfo::shareText(0.0000004), "0");
}

TEST_F(MarketScreen, InfoWindowOutsideTheListOpensNothing) {
    // Neither a position past the end nor a negative one may open a window or leave the game
    // paused.
    screen->showDistroLinuxInfo(11);
    screen->showDistroLinuxInfo(-1);
    EXPECT_EQ(screen->distroLinuxInfo, nullptr);
    EXPECT_FALSE(screen->pauseGame);
}

// The desktop cycle of version 50 on fixed dates.
struct DesktopNews : MarketScreen {
    gnome::ReleaseData& r = game.gnomeData.releaseData;

    void SetUp() override {
        // Starting the game sets up its data, so the dates below are written afterwards; set
        // earlier, they could be overwritten.
        MarketScreen::SetUp();
        r.annouceDay = 10, r.annouceMonth = 3, r.annouceYear = 2023;
        r.nextBetaReleaseDay = 12, r.nextBetaReleaseMonth = 3, r.nextBetaReleaseYear = 2024;
        r.nextUnlockResearchDay = 19, r.nextUnlockResearchMonth = 3, r.nextUnlockResearchYear = 2024;
        r.nextReleaseDay = 15, r.nextReleaseMonth = 5, r.nextReleaseYear = 2025;
    }
    // Jumps straight to a date and runs the release check alone, so no market drift or other daily
    // event gets in between.
    void on(int y, int m, int d) {
        game.global.currentYear = y;
        game.global.currentMonth = m;
        game.global.currentDay = d;
        screen->checkGnomeRelease();
    }
    std::size_t newsCount() const { return game.news.newsData.size(); }
    // Reads the message and closes it as the player would.
    std::string takeMessage() {
        if (!screen->dialogWindow) return "(no message)";
        // Read before the press, since afterwards the top window is a different one.
        std::string text = topText("text");
        EXPECT_EQ(top()->get("picture").image, "images/news128.png");
        press("ok");
        return text;
    }
};

TEST_F(DesktopNews, EachStageArrivesOnItsDay) {
    on(2023, 3, 9);
    EXPECT_EQ(newsCount(), 0u);
    EXPECT_EQ(screen->dialogWindow, nullptr);

    on(2023, 3, 10);
    ASSERT_EQ(newsCount(), 1u);
    EXPECT_TRUE(r.isAnnouced);
    const std::string announced =
        "G-Desktop Foundation announced the beginning of G-Desktop 50 development.\n"
        "The final version is due out in May 15, 2025.";
    EXPECT_EQ(game.news.newsData[0].title, "G-Desktop 50 Development Started");
    EXPECT_EQ(game.news.newsData[0].text, announced);
    EXPECT_EQ(screen->get("news_count").text, "1");
    EXPECT_EQ(takeMessage(), announced);

    // The stage is marked as done, so the following day does not announce it again.
    on(2023, 3, 11);
    EXPECT_EQ(newsCount(), 1u);

    on(2024, 3, 12);
    ASSERT_EQ(newsCount(), 2u);
    EXPECT_TRUE(r.isBetaReleased);
    EXPECT_EQ(game.news.newsData[1].title, "G-Desktop 50 Beta Released");
    EXPECT_EQ(takeMessage(),
              "G-Desktop Foundation announced the first beta release of G-Desktop 50.\n"
              "The final version is due out in May 15, 2025.");

    // Without the application research there is nothing to offer, and no news either.
    on(2024, 3, 13);
    EXPECT_TRUE(r.isUnlockResearch);
    EXPECT_EQ(newsCount(), 2u);
    EXPECT_EQ(screen->dialogWindow, nullptr);

    // One day early nothing is released, and the version in development is still 50.
    on(2025, 5, 14);
    EXPECT_EQ(r.nextVersion, 50);
    on(2025, 5, 15);
    ASSERT_EQ(newsCount(), 3u);
    EXPECT_EQ(game.news.newsData[2].title, "G-Desktop 50 Final Released");
    EXPECT_EQ(takeMessage(),
              "G-Desktop Foundation proudly announced the release of G-Desktop 50.\n"
              "G-Desktop 50 will be available shortly in many distributions.");
    // The final release closes the cycle: 50 joins the released versions, the next one is 60, and
    // the stage flags are cleared so that the new cycle can begin with its own announcement.
    EXPECT_EQ(r.versionInt, (std::vector<int>{40, 50}));
    EXPECT_EQ(r.nextVersion, 60);
    EXPECT_FALSE(r.isAnnouced || r.isBetaReleased || r.isUnlockResearch);
    EXPECT_EQ(game.project.gnomeDesktopArray.back().version, 50);
    EXPECT_EQ((std::vector<int>{r.releaseDay, r.releaseMonth, r.releaseYear}),
              (std::vector<int>{15, 5, 2025}));
    EXPECT_EQ(r.annouceYear, 2027);
}

TEST_F(DesktopNews, LateStartCatchesUpOneStagePerDay) {
    // On 1 June 2025 all four dates have passed. The days bring the announcement, the beta, the
    // research stage, which makes no news here because the application research is not done, and
    // then the final release.
    const std::size_t expected[] = {1, 2, 2, 3};
    for (std::size_t day = 0; day < std::size(expected); ++day) {
        on(2025, 6, 1 + static_cast<int>(day));
        EXPECT_EQ(newsCount(), expected[day]) << day;
        if (screen->dialogWindow) press("ok");
    }
    EXPECT_EQ(r.nextVersion, 60);
}

TEST_F(DesktopNews, CompatibilityResearchIsOfferedAWeekAfterTheBeta) {
    ResearchRef app = game.research.gtk4AppSpec;
    ASSERT_TRUE(app);
    app->isActive = true;
    // The first two stages are marked as done, so the check goes on to the research stage and they
    // add no news of their own.
    r.isAnnouced = r.isBetaReleased = true;
    const std::size_t before = game.research.availableResearchArray.size();

    on(2024, 3, 18);
    EXPECT_FALSE(r.isUnlockResearch);
    EXPECT_EQ(game.research.availableResearchArray.size(), before);

    on(2024, 3, 19);
    EXPECT_TRUE(r.isUnlockResearch);
    ASSERT_EQ(game.research.availableResearchArray.size(), before + 1);
    const ResearchRef& offered = game.research.availableResearchArray.back();
    EXPECT_EQ(offered->index, res::Research_GNOME_Compatibility);
    EXPECT_EQ(offered->name, "G-Desktop 50 Compatibility Research");
    EXPECT_TRUE(offered->unlocked);
    EXPECT_EQ(audio.effects.size(), 1u);  // the applause
    ASSERT_NE(screen->dialogWindow, nullptr);
    EXPECT_EQ(topText("text"),
              "A new research unlocked! Now you can do research to get know-how of developing native app for "
              "G-Desktop 50.");
    EXPECT_EQ(newsCount(), 0u);  // an offer, not news
    press("ok");

    // The next stage waits for the final release.
    on(2024, 3, 20);
    // The stage flag keeps the same research from being offered twice.
    EXPECT_EQ(game.research.availableResearchArray.size(), before + 1);
    EXPECT_EQ(r.nextVersion, 50);
}

}  // namespace
}  // namespace qv
