#include "platform/Offscreen.h"

#include <SDL.h>
#include <imgui.h>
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
    if (frame_) SDL_DestroyTexture(frame_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void Offscreen::setGradual(bool on) {
    gradual_ = on;
    if (scene_) scene_->textures().setGradual(on);
}

void Offscreen::setOneOff(bool on) {
    oneOff_ = on;
    if (scene_) scene_->textures().setOneOff(on);
}

bool Offscreen::settled() const {
    return !scene_ || !scene_->settling();
}

bool Offscreen::resize(const ui::Scene& scene, int width, int height, std::string* why) {
    if (frame_ && width_ == width && height_ == height) return true;
    if (!renderer_) {
        // The renderer draws into textures; the surface it is made on is never drawn to.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface_) return fail(why, std::string("cannot make a surface: ") + SDL_GetError());
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (!renderer_) return fail(why, std::string("cannot make a software renderer: ") + SDL_GetError());
        scene_ = std::make_unique<SceneRenderer>(renderer_, assetRoot_);
        scene_->textures().setGradual(gradual_);
        scene_->textures().setOneOff(oneOff_);
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    width_ = height_ = 0;
    // The fonts' bake makes a colour copy of the atlas for a moment: before the frame is made.
    if (oneOff_) {
        scene_->prepareFonts(scene, width, height);
        // Nor is the coverage the atlas keeps needed once its texture is made: only a new bake,
        // which starts over, would make a texture again.
        ImGuiContext* previous = ImGui::GetCurrentContext();
        ImGui::SetCurrentContext(scene_->context());
        if (ImFontAtlas* atlas = ImGui::GetIO().Fonts; atlas->TexID && !atlas->TexPixelsRGBA32 && atlas->TexPixelsAlpha8) {
            IM_FREE(atlas->TexPixelsAlpha8);
            atlas->TexPixelsAlpha8 = nullptr;
        }
        ImGui::SetCurrentContext(previous);
    }
    // The format SDL's software renderer has its fastest fills and copies for, and the one every
    // texture is made in.
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!frame_) return fail(why, std::string("cannot make a frame of that size: ") + SDL_GetError());
    if (SDL_SetRenderTarget(renderer_, frame_) != 0) {
        SDL_DestroyTexture(frame_);
        frame_ = nullptr;
        return fail(why, std::string("cannot draw into the frame: ") + SDL_GetError());
    }
    width_ = width;
    height_ = height;
    return true;
}

bool Offscreen::draw(const ui::Scene& scene, int width, int height, const FrameInput& input,
                     std::string* why) {
    if (width < 1 || height < 1) return fail(why, "the picture needs a positive size");
    // Between two frames of one size, as a window does after presenting one, the pictures of the
    // last frame get their slice of work; at a new size they are asked for anew.
    if (gradual_ && scene_) scene_->textures().work(width == width_ && height == height_ ? Textures::sliceSeconds : 0);
    if (!resize(scene, width, height, why)) return false;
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

// Writes ARGB8888 rows, handed over by `row` in order, as 8-bit RGB. One filter for every row:
// choosing one per row costs more time than it saves bytes on pictures like these.
template <typename Row>
bool writePng(std::FILE* out, int width, int height, int level, std::vector<png_byte>& line, Row row,
              std::string& why) {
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
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        const Uint32* src = row(y);
        if (!src) png_error(png, "cannot read the frame");
        for (int x = 0; x < width; ++x) {
            const Uint32 p = src[x];
            line[static_cast<std::size_t>(x) * 3] = static_cast<png_byte>(p >> 16);
            line[static_cast<std::size_t>(x) * 3 + 1] = static_cast<png_byte>(p >> 8);
            line[static_cast<std::size_t>(x) * 3 + 2] = static_cast<png_byte>(p);
        }
        png_write_row(png, line.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool Offscreen::savePng(const std::string& file, std::string* why, int level) const {
    if (!frame_) return fail(why, "nothing drawn yet");
    // The frame's alpha is not written: a frame is opaque, but SDL's fast blending leaves the
    // target's alpha a little short of full.
    const std::string part = file + ".part";
    std::FILE* out = std::fopen(part.c_str(), "wb");
    if (!out) return fail(why, "cannot write " + file + ": " + std::strerror(errno));
    std::vector<png_byte> line(static_cast<std::size_t>(width_) * 3);
    // The frame is read back a band of rows at a time: no second copy of a large frame.
    constexpr int bandRows = 32;
    std::vector<Uint32> band(static_cast<std::size_t>(width_) * bandRows);
    int bandFirst = -bandRows;
    const auto row = [&](int y) -> const Uint32* {
        if (y >= bandFirst + bandRows) {
            bandFirst = y;
            const SDL_Rect r{0, y, width_, std::min(bandRows, height_ - y)};
            if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, band.data(), width_ * 4) != 0)
                return nullptr;
        }
        return &band[static_cast<std::size_t>(y - bandFirst) * static_cast<std::size_t>(width_)];
    };
    std::string reason;
    bool ok = writePng(out, width_, height_, level, line, row, reason);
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
    if (!frame_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const SDL_Rect r{x, y, 1, 1};
    Uint32 value = 0;
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, &value, 4) != 0) return 0;
    return ((value & 0xFFFFFFu) << 8) | 255u;
}

int Offscreen::width() const {
    return frame_ ? width_ : 0;
}
int Offscreen::height() const {
    return frame_ ? height_ : 0;
}

}  // namespace qv::platform
