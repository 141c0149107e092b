#include "platform/Offscreen.h"

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace qv::platform {

namespace {
bool fail(std::string* why, const std::string& text) {
    if (why) *why = text;
    return false;
}
}  // namespace

Offscreen::Offscreen(std::string assetRoot) : assetRoot_(std::move(assetRoot)) {}

Offscreen::~Offscreen() {
    scene_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool Offscreen::resize(int width, int height, std::string* why) {
    if (surface_ && surface_->w == width && surface_->h == height) return true;
    scene_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    // The format SDL's software renderer has its fastest fills and copies for, and the one every
    // texture is made in.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) return fail(why, std::string("cannot make a surface: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) return fail(why, std::string("cannot make a software renderer: ") + SDL_GetError());
    scene_ = std::make_unique<SceneRenderer>(renderer_, assetRoot_);
    return true;
}

bool Offscreen::draw(const ui::Scene& scene, int width, int height, const FrameInput& input,
                     std::string* why) {
    if (width < 1 || height < 1) return fail(why, "the picture needs a positive size");
    if (!resize(width, height, why)) return false;
    FrameInput frameIn = input;
    frameIn.pixelWidth = width;
    frameIn.pixelHeight = height;
    frameIn.backendInput = false;
    scene_->frame(scene, frameIn);
    SDL_RenderPresent(renderer_);
    return true;
}

bool Offscreen::draw(const ui::Scene& scene, int width, int height, std::string* why) {
    return draw(scene, width, height, FrameInput{}, why);
}

namespace {

// libpng reports a failure by a long jump out of the write; the caller's frame holds nothing that
// needs a destructor run.
void pngError(png_structp png, png_const_charp message) {
    auto* why = static_cast<std::string*>(png_get_error_ptr(png));
    if (why) *why = message;
    std::longjmp(png_jmpbuf(png), 1);
}

void pngWarning(png_structp, png_const_charp) {}

// Writes ARGB8888 rows as 8-bit RGB. One filter for every row: choosing one per row costs more
// time than it saves bytes on pictures like these.
bool writePng(std::FILE* out, const SDL_Surface& frame, int level, std::vector<png_byte>& row, std::string& why) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &why, pngError, pngWarning);
    if (!png) {
        why = "cannot start the PNG writer";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        if (why.empty()) why = "cannot write the PNG";
        return false;
    }
    png_init_io(png, out);
    png_set_compression_level(png, std::clamp(level, 0, 9));
    png_set_filter(png, PNG_FILTER_TYPE_BASE, level >= 9 ? PNG_ALL_FILTERS : PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(frame.w), static_cast<png_uint_32>(frame.h), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    const auto* pixels = static_cast<const unsigned char*>(frame.pixels);
    for (int y = 0; y < frame.h; ++y) {
        const auto* src = reinterpret_cast<const Uint32*>(pixels + static_cast<std::ptrdiff_t>(y) * frame.pitch);
        for (int x = 0; x < frame.w; ++x) {
            const Uint32 p = src[x];
            row[static_cast<std::size_t>(x) * 3] = static_cast<png_byte>(p >> 16);
            row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<png_byte>(p >> 8);
            row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<png_byte>(p);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool Offscreen::savePng(const std::string& file, std::string* why, int level) const {
    if (!surface_) return fail(why, "nothing drawn yet");
    // The frame's alpha is not written: a frame is opaque, but SDL's fast blending leaves the
    // target's alpha a little short of full.
    if (surface_->format->format != SDL_PIXELFORMAT_ARGB8888) return fail(why, "unexpected frame format");
    const std::string part = file + ".part";
    std::FILE* out = std::fopen(part.c_str(), "wb");
    if (!out) return fail(why, "cannot write " + file + ": " + std::strerror(errno));
    std::vector<png_byte> row(static_cast<std::size_t>(surface_->w) * 3);
    std::string reason;
    bool ok = writePng(out, *surface_, level, row, reason);
    if (std::fclose(out) != 0 && ok) {
        ok = false;
        reason = std::strerror(errno);
    }
    std::error_code ec;
    if (ok) {
        std::filesystem::rename(part, file, ec);
        if (ec) {
            ok = false;
            reason = ec.message();
        }
    }
    if (!ok) {
        std::filesystem::remove(part, ec);
        return fail(why, "cannot write " + file + ": " + reason);
    }
    return true;
}

unsigned Offscreen::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    const auto* row = static_cast<const unsigned char*>(surface_->pixels) + y * surface_->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * 4, sizeof value);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(value, surface_->format, &r, &g, &b);
    return (unsigned{r} << 24) | (unsigned{g} << 16) | (unsigned{b} << 8) | 255u;
}

int Offscreen::width() const {
    return surface_ ? surface_->w : 0;
}
int Offscreen::height() const {
    return surface_ ? surface_->h : 0;
}

}  // namespace qv::platform
