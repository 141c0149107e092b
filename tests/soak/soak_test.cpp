// The soak is only worth its run time if its checks bite: each case breaks the game in one way
// after a day and expects the soak to stop right there and say what broke.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "game/Game.h"
#include "game/NewsInfo.h"
#include "tests/soak/Soak.h"

namespace qv::soak {
namespace {

// The breakage cases look for this number in the failure report as "seed 3", so the two must
// change together.
constexpr std::uint64_t seed = 3;

// One game year keeps each case quick, but it is also the time within which a breakage has to be
// noticed.
Options shortRun() {
    Options o;
    o.seed = seed;
    o.years = 1;
    return o;
}

TEST(Soak, SameSeedPlaysTheSameGame) {
    const Result a = run(shortRun());
    const Result b = run(shortRun());
    ASSERT_TRUE(a.ok) << a.summary();
    EXPECT_EQ(a.presses, b.presses);
    EXPECT_EQ(a.days, b.days);
    EXPECT_EQ(a.ticks, b.ticks);
    EXPECT_EQ(a.donations, b.donations);
    EXPECT_EQ(a.windowsOpened, b.windowsOpened);
    EXPECT_EQ(a.startDate, b.startDate);

    // Two seeds may agree on one of these figures by chance, so the test fails only when all three
    // are equal.
    Options other = shortRun();
    other.seed = seed + 1;
    const Result c = run(other);
    EXPECT_FALSE(c.presses == a.presses && c.ticks == a.ticks && c.startDate == a.startDate);
}

TEST(Soak, StopsOnTheInputBudget) {
    Options o = shortRun();
    // Without a year limit, the input budget is the only limit left to end the run, and the count
    // must match it exactly.
    o.years = 0;
    o.presses = 150;
    const Result r = run(o);
    ASSERT_TRUE(r.ok) << r.summary();
    EXPECT_EQ(r.presses, 150);
}

// One way to break the game, with a piece of the report it must cause. The piece is searched for
// as a substring, so rewording a soak message can fail a case here.
struct Breakage {
    const char* name;
    std::function<void(Game&)> breakIt;  // applied once, after the tenth day
    const char* expected;                // part of the report
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Breakage. Failures then show the case's name instead of raw bytes.
void PrintTo(const Breakage& b, std::ostream* os) {
    *os << b.name;
}

// Returns the game's own pointer by reference, not a copy, so that a case can make it point to
// another record.
ProjectRef& named(Game& g, int i) {
    return *g.project.namedReference(i);
}

// Each case changes one thing directly, past the game's own bookkeeping, and leaves the rest as it
// was. Some are built to slip past a simpler check: the copied project has the same contents at
// another address, so only comparing identity finds it, and the shifted weekday is taken modulo 7,
// so it stays in range.
const Breakage breakages[] = {
    {"cash from nowhere", [](Game& g) { g.project.cash += 1; }, "cash is"},
    {"a booking that misses the ledger", [](Game& g) { g.finance.currentFinanceData.endBalance += 1; },
     "end balance"},
    {"a donation the ledger made up", [](Game& g) { g.finance.currentFinanceData.profit += 5; },
     "the ledger month shows"},
    {"a salary nobody agreed", [](Game& g) { g.global.peopleArray[0].salaryReal = Number::real(1600); },
     "cash is"},
    {"workload nobody gave out", [](Game& g) { g.global.peopleArray[0].workload += Number::real(0.5); },
     "workload is"},
    {"a project in both lists",
     [](Game& g) { g.project.activeProjectArray.push_back(g.project.projectArray.back()); },
     "is in activeProjectArray in phase 6"},
    {"a record counted twice",
     [](Game& g) { g.project.projectArray.push_back(g.project.projectArray.front()); }, "2 times"},
    {"a named reference to a copy",
     [](Game& g) { named(g, 5) = std::make_shared<proj::ProjectInfo>(*named(g, 5)); },
     "not the record in the lists"},
    {"a lost day of the week",
     [](Game& g) { g.global.currentDayOfTheWeek = (g.global.currentDayOfTheWeek + 1) % 7; },
     "of the week, the game says"},
    {"a window outside every slot", [](Game& g) { g.scene.addPopup(std::make_unique<win::NewsInfo>(g)); },
     "no slot of the main screen holds it"},
};

class SoakCatches : public ::testing::TestWithParam<Breakage> {};

TEST_P(SoakCatches, TheBreakage) {
    Options o = shortRun();
    int day = 0;
    o.afterDay = [&](Game& g) {
        // The counter lives outside the hook and grows with each processed day, so the equality
        // applies the breakage once. The hook runs before the day's checks, which lets them see
        // the damage on the same day.
        if (++day == 10) GetParam().breakIt(g);
    };
    const Result r = run(o);
    ASSERT_FALSE(r.ok) << r.summary();
    // A useful report names the broken rule, gives the seed and date needed to replay it, and
    // lists the inputs that led there.
    EXPECT_NE(r.failure.find(GetParam().expected), std::string::npos) << r.failure;
    EXPECT_NE(r.failure.find("seed 3, game date "), std::string::npos) << r.failure;
    EXPECT_FALSE(r.recent.empty());
}

// The market is ordered once a month, so the disorder is made right after an ordering.
TEST(SoakCatches, CompetitorsOutOfOrder) {
    Options o = shortRun();
    o.afterDay = [](Game& g) {
        auto& list = g.linuxDistroData.linuxDistroArray;
        // The shares must differ strictly, since swapping two equal ones would leave the list in
        // order and prove nothing. The hook may act in more than one month, but the first report
        // ends the run.
        if (g.global.currentDay == 2 && g.global.projectAge > 3 && list[0].marketShare > list[1].marketShare)
            std::swap(list[0], list[1]);
    };
    const Result r = run(o);
    ASSERT_FALSE(r.ok) << r.summary();
    EXPECT_NE(r.failure.find("out of order"), std::string::npos) << r.failure;
}

INSTANTIATE_TEST_SUITE_P(Breakages, SoakCatches, ::testing::ValuesIn(breakages),
                         [](const ::testing::TestParamInfo<Breakage>& info) {
                             // GoogleTest takes only letters, digits and underscores in a
                             // parameter name, so "cash from nowhere" becomes "cash_from_nowhere".
                             // Names must still be unique after this replacement.
                             std::string n;
                             for (const char* c = info.param.name; *c; ++c)
                                 n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return n;
                         });

}  // namespace
}  // namespace qv::soak
