#pragma once
// Renders a scene without a window or a display: SDL's software renderer drawing into pixels of
// our own, saved as PNG. Used by the headless driver's screenshots, the renderer's tests and
// benchmarks. The pixels have room for the largest frame, so a new size keeps the renderer, its
// pictures and fonts, as a window does; memory is taken only for the rows and columns drawn.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/SceneRenderer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace qv::platform {

class Offscreen {
  public:
    explicit Offscreen(std::string assetRoot);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    // The largest frame, each way.
    static constexpr int maxSide = 8192;
    // Draws one frame of W x H pixels; false with a reason when the renderer cannot be made or
    // the size is out of range.
    bool draw(const ui::Scene& scene, int width, int height, const FrameInput& input,
              std::string* why = nullptr);
    bool draw(const ui::Scene& scene, int width, int height, std::string* why = nullptr);
    // zlib's levels: 1 writes fastest, 9 smallest (for pictures that are kept).
    static constexpr int fastPng = 1;
    static constexpr int smallPng = 9;
    // Writes the last frame drawn as PNG (opaque, as every frame is), row by row, to a temporary
    // file renamed over `file` once whole.
    bool savePng(const std::string& file, std::string* why = nullptr, int level = fastPng) const;
    // RGBA of one pixel of the last frame; frames are opaque, so alpha is 255.
    unsigned pixel(int x, int y) const;
    int width() const;
    int height() const;
    SceneRenderer* renderer() { return scene_.get(); }
    // Pictures at a new size drawn as a window draws them: stretched first, made exactly over the
    // next frames (see Textures::setGradual). Off, every frame is exact.
    void setGradual(bool on);
    // Frames drawn once each, as a shot is: large pictures go band by band onto the frame and are
    // not kept (see Textures::setOneOff).
    void setOneOff(bool on);
    // Whether the last frame was exact: nothing is waiting to be made.
    bool settled() const;

  private:
    bool resize(const ui::Scene& scene, int width, int height, std::string* why);
    const std::uint32_t* row(int y) const;
    std::string assetRoot_;
    // maxSide x maxSide pixels, reserved at once; the operating system gives memory to a page
    // only once something is drawn there.
    void* pixels_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // over pixels_: what the renderer draws into
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0, height_ = 0;  // of the last frame drawn
    bool gradual_ = false;
    bool oneOff_ = false;
    std::unique_ptr<SceneRenderer> scene_;
};

}  // namespace qv::platform
