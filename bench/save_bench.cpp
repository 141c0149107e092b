// Saving and reading a late game: the seed save of the fuzz corpus (two and a half years in), with
// every project's history grown to what a decade of releases leaves.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/Audio.h"
#include "core/DeviceDate.h"
#include "core/Random.h"
#include "game/Game.h"
#include "game/WelcomeScreen.h"
#include "persistence/Store.h"

namespace qv {
namespace {

std::string lateGameFile() {
    std::ifstream in(std::string(QV_ASSET_ROOT) + "/fuzz/corpus/late_game.cfg", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class LateGame {
  public:
    explicit LateGame(std::string dir) : game(GamePorts{random, date, audio, std::move(dir)}) {
        game.openTitleScreen().startGame();
        loaded = game.files.readText(lateGameFile());
        for (const auto* list : {&game.project.projectArray, &game.project.activeProjectArray}) {
            for (const ProjectRef& p : *list) {
                const int releases = p->index <= proj::Project_Linux_Distro_ARM ? 40 : 15;
                for (int r = static_cast<int>(p->projectHistoryArray.size()); r < releases; ++r) {
                    p->projectHistoryArray.push_back(proj::ProjectHistory{
                        p->name, r / 4 + 1, r % 4, "March 20, 2026", "September 14, 2026"});
                }
            }
        }
        text = game.files.saveText();
    }

    EngineRandom random{3};
    FixedDate date{2026, 12, 30};
    SilentAudio audio;
    Game game;
    bool loaded = false;
    std::string text;
};

std::filesystem::path benchDir() {
    auto dir = std::filesystem::temp_directory_path() / "qv-save-bench";
    std::filesystem::create_directories(dir);
    return dir;
}

void reportSize(benchmark::State& state, const LateGame& g) {
    state.counters["bytes"] = static_cast<double>(g.text.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g.text.size()));
    if (!g.loaded) state.SkipWithError("the late-game seed file did not load");
}

// Building the store and its JSON text: the whole cost of a save but the disk.
void BM_SaveText(benchmark::State& state) {
    LateGame g(benchDir().string());
    for (auto _ : state) benchmark::DoNotOptimize(g.game.files.saveText());
    reportSize(state, g);
}
BENCHMARK(BM_SaveText)->Unit(benchmark::kMillisecond);

// A whole Quit's save, with the write to a temporary file, its flush to the disk and the rename.
void BM_SaveToDisk(benchmark::State& state) {
    LateGame g(benchDir().string());
    for (auto _ : state) {
        if (!g.game.files.save()) state.SkipWithError("save failed");
    }
    reportSize(state, g);
}
BENCHMARK(BM_SaveToDisk)->Unit(benchmark::kMillisecond);

// Parsing, checking and applying a late game's text over a running game.
void BM_ReadText(benchmark::State& state) {
    LateGame g(benchDir().string());
    for (auto _ : state) {
        if (!g.game.files.readText(g.text)) state.SkipWithError("read failed");
    }
    reportSize(state, g);
}
BENCHMARK(BM_ReadText)->Unit(benchmark::kMillisecond);

// Continue's read, from the file on disk.
void BM_ReadFromDisk(benchmark::State& state) {
    LateGame g(benchDir().string());
    if (!g.game.files.save()) state.SkipWithError("save failed");
    for (auto _ : state) {
        if (!g.game.files.read()) state.SkipWithError("read failed");
    }
    reportSize(state, g);
}
BENCHMARK(BM_ReadFromDisk)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv

BENCHMARK_MAIN();
