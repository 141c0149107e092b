// What a player feels at large sizes with the software renderer: the first frame and a resize
// (pictures scaled to the new size), Continue's first frame, and a frame of the running main
// screen at 1080p and 4K in which the day changes.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/Audio.h"
#include "core/DeviceDate.h"
#include "core/Global.h"
#include "core/Random.h"
#include "game/Game.h"
#include "game/MainScreen.h"
#include "platform/Offscreen.h"
#include "platform/Paths.h"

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

// Renderer, fonts, pictures and the first frame of the title screen at a size.
void BM_FirstFrame(benchmark::State& state) {
    Ports p;
    Game game({p.random, p.date, p.audio, ""});
    game.openTitleScreen();
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    fitCanvas(game.scene, w, h);
    const std::string assets = platform::findAssetRoot();
    for (auto _ : state) {
        platform::Offscreen offscreen(assets);
        benchmark::DoNotOptimize(offscreen.draw(game.scene, w, h));
    }
}
BENCHMARK(BM_FirstFrame)->Args({1024, 600})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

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
void BM_ResizeFrame(benchmark::State& state) {
    RunningGame g;
    platform::Offscreen offscreen(platform::findAssetRoot());
    const int baseW = static_cast<int>(state.range(0)), baseH = static_cast<int>(state.range(1));
    fitCanvas(g.game.scene, baseW, baseH);
    offscreen.draw(g.game.scene, baseW, baseH);
    int step = 0;
    for (auto _ : state) {
        ++step;
        const int w = baseW - 2 * (step % 200) - 2, h = baseH - (step % 200) - 1;
        fitCanvas(g.game.scene, w, h);
        benchmark::DoNotOptimize(offscreen.draw(g.game.scene, w, h));
    }
}
BENCHMARK(BM_ResizeFrame)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

// Continue from the title screen already on show: the saved late game read and its main screen's
// first frame.
void BM_ContinueFrame(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / "qv-size-bench";
    fs::create_directories(dir);
    fs::copy_file(fs::path(QV_ASSET_ROOT) / "fuzz/corpus/late_game.cfg", dir / "data_quorvale.cfg",
                  fs::copy_options::overwrite_existing);
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        auto p = std::make_unique<Ports>();
        auto game = std::make_unique<Game>(GamePorts{p->random, p->date, p->audio, dir.string()});
        game->openTitleScreen();
        fitCanvas(game->scene, w, h);
        auto offscreen = std::make_unique<platform::Offscreen>(platform::findAssetRoot());
        offscreen->draw(game->scene, w, h);
        state.ResumeTiming();
        if (!game->scene.press("continue")) state.SkipWithError("Continue failed");
        benchmark::DoNotOptimize(offscreen->draw(game->scene, w, h));
        state.PauseTiming();
        offscreen.reset();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ContinueFrame)->Args({1024, 600})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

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

}  // namespace
}  // namespace qv

BENCHMARK_MAIN();
