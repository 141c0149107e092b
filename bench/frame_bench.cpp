// Drawing a frame of the busiest screens with the software renderer at 1280 x 720: the main
// screen of a running game under the distribution setup window, and under a full project
// overview; and the main screen alone, while the days go by.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/Audio.h"
#include "core/DeviceDate.h"
#include "core/Random.h"
#include "game/Game.h"
#include "game/MainScreen.h"
#include "game/WelcomeScreen.h"
#include "model/LinuxDistroData.h"
#include "platform/Offscreen.h"
#include "platform/Paths.h"

namespace qv {
namespace {

struct RunningGame {
    EngineRandom random{7};
    FixedDate date{2026, 3, 20};
    SilentAudio audio;
    Game game{GamePorts{random, date, audio, ""}};
    MainScreen* screen = nullptr;

    RunningGame() {
        game.openTitleScreen();
        game.scene.press("new");
        game.scene.press("ok");  // game info
        game.scene.press("ok");  // the player, as created
        screen = game.mainScreen();
        // Every project started, so the overview has pages to show.
        Project& project = game.project;
        for (const ProjectRef& p : project.projectArray) {
            p->unlocked = true;
            p->devData.currentPhase = 1;
            project.activeProjectArray.push_back(p);
        }
        project.projectArray.clear();
    }
};

void drawFrames(benchmark::State& state, RunningGame& g) {
    platform::Offscreen offscreen(platform::findAssetRoot());
    const int w = 1280, h = 720;
    auto canvas = Global::window_resize(w, h);
    g.game.scene.setCanvas(static_cast<float>(canvas->width), static_cast<float>(canvas->height));
    offscreen.draw(g.game.scene, w, h);  // fonts and textures are made once, before timing
    for (auto _ : state) {
        g.game.update();
        benchmark::DoNotOptimize(offscreen.draw(g.game.scene, w, h));
    }
}

void BM_FrameDistributionSetup(benchmark::State& state) {
    RunningGame g;
    g.game.project.activeProjectArray.clear();
    g.screen->showProjectLinuxDistro(Platform_X64, false);
    drawFrames(state, g);
}
BENCHMARK(BM_FrameDistributionSetup)->Unit(benchmark::kMillisecond);

void BM_FrameProjectOverview(benchmark::State& state) {
    RunningGame g;
    g.screen->showProjectInfo();
    drawFrames(state, g);
}
BENCHMARK(BM_FrameProjectOverview)->Unit(benchmark::kMillisecond);

void BM_FrameMainScreen(benchmark::State& state) {
    RunningGame g;
    drawFrames(state, g);
}
BENCHMARK(BM_FrameMainScreen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv

BENCHMARK_MAIN();
