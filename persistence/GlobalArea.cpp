// People and calendar.

#include "model/GameModel.h"
#include "persistence/Areas.h"

namespace qv {

template <>
struct Schema<Skill> {
    using R = Skill;
    static constexpr Field<R> fields[] = {
        {"programming", &R::programming},
        {"design", &R::design},
        {"writing", &R::writing},
        {"creativity", &R::creativity},
        {"speed", &R::speed},
        {"lastProgrammingInc", &R::lastProgrammingInc},
        {"lastDesignInc", &R::lastDesignInc},
        {"lastWritingInc", &R::lastWritingInc},
        {"lastCreativityInc", &R::lastCreativityInc},
        {"lastSpeedInc", &R::lastSpeedInc},
        {"maxProgramming", &R::maxProgramming},
        {"maxDesign", &R::maxDesign},
        {"maxWriting", &R::maxWriting},
        {"maxCreativity", &R::maxCreativity},
        {"maxSpeed", &R::maxSpeed},
    };
};

template <>
struct Schema<DateData> {
    using R = DateData;
    static constexpr Field<R> fields[] = {{"day", &R::day}, {"month", &R::month}, {"year", &R::year}};
};

template <>
struct Schema<People> {
    using R = People;
    static constexpr Field<R> fields[] = {
        {"name", &R::name},
        {"isFirstMonth", &R::isFirstMonth},
        {"remainingSalary", &R::remainingSalary},
        {"workload", &R::workload},
        {"salaryAvgPerHour", &R::salaryAvgPerHour},
        {"salaryAvgPerMonth", &R::salaryAvgPerMonth},
        {"salaryAskPerMonth", &R::salaryAskPerMonth},
        {"salaryReal", &R::salaryReal},
        {"joinOpenSource", &R::joinOpenSource},
        {"isPro", &R::isPro},
        {"isPlayer", &R::isPlayer},
        {"index", &R::index},
        {"unlocked", &R::unlocked},
        {"noJoinDelay", &R::noJoinDelay},
    };
    // Both parameters are deduced, so the same function serves the writer with a const person and
    // the reader with one it fills. For person 3 the sections are "global.people3.skill" and
    // "global.people3.joinSince".
    static void children(auto& p, auto& visit) {
        visit.record(".skill", p.skill);
        visit.record(".joinSince", p.joinSince);
    }
};

namespace savefile {

namespace {

const std::string peopleTag = "global.people";
const std::string globalTag = "global";

// The player and the fixed pool of candidates; windows address them by position.
std::size_t peopleCount() {
    return 1 + Global::candidateNames().size();
}

bool inRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

}  // namespace

void saveGlobal(SaveWriter& w, const GameModel& game) {
    const Global& g = game.global;
    w.list(peopleTag, g.peopleArray, SaveWriter::CountAt::Last);
    w.fields(globalTag, g);
}

void readGlobal(SaveReader& r, SavedGame& s) {
    s.peopleArray = r.list<People>(peopleTag);
    // `s.global` is staged, so this fills values held aside and leaves the game's Global alone
    // until applyGlobal.
    r.fields(globalTag, s.global);
}

void checkGlobal(SaveReader& r, const SavedGame& s) {
    if (s.peopleArray.size() != peopleCount()) {
        r.fail("the people list holds " + std::to_string(s.peopleArray.size()) + " persons, not " +
               std::to_string(peopleCount()));
    }
    // Runs even when the size was wrong, as fail() only records and does not stop the check; a
    // later reason never replaces an earlier one.
    for (std::size_t i = 0; i < s.peopleArray.size(); ++i) {
        const People& p = s.peopleArray[i];
        const std::string where = elementTag(peopleTag, i);
        // The stored index must repeat the position in the list, so element 4 has to say 4.
        if (p.index != static_cast<int>(i)) r.fail(where + " has index " + std::to_string(p.index));
        const DateData& j = p.joinSince;
        // Zeros pass here, unlike in the calendar below. The day is not measured against its
        // month: day 31 of month 2 passes, day 33 does not.
        if (!inRange(j.day, 0, 32) || !inRange(j.month, 0, 12) || !inRange(j.year, 0, 9999)) {
            r.fail(where + " has an impossible join date");
        }
        // A candidate's portrait is found by name.
        if (!p.isPlayer &&
            (p.name.find_first_of(std::string("/\\:\0", 4)) != std::string::npos || p.name == "..")) {
            // The length 4 given to the string keeps the zero byte in the searched set; without it
            // the literal would end before that byte. "a/b" is refused and so is exactly "..",
            // while "a..b" passes.
            r.fail(where + " has a name that is no portrait");
        }
    }
    // Indexing by a member missing from Global's field table throws, so a field checked here must
    // stay in that table.
    const StagedFields<Global>& c = s.global;
    // The day may stand one past its month's end between two ticks.
    if (!inRange(c[&Global::currentMonth], 1, 12) || !inRange(c[&Global::currentDay], 1, 32) ||
        !inRange(c[&Global::currentYear], 1, 9999) || !inRange(c[&Global::currentDayOfTheWeek], 0, 6) ||
        c[&Global::projectAge] < 0) {
        r.fail("the calendar is impossible");
    }
}

void applyGlobal(GameModel& game, SavedGame& s) {
    Global& g = game.global;
    g.peopleArray = std::move(s.peopleArray);
    // Writes only the members in the table, so the list moved in above is untouched.
    s.global.applyTo(g);
}

// Accepts -1 as well as real positions: with 3 people, -1 to 2 pass and 3 is refused. The size is
// cast to int because comparing -1 with an unsigned size would turn it into a huge number. The
// people list must already be read.
void checkPerson(SaveReader& r, const SavedGame& s, int peopleIndex, const std::string& where) {
    if (peopleIndex < -1 || peopleIndex >= static_cast<int>(s.peopleArray.size())) {
        r.fail(where + " names person " + std::to_string(peopleIndex) + ", who does not exist");
    }
}

// An empty path passes. Otherwise it must start with "images/" and hold no backslash, colon, zero
// byte or ".." anywhere: "images/a.png" passes, "images/../a.png" and even "images/a..png" do not.
bool isAssetPath(const std::string& path) {
    if (path.empty()) return true;
    if (path.rfind("images/", 0) != 0) return false;
    if (path.find_first_of(std::string("\\:\0", 3)) != std::string::npos) return false;
    return path.find("..") == std::string::npos;
}

void checkAsset(SaveReader& r, const std::string& path, const std::string& where) {
    if (!isAssetPath(path)) r.fail(where + " names an image outside the game's images");
}

}  // namespace savefile
}  // namespace qv
