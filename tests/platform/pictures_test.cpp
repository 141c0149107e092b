#include <gtest/gtest.h>

#include <SDL.h>
#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/Audio.h"
#include "core/DeviceDate.h"
#include "core/Global.h"
#include "core/Random.h"
#include "game/Game.h"
#include "platform/Offscreen.h"
#include "platform/Paths.h"
#include "platform/PngRows.h"
#include "platform/Textures.h"

namespace qv::platform {
namespace {

namespace fs = std::filesystem;

// A PNG of any colour type and depth libpng writes, and the 0xAARRGGBB it stands for.
struct PngCase {
    const char* name;
    int colorType;
    int depth;
    bool interlaced;
    bool transparentIndex;  // a palette with one see-through entry
    int filter = 0;         // one row filter for every row (PNG_FILTER_...), or libpng's choice
    bool keyed = false;     // RGB whose first pixel's colour is see-through (a colour key)
};

// A small pattern with a value per channel that differs across pixels and channels.
int channel(int x, int y, int c) {
    // Scattered, so a row filter meets every order of its neighbours.
    const unsigned h = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u ^
                       static_cast<unsigned>(c + 1) * 83492791u;
    return static_cast<int>((h ^ (h >> 13)) * 2654435761u >> 24);
}

std::uint32_t expected(const PngCase& k, int x, int y) {
    const auto u = [](int v) { return static_cast<std::uint32_t>(v); };
    switch (k.colorType) {
        case PNG_COLOR_TYPE_GRAY: return 0xFF000000u | u(channel(x, y, 0)) * 0x010101u;
        case PNG_COLOR_TYPE_GRAY_ALPHA: return u(channel(x, y, 1)) << 24 | u(channel(x, y, 0)) * 0x010101u;
        case PNG_COLOR_TYPE_PALETTE: {
            const int i = (x + y) % 4;
            return (k.transparentIndex && i == 3 ? 0u : 0xFF000000u) | u(i * 60) << 16 | u(255 - i * 60) << 8 | u(i * 20);
        }
        case PNG_COLOR_TYPE_RGB:
            // Every pixel of the key's colour is see-through.
            return (k.keyed && channel(x, y, 0) == channel(0, 0, 0) && channel(x, y, 1) == channel(0, 0, 1) &&
                            channel(x, y, 2) == channel(0, 0, 2)
                        ? 0u
                        : 0xFF000000u) | u(channel(x, y, 0)) << 16 | u(channel(x, y, 1)) << 8 | u(channel(x, y, 2));
        default:
            return u(channel(x, y, 3)) << 24 | u(channel(x, y, 0)) << 16 | u(channel(x, y, 1)) << 8 |
                   u(channel(x, y, 2));
    }
}

void writeCase(const fs::path& file, const PngCase& k, int w, int h) {
    std::FILE* out = std::fopen(file.string().c_str(), "wb");
    ASSERT_NE(out, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, out);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), k.depth, k.colorType,
                 k.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_color palette[4];
    for (int i = 0; i < 4; ++i) {
        palette[i] = {static_cast<png_byte>(i * 60), static_cast<png_byte>(255 - i * 60), static_cast<png_byte>(i * 20)};
    }
    png_byte trans[4] = {255, 255, 255, 0};
    if (k.colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, palette, 4);
        if (k.transparentIndex) png_set_tRNS(png, info, trans, 4, nullptr);
    }
    png_color_16 key{};
    key.red = static_cast<png_uint_16>(channel(0, 0, 0));
    key.green = static_cast<png_uint_16>(channel(0, 0, 1));
    key.blue = static_cast<png_uint_16>(channel(0, 0, 2));
    if (k.keyed) png_set_tRNS(png, info, nullptr, 0, &key);
    if (k.filter) png_set_filter(png, PNG_FILTER_TYPE_BASE, k.filter);
    png_write_info(png, info);
    if (k.depth == 16) png_set_swap(png);  // the rows below are written in this machine's order
    const int channels = k.colorType == PNG_COLOR_TYPE_GRAY || k.colorType == PNG_COLOR_TYPE_PALETTE ? 1
                         : k.colorType == PNG_COLOR_TYPE_GRAY_ALPHA                                 ? 2
                         : k.colorType == PNG_COLOR_TYPE_RGB                                        ? 3
                                                                                                    : 4;
    std::vector<std::vector<png_byte>> rows(static_cast<std::size_t>(h),
                                            std::vector<png_byte>(static_cast<std::size_t>(w * channels * 2)));
    std::vector<png_bytep> pointers;
    for (int y = 0; y < h; ++y) {
        auto& row = rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < w; ++x) {
            for (int c = 0; c < channels; ++c) {
                const int v = k.colorType == PNG_COLOR_TYPE_PALETTE ? (x + y) % 4
                              : k.colorType == PNG_COLOR_TYPE_GRAY_ALPHA && c == 1 ? channel(x, y, 1)
                              : k.colorType == PNG_COLOR_TYPE_RGB_ALPHA && c == 3  ? channel(x, y, 3)
                                                                                   : channel(x, y, c);
                if (k.depth == 16) {
                    // High byte the value, low byte noise: reading keeps the high byte.
                    const auto wide = static_cast<std::uint16_t>(v << 8 | ((x * 7 + c) & 255));
                    std::memcpy(&row[static_cast<std::size_t>((x * channels + c) * 2)], &wide, 2);
                } else {
                    row[static_cast<std::size_t>(x * channels + c)] = static_cast<png_byte>(v);
                }
            }
        }
        pointers.push_back(row.data());
    }
    png_write_image(png, pointers.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
}

// Every kind of PNG comes out as the same straight-alpha pixels, whole or row by row.
TEST(PngRows, ReadsEveryKindOfPngAsTheSamePixels) {
    const fs::path dir = fs::temp_directory_path() / ("qv-png-rows-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const PngCase cases[] = {
        {"rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false},   {"rgb", PNG_COLOR_TYPE_RGB, 8, false, false},
        {"gray", PNG_COLOR_TYPE_GRAY, 8, false, false},        {"gray-alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false},
        {"palette", PNG_COLOR_TYPE_PALETTE, 8, false, true},   {"rgba16", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, false},
        {"rgb-interlaced", PNG_COLOR_TYPE_RGB, 8, true, false},
        {"rgb-keyed", PNG_COLOR_TYPE_RGB, 8, false, false, 0, true},
        // Each row filter alone, with three and four bytes a pixel.
        {"rgb-none", PNG_COLOR_TYPE_RGB, 8, false, false, PNG_FILTER_NONE},
        {"rgba-sub", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false, PNG_FILTER_SUB},
        {"rgb-up", PNG_COLOR_TYPE_RGB, 8, false, false, PNG_FILTER_UP},
        {"rgba-average", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false, PNG_FILTER_AVG},
        {"rgb-average", PNG_COLOR_TYPE_RGB, 8, false, false, PNG_FILTER_AVG},
        {"rgba-paeth", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false, PNG_FILTER_PAETH},
        {"rgb-paeth", PNG_COLOR_TYPE_RGB, 8, false, false, PNG_FILTER_PAETH},
    };
    const int w = 13, h = 9;
    for (const PngCase& k : cases) {
        SCOPED_TRACE(k.name);
        const fs::path file = dir / (std::string(k.name) + ".png");
        writeCase(file, k, w, h);
        const Pixels p = readPicture(file.string());
        ASSERT_EQ(p.width, w);
        ASSERT_EQ(p.height, h);
        int wrong = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) wrong += p.argb[std::size_t(y * w + x)] != expected(k, x, y) ? 1 : 0;
        }
        EXPECT_EQ(wrong, 0);

        PngRows rows;
        ASSERT_TRUE(rows.open(file.string()));
        EXPECT_EQ(rows.interlaced(), k.interlaced);
        if (!k.interlaced) {
            std::vector<std::uint32_t> row(w);
            for (int y = 0; y < h; ++y) {
                ASSERT_TRUE(rows.next(row.data()));
                EXPECT_EQ(row[5], expected(k, 5, y)) << y;
            }
            EXPECT_TRUE(rows.finished());
        }
    }

    // A file cut short gives no picture, and no crash; one with a changed byte in its pixel data
    // (its checksum no longer fits) or that is no PNG at all neither.
    const fs::path whole = dir / "rgba.png", cut = dir / "cut.png", text = dir / "text.png",
                   changed = dir / "changed.png";
    fs::copy_file(whole, cut);
    fs::resize_file(cut, fs::file_size(whole) / 2);
    fs::copy_file(dir / "rgb-paeth.png", changed);
    if (std::FILE* f = std::fopen(changed.string().c_str(), "r+b")) {
        std::fseek(f, static_cast<long>(fs::file_size(changed) / 2), SEEK_SET);
        const int c = std::fgetc(f);
        std::fseek(f, static_cast<long>(fs::file_size(changed) / 2), SEEK_SET);
        std::fputc(c ^ 0x10, f);
        std::fclose(f);
    }
    std::FILE* t = std::fopen(text.string().c_str(), "wb");
    std::fputs("not a picture", t);
    std::fclose(t);
    for (const fs::path& broken : {cut, changed, text, dir / "missing.png"}) {
        SCOPED_TRACE(broken.filename().string());
        EXPECT_TRUE(readPicture(broken.string()).argb.empty());
    }
    fs::remove_all(dir);
}

// Pictures at a new size: a window's frames (gradual) show a rough stretch at once and, a few
// frames later, the very picture an exact frame shows; a shot's frame (one-off), made band by
// band, is that picture too.
// Textures made ahead, for a screen that is to come: up to a slice's worth at any time, a larger
// one only when the caller allows a long step; once made, nothing is left to do for that size.
TEST(ReadyAhead, ALargeTextureOnlyInALongStep) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(surface && renderer);
    {
        Textures textures(renderer, findAssetRoot());
        textures.setGradual(true);
        const std::string backdrop = "images/background.png";
        while (!textures.prefetch(backdrop, true, Textures::now() + 1)) {
        }
        struct Case {
            int w, h;
            bool large;  // over the limit of one slice, with the texture's room for a drag
        };
        for (const Case c : {Case{1920, 1080, false}, Case{3840, 2160, true}}) {
            SCOPED_TRACE(c.w);
            EXPECT_EQ(textures.reserved(backdrop, c.w, c.h), c.large) << "in a slice";
            EXPECT_FALSE(textures.reserved(backdrop, c.w, c.h, true));
            textures.reserve(backdrop, c.w, c.h, c.large);
            EXPECT_TRUE(textures.reserved(backdrop, c.w, c.h, true));
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

struct NewSizes : ::testing::Test {
    ScriptedRandom random;
    FixedDate date{2026, 3, 20};
    SilentAudio audio;
    Game game{GamePorts{random, date, audio, ""}};
    void SetUp() override { game.openTitleScreen(); }
    void fit(int w, int h) {
        auto canvas = Global::window_resize(w, h);
        game.scene.setCanvas(static_cast<float>(canvas->width), static_cast<float>(canvas->height));
    }
    // Pixels that differ from an exact frame of the same size, on a grid that takes in the last
    // row and column.
    int differing(const Offscreen& o, int w, int h) {
        Offscreen exact{findAssetRoot()};
        EXPECT_TRUE(exact.draw(game.scene, w, h));
        int n = 0;
        for (int y = 0; y < h; y = y + 3 < h || y == h - 1 ? y + 3 : h - 1) {
            for (int x = 0; x < w; x = x + 3 < w || x == w - 1 ? x + 3 : w - 1) n += o.pixel(x, y) != exact.pixel(x, y);
        }
        return n;
    }
    // How far a frame is from the exact one, on average over the channels of a grid of pixels:
    // a rough stretch of the art stays close; rows left unmade or from another size do not.
    double distance(const Offscreen& o, int w, int h) {
        Offscreen exact{findAssetRoot()};
        EXPECT_TRUE(exact.draw(game.scene, w, h));
        double sum = 0;
        int n = 0;
        for (int y = 0; y < h; y += 3) {
            for (int x = 0; x < w; x += 3, ++n) {
                const unsigned a = o.pixel(x, y), b = exact.pixel(x, y);
                for (int shift = 8; shift < 32; shift += 8)
                    sum += std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255));
            }
        }
        return sum / (3.0 * n);
    }
    // A window's frames at a new size: close to the exact frame at once and while the pictures
    // are being made, and the exact frame once they are.
    void showsAtOnceAndExactSoonAfter(Offscreen& window, int w, int h) {
        ASSERT_TRUE(window.draw(game.scene, w, h));
        EXPECT_FALSE(window.settled()) << "the exact pictures come in later frames";
        EXPECT_LT(distance(window, w, h), 2) << "the rough frame";
        int frames = 0;
        while (!window.settled() && frames < 200) {
            ASSERT_TRUE(window.draw(game.scene, w, h));
            if (frames == 1) {
                EXPECT_LT(distance(window, w, h), 2) << "partly exact";
            }
            ++frames;
        }
        ASSERT_TRUE(window.settled());
        EXPECT_EQ(differing(window, w, h), 0);
    }
};

TEST_F(NewSizes, AWindowShowsThePicturesAtOnceAndExactSoonAfter) {
    Offscreen window{findAssetRoot()};
    window.setGradual(true);
    struct Size {
        int w, h;
    };
    // The first frame (art shown larger than itself, from the double-size level), a size the
    // window is dragged to, and a smaller one.
    for (Size s : {Size{1536, 900}, Size{1500, 880}, Size{1100, 640}}) {
        SCOPED_TRACE(s.w);
        fit(s.w, s.h);
        showsAtOnceAndExactSoonAfter(window, s.w, s.h);
    }
}

// Under a pop-up the screen is drawn into a layer, which the frame's pixels are not: pictures
// not made yet at the size are stretched there all the same, and made exactly later.
TEST_F(NewSizes, UnderAPopUpTooThePicturesShowAtOnceAndExactSoonAfter) {
    ASSERT_TRUE(game.scene.press("settings"));
    Offscreen window{findAssetRoot()};
    window.setGradual(true);
    for (int w : {1536, 1300}) {
        SCOPED_TRACE(w);
        const int h = w * 9 / 16;
        fit(w, h);
        showsAtOnceAndExactSoonAfter(window, w, h);
    }
}

TEST_F(NewSizes, AShotDrawnBandByBandIsTheExactPicture) {
    Offscreen shot{findAssetRoot()};
    shot.setOneOff(true);
    for (int w : {2400, 1024}) {
        SCOPED_TRACE(w);
        const int h = w * 9 / 16;
        fit(w, h);
        ASSERT_TRUE(shot.draw(game.scene, w, h));
        EXPECT_TRUE(shot.settled());
        EXPECT_EQ(differing(shot, w, h), 0);
    }
}

}  // namespace
}  // namespace qv::platform
