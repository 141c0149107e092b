/*
 * Exercises the title screen of a real game whose dates, random draws and sound come from scripted
 * ports. The tests press buttons through the scene, then call update() so that the game notices a
 * finished track or a changed save file. The save file in a per-test directory decides whether
 * Continue is on offer, and the last tests follow control from the title screen into a game and
 * back.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Audio.h"
#include "core/DeviceDate.h"
#include "core/Random.h"
#include "game/Game.h"
#include "game/MainScreen.h"
#include "game/WelcomeScreen.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

struct WelcomeScreenTest : ::testing::Test {
    // The directory carries the name of the running test, so tests of this fixture running side by
    // side do not touch each other's save file.
    fs::path dir =
        fs::temp_directory_path() /
        ("qv-welcome-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    ScriptedRandom random;
    FixedDate date{2026, 3, 20};
    SilentAudio audio;
    std::unique_ptr<Game> game;
    // Not owned: it points into the current game, so it has to be fetched again whenever game is
    // replaced.
    WelcomeScreen* title = nullptr;

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
        game = std::make_unique<Game>(GamePorts{random, date, audio, dir.string()});
        title = &game->openTitleScreen();
    }
    void TearDown() override {
        // The game goes first, so that nothing of it is still using the directory when that is
        // deleted.
        game.reset();
        fs::remove_all(dir);
    }
    // The stream is a temporary, so the file is flushed and closed by the end of the statement and
    // the next update() sees the whole content.
    void writeSave(const std::string& content) { std::ofstream(dir / Files::fileName) << content; }
    float centreX(const std::string& id) {
        const ui::Widget& w = title->get(id);
        return w.x + w.w / 2;
    }
};

TEST_F(WelcomeScreenTest, PlaylistLoopsThroughTheFiveTracks) {
    ASSERT_EQ(audio.music, (std::vector<std::string>{"musics/track1.ogg"}));
    game->update();
    EXPECT_EQ(audio.music.size(), 1u) << "no track ended, none started";
    // Six finished tracks after the one playing at the start make seven entries: tracks 1 to 5,
    // then 1 and 2 again. The index counts from zero, so it ends at 1 for track 2.
    for (int i = 0; i < 6; ++i) {
        audio.finishTrack();
        game->update();
    }
    EXPECT_EQ(audio.music,
              (std::vector<std::string>{"musics/track1.ogg", "musics/track2.ogg", "musics/track3.ogg",
                                        "musics/track4.ogg", "musics/track5.ogg", "musics/track1.ogg",
                                        "musics/track2.ogg"}));
    EXPECT_EQ(title->musicIndex, 1u);
}

TEST_F(WelcomeScreenTest, MusicGoesOnUnderARunningGame) {
    ASSERT_TRUE(game->scene.press("new"));
    // The title screen stays open beneath the game, and its playlist still moves on with each
    // update().
    audio.finishTrack();
    game->update();
    EXPECT_EQ(audio.music.back(), "musics/track2.ogg");
}

TEST_F(WelcomeScreenTest, ButtonsStayCentredAtAnyCanvasWidth) {
    // The buttons keep a fixed distance of 180 from the middle. At 1024 their centres are 332, 512
    // and 692; at 1600 they are 620, 800 and 980.
    for (float width : {1024.f, 1200.f, 1600.f}) {
        SCOPED_TRACE(width);
        game->scene.setCanvas(width, 600);
        EXPECT_FLOAT_EQ(centreX("new"), width / 2 - 180);
        EXPECT_FLOAT_EQ(centreX("continue"), width / 2);
        EXPECT_FLOAT_EQ(centreX("exit"), width / 2 + 180);
        EXPECT_FLOAT_EQ(title->get("new").y, title->get("exit").y);
        EXPECT_FLOAT_EQ(centreX("title"), width / 2);
        EXPECT_LT(title->get("title").y + title->get("title").h, title->get("new").y);
        const ui::Widget& banner = title->get("banner");
        EXPECT_FLOAT_EQ(banner.x + banner.w / 2, width / 2);
        EXPECT_LE(banner.y + banner.h, 600.f);
    }
}

TEST_F(WelcomeScreenTest, TheBannerIsLoadedAndShownOnce) {
    EXPECT_TRUE(title->banner().isShown());
    // Opening the screen has already done both steps; repeating them must not add a second banner
    // widget to the root.
    title->banner().load();
    title->banner().show();
    int banners = 0;
    for (const auto& c : title->root().children) banners += c->id == "banner";
    EXPECT_EQ(banners, 1);
    EXPECT_EQ(title->get("banner").image, "images/banner.png");
}

TEST_F(WelcomeScreenTest, ContinueFollowsTheSaveFile) {
    EXPECT_FALSE(title->get("continue").enabled);
    std::string why;
    EXPECT_FALSE(game->scene.press("continue", &why));
    // The presence of the file is enough to enable the button. Whether its content can be read
    // shows only when Continue is pressed.
    writeSave("{}");
    game->update();
    EXPECT_TRUE(title->get("continue").enabled);
    fs::remove(dir / Files::fileName);
    game->update();
    EXPECT_FALSE(title->get("continue").enabled);
}

// What the renderer gets ready for while Continue is on offer: the main screen's pictures, where
// it shows them, and the sizes of its texts, as a continued game shows them at once.
struct Look {
    std::set<std::string> pictures;
    std::map<std::string, std::array<float, 4>> boxes;  // by the id of a picture
    std::set<std::pair<float, bool>> fonts;
};
// Positions are relative to the parent, so x and y carry the parent's absolute corner down the
// tree. A hidden widget ends the walk for its whole subtree, which keeps pictures nobody sees out
// of the comparison.
void lookAt(const ui::Widget& w, float x, float y, Look& look) {
    if (!w.visible) return;
    x += w.x;
    y += w.y;
    if (!w.image.empty()) {
        look.pictures.insert(w.image);
        look.boxes[w.id] = {x, y, w.w, w.h};
    }
    // Every widget but panels and pictures has its font baked, text or none yet.
    if (w.kind != ui::WidgetKind::Panel && w.kind != ui::WidgetKind::Image)
        look.fonts.insert({w.fontSize, w.bold});
    for (const auto& c : w.children) lookAt(*c, x, y, look);
}

TEST_F(WelcomeScreenTest, TheScreenToGetReadyForIsTheMainScreenContinueOpens) {
    EXPECT_EQ(game->scene.comingScreen(), nullptr) << "no save, no Continue";
    fs::copy_file(fs::path(QV_ASSET_ROOT) / "fuzz/corpus/late_game.cfg", dir / Files::fileName);
    // The wide arrangement and the compact one, where the canvas is smaller than 1024 x 600.
    for (auto [w, h] : {std::pair{1024.f, 600.f}, {1280.f, 720.f}, {760.f, 420.f}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        // A new game for each size, since the previous round left a main screen open. The title
        // pointer is renewed with it, as the old one dies with the old game.
        game = std::make_unique<Game>(GamePorts{random, date, audio, dir.string()});
        title = &game->openTitleScreen();
        game->scene.setCanvas(w, h);
        const ui::Window* coming = game->scene.comingScreen();
        ASSERT_NE(coming, nullptr);
        Look sketch;
        // Taken before the press, because the coming screen is gone once the game is open.
        lookAt(coming->root(), 0, 0, sketch);
        ASSERT_TRUE(game->scene.press("continue"));
        ASSERT_NE(game->mainScreen(), nullptr);
        EXPECT_EQ(game->scene.comingScreen(), nullptr);
        Look shown;
        lookAt(game->mainScreen()->root(), 0, 0, shown);
        // The comparison goes one way: the sketch may prepare more than is shown, but whatever is
        // shown must have been prepared.
        for (const std::string& p : shown.pictures) EXPECT_TRUE(sketch.pictures.count(p)) << p;
        for (const auto& [id, box] : shown.boxes) EXPECT_EQ(sketch.boxes[id], box) << id;
        for (auto [size, bold] : shown.fonts) EXPECT_TRUE(sketch.fonts.count({size, bold})) << size << bold;
    }
}

TEST_F(WelcomeScreenTest, NewStartsAGameInFrontWithAClick) {
    ASSERT_TRUE(game->scene.press("new"));
    ASSERT_NE(game->mainScreen(), nullptr);
    EXPECT_EQ(game->scene.frontScreen(), game->mainScreen());
    EXPECT_EQ(audio.clicks, 1);
    // Out of sight under the game, the title screen takes no input.
    EXPECT_FALSE(game->scene.press("exit"));
}

TEST_F(WelcomeScreenTest, BackToTheTitleScreenEndsTheGame) {
    ASSERT_TRUE(game->scene.press("new"));
    game->signals.backToWelcomeScreen_signal.announce();
    // The signal asks for the game's end; the checks for a missing main screen and an empty popup
    // stack follow after the closed windows are collected.
    game->scene.collectClosed();
    EXPECT_EQ(game->mainScreen(), nullptr);
    EXPECT_EQ(game->scene.frontScreen(), title);
    EXPECT_FALSE(game->scene.hasPopups());
}

TEST_F(WelcomeScreenTest, AnUnreadableSaveLeavesAMessageAndNoGame) {
    writeSave("this is not a saved game");
    game->update();
    ASSERT_TRUE(game->scene.press("continue"));
    EXPECT_EQ(game->mainScreen(), nullptr);
    EXPECT_EQ(game->scene.frontScreen(), title);
    // Kept as a reference, so the last check reads the same widget after the new game has started.
    const ui::Widget& message = title->get("message");
    EXPECT_TRUE(message.visible);
    EXPECT_EQ(message.text, "The saved game could not be read: the file is damaged.");
    EXPECT_EQ(audio.clicks, 1);
    // A new game clears it (once the player agrees to replace the file).
    ASSERT_TRUE(game->scene.press("new"));
    // The damaged file still exists, so New opens a question first and the game starts with this
    // second press.
    ASSERT_TRUE(game->scene.press("ok"));
    EXPECT_FALSE(message.visible);
}

TEST_F(WelcomeScreenTest, ExitEndsTheApplication) {
    EXPECT_FALSE(game->scene.quitRequested());
    ASSERT_TRUE(game->scene.press("exit"));
    EXPECT_TRUE(game->scene.quitRequested());
}

}  // namespace
}  // namespace qv
