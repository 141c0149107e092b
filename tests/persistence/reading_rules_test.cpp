#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RichGame.h"

namespace qv {
namespace {

using Json = nlohmann::ordered_json;
using test::TempDir;
using test::TestGame;

// A saved rich game as JSON to edit, and a fresh game to read it into.
class ReadingRules : public ::testing::Test {
  protected:
    void SetUp() override {
        test::makeRichGame(saved, 40);
        file = Json::parse(saved.text());
        fresh.start();
        test::addPlayer(fresh);
    }
    bool readBack() {
        bool ok = fresh.game.files.readText(file.dump());
        EXPECT_TRUE(ok) << fresh.game.files.lastError();
        return ok;
    }

    TempDir dirA, dirB;
    TestGame saved{dirA.path(), 3};
    TestGame fresh{dirB.path(), 4};
    Json file;
};

TEST_F(ReadingRules, MissingKeysKeepTheValueTheyHadBeforeTheRead) {
    const Game& g = fresh.game;
    const int newGameAge = g.global.projectAge;
    const Number newGameStart = g.finance.currentFinanceData.startBalance;
    const Number newGameCash = g.project.cash;
    const int newGameVersion = g.gnomeData.releaseData.nextVersion;
    const int newGameUbuntu = g.linuxDistroData.ubuntu.index;

    file["global.people3"].erase("salaryReal");
    file["global.people3"].erase("name");
    file.erase("global.people4.skill");
    file["global"].erase("projectAge");
    file["finance.current"].erase("startBalance");
    file["project"].erase("cash");
    file["gnome"].erase("nextVersion");
    file["linuxDistroData.releaseUbuntu"].erase("index");
    ASSERT_TRUE(readBack());

    // Records made by the read keep their own defaults.
    EXPECT_TRUE(g.global.peopleArray[3].salaryReal.identical(People{}.salaryReal));
    EXPECT_EQ(g.global.peopleArray[3].name, People{}.name);
    EXPECT_EQ(g.global.peopleArray[3].salaryAvgPerMonth, saved.game.global.peopleArray[3].salaryAvgPerMonth);
    EXPECT_EQ(g.global.peopleArray[4].skill, Skill{});
    // Values held by the services keep their new-game values.
    EXPECT_EQ(g.global.projectAge, newGameAge);
    EXPECT_TRUE(g.finance.currentFinanceData.startBalance.identical(newGameStart));
    EXPECT_TRUE(g.project.cash.identical(newGameCash));
    EXPECT_EQ(g.gnomeData.releaseData.nextVersion, newGameVersion);
    EXPECT_EQ(g.linuxDistroData.ubuntu.index, newGameUbuntu);
}

TEST_F(ReadingRules, ListsComeBackWithExactlyCountRecords) {
    file["news"]["count"] = 3;
    file["news0"] = {{"index", 0}, {"date", "April 1, 2026"}, {"title", "one"}, {"text", "a"}};
    file.erase("news1");
    file["news2"] = {{"index", 2}, {"date", "April 3, 2026"}, {"title", "three"}, {"text", "c"}};
    file["finance"].erase("count");
    ASSERT_TRUE(readBack());

    const auto& news = fresh.game.news.newsData;
    ASSERT_EQ(news.size(), 3u);
    EXPECT_EQ(news[0].title, "one");
    EXPECT_EQ(news[1].title, NewsData{}.title);
    EXPECT_EQ(news[1].index, NewsData{}.index);
    EXPECT_EQ(news[2].title, "three");
    EXPECT_TRUE(fresh.game.finance.financeData.empty());
}

TEST_F(ReadingRules, AMissingDesktopVersionIsSkipped) {
    file["gnome"]["versionIntCount"] = 2;
    file["gnome0"] = {{"versionInt", 40}};
    file.erase("gnome1");
    ASSERT_TRUE(readBack());
    EXPECT_EQ(fresh.game.gnomeData.releaseData.versionInt, std::vector<int>{40});

    file["gnome1"] = {{"versionInt", 50}};
    ASSERT_TRUE(readBack());
    EXPECT_EQ(fresh.game.gnomeData.releaseData.versionInt, (std::vector<int>{40, 50}));
}

TEST_F(ReadingRules, FlagsAreTrueOnlyForAStoredOne) {
    // A research record is unlocked by default, so a value taken as missing shows as true.
    struct Case {
        Json stored;
        bool expected;
    };
    const Case cases[] = {{1, true},    {2, false},  {0, false},  {-1, false}, {1.0, true},
                          {2.0, false}, {1.5, true}, {"1", true}, {"0", true}};
    for (const Case& c : cases) {
        file["research.available0"]["unlocked"] = c.stored;
        ASSERT_TRUE(readBack());
        EXPECT_EQ(fresh.game.research.availableResearchArray.at(0)->unlocked, c.expected) << c.stored.dump();
    }
}

TEST_F(ReadingRules, AValueOfAnotherKindIsTakenOnlyWhereThatIsPlain) {
    const proj::Cost defaults;
    struct IntCase {
        Json stored;
        int expected;
    };
    for (const IntCase& c : {IntCase{40, 40}, IntCase{40.0, 40}, IntCase{-7.0, -7},
                             IntCase{40.5, defaults.programming}, IntCase{"40", defaults.programming}}) {
        file["research.available0.cost"]["programming"] = c.stored;
        ASSERT_TRUE(readBack());
        EXPECT_EQ(fresh.game.research.availableResearchArray.at(0)->cost.programming, c.expected)
            << c.stored.dump();
    }

    struct NumberCase {
        Json stored;
        Number expected;
    };
    for (const NumberCase& c : {NumberCase{7, Number(7)}, NumberCase{7.0, Number::real(7.0)},
                                NumberCase{"7", proj::Score{}.total}}) {
        file["project.activeProject0.score"]["total"] = c.stored;
        ASSERT_TRUE(readBack());
        EXPECT_TRUE(fresh.game.project.activeProjectArray.at(0)->score.total.identical(c.expected))
            << c.stored.dump();
    }

    file["project.activeProject1.projectHistory0"]["name"] = 5;
    ASSERT_TRUE(readBack());
    EXPECT_EQ(fresh.game.project.activeProjectArray.at(1)->projectHistoryArray.at(0).name, "");
}

TEST_F(ReadingRules, TheActiveListsRecordWinsAReferenceBothListsClaim) {
    const int dock = proj::Project_ModernDock;
    ASSERT_EQ(file["project.activeProject0"]["index"], dock);
    const int displaced = file["project.project0"]["index"];
    file["project.project0"]["index"] = dock;
    ProjectRef newGameRecord = *fresh.game.project.namedReference(displaced);
    ASSERT_TRUE(readBack());

    Project& p = fresh.game.project;
    EXPECT_EQ(p.dockPanelProjectInfo, p.activeProjectArray.at(0));
    // The project no list holds any more keeps the record of the new game.
    EXPECT_EQ(*p.namedReference(displaced), newGameRecord);
}

TEST_F(ReadingRules, ProjectsAndResearchGetNoStrayReferences) {
    // A second desktop compatibility research in each list has no named reference.
    file["research.available"]["count"] = 1;
    file["research.available0"]["index"] = res::Research_GNOME_Compatibility;
    file["research.active0"]["index"] = res::Research_GNOME_Compatibility;
    ResearchRef newGameSpec = fresh.game.research.linuxDistroSpec;
    ASSERT_TRUE(readBack());
    const Research& r = fresh.game.research;
    EXPECT_EQ(r.availableResearchArray.size(), 1u);
    EXPECT_EQ(r.linuxDistroSpec, newGameSpec);
    for (const ResearchRef* ref : {&r.gtk4AppSpec, &r.linuxOnStrawberryPi, &r.desktopEnvironments}) {
        EXPECT_NE(*ref, r.availableResearchArray[0]);
        EXPECT_NE(*ref, r.activeResearchArray[0]);
    }
}

}  // namespace
}  // namespace qv
