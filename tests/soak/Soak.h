#pragma once
// The soak: a long game of random but valid input, reproducible by seed, with the game's
// invariants checked after every press and every game day. It presses whatever buttons a window
// shows and enables, so every window the game has is played without being named here.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>

namespace qv {
class Game;
}

namespace qv::soak {

struct Options {
    std::uint64_t seed = 1;
    double years = 5;       // game years to play, over every game of the run; 0 means no limit
    long long presses = 0;  // stop after this many inputs; 0 means no limit
    // New games start on a device date from 2022 to 2030; a year given here is the first game's
    // year and the others start within the eight years after it.
    int firstYear = 0;
    bool verbose = false;  // every input and every day on `log`
    std::ostream* log = nullptr;
    // Called after every processed game day, before its checks; tests break the game here to show
    // that a check bites.
    std::function<void(Game&)> afterDay;
};

struct Result {
    bool ok = true;
    std::string failure;  // what broke, with the seed and the game date
    std::string recent;   // the inputs leading up to it, one a line

    long long presses = 0;  // inputs given: presses, slides, toggles, typed texts
    long long days = 0;     // game days processed
    long long ticks = 0;
    int newGames = 0;
    int continues = 0;
    int quits = 0;
    int bankruptcies = 0;
    int hires = 0;       // paid members taken on
    int volunteers = 0;  // members who joined for free
    int dismissals = 0;
    int projectsStarted = 0;
    int releases = 0;  // versions handed off to their review
    int researchStarted = 0;
    int researchDone = 0;
    int payDays = 0;
    int longestGame = 0;      // days played in the longest game, continued games included
    long long donations = 0;  // dollars
    double salaries = 0;
    double dismissalPay = 0;
    int joinsPastMonthEnd = 0;
    double seconds = 0;
    std::string startDate;
    std::map<std::string, int> windowsOpened;  // by window name
    std::map<int, int> releasesByProject;      // by catalog index
    std::map<int, int> researchByKind;         // by research index

    double years() const { return static_cast<double>(days) / 365.2425; }
    std::string summary() const;
};

Result run(const Options& options);

}  // namespace qv::soak
