// Start-up to the title screen, and drawing its frames with the software renderer.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/Audio.h"
#include "core/DeviceDate.h"
#include "core/Random.h"
#include "game/Game.h"
#include "platform/Offscreen.h"
#include "platform/Paths.h"

namespace {

// The random source starts from a fixed seed and the date never moves. Each benchmark declares its
// ports before its game, so they are destroyed after it.
struct Ports {
    qv::EngineRandom random{7};
    qv::FixedDate date{2026, 3, 20};
    qv::SilentAudio audio;
};

// Times a game's construction, the opening of its title screen and the game's destruction, since
// the game lives inside the loop. Nothing is drawn.
void BM_StartupToTitleScreen(benchmark::State& state) {
    Ports p;
    for (auto _ : state) {
        qv::Game game({p.random, p.date, p.audio, ""});
        benchmark::DoNotOptimize(&game.openTitleScreen());
    }
}
BENCHMARK(BM_StartupToTitleScreen);

// What a shot costs from nothing: renderer, fonts, textures and the first frame.
void BM_FirstTitleFrame(benchmark::State& state) {
    Ports p;
    qv::Game game({p.random, p.date, p.audio, ""});
    game.openTitleScreen();
    const std::string assets = qv::platform::findAssetRoot();
    for (auto _ : state) {
        // Made anew in every pass, so no font or texture held by an earlier renderer shortens this
        // one's first frame. The game is built outside the loop and is not counted.
        qv::platform::Offscreen offscreen(assets);
        benchmark::DoNotOptimize(offscreen.draw(game.scene, 1024, 600));
    }
}
BENCHMARK(BM_FirstTitleFrame)->Unit(benchmark::kMillisecond);

void BM_DrawTitleFrame(benchmark::State& state) {
    Ports p;
    qv::Game game({p.random, p.date, p.audio, ""});
    game.openTitleScreen();
    qv::platform::Offscreen offscreen(qv::platform::findAssetRoot());
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    // An untimed first draw, so that making the fonts and textures does not count towards the
    // frames measured below.
    offscreen.draw(game.scene, w, h);
    for (auto _ : state) {
        game.update();
        benchmark::DoNotOptimize(offscreen.draw(game.scene, w, h));
    }
}
BENCHMARK(BM_DrawTitleFrame)->Args({1024, 600})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
