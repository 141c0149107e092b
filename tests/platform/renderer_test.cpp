#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <imgui.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Audio.h"
#include "core/DeviceDate.h"
#include "core/Global.h"
#include "core/Random.h"
#include "game/Game.h"
#include "game/WelcomeScreen.h"
#include "platform/FixedStep.h"
#include "platform/FramePacer.h"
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

// Every compression level gives the very pixels drawn; only the file size differs. A write that
// fails leaves no file behind, half or whole.
TEST_F(TitleShot, EveryPngLevelWritesTheSamePixels) {
    ASSERT_TRUE(offscreen.draw(game.scene, 320, 200));
    std::vector<std::uintmax_t> sizes;
    for (int level : {Offscreen::fastPng, 6, Offscreen::smallPng}) {
        SCOPED_TRACE(level);
        const fs::path file = fs::temp_directory_path() / "qv-level-shot.png";
        ASSERT_TRUE(offscreen.savePng(file.string(), nullptr, level));
        EXPECT_FALSE(fs::exists(file.string() + ".part"));
        sizes.push_back(fs::file_size(file));
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        ASSERT_NE(loaded, nullptr);
        SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(png, nullptr);
        int differing = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 320; ++x) {
                Uint32 v = 0;
                std::memcpy(&v, static_cast<const unsigned char*>(png->pixels) + y * png->pitch + x * 4, 4);
                Uint8 r = 0, g = 0, b = 0;
                SDL_GetRGB(v, png->format, &r, &g, &b);
                const unsigned drawn = offscreen.pixel(x, y);
                if ((unsigned{r} << 24 | unsigned{g} << 16 | unsigned{b} << 8 | 255u) != drawn) ++differing;
            }
        }
        SDL_FreeSurface(png);
        EXPECT_EQ(differing, 0);
        fs::remove(file);
    }
    EXPECT_LT(sizes.back(), sizes.front()) << "the strongest level writes the smaller file";

    const fs::path nowhere = fs::temp_directory_path() / "qv-no-such-dir" / "shot.png";
    std::string why;
    EXPECT_FALSE(offscreen.savePng(nowhere.string(), &why));
    EXPECT_NE(why.find("cannot write"), std::string::npos) << why;
}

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

TEST_F(BoardTest, TabIntoAFieldTakesTheTypingAndTabOutGivesItBack) {
    ui::textField(board->root(), "name", 300, 200, 240, 30, "", 8);
    ui::button(board->root(), "ok", 300, 260, 100, 30, "OK");
    frame(10, 10, false);
    ASSERT_TRUE(scene.key(ui::Key::Tab, false));
    frame(10, 10, false);  // the field asks for the keyboard...
    frame(10, 10, false);  // ...and has it
    frame(10, 10, false, "Ana");
    EXPECT_EQ(board->get("name").text, "Ana");
    ASSERT_TRUE(scene.key(ui::Key::Tab, false));  // on to OK
    frame(10, 10, false);
    frame(10, 10, false, "xyz");
    EXPECT_EQ(board->get("name").text, "Ana");
    // A click into the field moves the focus there, so the next Tab goes on from it.
    click(400, 215);
    ASSERT_NE(scene.focused(), nullptr);
    EXPECT_EQ(scene.focused()->id, "name");
}

// Whether the regular font at 16 carries a character now, rather than its stand-in.
bool baked(Offscreen& o, unsigned c) {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(o.renderer()->context());
    const bool has = ImGui::GetIO().FontDefault->FindGlyphNoFallback(static_cast<ImWchar>(c)) != nullptr;
    ImGui::SetCurrentContext(previous);
    return has;
}

// Only Basic Latin and what the texts use is baked. A text that brings another character is
// drawn with it at once, exactly as if it had been there from the first frame.
TEST_F(BoardTest, ALetterBeyondAsciiShownLaterIsDrawnAsInAFirstFrame) {
    ui::Widget& name = ui::label(board->root(), "name", 100, 100, 600, 40, "Zoe's cafe - naive");
    ui::Widget& ok = ui::button(board->root(), "ok", 100, 160, 200, 40, "Fine");
    ui::Widget& bold = ui::label(board->root(), "bold", 100, 220, 600, 40, "Plain", true);
    ASSERT_TRUE(offscreen.draw(scene, W, H));
    EXPECT_FALSE(baked(offscreen, 0xEB)) << "not used yet";

    name.text = "Zo\u00EB\u2019s caf\u00E9 \u2014 na\u00EFve \u0141ukasz";
    ok.text = "Fine \u2713";
    bold.text = "\u00C6r\u00F8";
    ASSERT_TRUE(offscreen.draw(scene, W, H));
    for (unsigned c : {0xEBu, 0x2019u, 0xE9u, 0x2014u, 0xEFu, 0x141u, 0x2713u, 0xC6u, 0xF8u})
        EXPECT_TRUE(baked(offscreen, c)) << std::hex << c;

    Offscreen first{findAssetRoot()};
    ASSERT_TRUE(first.draw(scene, W, H));
    int differing = 0;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) differing += offscreen.pixel(x, y) != first.pixel(x, y) ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(BoardTest, ALetterTypedBeyondAsciiIsBakedBeforeTheFrameShowsIt) {
    ui::textField(board->root(), "name", 300, 200, 240, 30, "", 24);
    click(400, 215);
    ASSERT_FALSE(baked(offscreen, 0xD8));
    // The field shows what is typed in the frame it is typed in, before the scene has it.
    frame(400, 215, false, "\u00D8deg\u00E5rd");
    EXPECT_TRUE(baked(offscreen, 0xD8));
    EXPECT_TRUE(baked(offscreen, 0xE5));
    EXPECT_EQ(board->get("name").text, "\u00D8deg\u00E5rd");
}

// A caller asks what a text may hold: the answer covers what is not baked yet.
TEST_F(BoardTest, HasGlyphAnswersForEveryCharacterTheFontsCanShow) {
    ui::label(board->root(), "plain", 100, 100, 300, 40, "Plain");
    ASSERT_TRUE(offscreen.draw(scene, W, H));
    for (unsigned c : {0x41u, 0xE9u, 0x141u, 0x2019u, 0x20ACu, 0x2192u, 0x25B2u, 0x2713u}) {
        EXPECT_TRUE(offscreen.renderer()->hasGlyph(c)) << std::hex << c;
    }
    EXPECT_FALSE(baked(offscreen, 0x141)) << "shown by no text";
    for (unsigned c : {0x4E2Du, 0x1F600u, 0x85u, 0x2718u, 0u}) {
        EXPECT_FALSE(offscreen.renderer()->hasGlyph(c)) << std::hex << c;
    }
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

// A running game drawn frame after frame at a large size redraws only what changed; every such
// frame must be the very picture a whole frame of the same moment is.
struct RunningGameFrames : ::testing::Test {
    ScriptedRandom random;
    FixedDate date{2026, 3, 20};
    SilentAudio audio;
    Game game{GamePorts{random, date, audio, ""}};
    Offscreen kept{findAssetRoot()};
    static constexpr int W = 1920, H = 1080;

    void SetUp() override {
        game.openTitleScreen();
        ASSERT_TRUE(game.scene.press("new"));
        ASSERT_TRUE(game.scene.press("ok"));
        ASSERT_TRUE(game.scene.press("ok"));
        auto canvas = Global::window_resize(W, H);
        game.scene.setCanvas(static_cast<float>(canvas->width), static_cast<float>(canvas->height));
        ASSERT_TRUE(kept.draw(game.scene, W, H));
    }
    int differingFromAWholeFrame() {
        Offscreen fresh{findAssetRoot()};
        EXPECT_TRUE(fresh.draw(game.scene, W, H));
        int differing = 0;
        for (int y = 0; y < H; y += 1) {
            for (int x = 0; x < W; x += 1) differing += kept.pixel(x, y) != fresh.pixel(x, y) ? 1 : 0;
        }
        return differing;
    }
};

TEST_F(RunningGameFrames, APartFrameIsTheWholeFrame) {
    struct Step {
        const char* what;
        void (*change)(Game&);
    };
    const Step steps[] = {
        {"a day passes", [](Game& g) {
             const int day = g.global.projectAge;
             for (int i = 0; i < 100 && g.global.projectAge == day; ++i) g.update();
         }},
        {"the next day", [](Game& g) {
             const int day = g.global.projectAge;
             for (int i = 0; i < 100 && g.global.projectAge == day; ++i) g.update();
         }},
        {"a tick that changes nothing", [](Game& g) { g.update(); }},
        {"the clock paused", [](Game& g) { g.scene.press("pause"); }},
        {"and going again", [](Game& g) { g.scene.press("play"); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change(game);
        ASSERT_TRUE(kept.draw(game.scene, W, H));
        EXPECT_TRUE(kept.renderer()->lastFramePartial());
        EXPECT_EQ(differingFromAWholeFrame(), 0);
    }
    // Input may change what the scene does not know of (a hover): that frame is drawn whole.
    FrameInput pointed;
    pointed.pointer = Pointer{100, 100, false};
    ASSERT_TRUE(kept.draw(game.scene, W, H, pointed));
    EXPECT_FALSE(kept.renderer()->lastFramePartial());
}

// Continue from a title screen that stood idle, its renderer given the idle slices that get the
// main screen's pictures and fonts ready, against Continue pressed at once: what shows is the
// same, before Continue, in the first frame after it and once the pictures are exact; and the
// getting ready comes to an end. At 1024 x 600 the pictures are shown at their size or smaller;
// at 1080p larger, so the art at twice the size is in play too.
struct ContinueRun {
    int W, H;
    fs::path dir;
    ScriptedRandom random;
    FixedDate date{2026, 3, 20};
    SilentAudio audio;
    std::unique_ptr<Game> game;
    Offscreen offscreen{findAssetRoot()};
    int preparations = 0;

    ContinueRun(const std::string& name, int width, int height, bool gradual, bool prepared)
        : W(width), H(height), dir(fs::temp_directory_path() / ("qv-continue-" + name)) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::copy_file(fs::path(findAssetRoot()) / "fuzz/corpus/late_game.cfg", dir / "data_quorvale.cfg");
        game = std::make_unique<Game>(GamePorts{random, date, audio, dir.string()});
        game->openTitleScreen();
        auto canvas = Global::window_resize(W, H);
        game->scene.setCanvas(static_cast<float>(canvas->width), static_cast<float>(canvas->height));
        offscreen.setGradual(gradual);
        settle();
        while (prepared && preparations < 1000 && offscreen.renderer()->prepare(game->scene, W, H, 0.004))
            ++preparations;
    }
    ~ContinueRun() {
        game.reset();
        fs::remove_all(dir);
    }
    void settle() {
        for (int i = 0; i < 200 && (i == 0 || !offscreen.settled()); ++i)
            ASSERT_TRUE(offscreen.draw(game->scene, W, H));
        ASSERT_TRUE(offscreen.settled());
    }
    std::string shot(const std::string& name) {
        const std::string file = (dir / (name + ".png")).string();
        EXPECT_TRUE(offscreen.savePng(file));
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST(ContinueAfterIdle, ShowsWhatContinueAtOnceShows) {
    struct Case {
        int w, h;
        bool gradual;  // pictures made over the next frames, as a window makes them
    };
    for (const Case& c : {Case{1920, 1080, false}, Case{1920, 1080, true}, Case{1024, 600, true}}) {
        SCOPED_TRACE(std::to_string(c.w) + (c.gradual ? " gradual" : " at once"));
        const bool gradual = c.gradual;
        ContinueRun ready("ready", c.w, c.h, gradual, true), atOnce("at-once", c.w, c.h, gradual, false);
        EXPECT_GT(ready.preparations, 0);
        EXPECT_LT(ready.preparations, 1000) << "the getting ready never ends";
        EXPECT_FALSE(ready.offscreen.renderer()->prepare(ready.game->scene, ready.W, ready.H, 0.004));
        // The title screen drawn again with the fonts baked for both screens.
        ASSERT_TRUE(ready.offscreen.draw(ready.game->scene, ready.W, ready.H));
        EXPECT_EQ(ready.shot("title"), atOnce.shot("title"));

        for (ContinueRun* run : {&ready, &atOnce}) {
            ASSERT_TRUE(run->game->scene.press("continue"));
            ASSERT_TRUE(run->offscreen.draw(run->game->scene, run->W, run->H));
        }
        // Made gradually, a first frame is a rough stretch of whatever level of a picture was read.
        if (!gradual) {
            EXPECT_EQ(ready.shot("first"), atOnce.shot("first"));
        }
        ready.settle();
        atOnce.settle();
        EXPECT_EQ(ready.shot("exact"), atOnce.shot("exact"));
        EXPECT_FALSE(ready.offscreen.renderer()->prepare(ready.game->scene, ready.W, ready.H, 0.004))
            << "the main screen leads nowhere to get ready for";
    }
}

TEST_F(BoardTest, TheWheelOverASliderStepsItAsTheArrowsDo) {
    ui::Widget& s = ui::slider(board->root(), "pay", 200, 200, 400, 24, 0, 100, 5, 50);
    struct Case {
        float notches;
        bool shift;
        double expected;
    };
    const Case cases[] = {{1, false, 55}, {-2, false, 45}, {1, true, 95}, {3, true, 100}};
    frame(300, 212, false);  // the pointer comes to the slider first
    for (const Case& c : cases) {
        FrameInput f;
        f.pointer = Pointer{300 * 2, 212 * 2, false};
        f.wheel = c.notches;
        f.shift = c.shift;
        ASSERT_TRUE(offscreen.draw(scene, W, H, f));
        offscreen.renderer()->dispatch(scene);
        EXPECT_DOUBLE_EQ(s.value, c.expected);
    }
    // Away from the slider the wheel leaves it alone.
    FrameInput away;
    away.pointer = Pointer{50 * 2, 50 * 2, false};
    away.wheel = -1;
    ASSERT_TRUE(offscreen.draw(scene, W, H, away));
    offscreen.renderer()->dispatch(scene);
    EXPECT_DOUBLE_EQ(s.value, 100);
}

TEST_F(BoardTest, TheWheelScrollsAPopUpTallerThanTheCanvasUnlessASliderTakesIt) {
    auto* tall = scene.addPopup(std::make_unique<ui::Window>("Tall", 400, 900));
    ui::Widget& s = ui::slider(tall->root(), "pay", 20, 20, 300, 24, 0, 100, 5, 50);
    tall->setPosX(300);
    scene.collectClosed();
    auto wheelAt = [&](float lx, float ly, float notches) {
        frame(lx, ly, false);
        FrameInput f;
        f.pointer = Pointer{lx * 2, ly * 2, false};
        f.wheel = notches;
        ASSERT_TRUE(offscreen.draw(scene, W, H, f));
        offscreen.renderer()->dispatch(scene);
    };
    wheelAt(320, 32, 1);
    EXPECT_DOUBLE_EQ(s.value, 55);
    EXPECT_EQ(tall->getPosY(), 0) << "the slider took the notch";
    wheelAt(500, 300, -2);  // two notches down, off the slider
    EXPECT_EQ(tall->getPosY(), -2 * ui::Scene::scrollStep);
    EXPECT_DOUBLE_EQ(s.value, 55);
    wheelAt(100, 300, -1);  // beside the window: nothing scrolls
    EXPECT_EQ(tall->getPosY(), -2 * ui::Scene::scrollStep);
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

// The desktop loop on a simulated clock: it sleeps as long as the pacer allows, runs the ticks that
// are due, and draws when the pacer lets it. `changes` says whether a tick changed the look.
struct SimulatedLoop {
    FixedStep step;
    FramePacer pacer;
    double now = 0;
    int ticks = 0, frames = 0;
    std::uint64_t look = 1;

    void runFor(double seconds, bool (*changes)(int tick), double sleepError = 0) {
        const double end = now + seconds;
        double last = now;
        while (now < end) {
            now += pacer.waitSeconds(now, step.untilNextTick()) + sleepError;
            const int due = step.advance(now - last);
            last = now;
            for (int i = 0; i < due; ++i) {
                if (changes(++ticks)) ++look;
            }
            pacer.lookIs(look);
            if (pacer.mayDrawAt(now)) {
                ++frames;
                pacer.drew(now);
            }
        }
    }
};

TEST(FramePacer, DrawsOnlyWhatChangedAndKeepsTheTicksExact) {
    struct Case {
        const char* what;
        bool (*changes)(int tick);
        double sleepError;
        int minFrames, maxFrames;
    };
    const Case cases[] = {
        {"nothing changes: the first frame only", [](int) { return false; }, 0, 1, 1},
        {"a new day about every second", [](int t) { return t % 65 == 0; }, 0, 10, 11},
        {"a change every tick: still 60 a second", [](int) { return true; }, 0, 590, 602},
        {"sleeps that overrun by a millisecond", [](int) { return true; }, 0.001, 500, 602},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimulatedLoop loop;
        loop.runFor(10.0, c.changes, c.sleepError);
        EXPECT_NEAR(loop.ticks, 600, 1) << "the clock runs while nothing is drawn";
        EXPECT_GE(loop.frames, c.minFrames);
        EXPECT_LE(loop.frames, c.maxFrames);
    }
}

TEST(FramePacer, InputDrawsTheFramesThatShowItAndThenSleeps) {
    SimulatedLoop loop;
    loop.runFor(1.0, [](int) { return false; });
    const int before = loop.frames;
    loop.pacer.invalidate();
    EXPECT_DOUBLE_EQ(loop.pacer.waitSeconds(loop.now, 1.0), 0) << "a frame is due at once";
    loop.runFor(1.0, [](int) { return false; });
    EXPECT_EQ(loop.frames - before, 2);
    EXPECT_FALSE(loop.pacer.wantsFrame());
    // While a text field has the focus its caret still blinks, a few frames a second.
    const int idle = loop.frames;
    for (int i = 0; i < 60; ++i) {
        loop.pacer.keepAlive(0.25, loop.now);
        loop.runFor(1.0 / 60, [](int) { return false; });
    }
    EXPECT_GE(loop.frames - idle, 3);
    EXPECT_LE(loop.frames - idle, 5);
}

}  // namespace
}  // namespace qv::platform
