/*
 * Exercises the settings file through readSettings and writeSettings on a temporary directory that
 * each test creates for itself. Reading gives a complete Settings even when the file is missing or
 * damaged, while writing returns false and fills an error text. The last test follows the same
 * file into a running game and then looks through that game's save.
 */
#include <gtest/gtest.h>

#include "persistence/SaveFixture.h"
#include "persistence/SettingsFile.h"

namespace qv {
namespace {

using test::TempDir;

Settings custom() {
    Settings s;
    s.musicVolume = 35;
    s.effectsVolume = 0;
    s.mute = true;
    s.fullscreen = true;
    s.interfaceScale = 130;
    return s;
}

std::filesystem::path fileIn(const TempDir& dir) {
    return dir.path() / settingsFileName;
}

TEST(SettingsFile, WrittenSettingsReadBackAndAMissingFileGivesTheDefaults) {
    TempDir dir;
    EXPECT_EQ(readSettings(dir.path()), Settings{});
    std::string error;
    ASSERT_TRUE(writeSettings(dir.path(), custom(), error)) << error;
    EXPECT_EQ(readSettings(dir.path()), custom());
    EXPECT_FALSE(std::filesystem::exists(fileIn(dir).string() + ".tmp"));
    EXPECT_EQ(readSettings({}), Settings{});  // no data directory at all
}

TEST(SettingsFile, DamagedContentsGiveDefaultsForWhatCannotBeRead) {
    struct Case {
        const char* name;
        std::string text;
        Settings expected;
    };
    // The number 1 for fullscreen, a string and a null count as the wrong kind, and each costs
    // only its own key. Text that does not parse as a whole keeps nothing: the cut short case
    // loses its readable 35 too.
    Settings halfRead;  // the readable values kept, the rest at their defaults
    halfRead.musicVolume = 35;
    halfRead.mute = true;
    // 1e300 is pulled down to 100, -5 up to 0 and 12.5 up to 90. The two switches are absent from
    // that text, so they stay at their defaults.
    Settings clamped;
    clamped.musicVolume = 100;
    clamped.effectsVolume = 0;
    clamped.interfaceScale = 90;
    const Case cases[] = {
        {"empty", "", Settings{}},
        {"cut short", "{\"musicVolume\": 35, \"mute\": tr", Settings{}},
        {"not JSON", "\x89PNG\r\n\x1a\n", Settings{}},
        {"a list, not an object", "[35, true]", Settings{}},
        {"values of the wrong kind",
         R"({"musicVolume": 35, "effectsVolume": "loud", "mute": true, "fullscreen": 1, "interfaceScale": null})",
         halfRead},
        {"values out of range", R"({"musicVolume": 1e300, "effectsVolume": -5, "interfaceScale": 12.5})",
         clamped},
        {"too large to be ours", "{\"pad\": \"" + std::string(100 * 1024, 'x') + "\"}", Settings{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        test::writeFile(fileIn(dir), c.text);
        EXPECT_EQ(readSettings(dir.path()), c.expected);
    }
}

TEST(SettingsFile, AFailedWriteLeavesTheOldFileWhole) {
    TempDir dir;
    std::string error;
    ASSERT_TRUE(writeSettings(dir.path(), custom(), error)) << error;
    const std::string before = test::readFile(fileIn(dir));
    // Something that cannot be cleared away stands where the new file is written first.
    std::filesystem::create_directories(fileIn(dir).string() + ".tmp/inside");
    // The directory has a child, so it can neither be opened as a file nor be taken away by a
    // plain remove.
    EXPECT_FALSE(writeSettings(dir.path(), Settings{}, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(test::readFile(fileIn(dir)), before);
    // An empty path is an error for writing, although reading from one quietly gives the defaults.
    EXPECT_FALSE(writeSettings({}, Settings{}, error));
}

TEST(SettingsFile, AGameStartsWithTheFilesSettingsAndNeverSavesThemInItsSave) {
    TempDir dir;
    std::string error;
    ASSERT_TRUE(writeSettings(dir.path(), custom(), error)) << error;
    test::TestGame t{dir.path()};
    EXPECT_EQ(t.game.settings(), custom());
    // The setting itself is still 35. Only the volume handed to the audio port drops to 0.
    EXPECT_EQ(t.audio.musicVolume, 0);  // muted
    t.start();
    ASSERT_TRUE(t.game.files.save()) << t.game.files.lastError();
    const std::string save = test::readFile(t.game.files.savePath());
    for (const char* key : {"musicVolume", "effectsVolume", "interfaceScale", "fullscreen"}) {
        EXPECT_EQ(save.find(key), std::string::npos) << key;
    }
}

}  // namespace
}  // namespace qv
