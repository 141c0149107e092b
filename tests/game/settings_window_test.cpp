/*
 * Drives the settings window by widget id through a scripted session and reads the effects from
 * the audio port, the settings file and the popup stack. Each test has its own temporary
 * directory, which carries the settings from one session to the next.
 */
#include <gtest/gtest.h>

#include "LifecycleFixture.h"
#include "persistence/SettingsFile.h"

namespace qv {
namespace {

using testing::Session;
using testing::TempDir;

TEST(SettingsWindow, ChangesActAtOnceOkKeepsThemInTheFileCancelPutsThemBack) {
    TempDir dir;
    Settings shown;
    {
        Session s(2026, 3, 20, dir.str());
        ASSERT_TRUE(s.press("settings"));
        ASSERT_EQ(s.topName(), "SettingsWindow");
        ASSERT_TRUE(s.game.scene.slide("music_volume", 30));
        EXPECT_EQ(s.audio.musicVolume, 30);  // heard while the window is still up
        ASSERT_TRUE(s.game.scene.toggle("mute"));
        EXPECT_EQ(s.audio.effectsVolume, 0);
        ASSERT_TRUE(s.press("cancel"));
        EXPECT_EQ(s.audio.musicVolume, Settings{}.musicVolume);
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir.str()) / settingsFileName));

        ASSERT_TRUE(s.press("settings"));
        ASSERT_TRUE(s.game.scene.slide("interface_scale", 120));
        ASSERT_TRUE(s.press("ok"));
        EXPECT_EQ(s.popupCount(), 0u);
        shown = s.game.settings();
        EXPECT_EQ(shown.interfaceScale, 120);
    }
    // The first session has been destroyed by now, so these settings can only have come from the
    // directory both sessions share.
    Session next(2026, 3, 20, dir.str());
    EXPECT_EQ(next.game.settings(), shown);
}

TEST(SettingsWindow, AFileThatCannotBeWrittenKeepsTheWindowUpAndSaysSo) {
    TempDir dir;
    // Puts a directory holding an entry where the .tmp file would go. That path can neither be
    // opened as a file nor removed by a plain remove, so saving fails.
    std::filesystem::create_directories(std::filesystem::path(dir.str()) /
                                        (std::string(settingsFileName) + ".tmp/x"));
    Session s(2026, 3, 20, dir.str());
    s.newGame();
    ASSERT_TRUE(s.press("settings"));
    EXPECT_TRUE(s.game.mainScreen()->pauseGame);
    ASSERT_TRUE(s.press("ok"));
    EXPECT_EQ(s.topName(), "SettingsWindow");
    EXPECT_TRUE(s.top()->get("message").visible);
    ASSERT_TRUE(s.press("cancel"));
    EXPECT_EQ(s.popupCount(), 0u);
    EXPECT_FALSE(s.game.mainScreen()->pauseGame);
}

}  // namespace
}  // namespace qv
