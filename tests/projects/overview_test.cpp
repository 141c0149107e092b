/*
 * Plays the project windows as a player would, pressing named buttons and reading named texts, and
 * checks what the overview, the project list and the setup windows offer. A project waits as a
 * record in projectArray, which feeds the list, until start() moves it to activeProjectArray,
 * which feeds the overview. Tests change the records first and open the window afterwards, so that
 * it is built from the new state. Whether a window closed, gave way to another or released the
 * pause is read from the scene's popups, the screen's window pointers and pauseGame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Audio.h"
#include "core/DeviceDate.h"
#include "core/Random.h"
#include "game/Game.h"
#include "game/MainScreen.h"
#include "game/WelcomeScreen.h"
#include "projects/ProjectInfoWindow.h"
#include "projects/ProjectList.h"
#include "support/WindowPlayer.h"

namespace qv {
namespace {

// Compared as a whole with the dialog's text, so the line break at the end counts too.
const std::string kBusy = "Sorry, all of the project members are very busy at this time.\n";

// A running game with the player at index 0 and nothing started.
class ProjectOverview : public ::testing::Test, public testing::WindowPlayer<ProjectOverview> {
  protected:
    // The base class is given this class as its template argument and needs the friendship to
    // reach the protected members below.
    friend class testing::WindowPlayer<ProjectOverview>;
    ProjectOverview() {
        game.openTitleScreen().startGame();
        screen = game.mainScreen();
        People player;
        player.name = "Ana";
        player.isPlayer = true;
        player.unlocked = true;
        // Inserted at the front because start() assigns person 0 to projects and the tests expect
        // the name "Ana" there.
        game.global.peopleArray.insert(game.global.peopleArray.begin(), player);
        screen->isGameStarted = true;
    }

    // Moves a catalog record into development as the setup windows do.
    ProjectRef start(ProjectRef p, int phase = proj::Phase_PreAlpha) {
        // The record is taken by value, so p stays valid while the catalog is being erased from.
        // For a record that is no longer in the catalog the erase does nothing, which lets a test
        // start the same project again after clearing the active list.
        auto& from = game.project.projectArray;
        from.erase(std::remove(from.begin(), from.end(), p), from.end());
        game.project.activeProjectArray.push_back(p);
        p->unlocked = true;
        p->majorVersion = 1;
        p->devData.currentPhase = phase;
        p->devData.progress = 0;
        p->devData.projectMember.peopleIndex = 0;
        return p;
    }
    // Starts the first waiting Linux application each time, so they become active in catalog
    // order. The search result is used without a check: the catalog must still hold at least count
    // applications.
    void startApps(int count) {
        for (int i = 0; i < count; ++i) {
            const auto& waiting = game.project.projectArray;
            ProjectRef next = *std::find_if(waiting.begin(), waiting.end(), [](const ProjectRef& p) {
                return p->groupIndex == proj::GroupLinuxApp;
            });
            start(next);
        }
    }

    // These three are declared before game because members are constructed in order of declaration
    // and game receives them in its initializer.
    ScriptedRandom random;
    FixedDate date{2026, 3, 20};
    SilentAudio audio;
    Game game{GamePorts{random, date, audio, ""}};
    MainScreen* screen = nullptr;
};

TEST_F(ProjectOverview, SevenProjectsMakeTwoPagesAndThePageButtonCycles) {
    startApps(6);
    screen->showProjectInfo();
    EXPECT_FALSE(visible("page")) << "six fit on one page";
    press("ok");

    startApps(1);  // Auto-tiling Window Manager to Lite Explorer, then Lite Terminal
    screen->showProjectInfo();
    auto* w = dynamic_cast<win::ProjectInfo*>(top());
    ASSERT_NE(w, nullptr);
    // With seven projects on two pages totalPage is 1, which equals the highest page index and not
    // the number of pages.
    EXPECT_EQ(w->totalPage, 1);
    EXPECT_TRUE(visible("page"));
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(visible("slot_" + std::to_string(k)));
    EXPECT_EQ(text("detail_name"), "Auto-tiling Window Manager");

    press("page");
    EXPECT_EQ(w->currentPageIndex, 1);
    EXPECT_TRUE(visible("slot_0"));
    EXPECT_EQ(text("slot_0"), "Lite Terminal\n1.0 (Under Development: 0%)");
    for (int k = 1; k < 6; ++k) EXPECT_FALSE(visible("slot_" + std::to_string(k)));
    EXPECT_EQ(text("detail_name"), "Auto-tiling Window Manager") << "turning a page keeps the details";

    press("slot_0");
    // The slot number is relative to the page: slot 0 on page 1 is project 1 * 6 + 0 = 6.
    EXPECT_EQ(w->currentProjectIndex, 6);
    EXPECT_EQ(text("detail_name"), "Lite Terminal");
    press("page");
    // From the last page the same button leads back to page 0.
    EXPECT_EQ(w->currentPageIndex, 0);
    // The name is 26 characters long; cutting there leaves out the version line that follows it in
    // the slot.
    EXPECT_EQ(text("slot_0").substr(0, 26), "Auto-tiling Window Manager");
    press("slot_1");
    EXPECT_EQ(text("detail_name"), "Modern Dock Panel");
}

TEST_F(ProjectOverview, SlotAndDetailTextsFollowThePhase) {
    struct Case {
        const char* what;
        int project;
        int phase;
        int progress;
        int gnomeVer;
        int score;
        int activeUser;
        std::string slot;
        std::string version;
        std::string extraCaption;  // release panel only
        std::string extra;
    };
    // The two terminal rows with a score differ in gnomeVer: 50 lists 50.x and 40.x, while 40
    // lists 40.x alone. They also cover both Released and HandedOff, which share the release
    // panel. For the distribution that panel shows the users instead, 1500 as 1.5K.
    const Case cases[] = {
        {"beta at 40 %", proj::Project_Terminal, proj::Phase_Beta, 40, 40, 0, 0,
         "1.0 (Under Development: 40%)", "1.0 (Under Development)", "", ""},
        {"released for 50", proj::Project_Terminal, proj::Phase_HandedOff, 100, 50, 67, 0, "1.0 (Score: 67)",
         "1.0", "Supported G-Desktop:", "50.x and 40.x"},
        {"released for 40", proj::Project_Terminal, proj::Phase_Released, 100, 40, 67, 0, "1.0 (Score: 67)",
         "1.0", "Supported G-Desktop:", "40.x"},
        {"distribution", proj::Project_Linux_Distro, proj::Phase_HandedOff, 100, 40, 80, 1500,
         "1.0 (Score: 80)", "1.0", "Active Users:", "1.5K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Leaves the project of this row as the only active one, so it is found in slot_0 and its
        // details are shown on opening.
        game.project.activeProjectArray.clear();
        ProjectRef p = start(*game.project.namedReference(c.project), c.phase);
        // Every row writes all of these fields, since three rows share the terminal record and
        // would otherwise see the values of the row before.
        p->devData.progress = c.progress;
        p->gnomeVer = c.gnomeVer;
        p->score.total = c.score;
        p->activeUser = c.activeUser;
        p->devData.startDate = "March 20, 2026";
        p->devData.releaseDate = "June 1, 2026";
        game.project.activeProjectArray = {p};

        screen->showProjectInfo();
        EXPECT_EQ(text("slot_0"), p->name + "\n" + c.slot);
        EXPECT_EQ(top()->get("slot_0").image, p->smallIcon);
        EXPECT_EQ(top()->get("detail_icon").image, p->icon);
        EXPECT_EQ(text("detail_version"), c.version);
        EXPECT_EQ(text("detail_desc"), p->desc);
        // Relies on the phase constants being ordered, with all development phases below
        // Phase_Released.
        bool dev = c.phase < proj::Phase_Released;
        EXPECT_EQ(visible("dev_panel"), dev);
        EXPECT_EQ(visible("release_panel"), !dev);
        if (dev) {
            // Fixed texts, as just one row is in development. Another such row would need its
            // phase and progress in the table.
            EXPECT_EQ(text("dev_phase"), "Beta");
            EXPECT_EQ(text("dev_progress"), "40%");
            EXPECT_EQ(text("dev_member"), "Ana");
        } else {
            EXPECT_EQ(text("rel_start"), "March 20, 2026");
            EXPECT_EQ(text("rel_date"), "June 1, 2026");
            EXPECT_EQ(text("rel_score"), std::to_string(c.score) + "/100");
            EXPECT_EQ(text("rel_extra_caption"), c.extraCaption);
            EXPECT_EQ(text("rel_extra"), c.extra);
        }
        press("ok");
    }
}

TEST_F(ProjectOverview, NewVersionIsOfferedOnlyAfterTheHandOff) {
    ProjectRef p = start(game.project.terminalProjectInfo);
    start(game.project.notepadProjectInfo, proj::Phase_HandedOff);
    // Steps through the phases as consecutive integers. Even Phase_Released does not offer the
    // button yet; the hand-off has to be done.
    for (int phase = proj::Phase_PreAlpha; phase <= proj::Phase_HandedOff; ++phase) {
        p->devData.currentPhase = phase;
        screen->showProjectInfo();
        EXPECT_EQ(visible("new_version"), phase == proj::Phase_HandedOff) << "phase " << phase;
        EXPECT_TRUE(visible("add_project"));
        // The button follows the selected project, so switching to the handed-off notepad shows it
        // in every phase of the terminal.
        press("slot_1");
        EXPECT_TRUE(visible("new_version")) << "the other project is handed off";
        press("ok");
    }

    screen->showProjectInfo();
    press("slot_1");
    // Read after the slot was pressed, so that the difference below belongs to the new_version
    // button alone.
    const int clicks = audio.clicks;
    press("new_version");
    EXPECT_EQ(screen->projectInfo, nullptr);
    EXPECT_EQ(audio.clicks, clicks + 1);
}

TEST_F(ProjectOverview, WelcomePanelUntilTheFirstProject) {
    screen->showProjectInfo();
    EXPECT_TRUE(visible("welcome"));
    EXPECT_FALSE(visible("content"));
    EXPECT_EQ(text("welcome_text"), "You need to complete a research before starting any projects.");
    EXPECT_FALSE(visible("welcome_add"));
    press("welcome_ok");
    EXPECT_FALSE(game.scene.hasPopups());
    EXPECT_FALSE(screen->pauseGame);

    // One active research is enough to change the welcome text and to bring up the button for
    // adding a project.
    game.research.gtk4AppSpec->isActive = true;
    screen->showProjectInfo();
    EXPECT_NE(text("welcome_text"), "You need to complete a research before starting any projects.");
    press("welcome_add");
    EXPECT_EQ(topName(), "ProjectList");
    EXPECT_EQ(screen->projectInfo, nullptr);
    // The list replaces the overview without letting the game run in between; cancelling the list
    // ends the pause.
    EXPECT_TRUE(screen->pauseGame);
    press("cancel");
    EXPECT_FALSE(screen->pauseGame);

    start(game.project.linuxDistroProject);
    screen->showProjectInfo();
    EXPECT_FALSE(visible("welcome"));
    press("add_project");
    EXPECT_EQ(topName(), "ProjectList");
}

TEST_F(ProjectOverview, ListStartsWithTheUnlockedProjectsInCatalogOrder) {
    start(game.project.linuxDistroProject);
    for (const ProjectRef& p : game.project.projectArray) {
        // Leaves the ARM distribution and the desktop environment locked, which puts them behind
        // the applications in the expected order.
        if (p->groupIndex == proj::GroupLinuxApp) p->unlocked = true;
    }
    screen->showProjectList();
    auto* w = dynamic_cast<win::ProjectList*>(top());
    ASSERT_NE(w, nullptr);
    std::vector<int> order;
    for (const ProjectRef& p : w->allProjectArray) order.push_back(p->index);
    std::vector<int> expected;
    for (int i = proj::Project_AutoTiling; i <= proj::Project_DownloadManager; ++i) expected.push_back(i);
    expected.push_back(proj::Project_Linux_Distro_ARM);
    expected.push_back(proj::Project_Desktop_Environment);
    EXPECT_EQ(order, expected);

    EXPECT_EQ(text("title"), "Auto-tiling Window Manager");
    EXPECT_EQ(text("requirement"), "Complete Linux Application Development Research.");
    EXPECT_EQ(top()->get("icon").image, "images/Window Tile.png");
    EXPECT_TRUE(enabled("ok"));
    // Stepping back from the first entry wraps to the last one. Locked projects can be looked at,
    // but their OK button is disabled.
    press("prev");
    EXPECT_EQ(text("title"), "Modern Desktop");
    EXPECT_FALSE(enabled("ok"));
    press("prev");
    EXPECT_EQ(text("title"), "Linux Distribution for Strawberry Pi");
    EXPECT_EQ(text("requirement"), "Complete Linux Distribution for Strawberry Pi Research.");
    EXPECT_FALSE(enabled("ok"));
    // From the second to last entry, one step reaches the last and the next wraps to the first.
    press("next");
    press("next");
    EXPECT_EQ(text("title"), "Auto-tiling Window Manager");

    const int clicks = audio.clicks;
    press("ok");
    EXPECT_EQ(screen->projectList, nullptr);
    EXPECT_EQ(audio.clicks, clicks + 1);
}

TEST_F(ProjectOverview, ListAndNewVersionOpenTheRightSetup) {
    // Without this the OK button would stay disabled for locked projects and no setup would open.
    for (const ProjectRef& p : game.project.projectArray) p->unlocked = true;
    struct Case {
        int project;
        const char* setup;
    };
    for (const Case& c : {Case{proj::Project_Linux_Distro, "ProjectLinuxDistro"},
                          Case{proj::Project_Linux_Distro_ARM, "ProjectLinuxDistro"},
                          Case{proj::Project_Calculator, "ProjectOSComponents"}}) {
        screen->showProjectList();
        auto* list = dynamic_cast<win::ProjectList*>(top());
        ASSERT_NE(list, nullptr);
        while (list->allProjectArray[list->currentProjectIndex]->index != c.project) press("next");
        press("ok");
        EXPECT_EQ(topName(), c.setup) << c.project;
        press("cancel");
        EXPECT_FALSE(game.scene.hasPopups());

        // The setup was cancelled, so start() does its work and the project can then be tried as a
        // new version.
        start(*game.project.namedReference(c.project), proj::Phase_HandedOff);
        screen->showProjectInfo();
        // The project just started is the last active one. With three cases at most, its slot is
        // on the first page.
        press("slot_" + std::to_string(game.project.activeProjectArray.size() - 1));
        press("new_version");
        EXPECT_EQ(topName(), c.setup) << c.project;
        press("cancel");
    }
}

TEST_F(ProjectOverview, EmptyListOffersNoOK) {
    game.project.projectArray.clear();
    screen->showProjectList();
    ASSERT_EQ(topName(), "ProjectList");
    EXPECT_FALSE(visible("ok"));
    EXPECT_FALSE(visible("prev"));
    EXPECT_FALSE(visible("next"));
    EXPECT_TRUE(visible("empty"));
    press("cancel");
    EXPECT_FALSE(game.scene.hasPopups());
    EXPECT_FALSE(screen->pauseGame);

    // One project left: nothing to step through.
    game.project.projectArray.push_back(game.project.calculatorProjectInfo);
    // Clearing the array dropped only the catalog's entries; the named reference still holds the
    // calculator's record. With a single entry OK is back but the stepping button stays hidden.
    screen->showProjectList();
    EXPECT_FALSE(visible("next"));
    EXPECT_TRUE(visible("ok"));
}

TEST_F(ProjectOverview, BusyTeamGetsTheBusyMessageInsteadOfTheList) {
    game.research.linuxDistroSpec->isActive = true;
    // The research would allow a project, but a workload of 90 on the player makes the button
    // answer with the message. Closing that also ends the pause.
    game.global.peopleArray[0].workload = 90;
    screen->showProjectInfo();
    press("welcome_add");
    ASSERT_EQ(topName(), "DialogWindow");
    EXPECT_EQ(text("text"), kBusy);
    EXPECT_EQ(screen->projectList, nullptr);
    press("ok");
    EXPECT_FALSE(game.scene.hasPopups());
    EXPECT_FALSE(screen->pauseGame);
}

}  // namespace
}  // namespace qv
