/*
 * Follows saved games through the title screen: what New does when a save exists, and what
 * Continue does when the save is damaged or gone. playAndQuit produces the saves, and a second run
 * turns the first save into the backup. Each test works in a TempDir declared before its Session,
 * so the directory outlives the game that uses it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "LifecycleFixture.h"

namespace qv {
namespace {

using testing::Session;
using testing::TempDir;

// A game saved by Quit, then back on the title screen.
void playAndQuit(Session& s, int days) {
    MainScreen& ms = s.newGame();
    // The number of days becomes the saved projectAge, which later tells one save from another.
    for (int d = 0; d < days; ++d) ms.runDay();
    s.press("quit");
    s.press("ok");
    // Quitting shows a notice for this many ticks, and the main screen goes only after it has run
    // out.
    s.ticks(MainScreen::savedNoticeTicks);
    s.game.scene.collectClosed();
    // A failed ASSERT in a helper returns from the helper only; the calling test carries on.
    ASSERT_EQ(s.game.mainScreen(), nullptr);
}

// name becomes the test's suffix, where gtest accepts only letters, digits and underscores. A null
// answer means that no question may come up.
struct NewCase {
    const char* name;
    bool saved;
    const char* answer;  // to the question, if one is asked
    const char* shows;   // what is in front afterwards
};

class NewOverASave : public ::testing::TestWithParam<NewCase> {};

TEST_P(NewOverASave, AsksFirstAndCancelKeepsEverything) {
    const NewCase& c = GetParam();
    TempDir dir;
    Session s(2026, 3, 20, dir.str());
    if (c.saved) playAndQuit(s, 3);
    // Neither starting nor cancelling touches the files at this point, so the final check compares
    // with this value in all cases.
    const bool hadSave = s.game.files.hasSave();
    ASSERT_TRUE(s.press("new"));
    if (c.answer) {
        ASSERT_EQ(s.topName(), "ConfirmDialogWindow");
        EXPECT_EQ(s.text("message"),
                  "Starting a new game will replace your saved game when you quit or close the window.");
        EXPECT_EQ(s.text("ok"), "Start");
        // The question has to come before the game starts, not over a running one.
        EXPECT_EQ(s.game.mainScreen(), nullptr);
        ASSERT_TRUE(s.press(c.answer));
        s.game.scene.collectClosed();
    }
    EXPECT_EQ(s.topName(), c.shows);
    EXPECT_EQ(s.game.files.hasSave(), hadSave);
}

INSTANTIATE_TEST_SUITE_P(Title, NewOverASave,
                         ::testing::Values(NewCase{"NoSave", false, nullptr, "GameInfo"},
                                           NewCase{"Start", true, "ok", "GameInfo"},
                                           NewCase{"Cancel", true, "cancel", "WelcomeScreen"}),
                         [](const auto& info) { return std::string(info.param.name); });

// message is read only when offersBackup is false, so it may be null in the other cases.
struct BackupCase {
    const char* name;
    bool damageSave;  // else the save is gone
    bool damageBackup;
    const char* message;
    bool offersBackup;
};

class ContinueFallsBack : public ::testing::TestWithParam<BackupCase> {};

TEST_P(ContinueFallsBack, ToTheSaveThatWasReplaced) {
    const BackupCase& c = GetParam();
    TempDir dir;
    Session s(2026, 3, 20, dir.str());
    playAndQuit(s, 2);
    // Replaces the save of 2 days with one of 5 and keeps the older as the backup, so a projectAge
    // of 2 after loading proves which file was read.
    playAndQuit(s, 5);
    Files& files = s.game.files;
    ASSERT_TRUE(files.hasBackup());
    if (c.damageSave) {
        // JSON that breaks off after a key. The temporary stream is destroyed at the end of the
        // statement, so the file is written and closed before the game reads it.
        std::ofstream(files.savePath()) << "{\"global\": ";
    } else {
        std::filesystem::remove(files.savePath());
    }
    if (c.damageBackup) std::ofstream(files.backupPath()) << "not a save";
    s.ticks(1);
    // Continue stays enabled even with the save removed, because there is still a backup to offer.
    ASSERT_TRUE(s.game.welcomeScreen()->get("continue").enabled);

    ASSERT_TRUE(s.press("continue"));
    EXPECT_EQ(s.game.mainScreen(), nullptr);
    // rfind with position 0 returns 0 only if the message begins with this text; the reason that
    // follows is left open.
    EXPECT_EQ(s.text("message").rfind("The saved game could not be read: ", 0), 0u);
    // Read again after the backup has been loaded, so the title screen must still exist once the
    // main screen is open.
    const ui::Widget& backup = s.game.welcomeScreen()->get("continue_backup");
    ASSERT_TRUE(backup.visible);
    EXPECT_EQ(backup.text, "Continue the previous save");

    ASSERT_TRUE(s.press("continue_backup"));
    if (!c.offersBackup) {
        EXPECT_EQ(s.game.mainScreen(), nullptr);
        EXPECT_EQ(s.text("message").rfind(c.message, 0), 0u) << s.text("message");
        EXPECT_FALSE(backup.visible);
        return;
    }
    ASSERT_NE(s.game.mainScreen(), nullptr);
    EXPECT_EQ(s.game.global.projectAge, 2) << "the first of the two saved games";
    EXPECT_FALSE(backup.visible);
}

INSTANTIATE_TEST_SUITE_P(Title, ContinueFallsBack,
                         ::testing::Values(BackupCase{"DamagedSave", true, false, nullptr, true},
                                           BackupCase{"MissingSave", false, false, nullptr, true},
                                           BackupCase{"BothDamaged", true, true,
                                                      "The previous save could not be read either: ", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv
