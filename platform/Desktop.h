#pragma once
// The desktop window: a resizable SDL2 window with an SDL_Renderer, the logical canvas stretched
// to it, the 60 Hz update independent of the frame rate, and the scene drawn and fed only when
// something it shows has changed. Idle ticks after a frame get the screen likely to come next
// ready, a slice each, until it is.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Settings.h"
#include "platform/SdlHandles.h"
#include "ui/Scene.h"

namespace qv::platform {

class SceneRenderer;

class Desktop {
  public:
    // The smallest window: every text of the game is still readable at this size.
    static constexpr int minimumWidth = 800;
    static constexpr int minimumHeight = 480;

    // Opens the window and sets the scene's canvas to its size; throws std::runtime_error when
    // there is no display to open it on.
    Desktop(ui::Scene& scene, const std::string& assetRoot, const std::string& title = "Quorvale");
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Runs until the scene asks to quit: `tick` once per 1/60 s of real time, `onClose` when the
    // player closes the window (the game decides what closing means).
    void run(const std::function<void()>& tick, const std::function<void()>& onClose);

    // Full screen (on the desktop's own resolution) or a window, and the interface scale.
    void applySettings(const Settings& settings);

  private:
    void applyWindowSize();
    void drawFrame();
    // Hands one event to the toolkit; true when it is the request to close the window.
    bool takeEvent(const SDL_Event& e);
    std::uint64_t sceneLook();

    ui::Scene& scene_;
    // Declared in the order they are made, so they are freed in reverse, whatever step failed.
    WindowHandle window_;
    RendererHandle renderer_;
    int interfaceScale_ = 100;
    bool fullscreen_ = false;
    std::unique_ptr<SceneRenderer> sceneRenderer_;
    bool backendOpen_ = false;
    bool freshInput_ = true;  // events came since the last frame
    bool preparing_ = false;  // the next screen may not be ready yet (see SceneRenderer::prepare)
    int windowW_ = 0, windowH_ = 0;
    std::vector<ui::Window*> windows_;
};

}  // namespace qv::platform
