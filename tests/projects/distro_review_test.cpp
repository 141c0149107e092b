/*
 * Checks the window that appears when a distribution version is finished: it scores the version,
 * picks pros and cons, pages through to its last button and credits experience to the developing
 * member. The first fixture puts a player and two released distribution records, one per platform,
 * into bare services. Opening the window writes the scores into the record at once, so tests
 * change records, components and scripted draws first and open it afterwards. The second fixture
 * drives the main screen, which decides whether a window may open, holds the clock and follows the
 * first review with a research message.
 */
#include <gtest/gtest.h>

#include <set>

#include "projects/DevCompleteLinuxDistro.h"
#include "projects/project_fixture.h"

namespace qv {
namespace {

using namespace proj;
using testing::MainScreenFixture;
using testing::ServicesFixture;
using win::DevCompleteLinuxDistro;

// Copies of the window's own wording, in full, because the tests compare whole entries. A word
// changed in the window has to be changed here too.
const std::string kOnlyBase = "It is just Moobuntu under another name.";
const std::string kMoreFeatures = "It needs more unique features.";
const std::string kBigIso = "The ISO file is too big to download.";
const std::string kDesign = "The user interface design is inconsistent.";
const std::string kAppStore = "The new app store is buggy.";
const std::string kTheme = "The theme is clean and consistent across the whole system.";
const std::string kDrivers = "Proprietary drivers are easy to install.";

// Inserts the player at the front, so members already in the array move up by one; position 4 in a
// later test counts after this shift. The maxima of 10000 leave room for the test that raises two
// skills to exactly that value.
void addPlayer(Global& g) {
    People p;
    p.name = "Ana";
    p.isPlayer = true;
    p.index = 0;
    p.unlocked = true;
    p.skill.maxProgramming = p.skill.maxDesign = p.skill.maxWriting = p.skill.maxCreativity = 10000;
    g.peopleArray.insert(g.peopleArray.begin(), p);
}

// A distribution version that has just been released, as the daily tick hands it over.
class DistroReview : public ::testing::Test, public ServicesFixture {
  protected:
    // Both records get the same data, so platform differences in the expected scores come from the
    // window and not from the setup. The 1800 ISO stays under the 3000 limit and the base is the
    // current one, so neither the size complaint nor the note page appears unless a test changes
    // them.
    DistroReview() {
        addPlayer(game.global);
        for (const ProjectRef& p : {project.linuxDistroProject, project.linuxDistroARMProject}) {
            start(p);
            p->name = p == project.linuxDistroProject ? "Berry" : "Berry for Strawberry Pi";
            p->gnomeVer = 50;
            p->devData.baseVersionStr = currentBase();
            p->devData.totalISO = 1800;
            p->devData.projectMember = ProjectMember{0, 100};
            // The first three numbers are the programming, design and writing costs, from which
            // the experience test works out its percentages.
            Project::writeCost(p->cost, 40000, 25000, 15000, 1000, 1000);
            p->devData.currentPhase = Phase_Released;
            p->score.total = 77;  // from an earlier review; replaced whatever it held
            p->score.creativity = 55;
        }
        // Both arrays name the same desktops in the same order, so index 1 is desktop 50, the one
        // both records are built for.
        game.gnomeData.releaseData.versionInt = {40, 50};
        project.gnomeDesktopArray = {GnomeDesktopData{40, 0}, GnomeDesktopData{50, 0}};
    }
    // Builds the base name from the release in the market data instead of a fixed text, so
    // expectations follow that data. A record holding exactly this text does not count as
    // outdated.
    std::string currentBase() {
        const mkt::LinuxDistroData& u = *game.linuxDistroData.ubuntuEntry();
        return LinuxDistroData::getUbuntuVersion("Moobuntu", u.releaseYear, u.releaseMonth);
    }
    // The scene takes ownership of the popup, so use the reference only until the window is closed
    // and collected. Opening does the review, so whatever it reads must be in place before this
    // call.
    DevCompleteLinuxDistro& open(int platform = Platform_X64) {
        return *game.scene.addPopup(std::make_unique<DevCompleteLinuxDistro>(game, platform));
    }
    // A released component with its review's scores.
    ProjectRef component(const ProjectRef& p, int gnomeVer, int level, int programming, int design,
                         int writing, int total) {
        // The level tells a released component from an unreleased one: callers pass 0 for one that
        // must not count, although the phase is the same for both.
        start(p);
        p->gnomeVer = gnomeVer;
        p->level = level;
        p->score.programming = programming;
        p->score.design = design;
        p->score.writing = writing;
        p->score.total = total;
        p->devData.currentPhase = Phase_HandedOff;
        return p;
    }
};

// With no component, a score is 40 % of the player's share: 30 gives 12. The overall value is the
// mean of the four scores without its fraction: (12 + 12 + 12 + 0) / 4 = 9 on X64, and (6 + 8 + 12
// + 0) / 4 = 6.5, so 6, on ARM.
TEST_F(DistroReview, ScoreFromThePlayersSkillsAlone) {
    const struct {
        int platform;
        int programming, design, writing, wantToUse;
    } cases[] = {{Platform_X64, 12, 12, 12, 9}, {Platform_ARM, 6, 8, 12, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        DevCompleteLinuxDistro& w = open(c.platform);
        const Score& s = w.linuxProject->score;
        EXPECT_EQ(w.linuxProject,
                  c.platform == Platform_X64 ? project.linuxDistroProject : project.linuxDistroARMProject);
        EXPECT_EQ(s.programming, c.programming);
        EXPECT_EQ(s.design, c.design);
        EXPECT_EQ(s.writing, c.writing);
        // The fixture left 55 here and 77 in the total, so these values show that a review
        // replaces old scores instead of adding to them.
        EXPECT_EQ(s.creativity, 0);
        EXPECT_EQ(s.wantToUse, c.wantToUse);
        EXPECT_EQ(s.total, c.wantToUse);
        EXPECT_TRUE(s.total.isWhole());
        EXPECT_EQ(w.get("performance_score").text, std::to_string(c.programming) + "/100");
        EXPECT_EQ(w.get("ui_score").text, std::to_string(c.design) + "/100");
        EXPECT_EQ(w.get("documentation_score").text, std::to_string(c.writing) + "/100");
        EXPECT_EQ(w.get("features_score").text, "0/100");
        EXPECT_EQ(w.get("want_to_use_score").text, std::to_string(c.wantToUse) + "/100");
        // A features score of 0 brings the complaint about the renamed base; with a score of 13,
        // the next test gets a milder one in its place.
        EXPECT_EQ(w.consArray.front(), kOnlyBase);
        EXPECT_EQ(w.prosArray, std::vector<std::string>{"Based on Moobuntu"});
        // Closed and collected inside the loop, so the second platform starts without the first
        // window.
        w.close();
        game.scene.collectClosed();
    }
}

// Works a mixed score through by hand: 40 % of the player's share plus 60 % of the one counted
// component, so writing is 12 + 42 = 54. The mean (48 + 63 + 54 + 13) / 4 = 44.5 is stored as 44.
TEST_F(DistroReview, ComponentsAndDesktopLevelLiftTheScore) {
    // Counted: built for this desktop and released. Not counted: an older desktop, or unreleased.
    component(project.themesProjectInfo, 50, 1, 60, 80, 70, 70);
    component(project.dockPanelProjectInfo, 40, 3, 100, 100, 100, 100);
    component(project.launcherProjectInfo, 60, 0, 100, 100, 100, 100);
    // Two custom levels use two pairs of draws. The first pair, 5 and 4, counts in full; the
    // second pair, 6 and 6, enters the sums below as 3 and 3.
    project.gnomeDesktopArray[1].CustomLevel = 2;
    // The themes' one level, then each custom level's design and features draws.
    random.pushAll(6, 5, 4, 6, 6);
    DevCompleteLinuxDistro& w = open();
    const Score& s = w.linuxProject->score;
    EXPECT_EQ(s.programming, 48);  // 40 % of 30 + 60 % of 60
    EXPECT_EQ(s.design, 63);       // 40 % of (5 + 3 + 30) + 60 % of 80
    EXPECT_EQ(s.writing, 54);
    EXPECT_EQ(s.creativity, 13);  // 6 + 4 + 3
    EXPECT_EQ(s.wantToUse, 44);
    EXPECT_EQ(w.consArray.front(), kMoreFeatures);
}

// The cap applies to the finished sum: 120 + 60 = 180 becomes 100. Writing keeps its default skill
// and stays under the cap with 12 + 60 = 72.
TEST_F(DistroReview, ScoresStopAtOneHundred) {
    Skill& skill = game.global.peopleArray[0].skill;
    skill.programming = skill.design = 10000;
    component(project.themesProjectInfo, 50, 1, 100, 100, 100, 100);
    DevCompleteLinuxDistro& w = open();
    const Score& s = w.linuxProject->score;
    EXPECT_EQ(s.programming, 100);  // 40 % of 300 + 60 % of 100, capped
    EXPECT_EQ(s.design, 100);
    EXPECT_EQ(s.writing, 72);
}

// Walks the limits from both sides. Themes at 76 earn praise, at 49 a complaint, and 50 and 75 say
// nothing; an ISO of 3000 passes while 3001 is too big. A total of 0 means not reviewed yet, so it
// brings no complaint although 1 does. A component built for a newer desktop, 60, still counts for
// 50.
TEST_F(DistroReview, ProsAndConsAtTheirThresholds) {
    const struct {
        int themesVer, themesTotal, storeVer, storeTotal, iso;
        std::vector<std::string> pros, cons;
    } cases[] = {
        {50, 75, 50, 75, 3000, {"Based on Moobuntu"}, {kOnlyBase}},
        {50, 76, 60, 90, 3001, {"Based on Moobuntu", kTheme, kDrivers}, {kOnlyBase, kBigIso}},
        {50, 50, 50, 50, 1800, {"Based on Moobuntu"}, {kOnlyBase}},
        {50, 49, 50, 1, 1800, {"Based on Moobuntu"}, {kOnlyBase, kDesign, kAppStore}},
        {40, 49, 40, 90, 1800, {"Based on Moobuntu"}, {kOnlyBase}},  // built for an older desktop
        {50, 0, 50, 0, 1800, {"Based on Moobuntu"}, {kOnlyBase}},    // never released
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.themesTotal) + " " + std::to_string(c.storeTotal));
        // Version and total are enough for these lines; no level or phase is set. The records live
        // through the whole loop, so each row rewrites every field it depends on.
        project.themesProjectInfo->gnomeVer = c.themesVer;
        project.themesProjectInfo->score.total = c.themesTotal;
        project.appStoreProjectInfo->gnomeVer = c.storeVer;
        project.appStoreProjectInfo->score.total = c.storeTotal;
        project.linuxDistroProject->devData.totalISO = c.iso;
        DevCompleteLinuxDistro& w = open();
        EXPECT_EQ(w.prosArray, c.pros);
        EXPECT_EQ(w.consArray, c.cons);
        w.close();
        game.scene.collectClosed();
    }
}

// Four complaints are collected in a fixed order, but the text draws from the first three, so the
// app store line in fourth place stays out however they are shuffled.
TEST_F(DistroReview, AFourthConsEntryNeverShows) {
    project.themesProjectInfo->gnomeVer = 50;
    project.themesProjectInfo->score.total = 30;
    project.appStoreProjectInfo->gnomeVer = 50;
    project.appStoreProjectInfo->score.total = 30;
    project.linuxDistroProject->devData.totalISO = 4800;
    std::set<std::string> seen;
    // No draws are scripted, so the order is left to the fixture's generator. With six possible
    // orders, thirty equal rounds are practically impossible if it shuffles.
    for (int round = 0; round < 30; ++round) {
        DevCompleteLinuxDistro& w = open();
        ASSERT_EQ(w.consArray, (std::vector<std::string>{kOnlyBase, kBigIso, kDesign, kAppStore}));
        const std::string shown = w.get("cons").text;
        EXPECT_EQ(shown.find(kAppStore), std::string::npos);
        seen.insert(shown);
        w.close();
        game.scene.collectClosed();
    }
    EXPECT_GT(seen.size(), 1u);  // the order does vary
}

// A draw is an index into what is left of the first three entries: 0 to 2, then 0 to 1, then 0.
// The six combinations must give six different orders, and "d" and "e" must not turn up.
TEST(SurveyData, AlwaysTheFirstThreeInRandomOrder) {
    const std::vector<std::string> pool = {"a", "b", "c", "d", "e"};
    std::set<std::string> orders;
    for (int p2 = 0; p2 <= 2; ++p2) {
        for (int p1 = 0; p1 <= 1; ++p1) {
            ScriptedRandom random;
            random.pushAll(p2, p1, 0);
            std::string out = DevCompleteLinuxDistro::getRandomSurveyData(pool, random);
            // The last pick uses a draw too, although one entry is left. A script for a test with
            // survey texts has to include it.
            EXPECT_EQ(random.pending(), 0u);
            // Three letters, each followed by two line breaks, make 9 characters and put the
            // letters at 0, 3 and 6.
            EXPECT_EQ(out.size(), 9u);
            std::string letters = {out[0], out[3], out[6]};
            std::string sorted = letters;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(sorted, "abc");
            EXPECT_EQ(out.substr(1, 2), "\n\n");
            orders.insert(letters);
        }
    }
    EXPECT_EQ(orders.size(), 6u);

    ScriptedRandom random;
    // An empty pool gives an empty text without needing a draw. With two entries, draw 1 takes y
    // and draw 0 takes the remaining x.
    EXPECT_EQ(DevCompleteLinuxDistro::getRandomSurveyData({}, random), "");
    random.pushAll(1, 0);
    EXPECT_EQ(DevCompleteLinuxDistro::getRandomSurveyData({"x", "y"}, random), "y\n\nx\n\n");
}

// An outdated base puts the note page in front; otherwise the window starts with the survey. The
// base is therefore set before opening.
TEST_F(DistroReview, PressesThroughThePagesToClose) {
    const struct {
        bool outdated;
        std::vector<const char*> pages;
    } cases[] = {
        {false, {"page_survey", "page_comments", "page_experience"}},
        {true, {"page_note", "page_survey", "page_comments", "page_experience"}},
    };
    int signals = 0;
    Subscription sub =
        game.signals.devCompleteLinuxDistro_OK_button_pressed_signal.subscribe([&] { ++signals; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outdated);
        signals = 0;
        project.linuxDistroProject->devData.baseVersionStr = c.outdated ? "Moobuntu 2020.04" : currentBase();
        DevCompleteLinuxDistro& w = open();
        EXPECT_EQ(w.get("title").text, "Berry Development is Completed");
        for (std::size_t i = 0; i < c.pages.size(); ++i) {
            SCOPED_TRACE(c.pages[i]);
            for (const char* page : {"page_note", "page_survey", "page_comments", "page_experience"}) {
                EXPECT_EQ(w.get(page).visible, std::string(page) == c.pages[i]) << page;
            }
            EXPECT_EQ(w.get("ok").text, i + 1 == c.pages.size() ? "Close" : "OK");
            // The signal belongs to the last press alone. Fired earlier, it would report the
            // review as over while pages remain.
            EXPECT_EQ(signals, 0);
            ASSERT_TRUE(game.scene.press("ok"));
        }
        EXPECT_EQ(signals, 1);
        EXPECT_FALSE(game.scene.hasPopups());
    }
}

TEST_F(DistroReview, OutdatedBaseNote) {
    project.linuxDistroProject->devData.baseVersionStr = "Moobuntu 2020.04";
    DevCompleteLinuxDistro& w = open();
    EXPECT_EQ(w.get("note_text").text,
              "Unfortunately the latest version of Berry is based on an older version of Moobuntu. "
              "This might discourage people to download Berry.\n\nCurrent Moobuntu version is " +
                  currentBase() + ".\nBerry is based on Moobuntu 2020.04.");
}

// The gain is a percentage of the member's present skill, cut to whole points: 1 + 1.33 = 2.33 %
// of 1000 gives 23 for programming. The draws 19 and 10 count as 1, and 0 and 9 as 0: a tenth
// without its remainder.
TEST_F(DistroReview, ExperienceOfTheDevelopingMember) {
    Global& g = game.global;
    People& member = g.peopleArray[4];
    // Maxima far above the skills, so that no gain is cut short by them.
    member.skill.maxProgramming = member.skill.maxDesign = member.skill.maxWriting = 100000;
    member.skill.maxCreativity = 100000;
    member.skill.programming = member.skill.design = member.skill.writing = 1000;
    member.skill.creativity = 2000;
    project.linuxDistroProject->devData.projectMember = ProjectMember{4, 50};
    const Skill playerBefore = g.peopleArray[0].skill;
    // One draw for each pool, then B for programming, design, writing and creativity.
    random.pushAll(0, 0, 19, 0, 10, 9);
    DevCompleteLinuxDistro& w = open();
    EXPECT_EQ(w.get("exp_programming").text, "1023 (+23)");  // 1 + 40000 / 30000 percent
    EXPECT_EQ(w.get("exp_design").text, "1008 (+8)");        // 0 + 25000 / 30000
    EXPECT_EQ(w.get("exp_writing").text, "1015 (+15)");      // 1 + 15000 / 30000
    EXPECT_EQ(w.get("exp_creativity").text, "2020 (+20)");   // 0 + 2000 x 2 / 4000
    EXPECT_EQ(w.get("member_name").text, member.name);
    EXPECT_EQ(w.get("portrait").image, "images/members/" + member.name + ".png");
    EXPECT_EQ(member.skill.programming, 1023);
    // The score comes from the player, who gains nothing here.
    EXPECT_EQ(g.peopleArray[0].skill, playerBefore);
}

class DistroReviewScreen : public ::testing::Test, public MainScreenFixture {
  protected:
    DistroReviewScreen() {
        addPlayer(game.global);
        screen->isGameStarted = true;
        for (const ProjectRef& p : {project.linuxDistroProject, project.linuxDistroARMProject}) {
            start(p)->devData.projectMember = ProjectMember{0, 100};
        }
    }
    // Four presses cover the longest run of pages, the note included. The loop stops once the
    // window is gone, because the message that may follow has an ok button too and a spare press
    // would close it. A failed ASSERT leaves this helper, not the calling test.
    void closeReview() {
        for (int i = 0; i < 4 && screen->devCompleteLinuxDistro; ++i) ASSERT_TRUE(game.scene.press("ok"));
        ASSERT_EQ(screen->devCompleteLinuxDistro, nullptr);
    }
};

TEST_F(DistroReviewScreen, FirstReviewOffersTheStrawberryPiResearchOnce) {
    ASSERT_FALSE(research.linuxOnStrawberryPi->unlocked);
    screen->showDevCompleteLinuxDistro(project.linuxDistroARMProject);
    ASSERT_NE(screen->devCompleteLinuxDistro, nullptr);
    EXPECT_EQ(screen->devCompleteLinuxDistro->linuxProject, project.linuxDistroARMProject);
    EXPECT_TRUE(screen->pauseGame);

    // A second release on the same day gets no window of its own.
    project.linuxDistroProject->score.total = 42;
    screen->showDevCompleteLinuxDistro(project.linuxDistroProject);
    // A window opened for this record would have written new scores over the 42.
    EXPECT_EQ(project.linuxDistroProject->score.total, 42);

    closeReview();
    EXPECT_TRUE(research.linuxOnStrawberryPi->unlocked);
    ASSERT_NE(screen->dialogWindow, nullptr);
    EXPECT_EQ(game.scene.inputTarget()->name(), "DialogWindow");
    EXPECT_TRUE(screen->pauseGame);  // until the message is closed
    // One sound for the message. The same count at the end shows that the second review adds none.
    EXPECT_EQ(audio.effects.size(), 1u);
    ASSERT_TRUE(game.scene.press("ok"));
    EXPECT_FALSE(screen->pauseGame);

    // The research is unlocked by now, so this review ends without a message and the clock resumes
    // right after its last page.
    screen->showDevCompleteLinuxDistro(project.linuxDistroProject);
    closeReview();
    EXPECT_EQ(screen->dialogWindow, nullptr);
    EXPECT_FALSE(screen->pauseGame);
    EXPECT_EQ(audio.effects.size(), 1u);
}

}  // namespace
}  // namespace qv
