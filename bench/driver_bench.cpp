// The headless driver: a whole run that writes one screenshot (as a script's `shot` line costs it,
// start-up included), and `until` against `days` over the same stretch of a running game.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "core/Audio.h"
#include "core/DeviceDate.h"
#include "core/Random.h"
#include "game/Game.h"
#include "platform/Paths.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

void BM_ShotRun(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / "qv-driver-bench";
    fs::create_directories(dir);
    const std::string file = (dir / "shot.png").string();
    const std::string script =
        "shot " + file + " " + std::to_string(state.range(0)) + " " + std::to_string(state.range(1)) + "\n";
    const std::vector<std::string> args{"--date", "2026-03-20", "--seed", "7", "--data-dir", dir.string()};
    for (auto _ : state) {
        std::istringstream in(script);
        std::ostringstream out, err;
        if (driver::runDriver(args, in, out, err) != 0) state.SkipWithError(err.str().c_str());
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(file));
}
BENCHMARK(BM_ShotRun)->Args({1280, 720})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

struct DrivenGame {
    EngineRandom random{7};
    FixedDate date{2026, 3, 20};
    SilentAudio audio;
    Game game{GamePorts{random, date, audio, ""}};
    std::ostringstream out;
    driver::Driver driver{game, platform::findAssetRoot(), out};

    DrivenGame() {
        game.openTitleScreen();
        for (const char* line : {"press new", "press ok", "type name Zubo", "press ok"}) run(line);
    }
    bool run(const std::string& line) {
        std::vector<std::string> words;
        std::string why;
        return driver::splitWords(line, words, why) && driver.command(words, why);
    }
};

// The first ten days of a new game (before any window stops the clock): plain, and while waiting
// for a text that never shows.
void tenDays(benchmark::State& state, const std::string& line) {
    for (auto _ : state) {
        state.PauseTiming();
        auto g = std::make_unique<DrivenGame>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(g->run(line));
        state.PauseTiming();
        if (g->game.global.projectAge != 10) state.SkipWithError("the clock stopped");
        g.reset();
        state.ResumeTiming();
    }
}

void BM_DriverDays(benchmark::State& state) {
    tenDays(state, "days 10");
}
BENCHMARK(BM_DriverDays)->Unit(benchmark::kMicrosecond);

void BM_DriverUntil(benchmark::State& state) {
    tenDays(state, "until \"no such text\" 10");
}
BENCHMARK(BM_DriverUntil)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv

BENCHMARK_MAIN();
