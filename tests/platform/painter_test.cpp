#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <imgui.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/Offscreen.h"
#include "platform/Paths.h"
#include "platform/Raster.h"
#include "ui/Scene.h"

namespace qv::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t argb(int a, int r, int g, int b) {
    return (std::uint32_t(a) << 24) | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
}
int alphaOf(std::uint32_t p) {
    return int(p >> 24);
}
std::uint32_t at(const Pixels& p, int x, int y) {
    return p.argb[std::size_t(y) * std::size_t(p.width) + std::size_t(x)];
}
Pixels filled(int w, int h, std::uint32_t colour) {
    Pixels p;
    p.width = w;
    p.height = h;
    p.argb.assign(std::size_t(w) * std::size_t(h), colour);
    return p;
}

TEST(Resample, KeepsAPlainColourAtAnySize) {
    struct Case {
        int fromW, fromH, toW, toH;
    };
    const std::uint32_t teal = argb(255, 20, 120, 130);
    for (Case c : {Case{128, 128, 46, 46}, Case{40, 40, 46, 46}, Case{1024, 600, 1229, 720}, Case{3, 2, 1, 1},
                   Case{1, 1, 7, 5}, Case{420, 300, 470, 336}}) {
        SCOPED_TRACE(std::to_string(c.fromW) + "x" + std::to_string(c.fromH) + " to " +
                     std::to_string(c.toW) + "x" + std::to_string(c.toH));
        const Pixels out = resample(filled(c.fromW, c.fromH, teal), c.toW, c.toH);
        ASSERT_EQ(out.width, c.toW);
        ASSERT_EQ(out.height, c.toH);
        for (std::uint32_t p : out.argb) ASSERT_EQ(p, teal);
        EXPECT_TRUE(out.opaque());
    }
}

// A part of a stretched picture, as a frame cut by a clip or its edge draws it, is that part of
// the whole stretch, to the pixel; nothing outside it is written.
TEST(Stretch, APartIsThatPartOfTheWhole) {
    Pixels source;
    source.width = 37;
    source.height = 23;
    for (int i = 0; i < source.width * source.height; ++i) source.argb.push_back(argb(255, i & 255, (i >> 8) & 255, 7));
    constexpr int w = 90, h = 61;
    std::vector<std::uint32_t> whole(std::size_t(w) * h);
    stretchInto(source, whole.data(), w, w, h);
    struct Part {
        int x0, y0, x1, y1;
    };
    for (Part p : {Part{0, 0, w, h}, Part{13, 7, 51, 60}, Part{0, 30, w, 31}, Part{89, 0, 95, h}, Part{40, 50, 41, 70}}) {
        SCOPED_TRACE(std::to_string(p.x0) + "," + std::to_string(p.y0));
        constexpr std::uint32_t untouched = 0x12345678;
        std::vector<std::uint32_t> out(std::size_t(w) * h, untouched);
        stretchPart(source, &out[std::size_t(p.y0) * w + std::size_t(p.x0)], w, w, h, p.x0, p.y0, p.x1, p.y1);
        int wrong = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const bool inside = x >= p.x0 && x < p.x1 && y >= p.y0 && y < p.y1;
                const std::size_t i = std::size_t(y) * w + std::size_t(x);
                wrong += out[i] != (inside ? whole[i] : untouched);
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// Blended onto what is there, a part of a stretched picture gives the bytes SDL gives when it
// blends that picture, stretched, with its own alpha: clear, opaque and every alpha between.
TEST(Stretch, APartBlendedOverIsWhatSDLBlends) {
    Pixels source;
    source.width = 64;
    source.height = 32;
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) source.argb.push_back(argb((x * 4 + y * 8) & 255, x * 4, 255 - y * 8, 77));
    }
    constexpr int w = 150, h = 70;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* under = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(picture && under);
    stretchInto(source, static_cast<std::uint32_t*>(picture->pixels), std::size_t(picture->pitch) / 4, w, h);
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
    auto* px = static_cast<std::uint32_t*>(under->pixels);
    const std::size_t pitch = std::size_t(under->pitch) / 4;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) px[std::size_t(y) * pitch + std::size_t(x)] = argb(255, x, (x + y) & 255, y * 3);
    }
    std::vector<std::uint32_t> mine(std::size_t(h) * pitch);
    std::copy_n(px, mine.size(), mine.begin());
    const int x0 = 3, y0 = 5, x1 = 140, y1 = 70;
    stretchPart(source, &mine[std::size_t(y0) * pitch + x0], pitch, w, h, x0, y0, x1, y1, true);
    SDL_BlitSurface(picture, nullptr, under, nullptr);
    int wrong = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::size_t i = std::size_t(y) * pitch + std::size_t(x);
            wrong += (mine[i] & 0xFFFFFFu) != (px[i] & 0xFFFFFFu);
        }
    }
    EXPECT_EQ(wrong, 0);
    SDL_FreeSurface(picture);
    SDL_FreeSurface(under);
}

TEST(Resample, HalvingAveragesEachBlockAndDropsNoPixel) {
    // Single bright pixels, one in each 2 x 2 block: nearest-pixel scaling would keep some and lose
    // the others.
    Pixels p = filled(8, 8, argb(255, 0, 0, 0));
    for (int y = 0; y < 8; y += 2) {
        for (int x = 0; x < 8; x += 2)
            p.argb[std::size_t((y + (x / 2) % 2) * 8 + x + (y / 2) % 2)] = argb(255, 200, 200, 200);
    }
    const Pixels out = resample(p, 4, 4);
    for (std::uint32_t q : out.argb) EXPECT_EQ(q, argb(255, 50, 50, 50));
}

TEST(Resample, TransparentPixelsDoNotDarkenTheEdges) {
    // Opaque red beside transparent black, as an icon's outline meets its clear surround.
    Pixels p = filled(4, 1, 0);
    p.argb[0] = p.argb[1] = argb(255, 220, 30, 30);
    const Pixels out = resample(p, 3, 1);
    EXPECT_EQ(at(out, 0, 0), argb(255, 220, 30, 30));
    EXPECT_GT(alphaOf(at(out, 1, 0)), 0);
    EXPECT_LT(alphaOf(at(out, 1, 0)), 255);
    EXPECT_EQ(at(out, 1, 0) & 0xFFFFFFu, argb(0, 220, 30, 30)) << "the edge fades, it does not darken";
    EXPECT_EQ(at(out, 2, 0), 0u);
}

TEST(Compose, IsWhatBlendingBothInTurnGives) {
    const std::uint32_t white = argb(255, 255, 255, 255), faint = argb(110, 255, 255, 255);
    const std::uint32_t face = argb(255, 240, 243, 250);
    EXPECT_EQ(compose(faint, face) >> 24, 255u) << "over an opaque colour, opaque";
    EXPECT_EQ(compose(0, face), face);
    EXPECT_EQ(compose(white, face), white);
    const std::uint32_t both = compose(argb(128, 0, 0, 0), argb(128, 255, 255, 255));
    EXPECT_NEAR(alphaOf(both), 192, 1);
    // Onto white: black half over white half over white is 255 * 0.5 = 128 or so.
    const std::uint32_t onWhite = compose(both, white);
    EXPECT_NEAR(int((onWhite >> 16) & 255), 128, 2);
}

// The frame's own see-through fills must come out as SDL's blending of a tile would: every
// picture drawn before stays the same to the byte.
TEST(BlendFill, GivesTheBytesSDLBlendsATileWith) {
    // Every value of every channel under it, alpha included; an odd width for the last pixels.
    constexpr int w = 67, h = 256;
    const std::uint32_t colours[] = {argb(1, 255, 255, 255), argb(110, 255, 255, 255), argb(128, 0, 0, 0),
                                     argb(200, 30, 144, 250), argb(254, 7, 99, 201)};
    for (const std::uint32_t colour : colours) {
        SDL_Surface* under = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* tile = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(under && tile);
        SDL_FillRect(tile, nullptr, colour);
        SDL_SetSurfaceBlendMode(tile, SDL_BLENDMODE_BLEND);
        auto* px = static_cast<std::uint32_t*>(under->pixels);
        const std::size_t pitch = static_cast<std::size_t>(under->pitch) / 4;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                px[static_cast<std::size_t>(y) * pitch + static_cast<std::size_t>(x)] =
                    argb(255 - y, y, (3 * x + y) & 255, 255 - 3 * x);
            }
        }
        std::vector<std::uint32_t> mine(static_cast<std::size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            std::copy_n(px + static_cast<std::size_t>(y) * pitch, w, mine.begin() + static_cast<std::ptrdiff_t>(y) * w);
        blendFill(mine.data(), w, w, h, colour);
        SDL_BlitSurface(tile, nullptr, under, nullptr);
        int wrong = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                wrong += mine[static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)] !=
                         px[static_cast<std::size_t>(y) * pitch + static_cast<std::size_t>(x)];
            }
        }
        EXPECT_EQ(wrong, 0) << std::hex << colour;
        SDL_FreeSurface(tile);
        SDL_FreeSurface(under);
    }
}

TEST(Corners, AreRoundOutsideFilledInsideAndEdgedAlongTheBorder) {
    const std::uint32_t fill = argb(255, 240, 240, 240), edge = argb(255, 100, 110, 120);
    CornerKey key{10, 8, 1, true, fill, edge};
    const Pixels p = cornerPixels(key);
    ASSERT_EQ(p.width, 20);
    EXPECT_EQ(at(p, 0, 0), 0u) << "the very corner is outside the curve";
    EXPECT_EQ(at(p, 19, 19), 0u);
    EXPECT_EQ(at(p, 10, 10), fill);
    EXPECT_EQ(at(p, 10, 0), edge) << "the straight top edge";
    EXPECT_EQ(at(p, 0, 10), edge);
    EXPECT_EQ(at(p, 19, 10), edge);
    EXPECT_GT(alphaOf(at(p, 2, 2)), 0) << "the curve is smoothed";
    EXPECT_LT(alphaOf(at(p, 2, 2)), 255);

    key.roundBottom = false;
    const Pixels square = cornerPixels(key);
    EXPECT_EQ(at(square, 0, 0), 0u);
    EXPECT_EQ(at(square, 0, 19), edge) << "square bottom corners";
    EXPECT_EQ(at(square, 19, 19), edge);
}

TEST(Shadow, LayersAddUpAndDropDownwards) {
    const ShadowKey key{17, 17, 12, 4, 3, 3.6f, argb(10, 20, 30, 60)};
    const Pixels p = shadowPixels(key);
    ASSERT_EQ(p.width, 2 * (17 + 17));
    const int mid = 17 + 17;
    // Just outside the box's left edge every layer lies on top of the others.
    const double all = 1 - std::pow(1 - 10 / 255.0, 4);
    EXPECT_NEAR(alphaOf(at(p, 16, mid)), all * 255, 1);
    EXPECT_EQ(at(p, 16, mid) & 0xFFFFFFu, 0x141E3Cu);
    // Beyond the widest layer nothing.
    EXPECT_EQ(at(p, 0, mid), 0u);
    // The drop: more shadow below the box than above it.
    const int below = 17 + 2 * 17 + 1, above = 17 - 2;
    EXPECT_GT(alphaOf(at(p, mid, below)), alphaOf(at(p, mid, above)));
}

struct Rgb {
    int r, g, b;
};
Rgb rgbAt(const Offscreen& o, int x, int y) {
    const unsigned p = o.pixel(x, y);
    return {int(p >> 24), int((p >> 16) & 255), int((p >> 8) & 255)};
}
bool near(Rgb a, Rgb b, int by = 2) {
    return std::abs(a.r - b.r) <= by && std::abs(a.g - b.g) <= by && std::abs(a.b - b.b) <= by;
}
std::string str(Rgb c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

class Plain : public ui::Window {
  public:
    explicit Plain(bool screen, float w = 1024, float h = 600) : Window("Plain", w, h) { setScreen(screen); }
};

// A screen of one colour, drawn at twice the canvas, for shapes to be checked pixel by pixel.
struct PaintTest : ::testing::Test {
    ui::Scene scene;
    Plain* screen = scene.addScreen(std::make_unique<Plain>(true));
    Offscreen offscreen{findAssetRoot()};
    static constexpr Rgb ground{30, 60, 90};

    void SetUp() override {
        ui::Widget& r = screen->root();
        r.color = ui::Color{30, 60, 90, 255};
        r.framed = true;
    }
    void draw(int w = 2048, int h = 1200) { ASSERT_TRUE(offscreen.draw(scene, w, h)); }
};

// Assets of its own: a picture of 40 x 20 with a green band at each end and red and blue halves in
// between, and its level at twice the size in other colours, so a test sees which one is drawn
// and which part of it.
struct OwnArt : ::testing::Test {
    // A folder of each test's own: ctest runs the two at once, and the dev and asan trees too.
    fs::path root =
        fs::temp_directory_path() /
        ("qv-own-art-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
         std::to_string(::getpid()));
    ui::Scene scene;
    Plain* screen = scene.addScreen(std::make_unique<Plain>(true));

    static void write(const fs::path& file, int w, int h, Uint32 (*colour)(int x, int w)) {
        fs::create_directories(file.parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(s, nullptr);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x)
                static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = colour(x, w);
        }
        ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
        SDL_FreeSurface(s);
    }
    void SetUp() override {
        fs::remove_all(root);
        write(root / "images/halves.png", 40, 20, [](int x, int w) -> Uint32 {
            return x < w / 4       ? 0xFF00C000u
                   : x < w / 2     ? 0xFFE00000u
                   : x < 3 * w / 4 ? 0xFF0000E0u
                                   : 0xFF00C000u;
        });
        write(root / "images/2x/halves.png", 80, 40,
              [](int x, int w) -> Uint32 { return x < w / 2 ? 0xFFE000E0u : 0xFF00E0E0u; });
        screen->root().color = ui::Color{30, 60, 90, 255};
    }
    void TearDown() override { fs::remove_all(root); }
};

TEST_F(OwnArt, ACoveringPictureKeepsItsShapeAndIsCutToItsBox) {
    // A square box: the 2:1 picture fills its height and loses a quarter at each side, so the
    // green ends are cut off and the red and blue halves meet in the middle.
    ui::image(screen->root(), "cover", 100, 100, 20, 20, "images/halves.png").cover = true;
    Offscreen o(root.string());
    ASSERT_TRUE(o.draw(scene, 1024, 600));
    EXPECT_TRUE(near(rgbAt(o, 101, 110), {224, 0, 0}, 4)) << str(rgbAt(o, 101, 110));
    EXPECT_TRUE(near(rgbAt(o, 118, 110), {0, 0, 224}, 4)) << str(rgbAt(o, 118, 110));
    EXPECT_TRUE(near(rgbAt(o, 98, 110), {30, 60, 90}, 0)) << "nothing outside the box";
    EXPECT_TRUE(near(rgbAt(o, 121, 110), {30, 60, 90}, 0)) << "nothing outside the box";
}

TEST_F(OwnArt, APictureShownLargerIsDrawnFromItsLevelAtTwiceTheSize) {
    ui::image(screen->root(), "plain", 100, 100, 40, 20, "images/halves.png");
    struct Case {
        int w, h;
        Rgb left;
    };
    for (Case c :
         {Case{1024, 600, {224, 0, 0}}, Case{2048, 1200, {224, 0, 224}}, Case{1536, 900, {224, 0, 224}}}) {
        SCOPED_TRACE(c.w);
        Offscreen o(root.string());
        ASSERT_TRUE(o.draw(scene, c.w, c.h));
        const float k = static_cast<float>(c.w) / 1024;
        const int x = static_cast<int>(112 * k), y = static_cast<int>(110 * k);
        EXPECT_TRUE(near(rgbAt(o, x, y), c.left, 4)) << str(rgbAt(o, x, y));
    }
}

TEST_F(PaintTest, APanelHasItsFillBorderAndRoundCornersOnWholePixels) {
    ui::Widget& p = ui::panel(screen->root(), "box", 100, 100, 200, 100);
    p.color = ui::Color{240, 240, 240, 255};
    draw();
    EXPECT_TRUE(near(rgbAt(offscreen, 400, 300), {240, 240, 240}, 0)) << str(rgbAt(offscreen, 400, 300));
    EXPECT_TRUE(near(rgbAt(offscreen, 199, 300), ground, 0)) << "left of the box";
    // The border, darker than the fill, on the box's outermost pixels (two of them at scale 2).
    for (int x : {200, 201}) {
        EXPECT_TRUE(near(rgbAt(offscreen, x, 300), {212, 212, 212}, 2))
            << x << ": " << str(rgbAt(offscreen, x, 300));
    }
    EXPECT_TRUE(near(rgbAt(offscreen, 202, 300), {240, 240, 240}, 0));
    EXPECT_TRUE(near(rgbAt(offscreen, 200, 200), ground, 0)) << "outside the rounded corner";
    EXPECT_TRUE(near(rgbAt(offscreen, 599, 399), ground, 0));
}

TEST_F(PaintTest, ASeeThroughPanelBlendsOnceWithWhatIsUnder) {
    ui::Widget& p = ui::panel(screen->root(), "veil", 100, 100, 400, 300);
    p.color = ui::Color{250, 250, 250, 128};
    draw();
    const Rgb want{int(std::lround(250 * 128 / 255.0 + 30 * 127 / 255.0)),
                   int(std::lround(250 * 128 / 255.0 + 60 * 127 / 255.0)),
                   int(std::lround(250 * 128 / 255.0 + 90 * 127 / 255.0))};
    for (auto [x, y] : {std::pair{300, 300}, std::pair{700, 500}, std::pair{950, 750}}) {
        EXPECT_TRUE(near(rgbAt(offscreen, x, y), want, 2))
            << x << "," << y << ": " << str(rgbAt(offscreen, x, y));
    }
}

TEST_F(PaintTest, APictureIsDrawnAtTheSizeItIsShown) {
    // The banner, 468 x 60, opaque: at scale 2 it is its art at twice the size, copied pixel for
    // pixel, its edges exactly placed.
    ui::image(screen->root(), "banner", 10, 20, 468, 60, "images/banner.png");
    draw();
    SDL_Surface* src = IMG_Load((fs::path(findAssetRoot()) / "images/2x/banner.png").string().c_str());
    ASSERT_NE(src, nullptr);
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(src);
    ASSERT_NE(rgb, nullptr);
    auto source = [rgb](int x, int y) {
        const Uint32 v = static_cast<const Uint32*>(rgb->pixels)[y * (rgb->pitch / 4) + x];
        return Rgb{int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255)};
    };
    for (auto [x, y] : {std::pair{0, 0}, std::pair{100, 30}, std::pair{467, 59}, std::pair{250, 10}}) {
        const Rgb drawn = rgbAt(offscreen, 20 + 2 * x, 40 + 2 * y);
        EXPECT_TRUE(near(drawn, source(2 * x, 2 * y), 0))
            << x << "," << y << ": " << str(drawn) << " vs " << str(source(2 * x, 2 * y));
    }
    SDL_FreeSurface(rgb);
    EXPECT_TRUE(near(rgbAt(offscreen, 19, 60), ground, 0)) << "nothing left of it";
    EXPECT_TRUE(near(rgbAt(offscreen, 956, 60), ground, 0)) << "nothing right of it";
}

TEST_F(PaintTest, EveryGlyphIsCopiedWholeOntoAStretchedCanvas) {
    // At about 1.213 pixels a unit the glyphs are baked a little larger, at the nearest step of
    // sizes, and texts start between pixels. Each glyph must still come out as it was baked: no
    // column doubled or dropped, wherever it lands.
    const std::string text = "l.l.l";
    for (float x : {100.f, 100.3f, 100.5f, 100.8f}) {
        SCOPED_TRACE(x);
        screen->root().children.clear();
        ui::Widget& l = ui::label(screen->root(), "dots", x, 100, 200, 30, text);
        l.wrap = false;
        l.color = ui::Color{250, 250, 250, 255};
        draw(1242, 728);
        long ink = 0, inked = 0;
        for (int y = 110; y < 160; ++y) {
            for (int px = 110; px < 200; ++px) {
                const int v = rgbAt(offscreen, px, y).r - ground.r;
                ink += v;
                inked += v > 0 ? 1 : 0;
            }
        }
        // What the baked glyphs hold, as the same white over the same ground.
        ImGui::SetCurrentContext(offscreen.renderer()->context());
        ImGuiIO& io = ImGui::GetIO();
        unsigned char* atlas = nullptr;
        int aw = 0, ah = 0;
        io.Fonts->GetTexDataAsRGBA32(&atlas, &aw, &ah);
        double baked = 0;
        for (char c : text) {
            const ImFontGlyph* g = io.FontDefault->FindGlyph(static_cast<ImWchar>(c));
            ASSERT_NE(g, nullptr);
            for (int y = int(std::lround(g->V0 * ah)); y < int(std::lround(g->V1 * ah)); ++y) {
                for (int gx = int(std::lround(g->U0 * aw)); gx < int(std::lround(g->U1 * aw)); ++gx)
                    baked += atlas[(std::size_t(y) * std::size_t(aw) + std::size_t(gx)) * 4 + 3] / 255.0 *
                             (250 - ground.r);
            }
        }
        ImGui::SetCurrentContext(nullptr);
        ASSERT_GT(baked, 1000);
        EXPECT_NEAR(double(ink), baked, double(inked)) << "within a level a pixel";
    }
}

// A popup over a screen: the screen is drawn once into a layer and reused, so every change to it
// must still show.
struct LayerTest : PaintTest {
    Plain* popup = nullptr;
    void SetUp() override {
        PaintTest::SetUp();
        ui::Widget& p = ui::panel(screen->root(), "under", 40, 40, 120, 80);
        p.color = ui::Color{200, 40, 40, 255};
        ui::label(screen->root(), "caption", 40, 500, 300, 40, "").color = ui::Color{250, 250, 250, 255};
        popup = scene.addPopup(std::make_unique<Plain>(false, 400, 300));
        popup->setPosX(300);
        popup->setPosY(150);
    }
    int inkOfCaption() {
        int ink = 0;
        for (int y = 1000; y < 1080; ++y) {
            for (int x = 80; x < 680; ++x) ink += rgbAt(offscreen, x, y).r > 150 ? 1 : 0;
        }
        return ink;
    }
};

TEST_F(LayerTest, ChangesUnderAPopupShow) {
    draw();
    const Rgb red = rgbAt(offscreen, 200, 160);
    EXPECT_GT(red.r, 150);
    EXPECT_EQ(inkOfCaption(), 0);
    draw();  // from the layer
    EXPECT_TRUE(near(rgbAt(offscreen, 200, 160), red, 0));

    screen->get("caption").text = "Cash: $1200";
    draw();
    EXPECT_GT(inkOfCaption(), 50) << "a label written under the popup";

    screen->get("under").color = ui::Color{40, 200, 40, 255};
    draw();
    EXPECT_GT(rgbAt(offscreen, 200, 160).g, 150) << "a panel recoloured under the popup";
}

TEST_F(LayerTest, WhatAPopupHidesAppearsWhenItMoves) {
    ui::Widget& hidden = ui::panel(screen->root(), "hidden", 400, 250, 100, 60);
    hidden.color = ui::Color{240, 200, 0, 255};
    draw();
    EXPECT_TRUE(near(rgbAt(offscreen, 900, 560), {246, 246, 250}, 1)) << "the popup's face covers it";
    popup->setPosX(600);
    draw();
    EXPECT_TRUE(near(rgbAt(offscreen, 900, 560), {240, 200, 0}, 1)) << str(rgbAt(offscreen, 900, 560));
    popup->close();
    draw();
    EXPECT_TRUE(near(rgbAt(offscreen, 900, 560), {240, 200, 0}, 1));
}

TEST_F(LayerTest, ThePopupCastsAShadowOnlyOutsideItsFace) {
    draw();
    const Rgb under = rgbAt(offscreen, 900, 1000);
    // Just below the face: darker than the ground, by the four layers of the shadow together.
    const Rgb shadowed = rgbAt(offscreen, 900, 2 * 450 + 2);
    EXPECT_LT(shadowed.b, ground.b);
    EXPECT_TRUE(near(under, ground, 0)) << "far below the face";
    EXPECT_TRUE(near(rgbAt(offscreen, 900, 2 * 450 - 10), {246, 246, 250}, 0)) << "inside the face";
}

TEST(OffscreenPicture, IsOpaqueAndSavedAsItWasDrawn) {
    ui::Scene scene;
    Plain* screen = scene.addScreen(std::make_unique<Plain>(true));
    screen->root().color = ui::Color{30, 60, 90, 255};
    ui::Widget& veil = ui::panel(screen->root(), "veil", 0, 0, 1024, 600);
    veil.color = ui::Color{255, 255, 255, 10};
    Offscreen offscreen{findAssetRoot()};
    ASSERT_TRUE(offscreen.draw(scene, 320, 200));
    const fs::path file = fs::temp_directory_path() / "qv-painter-opaque.png";
    ASSERT_TRUE(offscreen.savePng(file.string()));
    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_NE(png, nullptr);
    SDL_Surface* argbPng = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(png);
    ASSERT_NE(argbPng, nullptr);
    const Uint32 v = static_cast<const Uint32*>(argbPng->pixels)[100 * (argbPng->pitch / 4) + 160];
    SDL_FreeSurface(argbPng);
    fs::remove(file);
    EXPECT_EQ(v >> 24, 255u) << "see-through shapes leave the picture opaque";
    EXPECT_EQ(offscreen.pixel(160, 100) & 255u, 255u);
    EXPECT_EQ(v & 0xFFFFFFu, offscreen.pixel(160, 100) >> 8);
}

TEST(OffscreenPicture, ASizeOutOfRangeIsRefusedAndTheNextFrameDraws) {
    ui::Scene scene;
    Plain* screen = scene.addScreen(std::make_unique<Plain>(true));
    screen->root().color = ui::Color{30, 60, 90, 255};
    Offscreen offscreen{findAssetRoot()};
    for (const auto& [w, h] : {std::pair{Offscreen::maxSide + 1, 10}, std::pair{10, Offscreen::maxSide + 1}, std::pair{0, 5}}) {
        std::string why;
        EXPECT_FALSE(offscreen.draw(scene, w, h, &why)) << w << " x " << h;
        EXPECT_FALSE(why.empty());
    }
    // The largest frame, then a small one over its top left: only the small one is read back.
    ASSERT_TRUE(offscreen.draw(scene, Offscreen::maxSide, 4));
    screen->root().color = ui::Color{200, 10, 10, 255};
    ASSERT_TRUE(offscreen.draw(scene, 40, 30));
    EXPECT_EQ(offscreen.width(), 40);
    EXPECT_EQ(offscreen.pixel(39, 29) >> 8, 0xC80A0Au);
    EXPECT_EQ(offscreen.pixel(40, 0), 0u) << "outside the frame";
}

}  // namespace
}  // namespace qv::platform
