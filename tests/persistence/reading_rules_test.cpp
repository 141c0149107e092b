/*
 * Edits the JSON of a saved rich game and reads it into another game, to pin down how the reader
 * treats absent keys, list counts, flags and numbers of another kind. The fixture saves one game,
 * parses its text and starts a second game as the target. Each test changes a few sections, reads
 * the document back and looks at the target's fields. Some tests read several times into the same
 * target, so a later read lands on the state an earlier one left.
 */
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
    // The expectation reports the reader's own error, and the returned bool lets the caller stop.
    // An ASSERT could not do this here, as it works only in functions that return void.
    bool readBack() {
        bool ok = fresh.game.files.readText(file.dump());
        EXPECT_TRUE(ok) << fresh.game.files.lastError();
        return ok;
    }

    // The directories stand before the games because members are made in this order and the games
    // take their paths. They are destroyed in reverse, so each game is gone before its directory.
    TempDir dirA, dirB;
    TestGame saved{dirA.path(), 3};
    TestGame fresh{dirB.path(), 4};
    Json file;
};

TEST_F(ReadingRules, MissingKeysKeepTheValueTheyHadBeforeTheRead) {
    const Game& g = fresh.game;
    // These are copies taken before the read; g refers to the live game and shows the values after
    // it.
    const int newGameAge = g.global.projectAge;
    const Number newGameStart = g.finance.currentFinanceData.startBalance;
    const Number newGameCash = g.project.cash;
    const int newGameVersion = g.gnomeData.releaseData.nextVersion;
    const int newGameUbuntu = g.linuxDistroData.ubuntu.index;

    file["global.people3"].erase("salaryReal");
    file["global.people3"].erase("name");
    file["global.people4.skill"].erase("design");
    file["global"].erase("projectAge");
    file["finance.current"].erase("startBalance");
    file["project"].erase("cash");
    file["gnome"].erase("nextVersion");
    file["linuxDistroData.releaseUbuntu"].erase("index");
    ASSERT_TRUE(readBack());

    // Records made by the read keep their own defaults.
    EXPECT_TRUE(g.global.peopleArray[3].salaryReal.identical(People{}.salaryReal));
    EXPECT_EQ(g.global.peopleArray[3].name, People{}.name);
    // A key that was left in the file still arrives, so one absent key does not cost the record
    // its other values.
    EXPECT_EQ(g.global.peopleArray[3].salaryAvgPerMonth, saved.game.global.peopleArray[3].salaryAvgPerMonth);
    EXPECT_EQ(g.global.peopleArray[4].skill.design, Skill{}.design);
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
    // The second record has no text, so its default must show and not the text of a neighbour.
    file["news1"] = {{"index", 1}, {"date", "April 2, 2026"}, {"title", "two"}};
    file["news2"] = {{"index", 2}, {"date", "April 3, 2026"}, {"title", "three"}, {"text", "c"}};
    ASSERT_TRUE(readBack());

    const auto& news = fresh.game.news.newsData;
    ASSERT_EQ(news.size(), 3u);
    EXPECT_EQ(news[0].title, "one");
    EXPECT_EQ(news[1].title, "two");
    EXPECT_EQ(news[1].text, NewsData{}.text);
    EXPECT_EQ(news[2].title, "three");
}

TEST_F(ReadingRules, AMissingDesktopVersionIsSkipped) {
    file["gnome"]["versionIntCount"] = 2;
    file["gnome0"] = {{"versionInt", 40}};
    file.erase("gnome1");
    ASSERT_TRUE(readBack());
    EXPECT_EQ(fresh.game.gnomeData.releaseData.versionInt, std::vector<int>{40});

    // The second read starts from a list that already holds 40. The expected result is 40 and 50,
    // so a read replaces the list and does not append to it.
    file["gnome1"] = {{"versionInt", 50}};
    ASSERT_TRUE(readBack());
    EXPECT_EQ(fresh.game.gnomeData.releaseData.versionInt, (std::vector<int>{40, 50}));
}

TEST_F(ReadingRules, FlagsAreTrueOnlyForAStoredOne) {
    // A flag of another kind (1.5, "1") refuses the file: see the broken files.
    struct Case {
        Json stored;
        bool expected;
    };
    // Only a value equal to one sets the flag, whether stored as 1 or 1.0. Both 2 and -1 read as
    // false, though a plain C++ conversion to bool would make them true.
    const Case cases[] = {{1, true}, {2, false}, {0, false}, {-1, false}, {1.0, true}, {2.0, false}};
    for (const Case& c : cases) {
        file["research.available0"]["unlocked"] = c.stored;
        ASSERT_TRUE(readBack());
        EXPECT_EQ(fresh.game.research.availableResearchArray.at(0)->unlocked, c.expected) << c.stored.dump();
    }
}

TEST_F(ReadingRules, AValueOfAnotherKindIsTakenOnlyWhereThatIsPlain) {
    // A fractional real in an integer and any string in a number refuse the file instead.
    for (Json stored : {Json(40), Json(40.0)}) {
        file["research.available0.cost"]["programming"] = stored;
        ASSERT_TRUE(readBack());
        EXPECT_EQ(fresh.game.research.availableResearchArray.at(0)->cost.programming, 40) << stored.dump();
    }
    struct NumberCase {
        Json stored;
        Number expected;
    };
    // A whole real is not turned into an integer: 7 must come back as an integer Number and 7.0 as
    // a real one.
    for (const NumberCase& c : {NumberCase{7, Number(7)}, NumberCase{7.0, Number::real(7.0)}}) {
        file["project.activeProject0.score"]["total"] = c.stored;
        ASSERT_TRUE(readBack());
        EXPECT_TRUE(fresh.game.project.activeProjectArray.at(0)->score.total.identical(c.expected))
            << c.stored.dump();
    }
}

// Copies of a list element's sections, sub-sections included, appended as a new element.
void appendCopy(Json& file, const std::string& list, int from) {
    // With a count of 4, element 0 of "research.available" is copied to "research.available4", and
    // "research.available0.cost" to "research.available4.cost". The dot in the prefix keeps
    // element 1 from also matching element 10.
    const int n = file[list]["count"];
    const std::string src = list + std::to_string(from), dst = list + std::to_string(n);
    // The copies are gathered apart because adding keys to an ordered_json during the loop could
    // invalidate its iterators.
    Json copies = Json::object();
    for (auto& [tag, section] : file.items()) {
        if (tag == src || tag.rfind(src + ".", 0) == 0) copies[dst + tag.substr(src.size())] = section;
    }
    for (auto& [tag, section] : copies.items()) file[tag] = section;
    file[list]["count"] = n + 1;
}

TEST_F(ReadingRules, ProjectsAndResearchGetNoStrayReferences) {
    // A desktop compatibility research in each list has no named reference.
    appendCopy(file, "research.available", 0);
    appendCopy(file, "research.active", 0);
    const int a = file["research.available"]["count"].get<int>() - 1;
    const int b = file["research.active"]["count"].get<int>() - 1;
    // Without a new index the copy would repeat the research of element 0.
    file["research.available" + std::to_string(a)]["index"] = res::Research_GNOME_Compatibility;
    file["research.active" + std::to_string(b)]["index"] = res::Research_GNOME_Compatibility;
    ASSERT_TRUE(readBack());
    const Research& r = fresh.game.research;
    const ResearchRef& offered = r.availableResearchArray.at(static_cast<std::size_t>(a));
    const ResearchRef& started = r.activeResearchArray.at(static_cast<std::size_t>(b));
    for (const ResearchRef* ref : {&r.linuxDistroSpec, &r.gtk4AppSpec, &r.linuxOnStrawberryPi,
                                   &r.desktopEnvironments, &r.linuxOnCloud}) {
        // Shared pointers compare by address, so this asks whether a named reference was bound to
        // the added record itself, not whether their contents are alike.
        EXPECT_NE(*ref, offered);
        EXPECT_NE(*ref, started);
    }
}

}  // namespace
}  // namespace qv
