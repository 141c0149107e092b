/*
 * Saves a game, reads it into another and checks that nothing was lost on the way. Stores are
 * compared section by section, named references must be the records in the lists, and both games
 * must play on alike from the same draws. The fixture's two games have a directory each, and the
 * save is copied across once the second game has started. The last test reads the saved files of
 * the corpus and compares both their parsed sections and their raw text.
 */
#include <gtest/gtest.h>

#include "RichGame.h"

namespace qv {
namespace {

using test::TempDir;
using test::TestGame;

// Names the kind before the value, so a mismatch between an integer and a real of the same amount
// can be read from the failure message. The last line takes the remaining kind to be a string;
// std::get throws if it is not.
std::string kindOf(const StoreValue& v) {
    if (std::holds_alternative<long long>(v)) return "integer " + std::to_string(std::get<long long>(v));
    if (std::holds_alternative<double>(v)) return "real " + shortestReal(std::get<double>(v));
    return "string \"" + std::get<std::string>(v) + "\"";
}

// The first difference between two games' stores, section by section, with kinds.
void expectSameGame(const Store& a, const Store& b) {
    const auto& sa = a.sections();
    const auto& sb = b.sections();
    // The loop stops at the shorter store and the sizes are compared last, so an added or lost
    // section is reported by the first tag that differs and not just as two unequal counts.
    for (std::size_t i = 0; i < std::min(sa.size(), sb.size()); ++i) {
        ASSERT_EQ(sa[i].tag, sb[i].tag) << "section " << i;
        ASSERT_EQ(sa[i].keys.size(), sb[i].keys.size()) << sa[i].tag;
        for (std::size_t k = 0; k < sa[i].keys.size(); ++k) {
            ASSERT_EQ(sa[i].keys[k].first, sb[i].keys[k].first) << sa[i].tag;
            ASSERT_EQ(sa[i].keys[k].second, sb[i].keys[k].second)
                << sa[i].tag << " " << sa[i].keys[k].first << ": " << kindOf(sa[i].keys[k].second) << " vs "
                << kindOf(sb[i].keys[k].second);
        }
    }
    ASSERT_EQ(sa.size(), sb.size());
}

// Looks for the record with this index in both lists, a first and then b, and the last match wins:
// a project found in projectArray and again in activeProjectArray must be referenced as the active
// one. If neither list has it, the reference only has to be set.
template <class T>
void expectReferencesIntoLists(const std::vector<std::shared_ptr<T>>& a,
                               const std::vector<std::shared_ptr<T>>& b, const std::shared_ptr<T>& ref,
                               int index) {
    std::shared_ptr<T> last;
    for (const auto* list : {&a, &b}) {
        for (const auto& item : *list) {
            if (item->index == index) last = item;
        }
    }
    ASSERT_TRUE(ref) << index;
    if (last) {
        EXPECT_EQ(ref, last) << "reference " << index << " points beside its list";
    }
}

class RoundTrip : public ::testing::Test {
  protected:
    TempDir dirA, dirB;
    // The two games are made with different numbers, so agreement after the read comes from the
    // file and not from equal beginnings.
    TestGame a{dirA.path(), 11};
    TestGame b{dirB.path(), 99};
};

TEST_F(RoundTrip, ARichGameComesBackInEveryFieldAndPlaysOnTheSame) {
    test::makeRichGame(a);
    ASSERT_TRUE(a.game.files.save()) << a.game.files.lastError();
    EXPECT_FALSE(std::filesystem::exists(a.game.files.savePath() + ".tmp"));

    b.start();
    // Without options copy_file fails if the target exists, so b must not have saved before this.
    std::filesystem::copy_file(a.game.files.savePath(), b.game.files.savePath());
    ASSERT_TRUE(b.game.files.read()) << b.game.files.lastError();
    expectSameGame(a.store(), b.store());

    // Kinds, as the game holds them.
    const Game& g = b.game;
    EXPECT_TRUE(g.global.peopleArray[3].salaryReal.identical(Number::real(3450.5)));
    // Here zero has to stay an integer, while the progress of 0.0 below has to stay a real.
    EXPECT_TRUE(g.global.peopleArray[5].salaryReal.identical(Number(0)));
    EXPECT_EQ(g.global.peopleArray[0].name, "Ada \"Zed\" Lovelace");
    EXPECT_EQ(g.global.peopleArray[7].noJoinDelay, a.game.global.peopleArray[7].noJoinDelay);
    EXPECT_TRUE(
        g.research.gtk4AppSpec->devData.projectMember.workloadAllocated.identical(Number::real(25.5)));
    EXPECT_TRUE(g.project.linuxDistroProject->activeUser.isReal() ==
                a.game.project.linuxDistroProject->activeUser.isReal());
    EXPECT_TRUE(g.project.paintProjectInfo->devData.progress.identical(Number::real(0.0)));
    EXPECT_TRUE(g.project.cash.identical(a.game.project.cash));
    EXPECT_TRUE(a.game.project.cash.isReal()) << "the payroll of a real salary makes cash real";
    ASSERT_FALSE(g.news.newsData.empty());
    EXPECT_EQ(g.news.newsData.front().text, "First line\nSecond line\n\ttabbed \\ backslash");
    EXPECT_EQ(g.project.linuxDistroProject->projectHistoryArray.size(), 2u);
    EXPECT_FALSE(g.finance.financeData.empty());

    // Every named reference is the very record in its list.
    const Project& p = g.project;
    for (int i = 0; i < proj::projectCount; ++i) {
        // The lookup is called on a non-const Project; the cast is allowed because b.game itself
        // is not const.
        ProjectRef* ref = const_cast<Project&>(p).namedReference(i);
        ASSERT_NE(ref, nullptr);
        expectReferencesIntoLists(p.projectArray, p.activeProjectArray, *ref, i);
    }
    const Research& r = g.research;
    expectReferencesIntoLists(r.availableResearchArray, r.activeResearchArray, r.linuxDistroSpec, 0);
    expectReferencesIntoLists(r.availableResearchArray, r.activeResearchArray, r.gtk4AppSpec, 1);
    expectReferencesIntoLists(r.availableResearchArray, r.activeResearchArray, r.linuxOnStrawberryPi, 2);
    expectReferencesIntoLists(r.availableResearchArray, r.activeResearchArray, r.desktopEnvironments, 3);
    EXPECT_EQ(g.project.dockPanelProjectInfo, g.project.activeProjectArray[0]);

    // From the same draws on, both games go the same way.
    a.random.restart(5);
    b.random.restart(5);
    a.playDays(60);
    b.playDays(60);
    expectSameGame(a.store(), b.store());
}

TEST_F(RoundTrip, ADayOnePastItsMonthsEndReadsBackAndRollsOverNextDay) {
    a.start();
    test::addPlayer(a);
    // March has 31 days, so day 32 stands for April 1. The read must keep it as 32 March, and the
    // next day played must give April 2, not April 1.
    a.game.global.currentDay = 32;
    a.game.global.currentMonth = 3;
    ASSERT_TRUE(a.game.files.save());
    b.start();
    std::filesystem::copy_file(a.game.files.savePath(), b.game.files.savePath());
    ASSERT_TRUE(b.game.files.read()) << b.game.files.lastError();
    EXPECT_EQ(b.game.global.currentDate(), (DateData{32, 3, 2026}));
    b.playDays(1);
    EXPECT_EQ(b.game.global.currentDate(), (DateData{2, 4, 2026}));
}

TEST_F(RoundTrip, SavingTwiceGivesTheSameFileAndReadingItBackChangesNothing) {
    test::makeRichGame(a, 20);
    const std::string first = a.text();
    // The text is read back into the game that wrote it, so leftovers from before the read would
    // show as a second, different text.
    ASSERT_TRUE(a.game.files.readText(first)) << a.game.files.lastError();
    EXPECT_EQ(a.text(), first);
}

// Files written by earlier builds of the game: the fuzz seeds, and whole_game.cfg, the save the
// driver left after tests/scenarios/e2e_whole_game.txt. Each reads, and written again gives back
// every section it held, byte for byte in the same order; what later builds save besides (the
// history behind the charts) comes after them.
TEST(SavedFiles, EveryFileOfAnEarlierBuildReadsAndIsWrittenAgainUnchanged) {
    const std::filesystem::path corpus = std::filesystem::path(QV_ASSET_ROOT) / "fuzz" / "corpus";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        if (entry.path().extension() != ".cfg") continue;
        ++files;
        SCOPED_TRACE(entry.path().filename().string());
        const std::string saved = test::readFile(entry.path());
        TempDir dir;
        TestGame t(dir.path());
        t.start();  // as Continue reads over a new game
        ASSERT_TRUE(t.game.files.readText(saved)) << t.game.files.lastError();
        const std::string again = t.text();
        const std::optional<Store> before = Store::fromJson(saved);
        const std::optional<Store> after = Store::fromJson(again);
        ASSERT_TRUE(before && after);
        const auto& a = before->sections();
        const auto& b = after->sections();
        // The new store may be longer but not shorter; the loop then checks that the old sections
        // form its beginning.
        ASSERT_LE(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            ASSERT_EQ(a[i].tag, b[i].tag) << "section " << i;
            ASSERT_EQ(a[i].keys, b[i].keys) << a[i].tag;
        }
        // The earlier file's own text is the start of the new one, up to its last section.
        const std::size_t lastBrace = saved.rfind('}', saved.rfind('}') - 1);
        EXPECT_EQ(again.compare(0, lastBrace, saved, 0, lastBrace), 0) << "written differently";
    }
    // An empty corpus would pass the loop without checking anything, so the number of files read
    // is checked as well.
    EXPECT_GE(files, 5) << "the saved files are missing from " << corpus;
}

}  // namespace
}  // namespace qv
