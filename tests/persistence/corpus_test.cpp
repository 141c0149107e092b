// Writes real save files as the fuzz target's seed corpus:
//   QV_CORPUS_DIR=fuzz/corpus test_persistence --gtest_also_run_disabled_tests --gtest_filter=*Corpus*

#include <gtest/gtest.h>

#include <cstdlib>

#include "RichGame.h"

namespace qv {
namespace {

TEST(FuzzCorpus, DISABLED_WriteSeedFiles) {
    const char* out = std::getenv("QV_CORPUS_DIR");
    if (!out) GTEST_SKIP() << "QV_CORPUS_DIR names the corpus directory";
    std::filesystem::create_directories(out);
    auto write = [&](const std::string& name, const std::string& text) {
        test::writeFile(std::filesystem::path(out) / name, text);
    };

    test::TempDir dir;
    {
        test::TestGame t(dir.path(), 1);
        t.start();
        test::addPlayer(t);
        write("new_game.cfg", t.text());
    }
    {
        test::TestGame t(dir.path(), 2);
        test::makeRichGame(t, 40);
        write("two_months.cfg", t.text());
    }
    {
        // Saved on a release day, so the reviews open on the first day played after reading.
        test::TestGame t(dir.path(), 4);
        test::makeRichGame(t, 12);
        for (const ProjectRef& p : t.game.project.activeProjectArray) {
            p->devData.currentPhase = proj::Phase_Released;
            p->devData.projectMember.peopleIndex = 5;
        }
        write("release_day.cfg", t.text());
    }
    {
        // Long enough for new desktop versions, their research and a full ledger.
        test::TestGame t(dir.path(), 3, DeviceDay{2026, 12, 30, 3});
        test::makeRichGame(t, 40);
        t.game.project.cash += 200000;  // rich enough to pay the salary all the way
        t.playDays(900);
        write("late_game.cfg", t.text());
    }
}

}  // namespace
}  // namespace qv
