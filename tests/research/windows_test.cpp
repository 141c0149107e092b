/*
 * Plays the research windows of a running game by pressing, sliding and reading widgets, then
 * checks both the texts shown and the records behind them. The fixture starts a game with one
 * known player at index 0, and its helpers walk the route from the overview to the list, the
 * project window and the start of a research. Other tests open the project or completion window
 * directly and follow it to its end. Everything acts on one game and one screen, so a window left
 * open is still on top for the next press.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/Audio.h"
#include "core/DeviceDate.h"
#include "core/Random.h"
#include "game/DialogWindow.h"
#include "game/Game.h"
#include "game/MainScreen.h"
#include "game/MainScreenResearch.h"
#include "game/WelcomeScreen.h"
#include "research/ResearchComplete.h"
#include "research/ResearchInfoWindow.h"
#include "research/ResearchList.h"
#include "research/ResearchProject.h"
#include "support/WindowPlayer.h"

namespace qv {
namespace {

const std::string kApplause = "musics/AUDIENCE_Claps_and_Bhoos_01_stereo.wav";
const std::string kBusy = "Sorry, all of the project members are very busy at this time.\n";

// A running game on a fixed date with the player (all skills 1000) at index 0 and no members.
class ResearchWindows : public ::testing::Test, public testing::WindowPlayer<ResearchWindows> {
  protected:
    friend class testing::WindowPlayer<ResearchWindows>;
    ResearchWindows() {
        game.openTitleScreen().startGame();
        screen = game.mainScreen();
        People player;
        player.name = "Ana";
        player.isPlayer = true;
        player.unlocked = true;
        // The caps are raised far above the starting skills so that a gain is not cut off: the
        // finish test takes programming from 1000 to 1036.
        for (int Skill::*cap :
             {&Skill::maxProgramming, &Skill::maxDesign, &Skill::maxWriting, &Skill::maxCreativity}) {
            player.skill.*cap = 10000;
        }
        // Inserting at the front moves the people already there up by one, so person(0) is the
        // player and the game's own people start at index 1.
        game.global.peopleArray.insert(game.global.peopleArray.begin(), player);
        screen->isGameStarted = true;
    }

    People& person(int i) { return game.global.peopleArray[static_cast<std::size_t>(i)]; }
    // Makes person i a member by setting the fields directly, with no hiring involved. The
    // workload is the part already taken: join(3, 1500, 50) leaves 50 to offer. The name stays as
    // the game made it, so tests read person(i).name.
    void join(int i, int programming, Number workload = 0) {
        person(i).unlocked = true;
        person(i).skill.programming = programming;
        person(i).workload = workload;
    }

    // Opens the research list from the overview, as the research button does.
    void openList() {
        screen->showResearchInfo();
        // With nothing started the overview shows its welcome panel, otherwise the slots with
        // their own button. The press can also end in the busy message, so callers check which
        // window is on top.
        press(game.research.activeResearchArray.empty() ? "welcome_start" : "add_research");
    }
    // Starts a research with the player at the given share through the windows.
    void startWithPlayer(int researchIndex, double share) {
        openList();
        auto* list = topAs<win::ResearchList>();
        // A failed ASSERT leaves only this helper while the calling test runs on, so the test's
        // own checks have to notice a start that did not happen.
        ASSERT_NE(list, nullptr);
        // The bound on k ends the search after one round if no entry has the index; OK then takes
        // the entry on show. When two entries share an index, the first one reached is taken.
        for (std::size_t k = 0;
             k < list->entries.size() && list->entries[list->currentIndex]->index != researchIndex; ++k) {
            press("next");
        }
        press("ok");
        ASSERT_EQ(topName(), "ResearchProject");
        game.scene.slide("workload", share);
        // The first OK leads from the workload page to the schedule page, the second starts the
        // research.
        press("ok");
        press("ok");
    }
    // Adds a record straight to the available list, already unlocked. The returned reference is
    // the same object as the list's, so tests can tell two such records apart by pointer although
    // they share an index.
    ResearchRef compatibility(int version) {
        auto r = std::make_shared<res::ResearchInfo>();
        Research::setupGnomeCompatibilityResearch(*r, version);
        r->unlocked = true;
        game.research.availableResearchArray.push_back(r);
        return r;
    }
    std::vector<int> listOrder() const {
        std::vector<int> out;
        if (auto* list = topAs<win::ResearchList>()) {
            for (const ResearchRef& r : list->entries) out.push_back(r->index);
        }
        return out;
    }

    // Members are built in this order and game takes the three above it as its ports, so they have
    // to be declared first. They are destroyed after it for the same reason.
    ScriptedRandom random;
    FixedDate date{2026, 3, 20};
    SilentAudio audio;
    Game game{GamePorts{random, date, audio, ""}};
    MainScreen* screen = nullptr;
};

// The four entries have the indices 0 to 3. With 0 locked and 2 unlocked, the startable 1 and 2
// come first and the locked 0 and 3 follow.
TEST_F(ResearchWindows, ListPutsLockedEntriesLastAndWrapsBothWays) {
    game.research.linuxDistroSpec->unlocked = false;
    game.research.linuxOnStrawberryPi->unlocked = true;
    openList();
    ASSERT_EQ(topName(), "ResearchList");
    EXPECT_EQ(listOrder(), (std::vector<int>{1, 2, 0, 3}));

    struct Step {
        const char* press;
        const char* title;
        bool okEnabled;
    };
    // Opening shows position 0, prev wraps to the last position, next wraps back, and two more
    // steps reach positions 1 and 2. A locked entry can be looked at, but OK stays disabled.
    const Step steps[] = {
        {nullptr, "Linux Application Development Research", true},
        {"prev", "Modern Desktop Research", false},
        {"next", "Linux Application Development Research", true},
        {"next", "Linux Distribution for Strawberry Pi Research", true},
        {"next", "Linux Distribution for x64 platform Research", false},
    };
    for (const Step& s : steps) {
        if (s.press) press(s.press);
        EXPECT_EQ(text("title"), s.title) << (s.press ? s.press : "opening");
        EXPECT_EQ(enabled("ok"), s.okEnabled) << s.title;
    }
    EXPECT_EQ(text("requirement"), "none.");
    EXPECT_EQ(text("desc"), "Do research to get know-how of building Linux Distribution for x64 platform.");
    EXPECT_EQ(top()->get("icon").image, "images/logo_CMYK.png");
}

TEST_F(ResearchWindows, ListWithOnlyLockedEntriesNeverOffersOK) {
    auto& available = game.research.availableResearchArray;
    // Removing the first two leaves the entries that start out locked. Three steps over two
    // entries pass the wrap, so the first is checked again on its return.
    available.erase(available.begin(), available.begin() + 2);
    openList();
    ASSERT_EQ(topName(), "ResearchList");
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(enabled("ok")) << text("title");
        press("next");
    }
    // A single entry has nowhere to step to.
    press("cancel");
    available.erase(available.begin());
    screen->showResearchList();
    EXPECT_FALSE(visible("prev"));
    EXPECT_FALSE(visible("next"));
}

// Both records are on offer, yet choosing 60 opens the project window for 50. The pointer checks
// at the end show that 50 moved to the active list while 60 stayed available.
TEST_F(ResearchWindows, EitherCompatibilityEntryOpensTheEarlierOne) {
    ResearchRef v50 = compatibility(50);
    ResearchRef v60 = compatibility(60);
    openList();
    while (text("title") != "G-Desktop 60 Compatibility Research") press("next");
    press("ok");
    auto* project = topAs<win::ResearchProject>();
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->research(), v50);
    EXPECT_EQ(text("title"), "G-Desktop 50 Compatibility Research");

    press("ok");
    press("ok");
    const auto& active = game.research.activeResearchArray;
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0], v50);
    const auto& available = game.research.availableResearchArray;
    EXPECT_EQ(std::count(available.begin(), available.end(), v60), 1);
    EXPECT_EQ(std::count(available.begin(), available.end(), v50), 0);
}

// v60 is added only after v50 has been started, since with both on offer the older would open. The
// final workload of 20, not 40 + 20 = 60, shows that the share booked for v50 was given back.
TEST_F(ResearchWindows, NewerCompatibilityResearchReplacesTheOlderAndFreesItsWorker) {
    ResearchRef v50 = compatibility(50);
    startWithPlayer(res::Research_GNOME_Compatibility, 40);
    ASSERT_EQ(person(0).workload, Number(40.0));
    ResearchRef v60 = compatibility(60);
    startWithPlayer(res::Research_GNOME_Compatibility, 20);
    const auto& active = game.research.activeResearchArray;
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0], v60);
    EXPECT_EQ(person(0).workload, Number(20.0));
}

// The estimate is the effort divided by skill times share: 80000 / (1000 x 1.0) = 80 days, and
// 80000 / (1000 x 0.3) = 266.67, cut to 266. The upper figure is five days more. The finish date
// counts from the lower one, so 20 March plus 266 days gives 11 December.
TEST_F(ResearchWindows, StartingWithThePlayerGivesEstimateScheduleAndBooksTheWork) {
    openList();
    press("ok");
    ASSERT_EQ(topName(), "ResearchProject");
    EXPECT_EQ(text("title"), "Linux Distribution for x64 platform Research");
    EXPECT_EQ(text("member_name"), "Ana");
    EXPECT_EQ(top()->get("portrait").image, "images/Zubo.png");
    EXPECT_EQ(text("logic"), "Logic: 1000 XP");
    EXPECT_EQ(text("available"), "Available Workload: 100%");
    EXPECT_EQ(text("workload_value"), "100%");
    EXPECT_EQ(text("estimate"), "Time to complete: 80 - 85 days");
    EXPECT_FALSE(enabled("back"));
    EXPECT_EQ(text("ok"), "Next");
    EXPECT_FALSE(visible("prev"));

    game.scene.slide("workload", 30);
    EXPECT_EQ(text("workload_value"), "30%");
    EXPECT_EQ(text("estimate"), "Time to complete: 266 - 271 days");

    press("ok");
    EXPECT_EQ(text("ok"), "Start");
    EXPECT_TRUE(enabled("back"));
    EXPECT_EQ(text("finish_date"), game.global.dateAdd(266));
    EXPECT_EQ(text("finish_date"), "December 11, 2026");
    // Back and forth changes nothing.
    press("back");
    EXPECT_EQ(text("estimate"), "Time to complete: 266 - 271 days");
    press("ok");
    press("ok");

    EXPECT_EQ(game.scene.hasPopups(), false);
    EXPECT_FALSE(screen->pauseGame);
    const ResearchRef& r = game.research.linuxDistroSpec;
    ASSERT_EQ(game.research.activeResearchArray.size(), 1u);
    EXPECT_EQ(game.research.activeResearchArray[0], r);
    EXPECT_EQ(game.research.availableResearchArray.size(), 3u);
    EXPECT_EQ(r->devData.currentPhase, res::Phase_InProgress);
    EXPECT_EQ(r->estTimeToComplete, 266);
    EXPECT_EQ(r->devData.projectMember.peopleIndex, 0);
    EXPECT_TRUE(r->devData.projectMember.workloadAllocated.identical(Number::real(30)));
    EXPECT_EQ(person(0).workload, Number(30.0));
    EXPECT_EQ(screen->researchInProgressCount, 1);
}

// A member is offered when more than 10 of the workload is free: 89.5 taken leaves 10.5 and is in,
// 95 leaves 5 and is out. Pressing prev on the player, who comes first, wraps round to person 7.
TEST_F(ResearchWindows, CandidatesAreFreeMembersCycledWithTheirOwnSliderRange) {
    join(3, 1500, 50);
    join(5, 2000, 95);  // too busy to be offered
    join(7, 1000, 89.5);
    screen->showResearchProject(game.research.gtk4AppSpec);
    auto* w = topAs<win::ResearchProject>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->candidates(), (std::vector<int>{0, 3, 7}));
    EXPECT_TRUE(visible("prev"));

    press("prev");
    EXPECT_EQ(text("member_name"), person(7).name);
    EXPECT_EQ(text("available"), "Available Workload: 10.5%");
    EXPECT_EQ(top()->get("workload").max, 10.5);
    EXPECT_EQ(text("workload_value"), "10.5%");
    press("next");
    EXPECT_EQ(text("member_name"), "Ana");
    press("next");
    EXPECT_EQ(text("member_name"), person(3).name);
    EXPECT_EQ(top()->get("portrait").image, "images/members/" + person(3).name + ".png");
    EXPECT_EQ(text("workload_value"), "50%");
    // 60000 / (1500 x 0.5) = 80
    EXPECT_EQ(text("estimate"), "Time to complete: 80 - 85 days");

    press("ok");
    press("ok");
    EXPECT_EQ(game.research.gtk4AppSpec->devData.projectMember.peopleIndex, 3);
    EXPECT_EQ(person(3).workload, Number(100.0));
}

// A skill of 0 would put a zero under the estimate's division, so the estimate is hidden, the
// refusal shown and OK disabled. Going to the other member and back shows that this is decided
// anew for the candidate on show.
TEST_F(ResearchWindows, MemberWithoutTheNeededSkillIsRefused) {
    person(0).skill.programming = 0;
    join(2, 1000);
    screen->showResearchProject(game.research.linuxDistroSpec);
    EXPECT_FALSE(enabled("ok"));
    EXPECT_EQ(text("refusal"), "Ana has no Logic XP and cannot work on this research.");
    EXPECT_FALSE(visible("estimate"));

    press("next");
    EXPECT_TRUE(enabled("ok"));
    EXPECT_EQ(text("refusal"), "");
    EXPECT_EQ(text("estimate"), "Time to complete: 80 - 85 days");
    press("prev");
    EXPECT_FALSE(enabled("ok"));
    press("cancel");
    EXPECT_TRUE(game.research.activeResearchArray.empty());
    EXPECT_EQ(person(0).workload, Number(0));
}

// With 95 and 90 taken, neither person has more than 10 free, so the list is not opened at all.
// Lowering person 4 to 89 leaves 11 and lets the list through.
TEST_F(ResearchWindows, BusyTeamGetsTheBusyMessageInsteadOfTheList) {
    person(0).workload = 95;
    join(4, 1000, 90);
    // The welcome panel's button first, then, once something runs, the overview's own.
    for (const char* button : {"welcome_start", "add_research"}) {
        screen->showResearchInfo();
        press(button);
        ASSERT_EQ(topName(), "DialogWindow") << button;
        EXPECT_EQ(text("text"), kBusy);
        EXPECT_EQ(top()->get("picture").image, "images/Hour Glass.png");
        EXPECT_EQ(screen->researchList, nullptr);
        press("ok");
        EXPECT_FALSE(game.scene.hasPopups());
        EXPECT_FALSE(screen->pauseGame);
        game.research.activeResearchArray.push_back(game.research.desktopEnvironments);
    }
    person(4).workload = 89;
    screen->showResearchList();
    EXPECT_EQ(topName(), "ResearchList");
}

TEST_F(ResearchWindows, OverviewShowsWelcomeUntilTheFirstStartThenSlotsAndDetails) {
    screen->showResearchInfo();
    EXPECT_TRUE(visible("welcome"));
    EXPECT_FALSE(visible("content"));
    press("welcome_ok");
    EXPECT_FALSE(screen->pauseGame);

    startWithPlayer(res::Research_Linux_Distro_Spec_Ubuntu, 50);
    const ResearchRef& x64 = game.research.linuxDistroSpec;
    // Progress and the finished record are set by hand, so one running and one finished research
    // can be shown side by side without playing the days.
    x64->devData.progress = 40;
    const ResearchRef& app = game.research.gtk4AppSpec;
    game.research.activeResearchArray.push_back(app);
    app->devData.currentPhase = res::Phase_Finished;
    app->devData.startDate = "January 2, 2026";
    app->devData.releaseDate = "March 1, 2026";

    screen->showResearchInfo();
    EXPECT_FALSE(visible("welcome"));
    EXPECT_EQ(text("slot_0"), "Linux Distribution for x64 platform Research (In Progress: 40%)");
    EXPECT_EQ(text("slot_1"), "Linux Application Development Research");
    EXPECT_EQ(top()->get("slot_0").image, "images/logo_CMYK_80.png");
    EXPECT_FALSE(visible("slot_2"));
    EXPECT_TRUE(visible("add_research"));

    // The overview opens with the first slot selected, so the details are those of x64 until
    // slot_1 is pressed.
    EXPECT_TRUE(visible("progress_panel"));
    EXPECT_FALSE(visible("result_panel"));
    EXPECT_EQ(text("detail_progress"), "40%");
    EXPECT_EQ(text("detail_member"), "Ana");
    EXPECT_EQ(text("detail_desc"), x64->desc);

    press("slot_1");
    EXPECT_FALSE(visible("progress_panel"));
    EXPECT_EQ(text("detail_start"), "January 2, 2026");
    EXPECT_EQ(text("detail_finish"), "March 1, 2026");
    EXPECT_EQ(text("detail_result"), app->descResult);
    EXPECT_EQ(text("node_name_3"), "Programming Language:");
    EXPECT_EQ(text("node_value_3"), "Rust");
    press("ok");

    // Nothing left to start: no way to the list.
    game.research.availableResearchArray.clear();
    screen->showResearchInfo();
    EXPECT_FALSE(visible("add_research"));
}

// Progress reaches 100 after the three days set here, but the completion window comes one day
// later, so the scripted random values are queued just before the fourth runDay. Two pages, result
// and experience, have to be left before the unlock message appears.
TEST_F(ResearchWindows, FinishedResearchShowsResultThenExperienceThenUnlocksWithApplause) {
    startWithPlayer(res::Research_Linux_Distro_Spec_Ubuntu, 100);
    const ResearchRef& x64 = game.research.linuxDistroSpec;
    x64->estTimeToComplete = 3;
    for (int day = 1; day <= 3; ++day) screen->runDay();
    EXPECT_EQ(x64->devData.progress, Number(100));
    EXPECT_FALSE(game.scene.hasPopups());

    // B: 19 / 10 = 1, 0, 10 / 10 = 1, 9 / 10 = 0.
    random.pushAll(19, 0, 10, 9);
    screen->runDay();
    ASSERT_EQ(topName(), "ResearchComplete");
    // The researcher is released when the window opens, not when it closes; its second page still
    // names Ana.
    EXPECT_EQ(x64->devData.projectMember.peopleIndex, -1);
    EXPECT_EQ(person(0).workload, Number(0.0));
    EXPECT_EQ(text("result"), x64->descResult);
    EXPECT_EQ(text("node_name_1"), "Base Distribution:");
    EXPECT_EQ(text("node_value_1"), "Moobuntu");
    EXPECT_EQ(text("ok"), "OK");
    EXPECT_TRUE(screen->pauseGame);

    press("ok");
    EXPECT_EQ(text("ok"), "Close");
    EXPECT_EQ(text("member_name"), "Ana");
    // 1 + 80000 / 30000 = 3.67 %, 0 %, 1 %, 0 + 1000 x 2 / 4000 = 0.5 %.
    EXPECT_EQ(text("programming"), "1036 (+36)");
    EXPECT_EQ(text("design"), "1000 (+0)");
    EXPECT_EQ(text("writing"), "1010 (+10)");
    EXPECT_EQ(text("creativity"), "1005 (+5)");
    // The gain is a percentage of the old skill with the fraction dropped: 3.67 % of 1000 gives
    // 36.
    EXPECT_EQ(person(0).skill.programming, 1036);

    const std::size_t effects = audio.effects.size();
    press("ok");
    ASSERT_EQ(topName(), "DialogWindow");
    EXPECT_EQ(text("text"),
              "A new project unlocked! Now you can develop Linux Distribution for x64 platform.");
    EXPECT_EQ(top()->get("picture").image, "images/whiteboard_80.png");
    ASSERT_EQ(audio.effects.size(), effects + 1);
    EXPECT_EQ(audio.effects.back(), kApplause);
    EXPECT_TRUE(game.project.linuxDistroProject->unlocked);
    EXPECT_FALSE(game.project.linuxDistroARMProject->unlocked);
    EXPECT_TRUE(screen->pauseGame) << "the unlock message keeps the game paused";
    EXPECT_EQ(screen->researchInProgressCount, 0);
    press("ok");
    EXPECT_FALSE(screen->pauseGame);
}

TEST_F(ResearchWindows, EachResearchUnlocksItsOwnGroup) {
    struct Case {
        ResearchRef Research::*research;
        std::string message;  // empty: no project, the game resumes
        int unlockedCount;
    };
    const Case cases[] = {
        {&Research::gtk4AppSpec, "A new project unlocked! Now you can develop apps for Linux.", 15},
        {&Research::linuxOnStrawberryPi,
         "A new project unlocked! Now you can develop Linux Distribution for Strawberry Pi single-board "
         "computers.",
         1},
        {&Research::desktopEnvironments,
         "A new project unlocked! Now you can develop a fast and lightweight desktop environments for Linux.",
         1},
    };
    for (const Case& c : cases) {
        // Locking the projects and clearing the sounds first makes the count and the applause
        // belong to this research alone. The last OK of the round closes the message, so the next
        // case starts with no window open.
        for (const ProjectRef& p : game.project.projectArray) p->unlocked = false;
        audio.effects.clear();
        ResearchRef r = game.research.*c.research;
        screen->showResearchComplete(r);
        press("ok");
        press("ok");
        ASSERT_EQ(topName(), "DialogWindow") << r->name;
        EXPECT_EQ(text("text"), c.message);
        EXPECT_EQ(audio.effects, std::vector<std::string>{kApplause});
        EXPECT_EQ(std::count_if(game.project.projectArray.begin(), game.project.projectArray.end(),
                                [](const ProjectRef& p) { return p->unlocked; }),
                  c.unlockedCount)
            << r->name;
        press("ok");
    }
}

// Finishing v50 while the next release is 60 leaves the app research at 60, the number in the
// release data, not that of the finished record. No project is unlocked, so there is no message
// and no applause, and the second OK lets the game run on.
TEST_F(ResearchWindows, CompatibilityResearchUpdatesTheAppResearchAndResumes) {
    game.gnomeData.releaseData.nextVersion = 60;
    ResearchRef v50 = compatibility(50);
    screen->showResearchComplete(v50);
    EXPECT_EQ(text("node_name_1"), "");
    press("ok");
    press("ok");
    EXPECT_FALSE(game.scene.hasPopups());
    EXPECT_FALSE(screen->pauseGame);
    EXPECT_TRUE(audio.effects.empty());
    EXPECT_EQ(game.research.gtk4AppSpec->gnomeVer, 60);
    EXPECT_EQ(game.research.gtk4AppSpec->nodeValue2, "GTK 6");
}

TEST_F(ResearchWindows, UnlockedResearchIsAnnouncedAndStaysPausedUntilRead) {
    const ResearchRef& pi = game.research.linuxOnStrawberryPi;
    unlockResearch(*screen, pi);
    EXPECT_TRUE(pi->unlocked);
    EXPECT_EQ(audio.effects, std::vector<std::string>{kApplause});
    ASSERT_EQ(topName(), "DialogWindow");
    EXPECT_EQ(
        text("text"),
        "A new research unlocked! Now you can do research to get know-how of building Linux Distribution "
        "for Strawberry Pi single-board computers.");
    EXPECT_TRUE(screen->pauseGame);
    EXPECT_FALSE(unlockProject(*screen, res::Research_GNOME_Compatibility));
}

}  // namespace
}  // namespace qv
