/*
 * Checks the research catalog of a new game, the estimate of days for a member and the daily
 * progress of active research. A record passes from the offered list to the active one,
 * setupResearch fixes its plan, member and start date, and incResearchProgress then counts days
 * until the plan is used up. Completed research takes no further days.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "projects/project_fixture.h"

namespace qv {
namespace {

using namespace res;
using testing::ServicesFixture;

class ResearchService : public ::testing::Test, public ServicesFixture {
  protected:
    std::string today() const {
        return Global::dateToStr(game.global.currentDay, game.global.currentMonth, game.global.currentYear);
    }
    // The offered research has no design or writing work, so programming is the one skill that
    // needs setting.
    People member(int programming) {
        People p;
        p.skill.programming = programming;
        return p;
    }
    ResearchRef started(const ResearchRef& r, int plan, int person = 0, Number workload = 30) {
        // Moved from one list to the other before setup, so the record is active and no longer
        // offered when its plan is set.
        auto& from = research.availableResearchArray;
        from.erase(std::remove(from.begin(), from.end(), r), from.end());
        research.activeResearchArray.push_back(r);
        research.setupResearch(r, plan, person, workload);
        return r;
    }
};

TEST_F(ResearchService, ANewGameOffersFourInCatalogOrder) {
    const auto& list = research.availableResearchArray;
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], research.linuxDistroSpec);
    EXPECT_EQ(list[1], research.gtk4AppSpec);
    EXPECT_EQ(list[2], research.linuxOnStrawberryPi);
    EXPECT_EQ(list[3], research.desktopEnvironments);
    // The first two can be started at once; the other two are listed while still locked.
    const bool unlocked[] = {true, true, false, false};
    const int programming[] = {80000, 60000, 140000, 200000};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The index equals the place in the list, so the two orders have to change together.
        EXPECT_EQ(list[i]->index, i);
        EXPECT_EQ(list[i]->unlocked, unlocked[i]);
        EXPECT_EQ(list[i]->devData.currentPhase, Phase_NotStarted);
        EXPECT_EQ(list[i]->descResult,
                  "After finishing the " + list[i]->name + ", below are the recommendations: ");
        const proj::Cost& c = list[i]->cost;
        EXPECT_EQ(c.programming, programming[i]);
        EXPECT_EQ(c.design, 0);
        EXPECT_EQ(c.writing, 0);
        EXPECT_EQ(c.minSkillProgramming, 1500);
        EXPECT_EQ(c.minSkillDesign, 1200);
        EXPECT_EQ(c.minSkillWriting, 1000);
    }
    EXPECT_TRUE(research.activeResearchArray.empty());
    EXPECT_EQ(research.linuxDistroSpec->requirement, "none.");
    EXPECT_EQ(research.linuxOnStrawberryPi->nodeValue1, "Moobuntu for Strawberry Pi");
    EXPECT_EQ(research.gtk4AppSpec->nodeValue2, "GTK");

    // The cloud research exists but is never offered.
    ASSERT_TRUE(research.linuxOnCloud);
    EXPECT_EQ(research.linuxOnCloud->index, Research_Linux_On_Cloud);
    EXPECT_FALSE(research.linuxOnCloud->unlocked);
    EXPECT_EQ(research.linuxOnCloud->nodeValue2, "xfsea-Destop");
    EXPECT_EQ(research.linuxOnCloud->smallIcon, "images/Settings1Small.png");
    EXPECT_EQ(research.linuxOnCloud->cost.programming, 1000);
    EXPECT_EQ(research.linuxOnCloud->descResult,
              "After finishing Linux for Cloud, the new Linux distribution on cloud will be built using the "
              "following configuration: ");
}

TEST_F(ResearchService, CompatibilityResearchForEachDesktopVersion) {
    auto fifty = std::make_shared<ResearchInfo>();
    auto sixty = std::make_shared<ResearchInfo>();
    Research::setupGnomeCompatibilityResearch(*fifty, 50);
    Research::setupGnomeCompatibilityResearch(*sixty, 60);
    // The setup call is static and is handed just a record and a version, so the records join the
    // list here by hand. That takes it from four entries to six.
    research.availableResearchArray.push_back(fifty);
    research.availableResearchArray.push_back(sixty);

    EXPECT_EQ(fifty->index, Research_GNOME_Compatibility);
    EXPECT_EQ(fifty->name, "G-Desktop 50 Compatibility Research");
    EXPECT_EQ(fifty->desc, "Do research to get know-how of developing native app for G-Desktop 50.");
    EXPECT_EQ(fifty->requirement, "none");
    EXPECT_EQ(fifty->descResult,
              "Now all applications and theme can be updated to make them compatible with G-Desktop 50.");
    EXPECT_EQ(fifty->nodeName1, "");
    EXPECT_EQ(fifty->nodeValue3, "");
    EXPECT_EQ(fifty->icon, "images/Settings1.png");
    EXPECT_EQ(fifty->smallIcon, "images/Settings1_80.png");
    EXPECT_FALSE(fifty->unlocked);
    EXPECT_EQ(fifty->cost.programming, 20000);
    EXPECT_EQ(fifty->cost.design, 0);
    EXPECT_EQ(fifty->cost.minSkillWriting, 1000);
    EXPECT_EQ(sixty->name, "G-Desktop 60 Compatibility Research");
    EXPECT_EQ(research.availableResearchArray.size(), 6u);
    EXPECT_EQ(research.availableResearchArray[4], fifty);
    // Neither takes the place of a catalog reference.
    for (const ResearchRef& r : {research.linuxDistroSpec, research.gtk4AppSpec, research.linuxOnStrawberryPi,
                                 research.desktopEnvironments, research.linuxOnCloud}) {
        EXPECT_NE(r, fifty);
        EXPECT_NE(r, sixty);
    }
}

TEST_F(ResearchService, EstimatesFromTheMembersProgramming) {
    auto compat = std::make_shared<ResearchInfo>();
    Research::setupGnomeCompatibilityResearch(*compat, 50);
    // Days are work / (programming x share / 100), cut to whole days: 80000 / (1000 x 30 / 100) =
    // 266.7 gives 266, and 80000 / (2000 x 50.5 / 100) = 79.2 gives 79.
    const struct {
        ResearchRef research;
        int skill;
        Number workload;
        int days;
    } cases[] = {
        {research.linuxDistroSpec, 1000, 100, 80},
        {research.gtk4AppSpec, 1000, 100, 60},
        {research.linuxOnStrawberryPi, 1000, 100, 140},
        {research.desktopEnvironments, 1000, 100, 200},
        {compat, 1000, 100, 20},
        {research.linuxDistroSpec, 1000, 30, 266},
        {research.linuxDistroSpec, 2000, Number::real(50.5), 79},
        // Exactly 100 days, not 99: skill × share ÷ 100 is 1400 with no binary shortfall.
        {research.linuxOnStrawberryPi, 2500, Number::real(56), 100},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Research::calculateEstimation(c.research->cost, c.workload, member(c.skill)), c.days)
            << c.research->name << " " << c.skill << " " << c.workload.toString();
    }
}

// A skill of zero is raised to 1, which keeps the division by the daily rate defined.
TEST_F(ResearchService, AMemberWithoutSkillWorksAtTheMinimumRate) {
    People nobody = member(0);
    nobody.skill.design = 0;
    nobody.skill.writing = 0;
    const int days = Research::calculateEstimation(research.linuxDistroSpec->cost, 10, nobody);
    EXPECT_EQ(days, 800000);  // 80000 / (1 x 10 %)
    ResearchRef r = started(research.linuxDistroSpec, days);
    // One day of 800000 is 0.000125 percent, which is cut to 0 while the research still counts as
    // running.
    research.incResearchProgress(r);
    EXPECT_EQ(r->devData.progress, 0);
    EXPECT_EQ(r->devData.currentPhase, Phase_InProgress);
}

TEST_F(ResearchService, APlanOfThreeDaysReadsThirdsAndCompletesOnTheThird) {
    // A load of 10 from elsewhere shows that the new share is added to it, 10 + 40.5, and does not
    // replace it.
    game.global.peopleArray[4].workload = 10;
    ResearchRef r = started(research.linuxDistroSpec, 3, 4, Number::real(40.5));
    EXPECT_EQ(r->estTimeToComplete, 3);
    EXPECT_EQ(r->devData.startDate, today());
    EXPECT_EQ(r->devData.projectMember.peopleIndex, 4);
    EXPECT_EQ(game.global.peopleArray[4].workload, 50.5);
    EXPECT_TRUE(r->devData.progress.isWhole());

    // Progress is 100 x day / plan, cut to a whole number: 100 / 3 = 33.3 reads 33, 200 / 3 = 66.7
    // reads 66.
    const int reads[] = {33, 66, 100};
    for (int day = 0; day < 3; ++day) {
        // Checked before each day, the last one included, so the flag can turn true only with the
        // completing call.
        EXPECT_FALSE(r->isActive);
        research.incResearchProgress(r);
        EXPECT_EQ(r->devData.progress, reads[day]);
    }
    EXPECT_EQ(r->devData.currentPhase, Phase_Completed);
    EXPECT_TRUE(r->isActive);
    EXPECT_EQ(r->devData.releaseDate, today());
    research.incResearchProgress(r);  // completed research does not move on by itself
    EXPECT_EQ(r->devData.dayCount, 3);
}

TEST_F(ResearchService, APlanBelowOneDayCompletesOnTheFirstDay) {
    // A plan of 0 is raised to 1, so there is a length to divide by and the first day already
    // reaches 100 percent.
    ResearchRef r = started(research.gtk4AppSpec, 0);
    EXPECT_EQ(r->estTimeToComplete, 1);
    research.incResearchProgress(r);
    EXPECT_EQ(r->devData.currentPhase, Phase_Completed);
}

TEST_F(ResearchService, ApplicationResearchCarriesTheNewestDesktop) {
    game.gnomeData.releaseData.versionInt = {40};
    ResearchRef r = started(research.gtk4AppSpec, 60);
    EXPECT_EQ(r->gnomeVer, 40);
    EXPECT_EQ(r->nodeValue2, "GTK 4");

    // The reset puts the research back among the offered ones, so started can move it a second
    // time.
    research.initData();
    // With several versions the last entry is the one taken, and it also picks the toolkit text:
    // 40 reads GTK 4, 50 reads GTK 5.
    game.gnomeData.releaseData.versionInt = {40, 50};
    r = started(research.gtk4AppSpec, 60);
    EXPECT_EQ(r->gnomeVer, 50);
    EXPECT_EQ(r->nodeValue2, "GTK 5");

    // Other research keeps its texts.
    ResearchRef other = started(research.linuxDistroSpec, 60);
    // The version stays 40 here although 50 is now the newest.
    EXPECT_EQ(other->gnomeVer, 40);
    EXPECT_EQ(other->nodeValue2, "G-Desktop");
}

TEST_F(ResearchService, AverageProgressOverResearchInProgress) {
    // An empty active list gives 0 instead of an average over nothing.
    EXPECT_EQ(research.getTotalProgress(), 0);
    started(research.linuxDistroSpec, 10)->devData.progress = 50;
    started(research.gtk4AppSpec, 10)->devData.progress = 25;
    ResearchRef done = started(research.linuxOnStrawberryPi, 10);
    done->devData.currentPhase = Phase_Finished;
    done->devData.progress = 100;
    // Finished research is still in the active list but is left out: (50 + 25) / 2 = 37.5 reads
    // 37, where counting it would give 58.
    EXPECT_EQ(research.getTotalProgress(), 37);
    // The value passes through unchanged in phase 0, where a project's would be cut to a quarter.
    EXPECT_EQ(Research::getProgress(0, 42), 42);
}

}  // namespace
}  // namespace qv
