#include "platform/Desktop.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>

#include <cfloat>
#include <stdexcept>

#include "core/Global.h"
#include "platform/FixedStep.h"
#include "platform/KeyInput.h"
#include "platform/SceneRenderer.h"

namespace qv::platform {

Desktop::Desktop(ui::Scene& scene, const std::string& assetRoot, const std::string& title) : scene_(scene) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(Global::minimum_size.width),
                               static_cast<int>(Global::minimum_size.height),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, 320, 200);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        SDL_DestroyWindow(window_);
        throw std::runtime_error(std::string("cannot make a renderer: ") + SDL_GetError());
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;

    sceneRenderer_ = std::make_unique<SceneRenderer>(renderer_, assetRoot);
    ImGui::SetCurrentContext(sceneRenderer_->context());
    ImGui_ImplSDL2_InitForSDLRenderer(window_);
    applyWindowSize();
}

Desktop::~Desktop() {
    ImGui::SetCurrentContext(sceneRenderer_->context());
    ImGui_ImplSDL2_Shutdown();
    sceneRenderer_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

void Desktop::applyWindowSize() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w == windowW_ && h == windowH_) return;
    windowW_ = w;
    windowH_ = h;
    // A minimised window (height 0) keeps the last canvas.
    if (auto canvas = Global::window_resize(w, h)) {
        scene_.setCanvas(static_cast<float>(canvas->width), static_cast<float>(canvas->height));
    }
}

void Desktop::drawFrame() {
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    if (pw < 1 || ph < 1 || (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED)) return;
    ImGui::SetCurrentContext(sceneRenderer_->context());
    ImGui_ImplSDL2_NewFrame();
    // The backend prefers the global pointer state, which some X servers leave stale until a
    // button is pressed; the window's own state follows every motion event.
    ImGuiIO& io = ImGui::GetIO();
    if (SDL_GetMouseFocus() == window_) {
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        io.MousePos = ImVec2(static_cast<float>(mx), static_cast<float>(my));
    } else if (!ImGui::IsAnyMouseDown()) {
        io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
    }
    FrameInput frameIn;
    frameIn.pixelWidth = pw;
    frameIn.pixelHeight = ph;
    frameIn.pointerSpaceWidth = static_cast<float>(windowW_);
    frameIn.pointerSpaceHeight = static_cast<float>(windowH_);
    frameIn.backendInput = true;
    sceneRenderer_->frame(scene_, frameIn);
    SDL_RenderPresent(renderer_);
    sceneRenderer_->dispatch(scene_);
}

void Desktop::run(const std::function<void()>& tick, const std::function<void()>& onClose) {
    FixedStep step;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (!scene_.quitRequested()) {
        SDL_Event e;
        ImGui::SetCurrentContext(sceneRenderer_->context());
        // Closing the only window sends both a close and a quit event: one request to the game.
        bool closeSent = false;
        while (SDL_PollEvent(&e)) {
            ImGui_ImplSDL2_ProcessEvent(&e);
            feedKey(scene_, e, ImGui::GetIO().WantTextInput);
            const bool closing =
                e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE &&
                                       e.window.windowID == SDL_GetWindowID(window_));
            if (closing && !closeSent) {
                closeSent = true;
                onClose();
            }
        }
        if (scene_.quitRequested()) break;
        applyWindowSize();

        const Uint64 now = SDL_GetPerformanceCounter();
        const int ticks = step.advance(static_cast<double>(now - last) / frequency);
        last = now;
        for (int i = 0; i < ticks && !scene_.quitRequested(); ++i) tick();
        if (scene_.quitRequested()) break;

        const Uint64 frameStart = SDL_GetPerformanceCounter();
        drawFrame();
        if (!vsync_) {
            // Without vertical sync, keep to about the update rate instead of spinning a core.
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
            const double rest = FixedStep::tickSeconds - spent;
            if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000));
        }
    }
}

}  // namespace qv::platform
