/*
 * Checks how a project moves through its development phases, with one call of incProjectProgress
 * standing for one day. Tests place a project in a phase, queue the random draws a day will use,
 * then compare phase, progress, bug counts and dates. Tests that take the same catalog record
 * again call initData first, because start moves that record out of the catalog and into the
 * active list. Estimates, phase names, setup and workload bookkeeping are checked as well.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "projects/project_fixture.h"

namespace qv {
namespace {

using namespace proj;
using testing::ServicesFixture;

class Phases : public ::testing::Test, public ServicesFixture {
  protected:
    std::string today() const {
        return Global::dateToStr(game.global.currentDay, game.global.currentMonth, game.global.currentYear);
    }
    // A project whose current phase has just begun with the given bugs.
    ProjectRef inPhase(int phase, int bugs, int startBugs) {
        ProjectRef p = start(project.notepadProjectInfo);
        DevData& d = p->devData;
        d.currentPhase = phase;
        d.totalBugs = bugs;
        // All three starting counts get the same value, so progress has its baseline whichever
        // phase is chosen.
        d.preAlphaTotalBug = startBugs;
        d.alphaTotalBug = startBugs;
        d.betaTotalBug = startBugs;
        d.dayCount = 0;
        d.progress = 100;
        return p;
    }
    // Runs days until the phase changes; answers the days it took.
    int daysInPhase(const ProjectRef& p, int limit = 1000) {
        const int phase = p->devData.currentPhase;
        // The day whose call changes the phase is counted. The limit keeps a phase that does not
        // end from looping for ever, and the -1 that follows matches no expected length.
        for (int day = 1; day <= limit; ++day) {
            project.incProjectProgress(p);
            if (p->devData.currentPhase != phase) return day;
        }
        return -1;
    }
};

// The largest work amount decides, not the sum, and a full share does 1000 units a day: themes
// need 110000 / 1000 = 110 days. Half a share does 500, so notepad needs 80000 / 500 = 160.
TEST(Estimate, DaysFromWorkAndShare) {
    Cost themes, notepad, distro;
    Project::writeCost(themes, 30000, 110000, 1000, 3500, 3000);
    Project::writeCost(notepad, 80000, 40000, 2000, 3800, 1600);
    Project::writeCost(distro, 40000, 25000, 15000, 1500, 1200);
    EXPECT_EQ(Project::calculateEstimation(themes, 100), 110);
    EXPECT_EQ(Project::calculateEstimation(notepad, 50), 160);
    EXPECT_EQ(Project::calculateEstimation(notepad, 10), 800);
    EXPECT_EQ(Project::calculateEstimation(distro, 100), 40);
    EXPECT_EQ(Project::calculateEstimation(notepad, Number::real(33.3)), 240);  // 80000 / 333 = 240.2
}

TEST(PhaseNames, EveryPhase) {
    const char* names[] = {"Pre alpha", "Alpha",   "Beta",   "Release Candidate",
                           "Release",   "Release", "Release"};
    for (int phase = 0; phase <= 6; ++phase) EXPECT_EQ(Project::getPhaseStr(phase), names[phase]) << phase;
    EXPECT_EQ(Project::getPhaseStr(-1), "Release");
}

TEST_F(Phases, PreAlphaLastsFiveQuartersOfThePlan) {
    // A fraction of a day costs a whole one: 33 x 1.25 = 41.25 gives 42 days, and 1 x 1.25 gives
    // 2.
    const struct { int plan, days; } cases[] = {{40, 50}, {33, 42}, {3, 4}, {1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plan);
        project.initData();
        ProjectRef p = start(project.notepadProjectInfo);
        p->devData.alphaDayCount = c.plan;
        EXPECT_EQ(daysInPhase(p), c.days);
        EXPECT_EQ(p->devData.currentPhase, Phase_Alpha);
        EXPECT_EQ(p->devData.dayCount, 0);
        EXPECT_EQ(p->devData.progress, 100);
        EXPECT_EQ(p->devData.alphaDate, today());
    }
}

TEST_F(Phases, PreAlphaProgressAndBugs) {
    ProjectRef p = start(project.notepadProjectInfo);
    // A plan of 40 days makes the phase 50 days long, which is 2 percent a day.
    p->devData.alphaDayCount = 40;
    random.pushAll(4, 4, 0, 0, 0);  // +2, +2, -2, -2, -2 (held at 0)
    const int progress[] = {2, 4, 6, 8, 10};
    const int bugs[] = {2, 4, 2, 0, 0};
    for (int day = 0; day < 5; ++day) {
        project.incProjectProgress(p);
        EXPECT_EQ(p->devData.progress, progress[day]);
        EXPECT_TRUE(p->devData.progress.isWhole());
        EXPECT_EQ(p->devData.totalBugs, bugs[day]);
    }
    // A draw is taken on the fifth day too, although no bug is left to remove.
    EXPECT_EQ(random.countAsked(0, 4), 5);
}

TEST_F(Phases, AnAlphaWithNoBugsShowsNinetyFiveUntilItsFifteenthDay) {
    ProjectRef p = inPhase(Phase_Alpha, 0, 0);
    for (int day = 1; day <= 14; ++day) {
        project.incProjectProgress(p);
        ASSERT_EQ(p->devData.currentPhase, Phase_Alpha) << day;
        EXPECT_EQ(p->devData.progress, 95);
        EXPECT_EQ(p->devData.totalBugs, 0);
    }
    project.incProjectProgress(p);
    EXPECT_EQ(p->devData.currentPhase, Phase_Beta);
    EXPECT_EQ(p->devData.totalBugs, 0);
    EXPECT_EQ(p->devData.betaDate, today());
    // Beta starts with no bugs and ends on its tenth day, the release candidate on its fifth.
    EXPECT_EQ(daysInPhase(p), 10);
    EXPECT_EQ(p->devData.rcDate, today());
    EXPECT_EQ(daysInPhase(p), 5);
    EXPECT_EQ(p->devData.currentPhase, Phase_Released);
    EXPECT_EQ(p->devData.releaseDate, today());
}

TEST_F(Phases, BugsCarriedIntoBetaAreAFifthToTwoFifthsTruncated) {
    // (20 + draw) x 3 / 100: nothing is carried until the draw reaches 14.
    const struct { int draw, carried; } cases[] = {{0, 0}, {13, 0}, {14, 1}, {19, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        project.initData();
        ProjectRef p = inPhase(Phase_Alpha, 3, 3);
        // One day short of the fifteenth, so a single call ends alpha.
        p->devData.dayCount = 14;
        // Order matters: the first draw is the day's fixes, and 10 clears the three bugs; the
        // second decides the share carried over. With 13 that is 33 x 3 / 100 = 0, with 14 it is
        // 34 x 3 / 100 = 1.
        random.pushAll(10, c.draw);
        project.incProjectProgress(p);
        EXPECT_EQ(p->devData.currentPhase, Phase_Beta);
        EXPECT_EQ(p->devData.alphaTotalBug, c.carried);
        EXPECT_EQ(p->devData.totalBugs, c.carried);
        EXPECT_EQ(p->devData.preAlphaTotalBug, c.carried);
    }
}

// Progress is the share of the starting bugs already gone: 3 of 10 fixed reads 30 percent. With 12
// of 100 left and 9 fixed, 3 remain and 97 would be due, but the value is held at 95 while the
// phase lasts.
TEST_F(Phases, ProgressWhileBugsRemain) {
    const struct {
        int phase, startBugs, bugs, fixed, progress;
    } cases[] = {
        {Phase_Alpha, 10, 10, 3, 30}, {Phase_Alpha, 100, 100, 1, 1}, {Phase_Alpha, 100, 12, 9, 95},
        {Phase_Beta, 20, 20, 1, 5},   {Phase_RC, 8, 8, 2, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase * 1000 + c.fixed);
        project.initData();
        ProjectRef p = inPhase(c.phase, c.bugs, c.startBugs);
        random.push(c.fixed);
        project.incProjectProgress(p);
        EXPECT_EQ(p->devData.progress, c.progress);
        EXPECT_EQ(p->devData.currentPhase, c.phase);
    }
}

TEST_F(Phases, AnImprovedDesktopGainsOneLevelOnReleaseDay) {
    project.gnomeDesktopArray.push_back({50, 0});
    ProjectRef p = inPhase(Phase_RC, 0, 0);
    p->gnomeVer = 50;
    p->devData.gnomeDesktopImprove = true;
    // The release candidate ends on its fifth day, so the next call releases.
    p->devData.dayCount = 4;
    project.incProjectProgress(p);
    ASSERT_EQ(p->devData.currentPhase, Phase_Released);
    project.incProjectProgress(p);  // a released version does not move on
    EXPECT_EQ(p->devData.currentPhase, Phase_Released);
    EXPECT_EQ(project.getGnomeDesktopCustomLevel(50), 1);
    EXPECT_EQ(project.getGnomeDesktopCustomLevel(40), 0);
}

TEST_F(Phases, OnlyPhasesZeroToThreeAdvance) {
    for (int phase : {Phase_Released, Phase_HandedOff, Phase_NeverStarted}) {
        project.initData();
        // Bugs are left open so that a counted day would have something to fix and a draw to ask
        // for.
        ProjectRef p = inPhase(phase, 5, 5);
        project.incProjectProgress(p);
        EXPECT_EQ(p->devData.currentPhase, phase);
        EXPECT_EQ(p->devData.dayCount, 0);
    }
    EXPECT_TRUE(random.asked.empty());
}

TEST_F(Phases, OverallProgress) {
    // Each of the four phases is worth a quarter: 0 x 25 + 50 / 4 = 12.5 reads 12, and 2 x 25 + 10
    // / 4 = 52.5 reads 52.
    EXPECT_EQ(Project::getProgress(0, 50), 12);
    EXPECT_EQ(Project::getProgress(2, 10), 52);
    EXPECT_EQ(Project::getProgress(3, 100), 100);

    EXPECT_EQ(project.getTotalProgress(), 0);
    start(project.notepadProjectInfo)->devData.progress = 50;
    ProjectRef beta = start(project.paintProjectInfo);
    beta->devData.currentPhase = Phase_Beta;
    beta->devData.progress = 10;
    ProjectRef done = start(project.calculatorProjectInfo);
    // A handed-off project can still be in the active list but is left out of the average: (12 +
    // 52) / 2 = 32.
    done->devData.currentPhase = Phase_HandedOff;
    EXPECT_EQ(project.getTotalProgress(), 32);
}

TEST_F(Phases, SetupOfAComponentVersion) {
    // The member already carries 20, so the new share has to be added: 20 + 30.5 = 50.5.
    game.global.peopleArray[2].workload = 20;
    research.gtk4AppSpec->gnomeVer = 50;
    ProjectRef p = project.notepadProjectInfo;
    p->level = 2;
    p->devData.totalBugs = 4;  // left by the previous release: kept
    project.setupOSComponentProject(p, 0, 2, Number::real(30.5));
    const DevData& d = p->devData;
    EXPECT_EQ(d.currentPhase, Phase_PreAlpha);
    EXPECT_EQ(d.progress, 0);
    EXPECT_TRUE(d.progress.isWhole());
    EXPECT_EQ(p->majorVersion, 3);
    EXPECT_EQ(p->minorVersion, 0);
    EXPECT_EQ(d.alphaDayCount, 1);  // never a plan below a day
    EXPECT_EQ(d.startDate, today());
    EXPECT_EQ(p->gnomeVer, 50);
    EXPECT_EQ(d.projectMember.peopleIndex, 2);
    EXPECT_EQ(d.projectMember.workloadAllocated, 30.5);
    EXPECT_EQ(game.global.peopleArray[2].workload, 50.5);
    EXPECT_EQ(d.totalBugs, 4);

    project.setupOSComponentProject(project.paintProjectInfo, 120, 2, 10);
    EXPECT_EQ(project.paintProjectInfo->devData.alphaDayCount, 120);
}

// Fractional shares such as 33.3 and 20.1 have no exact binary form, so plain floating-point sums
// can leave a tiny rest. Such a rest would make a member with no work look busy.
TEST_F(Phases, GivingWorkloadBackLeavesNoResidue) {
    People& person = game.global.peopleArray[3];
    const Number a = Number::real(33.3), b = Number::real(20.1);
    person.workload += a;
    person.workload += b;
    project.releaseWorkload(ProjectMember{3, a});
    project.releaseWorkload(ProjectMember{3, b});
    EXPECT_EQ(person.workload, 0);
    EXPECT_FALSE(person.workload > 0);
    project.releaseWorkload(ProjectMember{-1, a});  // nobody assigned: nothing happens
}

}  // namespace
}  // namespace qv
