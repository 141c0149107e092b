// One game day at full load: every catalog project in development, every research running and
// 100000 active users on the x64 distribution (1000 donation draws a day).

#include <benchmark/benchmark.h>

#include <memory>

#include "core/Audio.h"
#include "core/DeviceDate.h"
#include "core/Random.h"
#include "game/Game.h"
#include "game/MainScreen.h"
#include "game/WelcomeScreen.h"

namespace qv {
namespace {

constexpr int kUsers = 100000;

class LoadedGame {
  public:
    LoadedGame() {
        game.openTitleScreen().startGame();
        screen = game.mainScreen();
        Project& project = game.project;
        project.cash = 1;  // past the first-donation message

        // Phases 0 to 3 in turn, each with far more bugs or days than a benchmark run lasts.
        int phase = 0;
        for (const ProjectRef& p : project.projectArray) {
            proj::DevData& d = p->devData;
            d.currentPhase = phase;
            d.alphaDayCount = 100000000;
            d.totalBugs = d.preAlphaTotalBug = d.alphaTotalBug = d.betaTotalBug = 100000000;
            d.progress = 0;
            d.projectMember =
                proj::ProjectMember{static_cast<int>(project.activeProjectArray.size()) % 20, 10};
            project.activeProjectArray.push_back(p);
            phase = (phase + 1) % 4;
        }
        project.projectArray.clear();

        ProjectRef& x64 = project.linuxDistroProject;
        x64->projectHistoryArray.push_back(proj::ProjectHistory{"Zen", 1, 0, "", ""});
        x64->score.total = 75;
        x64->score.wantToUse = 40;
        x64->daySinceLastRelease = 10;

        Research& research = game.research;
        for (const ResearchRef& r : research.availableResearchArray) {
            research.activeResearchArray.push_back(r);
            research.setupResearch(r, 100000000, 21, 10);
        }
        research.availableResearchArray.clear();
    }

    // Keeps the load the same from one measured day to the next.
    void reset() {
        game.project.linuxDistroProject->activeUser = kUsers;
        game.project.linuxDistroProject->daySinceLastRelease = 10;
    }

    EngineRandom random{1};
    FixedDate date{2026, 3, 20};
    SilentAudio audio;
    Game game{GamePorts{random, date, audio, ""}};
    MainScreen* screen = nullptr;
};

// The project and research services' part of a day: donations, user growth, research, projects.
void BM_ProjectAndResearchDay(benchmark::State& state) {
    LoadedGame g;
    for (auto _ : state) {
        g.reset();
        g.screen->dayUsersAndDonations();
        g.screen->dayResearch();
        g.screen->dayProjects();
        g.screen->updateProjectStat();
        g.screen->updateResearchStat();
    }
    benchmark::DoNotOptimize(g.game.project.cash);
}
BENCHMARK(BM_ProjectAndResearchDay)->Unit(benchmark::kMicrosecond);

// The whole day as the main screen runs it, market, desktop cycle and ledger included.
void BM_RunDay(benchmark::State& state) {
    LoadedGame g;
    for (auto _ : state) {
        g.reset();
        g.screen->runDay();
    }
    benchmark::DoNotOptimize(g.game.project.cash);
}
BENCHMARK(BM_RunDay)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv

BENCHMARK_MAIN();
