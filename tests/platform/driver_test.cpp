/*
 * Tests the driver that plays the game from a text script, from its parts up to the whole program.
 * Options are parsed and lines split into words first, then scripts run against a real Game in a
 * scratch directory, and at last runDriver does it all from arguments and streams. What a script
 * prints goes to one stream and the reason for a failure to another. The status is 0 for a
 * completed script, 1 for a failing line and 2 for bad options or a missing script file.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "core/Audio.h"
#include "core/DeviceDate.h"
#include "core/Random.h"
#include "game/Game.h"
#include "platform/Paths.h"

namespace qv::driver {
namespace {

namespace fs = std::filesystem;

TEST(DriverOptions, AcceptsEveryOption) {
    Options o;
    std::string error;
    // Both spellings are covered, a value as the next argument and a value after an equals sign.
    // The seed is the largest 64-bit number, 2^64 - 1.
    ASSERT_TRUE(parseOptions({"--script", "a.txt", "--date", "2024-02-29", "--seed", "18446744073709551615",
                              "--data-dir=/tmp/x", "--png-level", "9", "--scale=150"},
                             o, error))
        << error;
    EXPECT_EQ(o.script, "a.txt");
    ASSERT_TRUE(o.date);
    EXPECT_EQ(o.date->year, 2024);
    EXPECT_EQ(o.date->dayOfWeek, 4);  // a Thursday
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.pngLevel, 9);
    EXPECT_EQ(o.scale, 150);
}

TEST(DriverOptions, RejectsBadValuesWithAReason) {
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    };
    // 2026 is no leap year, so February 29 fails in it, and a month needs two digits. The longest
    // seed is 2^64, one more than fits. The reason needs to be only part of the error text.
    const Case cases[] = {
        {{"--date", "2026-02-29"}, "--date"},
        {{"--date", "2026-13-01"}, "--date"},
        {{"--date", "tomorrow"}, "--date"},
        {{"--date", "2026-3-20"}, "--date"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "12x"}, "--seed"},
        {{"--seed", "18446744073709551616"}, "--seed"},
        {{"--script"}, "needs a value"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--png-level", "10"}, "--png-level"},
        {{"--png-level=fast"}, "--png-level"},
        {{"--scale", "80"}, "--scale"},
        {{"--scale", "155.5"}, "--scale"},
        {{"--fast"}, "unknown option"},
        {{"play.txt"}, "unexpected argument"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
        Options o;
        std::string error;
        EXPECT_FALSE(parseOptions(c.args, o, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(DriverScript, SplitsWordsWithQuotes) {
    std::vector<std::string> words;
    std::string error;
    ASSERT_TRUE(splitWords(R"(  type name "Zubo \"Z\" Hacker"  )", words, error));
    // Blanks around the words vanish, and an escaped quote stays inside its word.
    EXPECT_EQ(words, (std::vector<std::string>{"type", "name", R"(Zubo "Z" Hacker)"}));
    ASSERT_TRUE(splitWords(R"(expect "")", words, error));
    // The earlier words are gone, so each call replaces the list. An empty pair of quotes still
    // counts as a word.
    EXPECT_EQ(words, (std::vector<std::string>{"expect", ""}));
    EXPECT_FALSE(splitWords(R"(press "Add project)", words, error));
}

// Gives each test a game on its title screen with a fixed date and no sound. Members are destroyed
// in reverse order, so the driver goes before the game, and the game before the ports and streams
// declared above it. The directory carries the test's name, which keeps tests that run side by
// side apart.
struct DriverTest : ::testing::Test {
    fs::path dir =
        fs::temp_directory_path() /
        ("qv-driver-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    ScriptedRandom random;
    FixedDate date{2026, 3, 20};
    SilentAudio audio;
    std::unique_ptr<Game> game;
    std::ostringstream out, err;
    std::unique_ptr<Driver> driver;

    void SetUp() override {
        // Clears what an aborted earlier run may have left, since an old save would enable the
        // Continue button.
        fs::remove_all(dir);
        fs::create_directories(dir);
        game = std::make_unique<Game>(GamePorts{random, date, audio, dir.string()});
        game->openTitleScreen();
        driver = std::make_unique<Driver>(*game, platform::findAssetRoot(), out);
    }
    void TearDown() override {
        // The driver was built on the game, so it goes first, and the files go once nobody is
        // using them.
        driver.reset();
        game.reset();
        fs::remove_all(dir);
    }
    // The driver and the game live on between calls, so several runs in one test continue the same
    // session. Line numbers in errors start again at 1 with each call, while out and err keep
    // collecting text until a test empties them.
    int run(const std::string& script) {
        std::istringstream in(script);
        return driver->run(in, err);
    }
};

TEST_F(DriverTest, ScreenListsTheTitleScreen) {
    // The comment and the blank line are passed over without output or error. Continue is disabled
    // because SetUp left the directory without a save.
    EXPECT_EQ(run("# a comment\n\nscreen\n"), 0);
    EXPECT_EQ(
        out.str(),
        "== WelcomeScreen\n"
        "image title: images/title.png\n"
        "button new: New\n"
        "button continue: Continue [disabled] (tip: There is no saved game yet: Quit saves one.)\n"
        "button exit: Exit\n"
        "button settings: images/SettingsSmall.png (tip: Settings: sound, full screen and interface scale)\n"
        "image banner: images/banner.png\n");
}

TEST_F(DriverTest, TheFirstFailingLineIsReported) {
    struct Case {
        const char* script;
        const char* error;
    };
    // Every script here fails without leaving the title screen, so one game serves all the cases.
    // A button answers to its id or its caption in exact case: 'Settings' finds nothing, as the id
    // is settings and the caption is a picture.
    const Case cases[] = {
        {"screen\njump 3\n", "line 2: unknown command 'jump'\n"},
        {"press continue\n", "line 1: button 'continue' is disabled in WelcomeScreen\n"},
        {"press Settings\n", "line 1: no visible, enabled button 'Settings' in WelcomeScreen\n"},
        {"expect Tetris\n", "line 1: nothing on screen shows 'Tetris'\n"},
        {"expect-not Exit\n", "line 1: the screen shows 'Exit'\n"},
        {"ticks many\n", "line 1: ticks wants a whole number, not 'many'\n"},
        {"days 1\n", "line 1: the clock is held after 0 of 1 days: no game is running\n"},
        {"until Moobuntu 5\n",
         "line 1: 'Moobuntu' not shown after 0 days; the clock is held: no game is running\n"},
        {"slide volume loud\n", "line 1: slide wants a number, not 'loud'\n"},
        {"shot a.png 100\n", "line 1: usage: shot FILE [W H]\n"},
        {"press\n", "line 1: usage: press TARGET\n"},
        {"type \"open\n", "line 1: a double quote is not closed\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        err.str("");
        EXPECT_EQ(run(c.script), 1);
        EXPECT_EQ(err.str(), c.error);
    }
}

TEST_F(DriverTest, ExpectLooksAtWhatAPlayerSees) {
    // Part of a caption is enough, a disabled button counts, and so does a picture's path. The
    // title screen has a widget with the id message, but an id is not something a player sees.
    EXPECT_EQ(run("expect Contin\nexpect images/banner.png\nexpect-not message\n"), 0) << err.str();
}

TEST_F(DriverTest, TheRunEndsAtQuitOrExit) {
    // The unknown command after quit would give status 1 if it were reached.
    EXPECT_EQ(run("quit\njump\n"), 0);
    EXPECT_TRUE(game->scene.quitRequested());
    EXPECT_TRUE(driver->ended());
}

TEST_F(DriverTest, ExitEndsTheRunToo) {
    EXPECT_EQ(run("press Exit\nscreen\n"), 0);
    // A screen command that still ran would have printed its list here.
    EXPECT_EQ(out.str(), "");
}

TEST_F(DriverTest, ShotWritesThePictureAtTheAskedSize) {
    struct Case {
        const char* command;
        int w, h;
    };
    // Without a size the picture is 1024 x 600. The other two cases are larger than that and
    // narrower than it.
    for (Case c : {Case{"shot %s", 1024, 600}, Case{"shot %s 1600 900", 1600, 900},
                   Case{"shot %s 800 600", 800, 600}}) {
        SCOPED_TRACE(c.command);
        const std::string file = (dir / "shot.png").string();
        char line[256];
        std::snprintf(line, sizeof line, c.command, file.c_str());
        ASSERT_EQ(run(std::string(line) + "\n"), 0) << err.str();
        SDL_Surface* png = IMG_Load(file.c_str());
        ASSERT_NE(png, nullptr);
        EXPECT_EQ(png->w, c.w);
        EXPECT_EQ(png->h, c.h);
        SDL_FreeSurface(png);
        // The game's own canvas is left as it was.
        EXPECT_FLOAT_EQ(game->scene.canvasWidth(), 1024);
        EXPECT_FLOAT_EQ(game->scene.canvasHeight(), 600);
    }
    err.str("");
    // A shot does not create missing directories; the command fails like any other line.
    EXPECT_EQ(run("shot " + (dir / "no" / "such" / "dir.png").string() + "\n"), 1);
    EXPECT_NE(err.str().find("cannot write"), std::string::npos) << err.str();
}

TEST_F(DriverTest, TheCanvasFollowsTheInterfaceScale) {
    // The settings window's slider, as the desktop's: a 1024 x 600 window at 150 %.
    ASSERT_EQ(run("press settings\nslide interface_scale 150\n"), 0) << err.str();
    // The canvas is the window divided by the scale: 1024 / 1.5 is about 682.7 and 600 / 1.5 is
    // 400.
    EXPECT_FLOAT_EQ(game->scene.canvasWidth(), 1024 / 1.5f);
    EXPECT_FLOAT_EQ(game->scene.canvasHeight(), 400);
    // A shot of another window size lays the canvas out at the same scale, then puts it back.
    const std::string file = (dir / "scaled.png").string();
    // For this shot the canvas is 1200 / 1.5 = 800 wide, yet the picture keeps the full 1200
    // pixels.
    ASSERT_EQ(run("shot " + file + " 1200 600\n"), 0) << err.str();
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 1200);
    SDL_FreeSurface(png);
    EXPECT_FLOAT_EQ(game->scene.canvasWidth(), 1024 / 1.5f);
    ASSERT_EQ(run("key escape\n"), 0) << err.str();  // Cancel puts 100 % back
    EXPECT_FLOAT_EQ(game->scene.canvasWidth(), 1024);
    EXPECT_FLOAT_EQ(game->scene.canvasHeight(), 600);
}

// Goes from the title screen to a running game. It is run on its own or put in front of other
// commands, so each line must end with a line break.
constexpr const char* startAGame =
    "press new\n"
    "press ok\n"
    "type name Zubo\n"
    "press ok\n";

TEST_F(DriverTest, DaysAndUntilCountTheDaysTheMainScreenProcesses) {
    // The first day processed shows the starting date, so after n days the screen shows March 20
    // plus n - 1. Three days give March 22, and April 1 comes up on day 13.
    ASSERT_EQ(run(std::string(startAGame) + "days 3\nexpect \"March 22, 2026\"\n"), 0) << err.str();
    EXPECT_EQ(game->global.projectAge, 3);
    // Stops on the day the text first shows, across the month's end.
    ASSERT_EQ(run("until \"April 1, 2026\" 30\n"), 0) << err.str();
    EXPECT_EQ(game->global.projectAge, 13);
    ASSERT_EQ(run("until \"April 1, 2026\"\n"), 0) << "already showing: no day runs";
    EXPECT_EQ(game->global.projectAge, 13);
    EXPECT_EQ(run("until \"May 1, 2026\" 5\n"), 1);
    EXPECT_EQ(err.str(), "line 1: 'May 1, 2026' not shown after 5 days\n");
    // The five days that until tried in vain stay played: 13 + 5 = 18.
    EXPECT_EQ(game->global.projectAge, 18);
}

TEST_F(DriverTest, ClosingTheWindowMidGameKeepsTheProgress) {
    // No command saves here; quit alone has to write the file.
    ASSERT_EQ(run(std::string(startAGame) + "days 12\nquit\n"), 0) << err.str();
    EXPECT_TRUE(game->files.hasSave());

    // The next start continues where the window was closed.
    Game next(GamePorts{random, date, audio, dir.string()});
    next.openTitleScreen();
    Driver again(next, platform::findAssetRoot(), out);
    std::istringstream check("press continue\nexpect \"April 1, 2026\"\n");
    // Twelve days had shown March 31. The loaded game already shows April 1 while projectAge is
    // still 12, as that day has not been processed yet.
    ASSERT_EQ(again.run(check, err), 0) << err.str();
    EXPECT_EQ(next.global.projectAge, 12);
    EXPECT_EQ(next.global.peopleArray.at(0).name, "Zubo");
}

TEST_F(DriverTest, ClosingTheWindowAfterABankruptcySavesNothing) {
    ASSERT_EQ(run(std::string(startAGame) + "days 1\n"), 0) << err.str();
    // Set directly, because reaching such a debt by play would take many days. The game itself
    // must then notice it within two days.
    game->project.cash = -20000;
    ASSERT_EQ(run("until \"bankrupt\" 2\nquit\n"), 0) << err.str();
    EXPECT_FALSE(game->files.hasSave());
}

TEST_F(DriverTest, DaysFailWhileTheClockIsHeld) {
    struct Case {
        bool started;
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {false, "press new\ndays 1\n",
         "line 2: the clock is held after 0 of 1 days: the game has not started\n"},
        {true, "press pause\ndays 1\n", "line 2: the clock is held after 0 of 1 days: the game is paused\n"},
        {true, "press news\nuntil Nothing\n",
         "line 2: 'Nothing' not shown after 0 days; the clock is held: the window NewsInfo is open\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Each case leaves the game paused or a window open, so the fixture is rebuilt by hand.
        // The framework's own TearDown still follows the last case.
        TearDown();
        SetUp();
        // The start runs as a separate script, so the errors below count their lines from the
        // case's own first line.
        ASSERT_EQ(run(c.started ? startAGame : ""), 0) << err.str();
        // SetUp does not empty err, so text from the case before would spoil the comparison.
        err.str("");
        EXPECT_EQ(run(c.script), 1);
        EXPECT_EQ(err.str(), c.error);
    }
}

TEST(DriverProgram, TheSameSeedAndScriptGiveTheSameOutput) {
    const std::string script = std::string(startAGame) + "days 120\nscreen\n";
    std::string first;
    for (int run = 0; run < 2; ++run) {
        const fs::path dir = fs::temp_directory_path() / ("qv-driver-seed-" + std::to_string(run));
        // A save left by an earlier run would change what the title screen offers, and with it the
        // output.
        fs::remove_all(dir);
        std::istringstream in(script);
        std::ostringstream out, err;
        ASSERT_EQ(
            runDriver({"--data-dir", dir.string(), "--date", "2026-03-20", "--seed", "11"}, in, out, err), 0)
            << err.str();
        fs::remove_all(dir);
        if (run == 0) {
            first = out.str();
        } else {
            EXPECT_EQ(out.str(), first);
        }
    }
    // Two runs that both printed nothing would also be equal. March 20 plus 119 days is July 17,
    // which shows that all 120 days were played.
    EXPECT_NE(first.find("July 17, 2026"), std::string::npos) << first;
}

TEST(DriverProgram, BadOptionsAndMissingScriptsEndWithStatusTwo) {
    std::istringstream in("screen\n");
    std::ostringstream out, err;
    EXPECT_EQ(runDriver({"--seed", "x"}, in, out, err), 2);
    EXPECT_NE(err.str().find("--seed"), std::string::npos);
    // The script stream is valid in both calls, so the status comes from the arguments alone.
    EXPECT_EQ(runDriver({"--script", "/no/such/script.txt"}, in, out, err), 2);
}

TEST(DriverProgram, RunsAScriptInAFreshDataDirectory) {
    const fs::path dir = fs::temp_directory_path() / "qv-driver-program" / "nested";
    // Removing the parent makes both levels missing, so the program has to create the whole path.
    fs::remove_all(dir.parent_path());
    std::istringstream in("screen\n");
    std::ostringstream out, err;
    // With no --script option the commands are read from the stream passed in.
    EXPECT_EQ(runDriver({"--data-dir", dir.string(), "--date", "2026-03-20", "--seed", "7"}, in, out, err), 0)
        << err.str();
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_NE(out.str().find("button continue: Continue [disabled]"), std::string::npos);
    fs::remove_all(dir.parent_path());
}

}  // namespace
}  // namespace qv::driver
