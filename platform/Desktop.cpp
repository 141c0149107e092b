#include "platform/Desktop.h"

#include <SDL.h>
#include <SDL_image.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "core/Global.h"
#include "platform/FixedStep.h"
#include "platform/FramePacer.h"
#include "platform/KeyInput.h"
#include "platform/Look.h"
#include "platform/SceneRenderer.h"

namespace qv::platform {

namespace {
constexpr const char* iconPath = "images/logo_CMYK.png";
// The caret of a text field blinks; while one has the focus, a frame this often shows it.
constexpr double caretSeconds = 0.25;
// Fewer than the ticks FixedStep runs at once after a stall, so none of them is dropped.
constexpr int maxQuietTicks = 6;
// After this long without input the player is reading, not moving: getting the next screen
// ready may take a step longer than a slice.
constexpr double stillSeconds = 0.5;
}  // namespace

Desktop::Desktop(ui::Scene& scene, const std::string& assetRoot, const std::string& title) : scene_(scene) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(Global::minimum_size.width),
                                   static_cast<int>(Global::minimum_size.height),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_.get(), minimumWidth, minimumHeight);
    // A missing icon leaves the system's own: not worth stopping the game for.
    if (SurfaceHandle icon{IMG_Load((std::filesystem::path(assetRoot) / iconPath).string().c_str())}) {
        SDL_SetWindowIcon(window_.get(), icon.get());
    }
    renderer_.reset(
        SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) throw std::runtime_error(std::string("cannot make a renderer: ") + SDL_GetError());

    sceneRenderer_ = std::make_unique<SceneRenderer>(renderer_.get(), assetRoot);
    // SDL's software renderer draws into the window's surface: see-through fills go there directly.
    sceneRenderer_->setFramePixels([window = window_.get()] {
        SDL_Surface* s = SDL_GetWindowSurface(window);
        if (!s || SDL_MUSTLOCK(s) || (s->format->format != SDL_PIXELFORMAT_ARGB8888 &&
                                      s->format->format != SDL_PIXELFORMAT_RGB888))
            return FramePixels{};
        return FramePixels{static_cast<std::uint32_t*>(s->pixels), static_cast<std::size_t>(s->pitch) / 4, s->w, s->h};
    });
    // A new window size shows at once with the pictures stretched; the exact ones follow.
    sceneRenderer_->textures().setGradual(true);
    ImGui::SetCurrentContext(sceneRenderer_->context());
    if (!ImGui_ImplSDL2_InitForSDLRenderer(window_.get())) {
        throw std::runtime_error("cannot connect the window to the toolkit");
    }
    backendOpen_ = true;
    applyWindowSize();
}

Desktop::~Desktop() {
    if (backendOpen_) {
        ImGui::SetCurrentContext(sceneRenderer_->context());
        ImGui_ImplSDL2_Shutdown();
    }
    // The members go in reverse: the scene renderer, the renderer, then the window.
}

void Desktop::applyWindowSize() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    if (w == windowW_ && h == windowH_) return;
    windowW_ = w;
    windowH_ = h;
    // A minimised window (height 0) keeps the last canvas.
    if (auto canvas = scaledCanvas(w, h, interfaceScale_)) {
        scene_.setCanvas(static_cast<float>(canvas->width), static_cast<float>(canvas->height));
    }
}

bool Desktop::takeEvent(const SDL_Event& e) {
    ImGui_ImplSDL2_ProcessEvent(&e);
    feedKey(scene_, e, ImGui::GetIO().WantTextInput);
    return e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE &&
                                  e.window.windowID == SDL_GetWindowID(window_.get()));
}

std::uint64_t Desktop::sceneLook() {
    Look look;
    look.add(static_cast<double>(scene_.canvasWidth())).add(static_cast<double>(scene_.canvasHeight()));
    // The focus ring and a tip that came up are the scene's own, not a widget's.
    look.add(scene_.revision());
    scene_.visibleWindows(windows_);
    for (const ui::Window* w : windows_) look.add(w->root());
    return look.value();
}

void Desktop::applySettings(const Settings& settings) {
    if (settings.fullscreen != fullscreen_) {
        // A display that refuses full screen leaves the window as it was.
        if (SDL_SetWindowFullscreen(window_.get(), settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) ==
            0) {
            fullscreen_ = settings.fullscreen;
        }
    }
    if (settings.interfaceScale != interfaceScale_) {
        interfaceScale_ = settings.interfaceScale;
        windowW_ = windowH_ = -1;  // lay the canvas out again
    }
    applyWindowSize();
}

void Desktop::drawFrame() {
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &pw, &ph);
    if (pw < 1 || ph < 1 || (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED)) return;
    ImGui::SetCurrentContext(sceneRenderer_->context());
    ImGui_ImplSDL2_NewFrame();
    // The backend prefers the global pointer state, which some X servers leave stale until a
    // button is pressed; the window's own state follows every motion event.
    ImGuiIO& io = ImGui::GetIO();
    if (SDL_GetMouseFocus() == window_.get()) {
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
    frameIn.freshInput = freshInput_;
    freshInput_ = false;
    const Uint64 start = SDL_GetPerformanceCounter();
    sceneRenderer_->frame(scene_, frameIn);
    SDL_RenderPresent(renderer_.get());
    // Pictures still being made get what the frame left of its time, up to a slice: a large
    // frame drawn whole in software leaves less, but never nothing, so they come in the end.
    const double drawn =
        static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
    sceneRenderer_->textures().work(
        std::clamp(0.9 * FramePacer::frameSeconds - drawn, Textures::sliceSeconds / 4, Textures::sliceSeconds));
    sceneRenderer_->dispatch(scene_);
}

void Desktop::run(const std::function<void()>& tick, const std::function<void()>& onClose) {
    FixedStep step;
    FramePacer pacer;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 start = SDL_GetPerformanceCounter();
    const auto clock = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency; };
    double last = clock();
    double lastInput = last;
    while (!scene_.quitRequested()) {
        ImGui::SetCurrentContext(sceneRenderer_->context());
        // Asleep in the event queue until the next tick is due, or until input comes. Rounded
        // down to whole milliseconds, so a tick is never late; the last part is spent in
        // the queue's own check. Ticks that change nothing shown (a running game between two
        // days) wait and run together with the next one, which comes on time: the clock keeps
        // its sixty ticks a second, the loop wakes far less often.
        const int quiet = std::clamp(scene_.quietTicks(), 0, maxQuietTicks);
        const double wait = pacer.waitSeconds(clock(), step.untilNextTick() + quiet * FixedStep::tickSeconds);
        SDL_Event e;
        bool any = SDL_WaitEventTimeout(&e, static_cast<int>(std::floor(wait * 1000))) != 0;
        // Closing the only window sends both a close and a quit event: one request to the game.
        bool closeSent = false;
        while (any) {
            if (takeEvent(e) && !closeSent) {
                closeSent = true;
                onClose();
            }
            pacer.invalidate();
            freshInput_ = true;
            lastInput = clock();
            any = SDL_PollEvent(&e) != 0;
        }
        if (scene_.quitRequested()) break;
        applyWindowSize();

        const double now = clock();
        const int ticks = step.advance(now - last);
        last = now;
        for (int i = 0; i < ticks && !scene_.quitRequested(); ++i) tick();
        if (scene_.quitRequested()) break;

        if (ticks > 0 || pacer.wantsFrame()) pacer.lookIs(sceneLook());
        if (ImGui::GetIO().WantTextInput) pacer.keepAlive(caretSeconds, now);
        if (pacer.mayDrawAt(clock())) {
            drawFrame();
            pacer.drew(clock());
            // Pictures and fonts still being made at this size come in the next frames.
            if (sceneRenderer_->settling()) pacer.invalidate(1);
            // What the frame's input did to the scene shows in the next one.
            pacer.lookIs(sceneLook());
            preparing_ = true;
        } else if (preparing_ && !pacer.wantsFrame()) {
            // Standing idle after a frame: the screen likely to come next gets ready, a slice a
            // tick, until it is; then the loop sleeps again until something changes.
            int pw = 0, ph = 0;
            SDL_GetRendererOutputSize(renderer_.get(), &pw, &ph);
            // Until the player has been still long enough for the long steps, it is not over.
            const bool still = clock() - lastInput >= stillSeconds;
            preparing_ = sceneRenderer_->prepare(scene_, pw, ph, Textures::sliceSeconds, still) || !still;
        }
    }
}

}  // namespace qv::platform
