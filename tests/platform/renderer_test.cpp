#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Audio.h"
#include "core/DeviceDate.h"
#include "core/Random.h"
#include "game/Game.h"
#include "game/WelcomeScreen.h"
#include "platform/FixedStep.h"
#include "platform/Offscreen.h"
#include "platform/Paths.h"
#include "ui/Scene.h"

namespace qv::platform {
namespace {

namespace fs = std::filesystem;

struct Rgba {
    int r, g, b, a;
};
Rgba rgba(unsigned p) {
    return {int(p >> 24), int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255)};
}

// Counts pixels of a box of the last frame that pass a test.
template <typename F>
int countPixels(const Offscreen& o, int x0, int y0, int w, int h, F&& test) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) n += test(rgba(o.pixel(x, y))) ? 1 : 0;
    }
    return n;
}

struct TitleShot : ::testing::Test {
    ScriptedRandom random;
    FixedDate date{2026, 3, 20};
    SilentAudio audio;
    Game game{GamePorts{random, date, audio, ""}};
    Offscreen offscreen{findAssetRoot()};
    void SetUp() override { game.openTitleScreen(); }
};

TEST_F(TitleShot, ShowsTheArtAndTheButtonsAtTheCanvasSize) {
    ASSERT_TRUE(offscreen.draw(game.scene, 1024, 600));
    fs::path file = fs::temp_directory_path() / "qv-title-shot.png";
    ASSERT_TRUE(offscreen.savePng(file.string()));
    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 1024);
    EXPECT_EQ(png->h, 600);
    SDL_FreeSurface(png);
    fs::remove(file);

    const ui::Widget& art = game.welcomeScreen()->get("title");
    const int orange = countPixels(offscreen, int(art.x), int(art.y), int(art.w), int(art.h),
                                   [](Rgba p) { return p.r > 200 && p.g > 90 && p.g < 200 && p.b < 110; });
    EXPECT_GT(orange, 500) << "the title art's lettering";
    for (const char* id : {"new", "exit"}) {
        const ui::Widget& b = game.welcomeScreen()->get(id);
        const int ink = countPixels(offscreen, int(b.x), int(b.y), int(b.w), int(b.h),
                                    [](Rgba p) { return p.r < 90 && p.g < 90 && p.b < 110; });
        EXPECT_GT(ink, 30) << id << ": its caption";
    }
}

TEST_F(TitleShot, FillsAnyWindowSize) {
    struct Case {
        int w, h;
    };
    for (Case c : {Case{800, 600}, Case{2400, 1200}, Case{640, 360}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        auto canvas = Global::window_resize(c.w, c.h);
        game.scene.setCanvas(float(canvas->width), float(canvas->height));
        ASSERT_TRUE(offscreen.draw(game.scene, c.w, c.h));
        EXPECT_EQ(offscreen.width(), c.w);
        // The Exit caption sits where the layout put it, scaled to the picture.
        const ui::Widget& b = game.welcomeScreen()->get("exit");
        const float s = float(c.w) / float(canvas->width);
        const int ink = countPixels(offscreen, int(b.x * s), int(b.y * s), int(b.w * s), int(b.h * s),
                                    [](Rgba p) { return p.r < 90 && p.g < 90 && p.b < 110; });
        EXPECT_GT(ink, 10);
    }
}

TEST_F(TitleShot, TheFontsCarryThePunctuationOfTheTexts) {
    ASSERT_TRUE(offscreen.draw(game.scene, 1024, 600));
    const SceneRenderer& r = *offscreen.renderer();
    for (unsigned c : {0x2019u, 0x2018u, 0x201Cu, 0x201Du, 0x2014u, 0x2013u, 0x2026u, 0x2022u, 0xE9u, 0xD7u,
                       0x20ACu, 0x2192u, 0x2264u}) {
        EXPECT_TRUE(r.hasGlyph(c)) << std::hex << c;
    }
    EXPECT_FALSE(r.hasGlyph(0x4E2D)) << "only the ranges the texts need are baked";
}

// A bare screen to draw single widgets on.
class Board : public ui::Window {
  public:
    explicit Board(bool screen = true) : Window("Board", 1024, 600) { setScreen(screen); }
    void onText(const std::string& id, const std::string& text) override { texts.push_back(id + "=" + text); }
    void onPress(const std::string& id) override { presses.push_back(id); }
    std::vector<std::string> texts, presses;
};

struct BoardTest : ::testing::Test {
    ui::Scene scene;
    Board* board = scene.addScreen(std::make_unique<Board>());
    Offscreen offscreen{findAssetRoot()};
    // Picture twice the canvas: the pointer is given in pixels and must be mapped back.
    static constexpr int W = 2048, H = 1200;

    void frame(float lx, float ly, bool down, const std::string& typed = "") {
        FrameInput f;
        f.pointer = Pointer{lx * 2, ly * 2, down};
        f.typed = typed;
        ASSERT_TRUE(offscreen.draw(scene, W, H, f));
        offscreen.renderer()->dispatch(scene);
    }
    void click(float lx, float ly) {
        frame(lx, ly, false);
        frame(lx, ly, true);
        frame(lx, ly, false);
    }
};

TEST_F(BoardTest, AMissingImageShowsThePlaceholder) {
    ui::image(board->root(), "gone", 100, 100, 120, 120, "images/no-such-picture.png");
    ASSERT_TRUE(offscreen.draw(scene, 1024, 600));
    const int magenta =
        countPixels(offscreen, 100, 100, 120, 120, [](Rgba p) { return p.r > 200 && p.g < 40 && p.b > 170; });
    EXPECT_GT(magenta, 120 * 120 / 3);
    EXPECT_TRUE(offscreen.renderer()->textures().get("images/no-such-picture.png").placeholder);
    EXPECT_FALSE(offscreen.renderer()->textures().get("images/title.png").placeholder);
}

TEST_F(BoardTest, EmptyLinesDrawNothing) {
    // An empty text and the blank line between two paragraphs once drew a replacement glyph.
    ui::label(board->root(), "empty", 100, 100, 300, 40, "");
    ui::label(board->root(), "gap", 100, 200, 300, 120, "A\n\nB");
    ui::label(board->root(), "trailing", 500, 200, 300, 120, "C\n");
    ASSERT_TRUE(offscreen.draw(scene, 1024, 600));
    auto ink = [](Rgba p) { return p.r < 120 && p.g < 120 && p.b < 140; };
    EXPECT_EQ(countPixels(offscreen, 100, 100, 300, 40, ink), 0);
    const int lineHeight = 20;
    EXPECT_GT(countPixels(offscreen, 100, 200, 300, lineHeight, ink), 0) << "the first line";
    EXPECT_EQ(countPixels(offscreen, 100, 200 + lineHeight + 2, 300, lineHeight - 4, ink), 0)
        << "the blank line";
    EXPECT_EQ(countPixels(offscreen, 500, 200 + lineHeight + 2, 300, 100, ink), 0) << "after the last break";
}

TEST_F(BoardTest, AClickOnAStretchedCanvasPressesTheButtonUnderIt) {
    ui::button(board->root(), "go", 400, 300, 120, 40, "Go");
    ui::Widget& off = ui::button(board->root(), "off", 600, 300, 120, 40, "Off");
    off.enabled = false;
    click(460, 320);
    click(660, 320);
    click(50, 50);
    EXPECT_EQ(board->presses, (std::vector<std::string>{"go"}));
}

TEST_F(BoardTest, OnlyTheTopmostWindowTakesClicks) {
    ui::button(board->root(), "under", 40, 40, 120, 40, "Under");
    auto* popup = scene.addPopup(std::make_unique<Board>(false));
    popup->setPosX(300);
    popup->setPosY(200);
    popup->setSize(300, 200);
    ui::button(popup->root(), "over", 20, 20, 120, 40, "Over");
    click(100, 60);
    click(380, 240);
    EXPECT_TRUE(board->presses.empty());
    EXPECT_EQ(popup->presses, (std::vector<std::string>{"over"}));
}

TEST_F(BoardTest, TypingGoesThroughTheScene) {
    ui::textField(board->root(), "name", 300, 200, 240, 30, "", 8);
    click(400, 215);
    frame(400, 215, false, "Zubo Hacker");
    EXPECT_EQ(board->get("name").text, "Zubo Hac");
    ASSERT_FALSE(board->texts.empty());
    EXPECT_EQ(board->texts.back(), "name=Zubo Hac");
}

TEST_F(BoardTest, DraggingASliderSnapsToItsStep) {
    ui::Widget& s = ui::slider(board->root(), "pay", 200, 200, 400, 24, 0, 100, 10, 0);
    frame(500, 212, false);
    frame(500, 212, true);
    const auto& pending = offscreen.renderer()->pendingActions();
    EXPECT_TRUE(pending.empty()) << "handed over after the frame";
    EXPECT_GT(s.value, 60);
    EXPECT_LT(s.value, 90);
    EXPECT_DOUBLE_EQ(s.value, std::round(s.value / 10) * 10);
}

TEST(FixedStep, RunsSixtyTicksASecondAtAnyFrameRate) {
    for (double fps : {30.0, 60.0, 144.0, 1000.0}) {
        SCOPED_TRACE(fps);
        FixedStep step;
        int ticks = 0;
        for (int i = 0; i < int(fps) * 2; ++i) ticks += step.advance(1.0 / fps);
        EXPECT_NEAR(ticks, 120, 1);
    }
}

TEST(FixedStep, DropsTheBacklogOfAStall) {
    FixedStep step(8);
    EXPECT_EQ(step.advance(3.0), 8);
    EXPECT_EQ(step.advance(0), 0);
    EXPECT_EQ(step.advance(-1), 0);
    EXPECT_EQ(step.advance(1.0 / 60), 1);
}

}  // namespace
}  // namespace qv::platform
