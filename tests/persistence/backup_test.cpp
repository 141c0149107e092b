#include <gtest/gtest.h>

#include "RichGame.h"

namespace qv {
namespace {

using test::TempDir;
using test::TestGame;

// Every save that replaces a save keeps the one it replaced, as long as that one still reads.
TEST(Backup, ASaveKeepsTheSaveItReplaces) {
    TempDir dir;
    TestGame t(dir.path(), 5);
    t.start();
    test::addPlayer(t);
    Files& files = t.game.files;

    ASSERT_TRUE(files.save()) << files.lastError();
    EXPECT_FALSE(files.hasBackup()) << "the first save replaces nothing";
    const std::string first = test::readFile(files.savePath());

    t.playDays(3);
    ASSERT_TRUE(files.save()) << files.lastError();
    EXPECT_EQ(test::readFile(files.backupPath()), first);
    const std::string second = test::readFile(files.savePath());
    EXPECT_NE(second, first);
    EXPECT_FALSE(std::filesystem::exists(files.backupPath() + ".tmp"));

    // A damaged save is not worth keeping: the good backup stays.
    test::writeFile(files.savePath(), second.substr(0, second.size() / 2));
    t.playDays(1);
    ASSERT_TRUE(files.save()) << files.lastError();
    EXPECT_EQ(test::readFile(files.backupPath()), first);
}

TEST(Backup, ReadsLikeTheSave) {
    TempDir dir;
    TestGame a(dir.path(), 5);
    test::makeRichGame(a, 40);
    ASSERT_TRUE(a.game.files.save());
    const Store saved = a.store();
    a.playDays(2);
    ASSERT_TRUE(a.game.files.save());

    TestGame b(dir.path(), 5);
    b.start();
    ASSERT_TRUE(b.game.files.readBackup()) << b.game.files.lastError();
    EXPECT_TRUE(b.store() == saved);
}

}  // namespace
}  // namespace qv
