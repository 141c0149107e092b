/*
 * Plays single days of the game and checks what they do to active projects: a released version is
 * handed off with a review, a version in development advances, and users bring donations. The
 * tests put records straight into the wanted state, queue random numbers where chance matters, run
 * one step of the main screen and compare the result. A hand-off touches the project's history,
 * the developer's workload and the open review windows, so the tests look at all three.
 */
#include <gtest/gtest.h>

#include "projects/DevCompleteLinuxDistro.h"
#include "projects/project_fixture.h"

namespace qv {
namespace {

using namespace proj;
using testing::MainScreenFixture;

class HandOff : public ::testing::Test, public MainScreenFixture {
  protected:
    // A version released yesterday, developed by the person at `person` with `share` percent.
    ProjectRef releasedYesterday(const ProjectRef& p, int person, Number share) {
        start(p);
        p->majorVersion = 1;
        p->minorVersion = 2;
        DevData& d = p->devData;
        d.currentPhase = Phase_Released;
        d.progress = 100;
        d.startDate = "January 3, 2026";
        d.releaseDate = "March 19, 2026";
        d.projectMember = ProjectMember{person, share};
        // The hand-off takes the share off the developer again, so it has to be on the workload
        // first. The parameter hides the method person() here, hence the direct index.
        game.global.peopleArray[person].workload += share;
        return p;
    }
    People& person(int i) { return game.global.peopleArray[i]; }
    // Adds 1 for every visible window of that name, so a result of 1 also rules out a second
    // review of the same kind.
    int windowsNamed(const std::string& name) const {
        int n = 0;
        for (const ui::Window* w : game.scene.visibleWindows()) n += w->name() == name;
        return n;
    }
};

TEST_F(HandOff, ADistributionHandedOffTodayCountsOneDaySinceItsRelease) {
    ProjectRef p = releasedYesterday(project.linuxDistroProject, 3, 40);
    p->name = "Zen";
    // The hand-off and the day count happen in the same pass, which is why the count is already 1
    // afterwards and not 0.
    screen->dayProjects();
    EXPECT_EQ(p->devData.currentPhase, Phase_HandedOff);
    EXPECT_EQ(p->daySinceLastRelease, 1);
    EXPECT_EQ(p->devData.projectMember.peopleIndex, -1);
    EXPECT_EQ(person(3).workload, 0);
    EXPECT_EQ(p->level, 0);
    ASSERT_EQ(p->projectHistoryArray.size(), 1u);
    const ProjectHistory& h = p->projectHistoryArray[0];
    EXPECT_EQ(h.name, "Zen");
    EXPECT_EQ(h.majorVersion, 1);
    EXPECT_EQ(h.minorVersion, 2);
    EXPECT_EQ(h.startDate, "January 3, 2026");
    EXPECT_EQ(h.releaseDate, "March 19, 2026");

    // A version already handed off just ages: the count goes from 1 to 2 and no second history
    // entry appears.
    screen->dayProjects();
    EXPECT_EQ(p->daySinceLastRelease, 2);
    EXPECT_EQ(p->projectHistoryArray.size(), 1u);
}

TEST_F(HandOff, ADistributionInDevelopmentAdvancesAndGainsUsers) {
    ProjectRef p = start(project.linuxDistroProject);
    p->devData.currentPhase = Phase_Alpha;
    p->devData.totalBugs = 50;
    p->devData.preAlphaTotalBug = 50;
    // The order matters: 5 is taken from the 50 bugs, leaving 45, and 12 becomes the user count.
    random.pushAll(5, 12);  // bugs fixed, then the first alpha users
    screen->dayProjects();
    EXPECT_EQ(p->devData.totalBugs, 45);
    EXPECT_EQ(p->activeUser, 12);
    EXPECT_EQ(p->daySinceLastRelease, 0);  // nothing released yet

    // Developing a second version, the days since the first go on counting.
    p->projectHistoryArray.push_back(ProjectHistory{});
    // The history entry makes the difference: with an empty history the count stayed at 0 above,
    // now 40 becomes 41.
    p->daySinceLastRelease = 40;
    screen->dayProjects();
    EXPECT_EQ(p->daySinceLastRelease, 41);
}

TEST_F(HandOff, ASecondReleaseOfTheDayWaitsForItsOwnReview) {
    // One review window of each kind can be open; a release that finds it taken is handed off
    // on the next day with a review of its own, instead of never being reviewed.
    ProjectRef x64 = releasedYesterday(project.linuxDistroProject, 2, 30);
    // Both distributions load person 2, with 30 and 20.5 percent, so the workload returns to 0
    // only after both hand-offs.
    ProjectRef arm = releasedYesterday(project.linuxDistroARMProject, 2, Number::real(20.5));
    ProjectRef themes = releasedYesterday(project.themesProjectInfo, 5, 50);
    ProjectRef notepad = releasedYesterday(project.notepadProjectInfo, 6, 10);
    themes->level = 1;
    screen->dayProjects();

    // The distributions come first in the active list, the components in starting order.
    EXPECT_EQ(windowsNamed("DevCompleteLinuxDistro"), 1);
    EXPECT_EQ(windowsNamed("DevCompleteProjectOSComponents"), 1);
    ASSERT_NE(screen->devCompleteLinuxDistro, nullptr);
    const ProjectRef first = screen->devCompleteLinuxDistro->linuxProject;
    // The winner is read from the open window, so the checks hold whichever distribution is
    // handled first.
    const ProjectRef second = first == x64 ? arm : x64;
    EXPECT_EQ(first->devData.currentPhase, Phase_HandedOff);
    EXPECT_EQ(first->projectHistoryArray.size(), 1u);
    EXPECT_EQ(first->daySinceLastRelease, 1);
    EXPECT_EQ(second->devData.currentPhase, Phase_Released);
    EXPECT_TRUE(second->projectHistoryArray.empty());
    EXPECT_EQ(themes->devData.currentPhase, Phase_HandedOff);
    EXPECT_EQ(themes->level, 2);
    EXPECT_EQ(notepad->devData.currentPhase, Phase_Released);
    EXPECT_EQ(notepad->level, 0);
    EXPECT_EQ(person(5).workload, 0);
    EXPECT_EQ(person(6).workload, 10);  // still on the waiting release

    // The player reads both reviews; the next day hands off the waiting ones.
    while (game.scene.hasPopups()) {
        // Presses the first of the three buttons that works. If none does, the assertion ends the
        // test, so such a popup cannot keep the loop running.
        ASSERT_TRUE(game.scene.press("ok") || game.scene.press("close") || game.scene.press("next"));
    }
    screen->dayProjects();
    EXPECT_EQ(second->devData.currentPhase, Phase_HandedOff);
    EXPECT_EQ(second->projectHistoryArray.size(), 1u);
    EXPECT_EQ(second->daySinceLastRelease, 1);
    EXPECT_EQ(notepad->devData.currentPhase, Phase_HandedOff);
    EXPECT_EQ(notepad->level, 1);
    EXPECT_EQ(windowsNamed("DevCompleteLinuxDistro"), 1);
    EXPECT_EQ(windowsNamed("DevCompleteProjectOSComponents"), 1);
    EXPECT_EQ(person(2).workload, 0);
    EXPECT_EQ(person(6).workload, 0);
}

TEST_F(HandOff, DonationsForBothDistributionsAndGrowthOnlyForTheReleasedX64) {
    project.cash = 10;
    project.linuxDistroProject->activeUser = 100;
    project.linuxDistroARMProject->activeUser = 250;
    screen->dayUsersAndDonations();
    // Equal counts here and below mean that all three draws used the range 0 to 2005. Neither
    // distribution has a release history, so there is no growth draw.
    EXPECT_EQ(random.countAsked(0, 2005), 3);
    EXPECT_EQ(random.asked.size(), 3u);

    project.linuxDistroProject->projectHistoryArray.push_back(ProjectHistory{});
    project.linuxDistroProject->score.wantToUse = 20;
    random.asked.clear();
    screen->dayUsersAndDonations();
    EXPECT_EQ(random.asked.size(), 4u);
    // The extra draw is the x64 growth, where a wantToUse of 20 gives the range 0 to 19. ARM still
    // has no history and adds none, despite its 250 users.
    EXPECT_EQ(random.asked.back(), std::make_pair(0, 19));
}

TEST_F(HandOff, CountersOfProjectsAndUsers) {
    start(project.notepadProjectInfo)->devData.progress = 50;
    ProjectRef beta = start(project.paintProjectInfo);
    beta->devData.currentPhase = Phase_Beta;
    beta->devData.progress = 10;
    start(project.calculatorProjectInfo)->devData.currentPhase = Phase_HandedOff;
    screen->updateProjectStat();
    EXPECT_EQ(screen->underDevCount, 2);
    EXPECT_EQ(screenText("projects_count"), "3");
    EXPECT_EQ(screenText("projects_dev"), "2 (32%)");

    project.notepadProjectInfo->devData.currentPhase = Phase_HandedOff;
    beta->devData.currentPhase = Phase_Released;
    screen->updateProjectStat();
    // Released already counts as outside development, and with nothing left to average the label
    // drops its percentage.
    EXPECT_EQ(screen->underDevCount, 0);
    EXPECT_EQ(screenText("projects_dev"), "0");

    project.linuxDistroProject->activeUser = 1000;
    project.linuxDistroARMProject->activeUser = Number::real(500.0);
    // The counts were set directly, so the signal is announced by hand to refresh the label: 1000
    // + 500 = 1500, shown as 1.5K.
    game.signals.getNewUser_signal.announce();
    EXPECT_EQ(screenText("active_users"), "Active Users: 1.5K");
}

TEST_F(HandOff, TheFirstDonationShowsTheAccountsMessage) {
    ASSERT_EQ(project.cash, 0);
    random.push(0);
    project.getDonation(100);
    EXPECT_NE(screen->dialogWindow, nullptr);
    EXPECT_TRUE(screen->pauseGame);
    EXPECT_EQ(project.cash, 1);
    EXPECT_EQ(screenText("cash"), "Cash: $1");
    EXPECT_EQ(screenText("donation"), "Donation Received: +$1");
}

}  // namespace
}  // namespace qv
