#pragma once
// The desktop window: a resizable SDL2 window with an SDL_Renderer, the logical canvas stretched
// to it, the 60 Hz update independent of the frame rate, and the scene drawn and fed each frame.

#include <functional>
#include <memory>
#include <string>

#include "core/Settings.h"
#include "ui/Scene.h"

struct SDL_Window;
struct SDL_Renderer;

namespace qv::platform {

class SceneRenderer;

class Desktop {
  public:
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

    ui::Scene& scene_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    int windowW_ = 0, windowH_ = 0;
    int interfaceScale_ = 100;
    bool fullscreen_ = false;
    std::unique_ptr<SceneRenderer> sceneRenderer_;
};

}  // namespace qv::platform
