/*
 * Checks the monthly user counts and the pause flag that a save carries: saves without them must
 * still read, at most twelve closed months are kept, and both come back in a continued game. The
 * saves without a history are compared as parsed stores, section by section. The continued game is
 * a second TestGame on the same directory, so it reads the very file the first one wrote.
 */
#include <gtest/gtest.h>

#include <optional>

#include "RichGame.h"

namespace qv {
namespace {

using test::TempDir;
using test::TestGame;

const char* const historyTags[] = {"history.activeUser", "history"};

// Searching backwards from position 0 can match only at the start of the tag, so
// "history.activeUser0" counts and "project.activeProject1.projectHistory" does not.
bool isHistoryTag(const std::string& tag) {
    return tag.rfind("history", 0) == 0;
}

// Saves written before the game remembered a history: they read as before and are written again
// the same, section for section, with the history's sections added after all of them.
class SaveWithoutHistory : public ::testing::TestWithParam<const char*> {};

TEST_P(SaveWithoutHistory, ReadsAsBeforeAndIsWrittenAgainWithOnlyTheHistoryAdded) {
    const std::string old = test::readFile(std::string(QV_ASSET_ROOT) + "/fuzz/corpus/" + GetParam());
    std::optional<Store> before = Store::fromJson(old);
    ASSERT_TRUE(before);
    for (const Store::Section& s : before->sections()) ASSERT_FALSE(isHistoryTag(s.tag)) << s.tag;

    TempDir dir;
    TestGame t(dir.path());
    t.start();
    ASSERT_TRUE(t.game.files.readText(old)) << t.game.files.lastError();
    EXPECT_TRUE(t.game.history.activeUserHistory.empty());
    EXPECT_FALSE(t.game.history.pausedByPlayer);

    const Store after = t.store();
    const auto& a = after.sections();
    const auto& b = before->sections();
    // The history is still empty here, so only its two fixed sections are added and no numbered
    // month sections.
    ASSERT_EQ(a.size(), b.size() + std::size(historyTags));
    for (std::size_t i = 0; i < b.size(); ++i) ASSERT_EQ(a[i], b[i]) << b[i].tag;
    for (std::size_t i = 0; i < std::size(historyTags); ++i) EXPECT_EQ(a[b.size() + i].tag, historyTags[i]);
}

INSTANTIATE_TEST_SUITE_P(Corpus, SaveWithoutHistory,
                         ::testing::Values("new_game.cfg", "two_months.cfg", "release_day.cfg",
                                           "late_game.cfg"));

TEST(History, KeepsTheLastTwelveMonthsOfUsers) {
    History h;
    // The call i = 0 passes January 2026 and closes December 2025; i = 13 passes February 2027 and
    // closes January 2027. Of these fourteen the first two drop out, which leaves February 2026
    // with 200 users, from i = 2, at the front.
    for (int i = 0; i < 14; ++i) h.closeMonth(i % 12 + 1, 2026 + i / 12, Number(i * 100));
    ASSERT_EQ(h.activeUserHistory.size(), History::maxClosedMonths);
    // The month that ended is the one before the calendar's: December of the year before January.
    EXPECT_EQ(h.activeUserHistory.front().month, 2);
    EXPECT_EQ(h.activeUserHistory.front().year, 2026);
    EXPECT_EQ(h.activeUserHistory.front().activeUser, 200);
    EXPECT_EQ(h.activeUserHistory.back().month, 1);
    EXPECT_EQ(h.activeUserHistory.back().year, 2027);
}

TEST(History, ComesBackWithTheGameAndAPausedGameStaysPaused) {
    TempDir dir;
    TestGame a(dir.path(), 11);
    test::makeRichGame(a);
    ASSERT_FALSE(a.game.history.activeUserHistory.empty());
    a.screen().pauseButtonPressed_handler();
    ASSERT_TRUE(a.game.files.save()) << a.game.files.lastError();

    TestGame b(dir.path(), 11);
    b.start();
    ASSERT_TRUE(b.game.files.read()) << b.game.files.lastError();
    b.screen().resumeAfterRead();
    const auto& months = b.game.history.activeUserHistory;
    ASSERT_EQ(months.size(), a.game.history.activeUserHistory.size());
    for (std::size_t i = 0; i < months.size(); ++i) {
        EXPECT_EQ(months[i].month, a.game.history.activeUserHistory[i].month);
        // The kind is compared apart from the amount, as an integer and a real can hold the same
        // amount.
        EXPECT_EQ(months[i].activeUser.isReal(), a.game.history.activeUserHistory[i].activeUser.isReal());
        EXPECT_EQ(months[i].activeUser, a.game.history.activeUserHistory[i].activeUser);
    }
    EXPECT_TRUE(b.screen().pauseButtonPressed);
    EXPECT_TRUE(b.screen().pauseGame);
    EXPECT_TRUE(b.screen().get("pause_status").visible);
    const int day = b.game.global.projectAge;
    // Three days' worth of ticks go by, so a game that was not really paused would have aged.
    for (int i = 0; i < MainScreen::ticksPerDay * 3; ++i) b.game.update();
    EXPECT_EQ(b.game.global.projectAge, day);

    // Play resumes it, and the next save says so.
    b.screen().playButtonPressed_handler();
    const Store saved = b.store();
    // The flag is stored as an integer; std::get would throw on any other kind.
    const StoreValue* paused = saved.get("history", "pausedByPlayer");
    ASSERT_NE(paused, nullptr);
    EXPECT_EQ(std::get<long long>(*paused), 0);
}

}  // namespace
}  // namespace qv
