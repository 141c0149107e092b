#pragma once
// Renders a scene without a window or a display: SDL's software renderer drawing into a texture
// of the frame's size, saved as PNG. Used by the headless driver's screenshots, the renderer's
// tests and benchmarks. A new size keeps the renderer, its pictures and fonts, as a window does.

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

    // Draws one frame of W x H pixels; false with a reason when the renderer cannot be made.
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
    std::string assetRoot_;
    SDL_Surface* surface_ = nullptr;  // the renderer's own, unused: frames go into frame_
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;
    int width_ = 0, height_ = 0;
    bool gradual_ = false;
    bool oneOff_ = false;
    std::unique_ptr<SceneRenderer> scene_;
};

}  // namespace qv::platform
