/*
 * Follows a component project from both ends: the setup window that plans and starts a version,
 * and the review that opens when the version is handed off. Setup cases press through three pages
 * (project, person with workload, dates), then check the texts and the records behind them. Review
 * cases put a project straight into its released phase, run the hand-off and read score, comments
 * and skill growth. Plain tests in between check scoring and comment pools without a screen.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "projects/DevCompleteLinuxDistro.h"
#include "projects/DevCompleteProjectOSComponents.h"
#include "projects/ProjectOSComponents.h"
#include "team/team_fixture.h"

namespace qv {
namespace {

using win::DevCompleteProjectOSComponents;
using win::ProjectOSComponents;
using Review = DevCompleteProjectOSComponents;

class ComponentSetup : public testing::TeamFixture {
  protected:
    // Suits cases where the setup really opens. When nobody has time a DialogWindow is on top
    // instead, so that case asks the screen directly.
    ProjectOSComponents& open(const ProjectRef& p, bool isUpdate = false) {
        screen->showProjectOSComponents(p, isUpdate);
        return topWindow<ProjectOSComponents>();
    }
};

// The schedule shows the dates the version will have when its bugs are few: pre-alpha runs
// until its progress of 80 a planned day's share reaches 100, then alpha, beta and release
// candidate take their least days.
class ComponentSchedule : public ComponentSetup, public ::testing::WithParamInterface<int> {};

// The dates are read before the last press, because that press starts the version and closes the
// window. The version then runs day by day, and the dates it records must equal the texts shown.
TEST_P(ComponentSchedule, ShowsTheDatesTheVersionGets) {
    const ProjectRef notepad = project.notepadProjectInfo;
    open(notepad);
    press("ok");
    slide("workload", GetParam());
    press("ok");
    const std::string alpha = text("alpha_date"), beta = text("beta_date"), rc = text("rc_date"),
                      release = text("release_date");
    press("ok");
    const proj::DevData& d = notepad->devData;
    // Phases are ordered, so a value below Phase_Released is still in development. The limit of
    // 2000 only ends a run that would not finish: at a workload of 33 the plan is about 242 days
    // and pre-alpha about 303.
    for (int day = 0; day < 2000 && d.currentPhase < proj::Phase_Released; ++day) screen->runDay();
    ASSERT_EQ(d.currentPhase, proj::Phase_Released);
    EXPECT_EQ(d.alphaDate, alpha);
    EXPECT_EQ(d.betaDate, beta);
    EXPECT_EQ(d.rcDate, rc);
    EXPECT_EQ(d.releaseDate, release);
}

INSTANTIATE_TEST_SUITE_P(Workloads, ComponentSchedule, ::testing::Values(100, 70, 33));

TEST_F(ComponentSetup, LiteTextEditorAtFullWorkload) {
    const ProjectRef notepad = project.notepadProjectInfo;
    // Moved by hand in two steps, so that the distribution is in one list at a time. It gives the
    // editor something to be placed after.
    project.activeProjectArray.push_back(project.linuxDistroProject);
    std::erase(project.projectArray, project.linuxDistroProject);
    open(notepad);
    EXPECT_EQ(text("title"), "Develop Lite Text Editor");
    EXPECT_EQ(text("status"), "Status: not started");
    EXPECT_EQ(text("min_logic"), "Logic: 3800 XP");
    EXPECT_EQ(text("min_art"), "Art: 1600 XP");
    EXPECT_EQ(text("min_writing"), "Writing: 1000 XP");
    EXPECT_FALSE(visible("note"));
    EXPECT_FALSE(enabled("back"));
    EXPECT_EQ(text("ok"), "Next");

    press("ok");
    EXPECT_EQ(text("person_name"), "Ana");
    EXPECT_EQ(text("available_workload"), "Available Workload: 100%");
    EXPECT_EQ(text("time_to_complete"), "Time to complete: 80 - 100 days");
    EXPECT_FALSE(visible("person_left"));  // only the player is free
    slide("workload", 50);
    // Half the workload doubles the plan from 80 to 160 days, while the margin to the upper figure
    // stays at 20 days.
    EXPECT_EQ(text("time_to_complete"), "Time to complete: 160 - 180 days");
    slide("workload", 100);

    press("ok");
    EXPECT_EQ(text("ok"), "Start");
    EXPECT_EQ(text("alpha_date"), game.global.dateAdd(99));  // pre-alpha lasts 100 days, today the first
    EXPECT_EQ(text("release_date"), game.global.dateAdd(129));
    press("ok");

    EXPECT_FALSE(game.scene.hasPopups());
    EXPECT_FALSE(screen->pauseGame);
    ASSERT_EQ(project.activeProjectArray.size(), 2u);
    EXPECT_EQ(project.activeProjectArray.back(), notepad);  // after the distribution started earlier
    EXPECT_EQ(std::count(project.projectArray.begin(), project.projectArray.end(), notepad), 0);
    const proj::DevData& d = notepad->devData;
    EXPECT_EQ(d.currentPhase, proj::Phase_PreAlpha);
    // The planned 80 days are stored, not the 100 that pre-alpha lasts: each day adds 80 / 80 = 1
    // point and 100 points are needed.
    EXPECT_EQ(d.alphaDayCount, 80);
    EXPECT_EQ(notepad->majorVersion, 1);
    EXPECT_EQ(d.projectMember.peopleIndex, 0);
    EXPECT_EQ(d.projectMember.workloadAllocated, 100);
    // The share is booked on the project's member and on the person, and the two have to agree,
    // since the hand-off later takes it off the person again.
    EXPECT_EQ(person(0).workload, 100);
    EXPECT_EQ(screenText("projects_count"), "2");
}

TEST_F(ComponentSetup, TheModernDesktopPlansThirteenHundredDays) {
    ProjectOSComponents& w = open(project.projectDesktopEnvironment);
    press("ok");
    EXPECT_EQ(w.timeToComplete, 1300);
    EXPECT_EQ(text("time_to_complete"), "Time to complete: 1300 - 1320 days");
}

TEST_F(ComponentSetup, ALaterVersionStartsTheNextWholeNumber) {
    const ProjectRef dock = project.dockPanelProjectInfo;
    std::erase(project.projectArray, dock);
    // The dock stands first with another project behind it, so the closing check can tell staying
    // in place from moving to the end.
    project.activeProjectArray = {dock, project.themesProjectInfo};
    std::erase(project.projectArray, project.themesProjectInfo);
    dock->level = 2;
    dock->majorVersion = 2;
    dock->devData.currentPhase = proj::Phase_HandedOff;
    join(4, 0);

    open(dock, true);
    EXPECT_EQ(text("status"), "Current version: 2.0");
    press("ok");
    EXPECT_TRUE(visible("person_right"));
    // One step goes from person 0 to person 4, so the index stored with the project is not a
    // position in the picker.
    press("person_right");
    EXPECT_EQ(text("person_name"), "Bimo");
    slide("workload", 40);
    press("ok");
    press("ok");

    EXPECT_EQ(dock->majorVersion, 3);
    EXPECT_EQ(dock->minorVersion, 0);
    EXPECT_EQ(dock->devData.projectMember.peopleIndex, 4);
    EXPECT_EQ(person(4).workload, 40);
    // An update stays where it is in the active list.
    EXPECT_EQ(project.activeProjectArray, (std::vector<ProjectRef>{dock, project.themesProjectInfo}));
}

TEST_F(ComponentSetup, ANewerDesktopOffersCompatibilityAsAnExtraFeature) {
    // A new record stands at desktop 40, so 50 is newer and brings up the note. The record takes
    // over the 50 once the third press starts the version.
    research.gtk4AppSpec->gnomeVer = 50;
    open(project.calculatorProjectInfo);
    EXPECT_TRUE(visible("note"));
    EXPECT_EQ(text("note"), "Extra Feature: Add compatibility with G-Desktop 50");
    press("ok");
    press("ok");
    press("ok");
    EXPECT_EQ(project.calculatorProjectInfo->gnomeVer, 50);
}

TEST_F(ComponentSetup, CancelChangesNothing) {
    const auto waiting = project.projectArray;
    open(project.paintProjectInfo);
    press("ok");
    // Back turns the page and keeps the window open; cancel, pressed from the first page, closes
    // it.
    press("back");
    EXPECT_EQ(topWindow<ProjectOSComponents>().currentPage, 0);
    press("cancel");
    EXPECT_EQ(project.projectArray, waiting);
    EXPECT_TRUE(project.activeProjectArray.empty());
    EXPECT_EQ(project.paintProjectInfo->devData.currentPhase, proj::Phase_NeverStarted);
    EXPECT_EQ(person(0).workload, 0);
    EXPECT_FALSE(screen->pauseGame);
}

TEST_F(ComponentSetup, EveryoneBusyShowsTheBusyMessageInstead) {
    // Nobody else has joined here, and the 5 percent left to person 0 is too little to plan with.
    // The message replaces the setup, so the screen's window pointer stays null.
    person(0).workload = 95;
    screen->showProjectOSComponents(project.paintProjectInfo, false);
    EXPECT_EQ(topName(), "DialogWindow");
    EXPECT_EQ(screen->projectOSComponents, nullptr);
}

// --- the review ---

const proj::Cost& dockCost() {
    // Built once on the first call and shared by reference, so a test that needs other numbers
    // copies it first. writeCost also sets the expected writing skill to 1000.
    static const proj::Cost c = [] {
        proj::Cost k;
        Project::writeCost(k, 90000, 35000, 5000, 4100, 1600);
        return k;
    }();
    return c;
}

TEST(ComponentScore, AFirstDockReleaseByAnAverageMember) {
    ScriptedRandom random;
    // Each part is the skill as a percentage of the expected one, cut to a whole number: 1000 of
    // 4100 gives 24, 1000 of 1600 gives 62, and 1000 of 1000 gives 100. The total is their mean,
    // 186 / 3 = 62. A first release adds no gain.
    const proj::Score s = Project::calculateComponentScore(Skill{}, dockCost(), 1, random);
    EXPECT_EQ(s.programming, 24);
    EXPECT_EQ(s.design, 62);
    EXPECT_EQ(s.writing, 100);
    EXPECT_EQ(s.total, 62);
    EXPECT_TRUE(s.total.isReal());
    EXPECT_EQ(s.creativity, 0);
    EXPECT_EQ(s.wantToUse, 0);
    EXPECT_EQ(Review::commentLevel(s.total), 1);
}

TEST(ComponentScore, TheSecondReleaseGainsATenthToAFifthOfEachPart) {
    testing::RecordingRandom recorded;
    Project::calculateComponentScore(Skill{}, dockCost(), 2, recorded);
    // The bounds are a tenth and a fifth of 24, 62 and 100 in whole numbers, the upper one less by
    // 1: 24 gives 2 and 4 - 1 = 3, 62 gives 6 and 12 - 1 = 11.
    EXPECT_EQ(recorded.asked, (std::vector<std::pair<int, int>>{{2, 3}, {6, 11}, {10, 19}}));

    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        EngineRandom random(seed);
        const proj::Score s = Project::calculateComponentScore(Skill{}, dockCost(), 2, random);
        EXPECT_GE(s.writing, 110) << seed;  // not capped
        // The smallest gains make (26 + 68 + 110) / 3 = 68, the largest (27 + 73 + 119) / 3 = 73.
        EXPECT_GE(s.total, 68) << seed;
        EXPECT_LE(s.total, 73) << seed;
    }
}

TEST(ComponentScore, SmallPartsStillGrowOnLaterReleases) {
    Skill weak;
    weak.programming = 300;  // 7 % of the 4100 expected
    // A skill of 0 makes a part of 0, whose fifth less 1 would be -1 and lie below its tenth. The
    // loop below therefore checks that no range is asked for upside down. Both small parts gain 2
    // points, from 7 to 9 and from 0 to 2.
    weak.design = 0;
    testing::RecordingRandom random;
    const proj::Score s = Project::calculateComponentScore(weak, dockCost(), 3, random);
    EXPECT_EQ(s.programming, 9);
    EXPECT_EQ(s.design, 2);
    for (auto [lo, hi] : random.asked) EXPECT_LE(lo, hi);

    // An expected skill of 0 cannot be divided by. It counts as fully met, so even a weak member
    // gets 100.
    proj::Cost nothingExpected = dockCost();
    nothingExpected.minSkillProgramming = 0;
    EXPECT_EQ(Project::calculateComponentScore(weak, nothingExpected, 1, random).programming, 100);
}

TEST(ComponentScore, CommentLevelsChangeAtSeventyAndEightyFive) {
    const std::pair<double, int> cases[] = {{0, 1}, {69, 1}, {70, 2}, {84, 2}, {85, 3}, {100, 3}};
    for (auto [total, level] : cases) EXPECT_EQ(Review::commentLevel(Number::real(total)), level) << total;
}

TEST(ComponentComments, PoolSizesPerProject) {
    using namespace proj;
    struct Sizes {
        int project;
        std::array<std::size_t, 6> n;  // pros and cons of levels 1, 2 and 3
    };
    const std::array<std::size_t, 6> general{6, 5, 5, 2, 3, 0};
    const Sizes cases[] = {
        {Project_AutoTiling, {4, 4, 2, 3, 3, 0}},
        {Project_ModernDock, {3, 3, 2, 2, 2, 0}},
        {Project_ModernLauncher, {3, 3, 2, 2, 2, 0}},
        {Project_Gnome_Themes, {3, 5, 2, 2, 2, 0}},
        {Project_App_Store, {3, 3, 2, 2, 2, 0}},
        {Project_FileManager, {3, 3, 2, 2, 3, 0}},
        {Project_Terminal, {3, 3, 3, 2, 3, 0}},
        {Project_ControlPanel, {3, 3, 3, 2, 3, 0}},
        {Project_MultimediaPlayer, {3, 3, 3, 2, 2, 0}},
        {Project_FileViewer, {3, 3, 3, 2, 4, 0}},
        {Project_Calender, {3, 4, 2, 2, 3, 0}},
        {Project_Desktop_Environment, general},
        {Project_Notepad, general},
        {Project_Paint, general},
        {Project_Calculator, general},
        {Project_DownloadManager, general},
    };
    for (const Sizes& c : cases) {
        const Review::CommentPools& p = Review::commentPools(c.project);
        // level counts from 0 here, unlike the 1 to 3 of commentLevel, and takes two entries of n:
        // for auto tiling, level 1 means n[2] = 2 pros and n[3] = 3 cons.
        for (int level = 0; level < 3; ++level) {
            EXPECT_EQ(p.pros[level].size(), c.n[static_cast<std::size_t>(2 * level)])
                << c.project << " " << level;
            EXPECT_EQ(p.cons[level].size(), c.n[static_cast<std::size_t>(2 * level + 1)])
                << c.project << " " << level;
        }
    }
    const auto& generalPros = Review::commentPools(Project_Notepad).pros[1];
    // One text stands in the pool twice and counts twice towards its size, so five entries hold
    // four distinct texts.
    EXPECT_EQ(generalPros[1], generalPros[4]);
    EXPECT_EQ(std::set<std::string>(generalPros.begin(), generalPros.end()).size(), 4u);
}

class ComponentReview : public testing::TeamFixture {
  protected:
    // A version of the project at its release, developed by `developer` with a 60 % share.
    void releaseReady(const ProjectRef& p, int developer) {
        // A later version finds its project in the active list already and must not be entered a
        // second time.
        if (std::find(project.activeProjectArray.begin(), project.activeProjectArray.end(), p) ==
            project.activeProjectArray.end()) {
            start(p);
        }
        p->devData.currentPhase = proj::Phase_Released;
        p->devData.projectMember = proj::ProjectMember{developer, Number::real(60)};
        person(developer).workload += Number::real(60);
    }
    // The day after the release: the hand-off opens the review.
    void handOff(const ProjectRef& p) { screen->updateOSComponentsProgress(p); }
    // The first press leaves the score page for the member page, the second closes the review. The
    // message about new research comes up only after that.
    void closeReview() {
        ASSERT_EQ(topName(), "DevCompleteProjectOSComponents");
        press("ok");
        press("ok");
    }
};

TEST_F(ComponentReview, OpeningScoresMarksAndGrowsTheDeveloper) {
    const ProjectRef dock = project.dockPanelProjectInfo;
    // A reference to the live skill, so after the hand-off it shows the grown values. The reset
    // gives the known score of 62, and the maximums of 2000 leave room to grow above 1000.
    Skill& s = person(0).skill;
    s = Skill{};
    s.maxProgramming = s.maxDesign = s.maxWriting = s.maxCreativity = 2000;
    releaseReady(dock, 0);
    dock->score.total = 99;
    handOff(dock);

    ASSERT_EQ(topName(), "DevCompleteProjectOSComponents");
    EXPECT_TRUE(screen->pauseGame);
    EXPECT_EQ(dock->level, 1);
    EXPECT_TRUE(dock->devData.isActive);
    EXPECT_EQ(dock->score.total, 62);
    EXPECT_EQ(text("title"), "Modern Dock Panel Development is Completed");
    EXPECT_EQ(text("score"), "62/100");
    EXPECT_EQ(person(0).workload, 0);  // the hand-off let the developer go after the review read him

    // Level 1: the first three entries of each pool, in some order, a blank line after each.
    const Review::CommentPools& pools = Review::commentPools(proj::Project_ModernDock);
    const std::string pros = text("pros");
    for (const std::string& entry : pools.pros[0])
        EXPECT_NE(pros.find(entry + "\n\n"), std::string::npos) << entry;
    EXPECT_TRUE(visible("cons_title"));

    EXPECT_EQ(text("ok"), "OK");
    press("ok");
    EXPECT_EQ(text("ok"), "Close");
    EXPECT_EQ(text("member_name"), "Ana");
    EXPECT_EQ(top()->find("portrait")->image, "images/Zubo.png");
    // 90000 / 30000 = 3 % of programming, plus 0 or 1.
    EXPECT_TRUE(s.lastProgrammingInc == 30 || s.lastProgrammingInc == 40) << s.lastProgrammingInc;
    EXPECT_EQ(text("exp_programming"),
              std::to_string(s.programming) + " (+" + std::to_string(s.lastProgrammingInc) + ")");
    press("ok");
    EXPECT_FALSE(game.scene.hasPopups());
    EXPECT_FALSE(screen->pauseGame);
    EXPECT_FALSE(research.desktopEnvironments->unlocked);
}

TEST_F(ComponentReview, OnlyTheFirstThreeOfALongPoolEverShow) {
    const std::vector<std::string>& cons = Review::commentPools(proj::Project_Gnome_Themes).cons[0];
    ASSERT_EQ(cons.size(), 5u);
    // The order is drawn anew each time, so a single round would not show that positions 3 and 4
    // stay out.
    for (int round = 0; round < 20; ++round) {
        const std::string shownCons = win::DevCompleteLinuxDistro::getRandomSurveyData(cons, game.random);
        // Three entries, each followed by two line breaks, add 3 * 2 = 6 characters.
        EXPECT_EQ(shownCons.size(), cons[0].size() + cons[1].size() + cons[2].size() + 6);
        for (std::size_t k = 3; k < cons.size(); ++k) EXPECT_EQ(shownCons.find(cons[k]), std::string::npos);
    }
}

TEST_F(ComponentReview, ATopScoreShowsNoCons) {
    const ProjectRef notepad = project.notepadProjectInfo;
    Skill& s = person(0).skill;
    // The editor expects 3800, 1600 and 1000. A first release counts a part as 100 at most;
    // without that limit the mean would be (105 + 125 + 100) / 3 = 110.
    s.programming = s.maxProgramming = 4000;
    s.design = s.maxDesign = 2000;
    s.writing = s.maxWriting = 1000;
    releaseReady(notepad, 0);
    handOff(notepad);
    EXPECT_EQ(text("score"), "100/100");
    EXPECT_EQ(text("cons"), "");
    EXPECT_FALSE(visible("cons_title"));
    const std::string pros = text("pros");
    for (const std::string& e : Review::commentPools(proj::Project_Notepad).pros[2]) {
        EXPECT_NE(pros.find(e), std::string::npos);
    }
}

TEST_F(ComponentReview, TheModernDesktopResearchUnlocksOnceAfterDockLauncherAndThemes) {
    const ProjectRef order[] = {project.themesProjectInfo, project.dockPanelProjectInfo,
                                project.launcherProjectInfo};
    for (const ProjectRef& p : order) {
        releaseReady(p, 0);
        handOff(p);
        // The third review is left open, so that the unlock and its message can be checked right
        // after it closes.
        if (p != order[2]) {
            closeReview();
            EXPECT_FALSE(research.desktopEnvironments->unlocked) << p->name;
            EXPECT_FALSE(game.scene.hasPopups());
        }
    }
    closeReview();
    EXPECT_TRUE(research.desktopEnvironments->unlocked);
    ASSERT_EQ(topName(), "DialogWindow");
    EXPECT_EQ(text("text"),
              "A new research unlocked! Now you can do research to get know-how of developing a new desktop "
              "environments.");
    EXPECT_TRUE(screen->pauseGame);  // until the message is closed
    press("ok");
    EXPECT_FALSE(screen->pauseGame);

    // A later release only resumes the game.
    releaseReady(project.dockPanelProjectInfo, 0);
    handOff(project.dockPanelProjectInfo);
    // The three projects still meet the condition, but the research is unlocked already, so
    // closing this review brings no second message.
    EXPECT_EQ(project.dockPanelProjectInfo->level, 2);
    closeReview();
    EXPECT_FALSE(game.scene.hasPopups());
    EXPECT_FALSE(screen->pauseGame);
}

}  // namespace
}  // namespace qv
