#include "platform/Offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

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

bool Offscreen::savePng(const std::string& file, std::string* why) const {
    if (!surface_) return fail(why, "nothing drawn yet");
    // A frame is opaque, but SDL's fast blending leaves the target's alpha a little short of full:
    // the picture is written without it.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGB24, 0);
    if (!rgb) return fail(why, std::string("cannot convert the picture: ") + SDL_GetError());
    const bool saved = IMG_SavePNG(rgb, file.c_str()) == 0;
    SDL_FreeSurface(rgb);
    if (!saved) return fail(why, "cannot write " + file + ": " + SDL_GetError());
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
