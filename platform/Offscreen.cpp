#include "platform/Offscreen.h"

#include <SDL.h>
#include <imgui.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#if defined(__unix__)
#include <sys/mman.h>
#endif

namespace qv::platform {

namespace {
bool fail(std::string* why, const std::string& text) {
    if (why) *why = text;
    return false;
}
}  // namespace

Offscreen::Offscreen(std::string assetRoot) : assetRoot_(std::move(assetRoot)) {}

namespace {
constexpr std::size_t pitchPixels = Offscreen::maxSide;
constexpr std::size_t reservedBytes = pitchPixels * Offscreen::maxSide * 4;

// The reserve of the last offscreen renderer gone, with the pages it drew on still mapped: the
// next one (a test, a benchmark, the driver's next run of frames) reuses it as the allocator
// reuses a freed picture, rather than faulting every page in again.
void* spareReserve = nullptr;

void* takeReserve() {
    if (void* p = std::exchange(spareReserve, nullptr)) return p;
#if defined(__unix__)
    // Pages untouched cost nothing: a 4K frame takes its 33 MB, not the whole reserve.
    void* p = mmap(nullptr, reservedBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    // Rows lie far apart: a huge page would be megabytes zeroed for rows never drawn on.
    madvise(p, reservedBytes, MADV_NOHUGEPAGE);
    return p;
#else
    return std::calloc(reservedBytes, 1);
#endif
}

void giveBack(void* p) {
    if (!p) return;
    if (!spareReserve) {
        spareReserve = p;
        return;
    }
#if defined(__unix__)
    munmap(p, reservedBytes);
#else
    std::free(p);
#endif
}
}  // namespace

Offscreen::~Offscreen() {
    scene_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    giveBack(pixels_);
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
    if (renderer_ && width_ == width && height_ == height) return true;
    if (!renderer_ && !pixels_) {
        pixels_ = takeReserve();
        if (!pixels_) return fail(why, "cannot reserve memory for the frame");
    }
    if (!renderer_) {
        if (!surface_)
            surface_ = SDL_CreateRGBSurfaceWithFormatFrom(pixels_, maxSide, maxSide, 32, static_cast<int>(pitchPixels * 4),
                                                      SDL_PIXELFORMAT_ARGB8888);
        if (!surface_) return fail(why, std::string("cannot make a surface: ") + SDL_GetError());
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (!renderer_) return fail(why, std::string("cannot make a software renderer: ") + SDL_GetError());
        scene_ = std::make_unique<SceneRenderer>(renderer_, assetRoot_);
        scene_->textures().setGradual(gradual_);
        scene_->textures().setOneOff(oneOff_);
        // The frame is the top left of the surface.
        scene_->setFramePixels([this] {
            return FramePixels{static_cast<std::uint32_t*>(pixels_), pitchPixels, width_, height_};
        });
    }
    width_ = width;
    height_ = height;
    // The fonts' bake makes a colour copy of the atlas for a moment: before the frame is drawn.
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
    return true;
}

const std::uint32_t* Offscreen::row(int y) const {
    return static_cast<const std::uint32_t*>(pixels_) + static_cast<std::size_t>(y) * pitchPixels;
}

bool Offscreen::draw(const ui::Scene& scene, int width, int height, const FrameInput& input,
                     std::string* why) {
    if (width < 1 || height < 1) return fail(why, "the picture needs a positive size");
    if (width > maxSide || height > maxSide)
        return fail(why, "a picture is at most " + std::to_string(maxSide) + " pixels each way");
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
    if (!renderer_ || width_ == 0) return fail(why, "nothing drawn yet");
    // The frame's alpha is not written: a frame is opaque, but SDL's fast blending leaves the
    // target's alpha a little short of full.
    const std::string part = file + ".part";
    std::FILE* out = std::fopen(part.c_str(), "wb");
    if (!out) return fail(why, "cannot write " + file + ": " + std::strerror(errno));
    std::vector<png_byte> line(static_cast<std::size_t>(width_) * 3);
    SDL_RenderFlush(renderer_);
    const auto rowAt = [this](int y) { return row(y); };
    std::string reason;
    bool ok = writePng(out, width_, height_, level, line, rowAt, reason);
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
    if (!renderer_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    SDL_RenderFlush(renderer_);
    return ((row(y)[x] & 0xFFFFFFu) << 8) | 255u;
}

int Offscreen::width() const {
    return width_;
}
int Offscreen::height() const {
    return height_;
}

}  // namespace qv::platform
