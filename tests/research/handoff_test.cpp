/*
 * Follows finished research from the main screen's daily step to its result window. Research
 * completes on the last day of its plan, but the member stays busy until the next step shows the
 * window and marks the research finished. One window is opened per step, so research completed on
 * the same day waits its turn.
 */
#include <gtest/gtest.h>

#include "projects/project_fixture.h"

namespace qv {
namespace {

using namespace res;
using testing::MainScreenFixture;

class ResearchHandOff : public ::testing::Test, public MainScreenFixture {
  protected:
    ResearchRef started(const ResearchRef& r, int plan, int person, Number workload) {
        auto& from = research.availableResearchArray;
        // Taken off the offered list before it joins the active one, so the record is not in both.
        from.erase(std::remove(from.begin(), from.end(), r), from.end());
        research.activeResearchArray.push_back(r);
        research.setupResearch(r, plan, person, workload);
        return r;
    }
    int windowsNamed(const std::string& name) const {
        int n = 0;
        // The comparison adds 1 for a match, so two windows of one name would show as 2.
        for (const ui::Window* w : game.scene.visibleWindows()) n += w->name() == name;
        return n;
    }
};

TEST_F(ResearchHandOff, APlanOfThreeDaysIsHandedOffOnTheFourth) {
    ResearchRef r = started(research.linuxDistroSpec, 3, 4, 30);
    screen->updateResearchStat();
    EXPECT_EQ(screenText("research_count"), "1");
    EXPECT_EQ(screenText("research_dev"), "1 (0%)");

    for (int day = 1; day <= 3; ++day) screen->dayResearch();
    EXPECT_EQ(r->devData.currentPhase, Phase_Completed);
    EXPECT_EQ(windowsNamed("ResearchComplete"), 0);
    EXPECT_EQ(game.global.peopleArray[4].workload, 30);  // still busy until the result is shown
    screen->updateResearchStat();
    EXPECT_EQ(screen->researchInProgressCount, 0);
    EXPECT_EQ(screenText("research_dev"), "0");

    screen->dayResearch();
    EXPECT_EQ(windowsNamed("ResearchComplete"), 1);
    EXPECT_EQ(r->devData.currentPhase, Phase_Finished);
    EXPECT_EQ(r->devData.projectMember.peopleIndex, -1);
    EXPECT_EQ(game.global.peopleArray[4].workload, 0);
    // The hand-off step adds no day to the research.
    EXPECT_EQ(r->devData.dayCount, 3);
    ASSERT_EQ(research.activeResearchArray.size(), 1u);  // finished research stays listed
}

TEST_F(ResearchHandOff, ASecondResearchDoneTheSameDayWaitsForItsWindow) {
    // Its group unlocks only when its window closes, so it must not lose the window.
    ResearchRef a = started(research.linuxDistroSpec, 1, 4, 30);
    ResearchRef b = started(research.gtk4AppSpec, 1, 5, 40);
    // Plans of one day make both complete in the first step; the second step hands off the first
    // of them alone.
    screen->dayResearch();
    screen->dayResearch();
    EXPECT_EQ(a->devData.currentPhase, Phase_Finished);
    EXPECT_EQ(b->devData.currentPhase, Phase_Completed);
    EXPECT_EQ(game.global.peopleArray[4].workload, 0);
    EXPECT_EQ(game.global.peopleArray[5].workload, 40);
    EXPECT_EQ(windowsNamed("ResearchComplete"), 1);

    // Closing one popup may bring up another, so presses go on until none is left. A popup with
    // none of these buttons fails the test instead of looping for ever.
    while (game.scene.hasPopups()) {
        ASSERT_TRUE(game.scene.press("ok") || game.scene.press("OK") || game.scene.press("Close"));
    }
    EXPECT_TRUE(project.linuxDistroProject->unlocked);
    screen->dayResearch();
    EXPECT_EQ(b->devData.currentPhase, Phase_Finished);
    EXPECT_EQ(game.global.peopleArray[5].workload, 0);
    EXPECT_EQ(windowsNamed("ResearchComplete"), 1);
    while (game.scene.hasPopups()) {
        ASSERT_TRUE(game.scene.press("ok") || game.scene.press("OK") || game.scene.press("Close"));
    }
    EXPECT_TRUE(project.notepadProjectInfo->unlocked);
}

}  // namespace
}  // namespace qv
