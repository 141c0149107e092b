// What a player feels at large sizes with the software renderer: the first frame and a resize
// (pictures scaled to the new size), Continue's first frame, and a frame of the running main
// screen at 1080p and 4K in which the day changes. Pictures at a new size are made as the desktop
// makes them: stretched at first, exact a few frames later; the ...Settled benchmarks measure
// every frame until the exact picture is on show, and the slowest of them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "core/Audio.h"
#include "core/DeviceDate.h"
#include "core/Global.h"
#include "core/Random.h"
#include "game/Game.h"
#include "game/MainScreen.h"
#include "platform/Offscreen.h"
#include "platform/Paths.h"
#include "platform/PngRows.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

struct Ports {
    EngineRandom random{7};
    FixedDate date{2026, 3, 20};
    SilentAudio audio;
};

void fitCanvas(ui::Scene& scene, int w, int h) {
    auto canvas = Global::window_resize(w, h);
    scene.setCanvas(static_cast<float>(canvas->width), static_cast<float>(canvas->height));
}

// The title screen laid out for the benchmark's size.
struct Title {
    Ports p;
    Game game{GamePorts{p.random, p.date, p.audio, ""}};
    int w, h;
    std::string assets = platform::findAssetRoot();
    explicit Title(const benchmark::State& state)
        : w(static_cast<int>(state.range(0))), h(static_cast<int>(state.range(1))) {
        game.openTitleScreen();
        fitCanvas(game.scene, w, h);
    }
};

// Renderer, fonts, pictures and the first frame of the title screen at a size.
void BM_FirstFrame(benchmark::State& state) {
    Title t(state);
    auto& [p, game, w, h, assets] = t;
    for (auto _ : state) {
        platform::Offscreen offscreen(assets);
        offscreen.setGradual(true);
        benchmark::DoNotOptimize(offscreen.draw(game.scene, w, h));
    }
}
BENCHMARK(BM_FirstFrame)->Args({1024, 600})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

// The same in a process that has drawn nothing yet, as a player's first frame is: every page its
// pictures, textures and frame write to is new to it (BM_FirstFrame's later runs find memory the
// allocator kept from the run before). Each run is a child process of its own, timed inside.
void BM_FirstFrameFresh(benchmark::State& state) {
    Title t(state);
    auto& [p, game, w, h, assets] = t;
    for (auto _ : state) {
        int fds[2];
        if (pipe(fds) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        const pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            const auto t0 = std::chrono::steady_clock::now();
            platform::Offscreen offscreen(assets);
            offscreen.setGradual(true);
            const bool ok = offscreen.draw(game.scene, w, h);
            const double seconds = ok ? std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() : -1;
            const bool sent = write(fds[1], &seconds, sizeof seconds) == static_cast<ssize_t>(sizeof seconds);
            _exit(sent ? 0 : 1);
        }
        close(fds[1]);
        double seconds = -1;
        const bool got = child > 0 && read(fds[0], &seconds, sizeof seconds) == static_cast<ssize_t>(sizeof seconds);
        close(fds[0]);
        if (child > 0) waitpid(child, nullptr, 0);
        if (!got || seconds < 0) {
            state.SkipWithError("the child drew no frame");
            break;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_FirstFrameFresh)->Args({1920, 1080})->Args({3840, 2160})->UseManualTime()->Unit(benchmark::kMillisecond);

// Draws frames until the exact picture is on show: the count and the slowest as counters.
void settle(benchmark::State& state, platform::Offscreen& offscreen, const ui::Scene& scene, int w, int h,
            double& slowest, int& frames) {
    while (!offscreen.settled() && frames < 1000) {
        const auto t0 = std::chrono::steady_clock::now();
        offscreen.draw(scene, w, h);
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        ++frames;
    }
    if (!offscreen.settled()) state.SkipWithError("the pictures never settled");
}

void report(benchmark::State& state, double slowest, int frames) {
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["slowest_ms"] = slowest;
}

// The first frame and every frame after it until the pictures are exact.
void BM_FirstFrameSettled(benchmark::State& state) {
    Title t(state);
    auto& [p, game, w, h, assets] = t;
    double slowest = 0;
    int frames = 0;
    for (auto _ : state) {
        platform::Offscreen offscreen(assets);
        offscreen.setGradual(true);
        const auto t0 = std::chrono::steady_clock::now();
        offscreen.draw(game.scene, w, h);
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        ++frames;
        settle(state, offscreen, game.scene, w, h, slowest, frames);
    }
    report(state, slowest, frames);
}
BENCHMARK(BM_FirstFrameSettled)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

// A running game's main screen.
struct RunningGame {
    Ports p;
    Game game{GamePorts{p.random, p.date, p.audio, ""}};
    RunningGame() {
        game.openTitleScreen();
        game.scene.press("new");
        game.scene.press("ok");
        game.scene.press("ok");
    }
};

// The frame after the window was dragged to a size not seen before: every picture of the main
// screen at a new size. The sizes step through a range, so none repeats within a run.
// A running game drawn once at the benchmark's size, as a window shows it before it is dragged.
struct ShownGame {
    RunningGame g;
    platform::Offscreen offscreen{platform::findAssetRoot()};
    int baseW, baseH;
    explicit ShownGame(const benchmark::State& state)
        : baseW(static_cast<int>(state.range(0))), baseH(static_cast<int>(state.range(1))) {
        offscreen.setGradual(true);
        fitCanvas(g.game.scene, baseW, baseH);
        offscreen.draw(g.game.scene, baseW, baseH);
    }
};

void BM_ResizeFrame(benchmark::State& state) {
    ShownGame shown(state);
    auto& [g, offscreen, baseW, baseH] = shown;
    int step = 0;
    for (auto _ : state) {
        ++step;
        const int w = baseW - 2 * (step % 200) - 2, h = baseH - (step % 200) - 1;
        fitCanvas(g.game.scene, w, h);
        benchmark::DoNotOptimize(offscreen.draw(g.game.scene, w, h));
    }
}
BENCHMARK(BM_ResizeFrame)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

// The window stopped at a size not seen before: every frame until its pictures are exact.
void BM_ResizeSettled(benchmark::State& state) {
    ShownGame shown(state);
    auto& [g, offscreen, baseW, baseH] = shown;
    double slowest = 0;
    int frames = 0, step = 0;
    settle(state, offscreen, g.game.scene, baseW, baseH, slowest, frames);
    slowest = 0;
    frames = 0;
    for (auto _ : state) {
        ++step;
        const int w = baseW - 2 * (step % 200) - 2, h = baseH - (step % 200) - 1;
        fitCanvas(g.game.scene, w, h);
        const auto t0 = std::chrono::steady_clock::now();
        offscreen.draw(g.game.scene, w, h);
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        ++frames;
        settle(state, offscreen, g.game.scene, w, h, slowest, frames);
    }
    report(state, slowest, frames);
}
BENCHMARK(BM_ResizeSettled)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

// Continue from the title screen on show for a moment: the saved late game read and its main
// screen's first frame. While the title screen stands idle, the desktop spends its ticks getting
// the main screen's fonts and pictures ready (SceneRenderer::prepare), a slice at a time; here
// they are given those slices before Continue is pressed, as after the player has looked at the
// title for half a second without moving (which lets a texture too large for a slice be made in
// one step). `prepared` false presses it at once, the moment the title screen has settled, as
// only a player quicker than a few ticks could.
void continueFrame(benchmark::State& state, bool toSettled, bool prepared = true) {
    const fs::path dir = fs::temp_directory_path() / "qv-size-bench";
    fs::create_directories(dir);
    fs::copy_file(fs::path(QV_ASSET_ROOT) / "fuzz/corpus/late_game.cfg", dir / "data_quorvale.cfg",
                  fs::copy_options::overwrite_existing);
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    double worst = 0;
    int allFrames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto p = std::make_unique<Ports>();
        auto game = std::make_unique<Game>(GamePorts{p->random, p->date, p->audio, dir.string()});
        game->openTitleScreen();
        fitCanvas(game->scene, w, h);
        auto offscreen = std::make_unique<platform::Offscreen>(platform::findAssetRoot());
        offscreen->setGradual(true);
        offscreen->draw(game->scene, w, h);
        double slowest = 0;
        int frames = 0;
        settle(state, *offscreen, game->scene, w, h, slowest, frames);
        while (prepared &&
               offscreen->renderer()->prepare(game->scene, w, h, platform::Textures::sliceSeconds, true)) {
        }
        state.ResumeTiming();
        if (!game->scene.press("continue")) state.SkipWithError("Continue failed");
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(offscreen->draw(game->scene, w, h));
        if (toSettled) {
            slowest = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            frames = 1;
            settle(state, *offscreen, game->scene, w, h, slowest, frames);
            worst = std::max(worst, slowest);
            allFrames += frames;
        }
        state.PauseTiming();
        offscreen.reset();
        game.reset();
        state.ResumeTiming();
    }
    if (toSettled) report(state, worst, allFrames);
}

void BM_ContinueFrame(benchmark::State& state) {
    continueFrame(state, false);
}
BENCHMARK(BM_ContinueFrame)->Args({1024, 600})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

// Continue pressed the moment the title screen is settled, before any idle tick.
void BM_ContinueAtOnce(benchmark::State& state) {
    continueFrame(state, false, false);
}
BENCHMARK(BM_ContinueAtOnce)->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// Continue's first frame and every frame after it until the pictures are exact.
void BM_ContinueSettled(benchmark::State& state) {
    continueFrame(state, true);
}
BENCHMARK(BM_ContinueSettled)->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// A frame of the running main screen in which a new day shows (date, counters, cash): the ticks
// of the day and the frame.
void BM_MainScreenDayFrame(benchmark::State& state) {
    RunningGame g;
    platform::Offscreen offscreen(platform::findAssetRoot());
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    fitCanvas(g.game.scene, w, h);
    offscreen.draw(g.game.scene, w, h);
    for (auto _ : state) {
        const int day = g.game.global.projectAge;
        for (int i = 0; i < 200 && g.game.global.projectAge == day; ++i) g.game.update();
        benchmark::DoNotOptimize(offscreen.draw(g.game.scene, w, h));
    }
}
BENCHMARK(BM_MainScreenDayFrame)->Args({1280, 720})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

// Reading a picture whole: the backdrop, the main screen's computer, an icon, the title.
void BM_ReadPicture(benchmark::State& state) {
    const char* files[] = {"images/background.png", "images/computer.png", "images/SymbolPause.png", "images/title.png"};
    const std::string file = platform::findAssetRoot() + "/" + files[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(platform::readPicture(file));
    state.SetLabel(files[state.range(0)]);
}
BENCHMARK(BM_ReadPicture)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv

BENCHMARK_MAIN();
