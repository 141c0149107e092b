/*
 * Plays games at random through the user interface and checks them against books kept separately.
 * Runner works in steps: it looks at what is in front, picks a weighted widget, sends the input to
 * the scene and checks the state, or it runs days tick by tick against a plan made beforehand.
 * Signal callbacks feed the books, and a confirmed quit leaves a snapshot to compare with the
 * continued game. A failed check throws Broken, which ends the run with the seed, the date and the
 * last inputs. The books are reset whenever a game begins or is continued.
 */
#include "tests/soak/Soak.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <filesystem>
#include <iomanip>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include "core/Audio.h"
#include "core/DeviceDate.h"
#include "core/Random.h"
#include "game/ConfirmDialogWindow.h"
#include "game/DialogWindow.h"
#include "game/FinanceInfo.h"
#include "game/Game.h"
#include "game/GameInfo.h"
#include "game/MainScreen.h"
#include "game/NewsInfo.h"
#include "game/SavedNotice.h"
#include "game/SettingsWindow.h"
#include "game/WelcomeScreen.h"
#include "market/DistroLinuxInfo.h"
#include "projects/DevCompleteLinuxDistro.h"
#include "projects/DevCompleteProjectOSComponents.h"
#include "projects/ProjectInfoWindow.h"
#include "projects/ProjectLinuxDistro.h"
#include "projects/ProjectList.h"
#include "projects/ProjectOSComponents.h"
#include "research/ResearchComplete.h"
#include "research/ResearchInfoWindow.h"
#include "research/ResearchList.h"
#include "research/ResearchProject.h"
#include "team/CreatePlayer.h"
#include "team/FindMembers.h"
#include "team/PlayerInfo.h"
#include "team/SalaryNegotiation.h"

namespace qv::soak {

namespace {

// --- a calendar of our own, so the game's is checked against something it did not compute ---

struct Ymd {
    int y = 0, m = 0, d = 0;
    friend bool operator==(const Ymd&, const Ymd&) = default;
};

// The game's calendar has no century rule: every year divisible by 4 has a February 29.
bool leap(int y) {
    return y % 4 == 0;
}
int daysIn(int m, int y) {
    static constexpr int len[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Adding 12 before the remainder lets month 0 or 13 be asked about: 0 gives December's 31 and
    // 13 gives January's 31.
    return m == 2 && leap(y) ? 29 : len[(m - 1 + 12) % 12];
}
// The calendar may stand one past a month's end between two days.
Ymd normalize(Ymd t) {
    // Days past the end are carried month by month: 32 December 2026 becomes 1 January 2027. A
    // date whose month is outside 1 to 12 is returned unchanged.
    while (t.m >= 1 && t.m <= 12 && t.d > daysIn(t.m, t.y)) {
        t.d -= daysIn(t.m, t.y);
        if (++t.m > 12) {
            t.m = 1;
            ++t.y;
        }
    }
    return t;
}
Ymd nextDay(Ymd t) {
    return normalize(Ymd{t.y, t.m, t.d + 1});
}
Ymd prevDay(Ymd t) {
    // Stepping back from day 1 takes the length of the month just entered, after the year has been
    // set right: 1 March 2028 gives 29 February 2028.
    if (--t.d >= 1) return t;
    if (--t.m < 1) {
        t.m = 12;
        --t.y;
    }
    t.d = daysIn(t.m, t.y);
    return t;
}
// Days from a fixed day under the game's calendar, counted from March so February comes last.
long long dayNumber(Ymd t) {
    // January and February count as months 10 and 11 of the year before, so the leap day falls at
    // the end of the counted year and y / 4 needs no special case. (153 * m + 2) / 5 gives the
    // days before month m: 0 for March, 31 for April, 61 for May. As a check, 29 February 2028
    // gives 365 * 2027 + 506 + 337 + 29 and 1 March 2028 gives 365 * 2028 + 507 + 0 + 1, exactly
    // one more.
    const long long y = t.y - (t.m < 3 ? 1 : 0);
    const int m = (t.m + 9) % 12;
    return 365 * y + y / 4 + (153 * m + 2) / 5 + t.d;
}
// The week runs on from the day a game began, day by day through the game's own calendar; the
// device's (Gregorian) weekday only says where it started.
struct WeekAnchor {
    // beginGame replaces this before a day is judged. The default is a matching pair, 1 January
    // 2026 being a Thursday, day 4.
    Ymd day{2026, 1, 1};
    int dayOfWeek = 4;
};
int weekday(Ymd t, const WeekAnchor& a) {  // 0 = Sunday
    // The remainder is negative for a day before the anchor, hence the 7 added below: with the
    // anchor on a Sunday, the day before gives -1 and becomes 6, Saturday.
    const long long w = (dayNumber(t) - dayNumber(a.day) + a.dayOfWeek) % 7;
    return static_cast<int>(w < 0 ? w + 7 : w);
}
bool workingDay(Ymd t, const WeekAnchor& a) {
    const int w = weekday(t, a);
    return w != 0 && w != 6;
}
std::string show(Ymd t) {
    return Global::dateToStr(t.d, t.m, t.y);
}

std::string num(Number n) {
    // The kind is printed beside the value so that two Numbers that look alike but differ in kind
    // can be told apart in a failure message.
    return n.toString() + (n.isReal() ? " (real)" : " (whole)");
}
std::string num(double v) {
    return Number::real(v).toString();
}
// Pay for part of a month is rounded once, to the cent.
double toTheCent(double amount) {
    // The amount goes to cents, to the nearest whole and back: 1234.567 becomes 123456.7, then
    // 123457, then 1234.57.
    return std::round(amount * 100) / 100;
}
bool near(double a, double b) {
    // The absolute part covers small amounts and zero. The relative part takes over once b is
    // above 1000, so near 1000000 a difference of up to about 0.001 passes.
    return std::fabs(a - b) <= std::max(1e-6, 1e-9 * std::fabs(b));
}

// A failed invariant ends the run at once.
struct Broken {
    // fail throws this from however deep in a check, and Runner::run turns it into the failure
    // text. It has no base class, so a handler for std::exception would not see it.
    std::string what;
};

// The device date of the next new game; each new game of a run may start on another day.
class SoakDate : public DateSource {
  public:
    // The game is given this one source for the whole run. Assigning a new FixedDate to fixed
    // changes the day it reports without the game being rebuilt.
    DeviceDay today() override { return fixed.today(); }
    FixedDate fixed{2026, 1, 1};
};

// What a quit left in the save file, to be found again on Continue.
struct Snapshot {
    // The entries are copies of values, not references to records, because the records of the quit
    // game may be gone or changed by the time the comparison is made.
    struct Person {
        std::string name;
        bool unlocked = false, isFirstMonth = false, joinOpenSource = false;
        Number workload, salary;
        DateData join;
        int programming = 0, design = 0, writing = 0, creativity = 0, noJoinDelay = 0;
    };
    struct Proj {
        std::string name;
        bool active = false, unlocked = false;
        int phase = 0, level = 0, major = 0, minor = 0, member = -1, bugs = 0, history = 0;
        Number alloc, users, progress;
    };
    struct Res {
        int index = 0, phase = 0, member = -1;
        bool active = false;
        Number alloc, progress;
    };
    int day = 0, month = 0, year = 0, dow = 0, age = 0, donation = 0;
    Number cash;
    FinanceData ledger;
    std::size_t closedMonths = 0, news = 0;
    std::vector<Person> people;
    std::vector<Proj> projects;
    std::vector<Res> research;
    std::vector<std::pair<std::string, Number>> market;
};

// Called when a quit is confirmed and again after Continue, and compare then lines the two up. A
// value that a save must preserve has to be read here and compared there, or its loss goes
// unnoticed.
Snapshot snapshotOf(Game& game) {
    Snapshot s;
    const Global& g = game.global;
    s.day = g.currentDay;
    s.month = g.currentMonth;
    s.year = g.currentYear;
    s.dow = g.currentDayOfTheWeek;
    s.age = g.projectAge;
    s.cash = game.project.cash;
    s.donation = game.project.donation;
    s.ledger = game.finance.currentFinanceData;
    s.closedMonths = game.finance.financeData.size();
    s.news = game.news.newsData.size();
    for (const People& p : g.peopleArray) {
        s.people.push_back({p.name, p.unlocked, p.isFirstMonth, p.joinOpenSource, p.workload, p.salaryReal,
                            p.joinSince, p.skill.programming, p.skill.design, p.skill.writing,
                            p.skill.creativity, p.noJoinDelay});
    }
    // Projects are read by catalogue number through their named references, so the order of the
    // two lists does not count as a difference. Whether one is active is decided by finding the
    // same record in the active list. A missing reference is left out and so shows up as a
    // different number of projects.
    for (int i = 0; i < proj::projectCount; ++i) {
        const ProjectRef* ref = game.project.namedReference(i);
        if (!ref || !*ref) continue;
        const proj::ProjectInfo& p = **ref;
        const auto& act = game.project.activeProjectArray;
        const bool active = std::find(act.begin(), act.end(), *ref) != act.end();
        s.projects.push_back({p.name, active, p.unlocked, p.devData.currentPhase, p.level, p.majorVersion,
                              p.minorVersion, p.devData.projectMember.peopleIndex, p.devData.totalBugs,
                              static_cast<int>(p.projectHistoryArray.size()),
                              p.devData.projectMember.workloadAllocated, p.activeUser, p.devData.progress});
    }
    // Research is taken in list order, available before started, so entries that have changed
    // places show up as differing fields.
    auto addResearch = [&](const std::vector<ResearchRef>& list, bool active) {
        for (const ResearchRef& r : list) {
            s.research.push_back({r->index, r->devData.currentPhase, r->devData.projectMember.peopleIndex,
                                  active, r->devData.projectMember.workloadAllocated, r->devData.progress});
        }
    };
    addResearch(game.research.availableResearchArray, false);
    addResearch(game.research.activeResearchArray, true);
    for (const mkt::LinuxDistroData& d : game.linuxDistroData.linuxDistroArray) {
        s.market.emplace_back(d.name, d.marketShare);
    }
    return s;
}

// The first field in which a continued game differs from the one that was quit.
class Diff {
  public:
    template <typename T>
    void same(const std::string& what, const T& saved, const T& read) {
        // Once first is set, later calls do nothing, so the message names the earliest difference
        // in compare's order and not the ones that may follow from it.
        if (!first.empty() || saved == read) return;
        std::ostringstream o;
        o << what << ": quit with " << saved << ", continued with " << read;
        first = o.str();
    }
    // For Numbers this overload is chosen before the template. It uses identical in place of ==,
    // and num adds the kind to the message.
    void same(const std::string& what, Number saved, Number read) {
        if (first.empty() && !saved.identical(read))
            first = what + ": quit with " + num(saved) + ", continued with " + num(read);
    }
    void same(const std::string& what, const DateData& saved, const DateData& read) {
        same(what, Global::dateToStrEx(saved), Global::dateToStrEx(read));
    }
    std::string first;
};

// a is the game as it was quit and b the game as continued; swapping them would turn the message
// round. The calendar and the cash come first, so they are named before details that may only
// follow from them.
std::string compare(const Snapshot& a, const Snapshot& b) {
    Diff d;
    d.same("day", a.day, b.day);
    d.same("month", a.month, b.month);
    d.same("year", a.year, b.year);
    d.same("day of the week", a.dow, b.dow);
    d.same("days played", a.age, b.age);
    d.same("cash", a.cash, b.cash);
    d.same("last donation", a.donation, b.donation);
    d.same("ledger month", a.ledger.month, b.ledger.month);
    d.same("ledger profit", a.ledger.profit, b.ledger.profit);
    d.same("ledger donations", a.ledger.investors, b.ledger.investors);
    d.same("ledger salaries", a.ledger.salariesExpense, b.ledger.salariesExpense);
    d.same("ledger start balance", a.ledger.startBalance, b.ledger.startBalance);
    d.same("ledger end balance", a.ledger.endBalance, b.ledger.endBalance);
    d.same("closed months", a.closedMonths, b.closedMonths);
    d.same("news items", a.news, b.news);
    d.same("people", a.people.size(), b.people.size());
    // The sizes were compared just above, so a missing person is already reported, and the smaller
    // size only keeps both indices in range. The loops over projects, research and competitors
    // work the same way.
    for (std::size_t i = 0; i < std::min(a.people.size(), b.people.size()); ++i) {
        const auto &x = a.people[i], &y = b.people[i];
        const std::string who = "person " + std::to_string(i) + " (" + x.name + ") ";
        d.same(who + "name", x.name, y.name);
        d.same(who + "member", x.unlocked, y.unlocked);
        d.same(who + "first month", x.isFirstMonth, y.isFirstMonth);
        d.same(who + "volunteer", x.joinOpenSource, y.joinOpenSource);
        d.same(who + "workload", x.workload, y.workload);
        d.same(who + "salary", x.salary, y.salary);
        d.same(who + "join date", x.join, y.join);
        d.same(who + "programming", x.programming, y.programming);
        d.same(who + "design", x.design, y.design);
        d.same(who + "writing", x.writing, y.writing);
        d.same(who + "creativity", x.creativity, y.creativity);
        d.same(who + "refusal months", x.noJoinDelay, y.noJoinDelay);
    }
    d.same("projects", a.projects.size(), b.projects.size());
    for (std::size_t i = 0; i < std::min(a.projects.size(), b.projects.size()); ++i) {
        const auto &x = a.projects[i], &y = b.projects[i];
        const std::string what = "project " + std::to_string(i) + " (" + x.name + ") ";
        d.same(what + "name", x.name, y.name);
        d.same(what + "in the active list", x.active, y.active);
        d.same(what + "unlocked", x.unlocked, y.unlocked);
        d.same(what + "phase", x.phase, y.phase);
        d.same(what + "level", x.level, y.level);
        d.same(what + "major version", x.major, y.major);
        d.same(what + "minor version", x.minor, y.minor);
        d.same(what + "developer", x.member, y.member);
        d.same(what + "workload share", x.alloc, y.alloc);
        d.same(what + "bugs", x.bugs, y.bugs);
        d.same(what + "releases", x.history, y.history);
        d.same(what + "active users", x.users, y.users);
        d.same(what + "progress", x.progress, y.progress);
    }
    d.same("research records", a.research.size(), b.research.size());
    for (std::size_t i = 0; i < std::min(a.research.size(), b.research.size()); ++i) {
        const auto &x = a.research[i], &y = b.research[i];
        const std::string what = "research entry " + std::to_string(i) + " ";
        d.same(what + "index", x.index, y.index);
        d.same(what + "started", x.active, y.active);
        d.same(what + "phase", x.phase, y.phase);
        d.same(what + "researcher", x.member, y.member);
        d.same(what + "workload share", x.alloc, y.alloc);
        d.same(what + "progress", x.progress, y.progress);
    }
    d.same("competitors", a.market.size(), b.market.size());
    for (std::size_t i = 0; i < std::min(a.market.size(), b.market.size()); ++i) {
        d.same("competitor at " + std::to_string(i), a.market[i].first, b.market[i].first);
        d.same("market share of " + a.market[i].first, a.market[i].second, b.market[i].second);
    }
    return d.first;
}

// The soak's own books of each person, kept from what it saw happen.
struct Member {
    // observeRoster updates these entries as people join and leave, planDay turns them into the
    // expected payroll and dismiss into the pay still owed. During play the salary is not read
    // again from the game, so one that changed by itself would show up as wrong cash after pay
    // day.
    bool member = false;
    bool firstPayPending = false;
    DateData join;
    double salary = 0;
};

// What the soak expects of the day about to be processed.
struct DayPlan {
    // raw is the date as the game holds it, which may be 32 January; today is the same day
    // normalized, 1 February. The month-end checks need raw for the month just ending, while pay
    // day and the calendar check need today.
    Ymd raw, today;
    int age = 0;
    bool monthStarts = false;
    double payroll = 0;
    // Roster positions whose first pay is part of payroll. They are only planned here: processDay
    // clears their pending mark once the day has passed.
    std::vector<int> paidFirstMonth;
    std::vector<int> projectPhases;
    std::vector<std::pair<ResearchRef, int>> researchPhases;
};

// Tells titleStep how the last game ended. Quit is set when the dialog is confirmed, and the later
// signal for going back to the title keeps it unless the screen is bankrupt. Bankrupt and
// Cancelled are decided at that later signal.
enum class Ending { None, Quit, Bankrupt, Cancelled };

// target is what the scene looks the widget up by, while caption is for the log. widget points
// into the live window, so a choice must not be kept beyond the input it leads to.
struct Choice {
    ui::WidgetKind kind;
    std::string target;
    std::string caption;
    const ui::Widget* widget;
    double weight;
};

// Whether an id or caption holds one of the words, as whole words ("welcome_ok" holds "ok").
bool mentions(const std::string& s, std::initializer_list<const char*> words) {
    std::string word;
    auto matches = [&] {
        return std::any_of(words.begin(), words.end(), [&](const char* w) { return word == w; });
    };
    for (char c : s) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
            // A word ends at the first character that is not a letter or digit, so "book" does not
            // hold "ok" while "add_research" holds "add". The call after the loop is for a word
            // that runs to the end of the text.
            if (matches()) return true;
            word.clear();
        }
    }
    return matches();
}

// The soak's own choices come from a stream of their own, apart from the game's, so a change in
// how often the game draws does not change which buttons the soak presses next.
class Runner {
  public:
    // Both generators start from the seed in the options, so a failure can be played again from
    // the seed in its message when the other options are the same.
    explicit Runner(const Options& o)
        : opt_(o), rng_(o.seed * 0x9E3779B97F4A7C15ull + 0x736f616bull), random_(o.seed) {
        // Process id, seed and serial together give each Runner a save folder of its own, even
        // when two runs in one process use the same seed. A save left by another run could make
        // Continue appear where titleStep expects none.
        static int serial = 0;
        dataDir_ = (std::filesystem::temp_directory_path() /
                    ("quorvale-soak-" + std::to_string(::getpid()) + "-" + std::to_string(o.seed) + "-" +
                     std::to_string(++serial)))
                       .string();
        std::filesystem::create_directories(dataDir_);
        // The date is set before the first New is pressed. titleStep draws another one only from
        // the second new game on, so the start date in the result is the one really played.
        pickStartDate();
        result_.startDate = show(startDate_);  // each later new game starts on a day of its own
        game_ = std::make_unique<Game>(GamePorts{random_, date_, audio_, dataDir_});
        subscribe();
    }
    ~Runner() {
        // The callbacks capture this Runner and hang on the game's signals, so they are removed
        // before the game goes. The folder is deleted last, when no game is left to use it, and
        // the error code form reports a failed deletion without throwing out of the destructor.
        subs_.clear();
        game_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    Result run() {
        const auto t0 = std::chrono::steady_clock::now();
        // Broken is the only exception caught; anything else passes through to the caller. The
        // recent inputs and the time are filled in whether the run passed or broke.
        try {
            game_->openTitleScreen();
            while (!finished()) step();
        } catch (const Broken& b) {
            result_.ok = false;
            result_.failure = "seed " + std::to_string(opt_.seed) + ", game date " + currentDateText() +
                              ", day " + std::to_string(result_.days) + ", input " +
                              std::to_string(result_.presses) + ": " + b.what;
        }
        for (const std::string& line : recent_) result_.recent += "  " + line + "\n";
        result_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        return result_;
    }

  private:
    // --- the run ---

    bool finished() const {
        // Either limit ends the run and a limit of 0 is off, so with both off the run goes on
        // until a check fails. A year counts as 365.2425 days, which means one year is reached on
        // day 366.
        if (opt_.years > 0 && static_cast<double>(result_.days) >= opt_.years * 365.2425) return true;
        if (opt_.presses > 0 && result_.presses >= opt_.presses) return true;
        return false;
    }

    void step() {
        MainScreen* ms = game_->mainScreen();
        // The notice is asked for before the other cases because it needs ticks, not a press.
        // Further down it would be met with input that it does not take.
        if (ms && ms->isShowingSavedNotice()) {
            savedNoticeStep();
        } else if (!ms) {
            titleStep();
        } else if (game_->scene.hasPopups()) {
            popupStep();
        } else if (!ms->isGameStarted) {
            fail("the main screen has no window open and its clock never started");
        } else {
            mainStep(*ms);
        }
        // processDay and beginGame set the count back to 0, so this catches windows that lead to
        // each other without the clock getting a chance to run.
        if (inputsSinceDay_ > maxInputsWithoutDay)
            fail("hang: " + std::to_string(inputsSinceDay_) + " inputs without a game day passing");
    }

    // After a confirmed Quit "Game saved." stays up for a moment: no day passes, nothing can be
    // pressed, then the title screen is back.
    void savedNoticeStep() {
        const int age = game_->global.projectAge;
        // One tick more than the notice lasts is allowed, and the loop ends as soon as the main
        // screen is gone. The two presses are expected to go unanswered: here an answer is the
        // failure, the opposite of the rule in input.
        for (int t = 0; t <= MainScreen::savedNoticeTicks && game_->mainScreen(); ++t) {
            if (game_->scene.press("members") || game_->scene.press("pause"))
                fail("the main screen takes input under \"Game saved.\"");
            game_->update();
            game_->scene.collectClosed();
            ++result_.ticks;
        }
        if (game_->mainScreen()) fail("\"Game saved.\" stays up");
        if (game_->global.projectAge != age) fail("a day passed after the game was saved");
        afterInput();
    }

    void titleStep() {
        if (game_->scene.hasPopups()) fail("a window is open over the title screen");
        WelcomeScreen* ws = game_->welcomeScreen();
        if (!ws || game_->scene.frontScreen() != ws)
            fail("the game is over, but the title screen is not in front");
        const ui::Widget* cont = ws ? ws->find("continue") : nullptr;
        // saved_ is set at the first confirmed quit and stays set, so from then on Continue has to
        // be offered at each visit to the title screen, also after a bankruptcy.
        const bool canContinue = cont && cont->shown() && cont->enabled;
        if (canContinue && !saved_) fail("Continue is offered, but no game was ever saved");
        if (!canContinue && saved_) fail("a game was saved, but Continue is not offered");
        // After a quit the player comes back to that game; after a bankruptcy now and then to an
        // older save, mostly to a new game.
        const bool wantContinue = canContinue && (ending_ == Ending::Quit || chance(0.25));
        // Cleared only after the choice above has used it, so the next visit depends on how the
        // next game ends.
        ending_ = Ending::None;
        if (wantContinue) {
            input(ui::WidgetKind::Button, "continue", "Continue");
            if (!game_->mainScreen()) {
                const ui::Widget* msg = ws->find("message");
                fail("Continue did not bring back the game it saved" +
                     (msg ? ": \"" + msg->text + "\"" : std::string()));
            }
            ++result_.continues;
            // Compared before a tick runs and before beginGame resets the books, so that a
            // difference points at saving and loading and not at play.
            const std::string diff = compare(savedGame_, snapshotOf(*game_));
            if (!diff.empty()) fail("the continued game is not the one that was quit: " + diff);
            beginGame();
        } else {
            // The day is drawn before New is pressed, because the game asks the device for its
            // start date during that press.
            if (result_.newGames > 0) pickStartDate();
            input(ui::WidgetKind::Button, "new", "New");
            if (saved_) {
                // Over a saved game New asks first.
                ui::Window* top = game_->scene.inputTarget();
                if (!top || top->name() != "ConfirmDialogWindow") fail("New over a saved game did not ask");
                input(ui::WidgetKind::Button, "ok", "Start");
            }
            if (!game_->mainScreen()) fail("New did not open a main screen");
            ++result_.newGames;
            thrifty_ = chance(0.3);
            if (game_->project.cash != 0) fail("a new game starts with cash " + num(game_->project.cash));
            // Checked before beginGame, which takes the game's weekday as its anchor: from there
            // on a wrong start would be counted as right.
            const int deviceDay = dayOfWeek(startDate_.y, startDate_.m, startDate_.d);
            if (game_->global.currentDayOfTheWeek != deviceDay)
                fail("a new game starts on day " + std::to_string(game_->global.currentDayOfTheWeek) +
                     " of the week, the device says " + std::to_string(deviceDay));
            // This has to come before afterInput, whose checks compare the cash, the ledger and
            // the members with the books. Until then those still describe the game before.
            beginGame();
        }
        afterInput();
    }

    void popupStep() {
        ui::Window& w = *game_->scene.inputTarget();
        checkIds(w);
        MainScreen* ms = game_->mainScreen();
        // The clock is held while any window is open, also after another one closed over it.
        if (ms && ms->isGameStarted && !ms->pauseGame) fail("the clock runs on under " + w.name());
        if (ms && ms->isGameStarted && chance(0.03)) expectClockHeld("with " + w.name() + " open");
        std::vector<Choice> choices;
        collect(w.root(), choices);
        if (choices.empty())
            fail(w.name() + " shows nothing a player could press: a window that cannot be closed");
        const Choice& c = pick(choices);
        act(w, c);
        afterInput();
    }

    void mainStep(MainScreen& ms) {
        if (ms.pauseButtonPressed && chance(0.1)) expectClockHeld("while paused by the Pause button");
        // About 35 in 100 steps let time pass, mostly 1 to 3 days and sometimes up to 30. A window
        // opened by a day holds the clock, so the next call of advanceOneDay returns false and the
        // rest of the days are dropped.
        if (chance(0.35)) {
            const int days =
                chance(0.15) ? 1 + static_cast<int>(rng_() % 30) : 1 + static_cast<int>(rng_() % 3);
            for (int i = 0; i < days && !finished(); ++i) {
                if (!advanceOneDay()) break;
            }
            return;
        }
        checkIds(ms);
        std::vector<Choice> choices;
        collect(ms.root(), choices);
        // collect has rated these as window buttons; on the main screen the id alone decides, so
        // its weights are replaced.
        for (Choice& c : choices) c.weight = mainWeight(c.target);
        const Choice& c = pick(choices);
        act(ms, c);
        afterInput();
    }

    static double mainWeight(const std::string& id) {
        // The weights count only against each other: with both on offer, projects at 4 comes up
        // about 133 times as often as quit at 0.03, which lets games last. The rfind test further
        // down, from position 0, is true for ids that begin with "rank".
        if (id == "quit") return 0.03;
        if (id == "projects" || id == "research") return 4;
        if (id == "members") return 3;
        if (id == "news" || id == "finance") return 1;
        if (id == "pause" || id == "play" || id == "fast_forward") return 0.6;
        if (id.rfind("rank", 0) == 0) return 0.15;
        return 1;
    }

    // --- input ---

    void collect(const ui::Widget& w, std::vector<Choice>& out) const {
        // A hidden widget hides its whole subtree, while a disabled one is only left out itself
        // and its children are still visited.
        if (!w.visible) return;
        // A button with no id can be pressed by its text. Sliders, boxes and fields are offered
        // only when they have an id.
        const std::string target = w.id.empty() ? w.text : w.id;
        if (w.enabled && !target.empty()) {
            switch (w.kind) {
                case ui::WidgetKind::Button:
                    out.push_back({w.kind, target, w.label(), &w, buttonWeight(target + " " + w.text)});
                    break;
                case ui::WidgetKind::Slider:
                    if (!w.id.empty()) out.push_back({w.kind, w.id, w.id, &w, 1.5});
                    break;
                case ui::WidgetKind::CheckBox:
                    if (!w.id.empty()) out.push_back({w.kind, w.id, w.text, &w, 1});
                    break;
                case ui::WidgetKind::TextField:
                    if (!w.id.empty()) out.push_back({w.kind, w.id, w.id, &w, 1.5});
                    break;
                default:
                    break;
            }
        }
        for (const auto& child : w.children) collect(*child, out);
    }

    double buttonWeight(const std::string& words) const {
        // Worked out apart from the weight, so the patience rule at the end applies whichever
        // branch set it. After more than 40 inputs without a day, OK goes from 4 to 48 and Cancel
        // from 0.6 to 7.2, which makes it likely that the window is left long before the limit of
        // 600.
        const bool closing = mentions(words, {"cancel", "back", "close", "ok"});
        double weight = 2;
        if (mentions(words, {"fire"})) {
            // A player short of money lets someone go.
            weight = game_->project.cash < 0 ? 3 : 0.4;
        } else if (mentions(words, {"hire"})) {
            // Salaries with nothing coming in end a game within months; hire on savings. A thrifty
            // game never hires, so it lives long enough for the longest projects to finish.
            weight = thrifty_ ? 0 : game_->project.cash > 5000 ? 1 : 0.1;
        } else if (mentions(words, {"start", "ok", "add", "join", "accept", "offer", "new", "next"})) {
            weight = 4;
        } else if (mentions(words, {"cancel", "back", "prev"})) {
            weight = 0.6;
        }
        // A window that has kept the soak busy for long is closed, as a player would give up on it.
        if (inputsSinceDay_ > patienceInputs && closing) weight *= 12;
        return weight;
    }

    // Takes a random point on the total weight and walks along until it falls inside a choice.
    // With weights 4, 0.6 and 2 and a point of 4.3, the first leaves 0.3 and the second brings it
    // below zero, so the second is picked. The vector must not be empty, and the returned
    // reference is good only as long as the vector lives.
    const Choice& pick(const std::vector<Choice>& choices) {
        double total = 0;
        for (const Choice& c : choices) total += c.weight;
        double r = std::uniform_real_distribution<double>(0, total)(rng_);
        for (const Choice& c : choices) {
            if (c.weight > 0 && (r -= c.weight) < 0) return c;
        }
        // Rounding can leave r at zero or just above it after the last choice. The last one with a
        // weight is taken then, so a button rated 0 is pressed only when nothing else has a
        // weight.
        for (auto it = choices.rbegin(); it != choices.rend(); ++it) {
            if (it->weight > 0) return *it;
        }
        return choices.back();
    }

    // The draw is at least 0 and below 1, so p = 0 never comes true and p = 1 always does. Each
    // call uses up part of the stream, so adding or moving one changes what the same seed does
    // afterwards.
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

    void act(ui::Window& w, const Choice& c) {
        const std::string where = w.name();
        switch (c.kind) {
            case ui::WidgetKind::Slider: {
                // The ends of the range get more than their share: about 45 in 100 slides go to
                // the maximum, 15 to the minimum and the rest anywhere between.
                const double r = std::uniform_real_distribution<double>(0, 1)(rng_);
                const double v =
                    r < 0.45  ? c.widget->max
                    : r < 0.6 ? c.widget->min
                              : std::uniform_real_distribution<double>(c.widget->min, c.widget->max)(rng_);
                input(c.kind, c.target, where + ": slide " + c.target + " to " + num(v), v);
                break;
            }
            case ui::WidgetKind::TextField: {
                // Besides plain names there are an empty one, outer spaces, letters outside ASCII,
                // quotes with a backslash and brackets, and a long one. A person's name typed here
                // has to come back from a save unchanged, as compare checks it.
                static const char* const texts[] = {
                    "Ana",
                    "Quartz Linux",
                    "",
                    "Zo\u00eb \u00d1and\u00fa",
                    "O'Brien \"Q\" \\ {x: [1]}",
                    "  spaced  ",
                    "\u540d\u524d \u2713",
                    "A very long name that runs on and on past any field's limit",
                    "Lena",
                    "Rowan"};
                const std::string text = texts[rng_() % std::size(texts)];
                input(c.kind, c.target, where + ": type \"" + text + "\" into " + c.target, 0, text);
                break;
            }
            case ui::WidgetKind::CheckBox:
                input(c.kind, c.target, where + ": toggle " + c.target);
                break;
            default:
                input(c.kind, c.target,
                      where + ": press " + c.target + (c.caption != c.target ? " (" + c.caption + ")" : ""));
                break;
        }
    }

    // One input as a player gives it; the game must answer it.
    void input(ui::WidgetKind kind, const std::string& target, const std::string& what, double value = 0,
               const std::string& text = {}) {
        // Noted before it is sent, so an input that breaks something is already in the report,
        // with the date on which it was given.
        note(what);
        ++result_.presses;
        ++inputsSinceDay_;
        std::string why;
        ui::Scene& scene = game_->scene;
        bool answered = false;
        switch (kind) {
            case ui::WidgetKind::Slider:
                answered = scene.slide(target, value, &why);
                break;
            case ui::WidgetKind::TextField:
                answered = scene.type(target, text, &why);
                break;
            case ui::WidgetKind::CheckBox:
                answered = scene.toggle(target, &why);
                break;
            default:
                answered = scene.press(target, &why);
                break;
        }
        // Looked at before the answer, because what a callback found wrong during the input says
        // more than a press that went unanswered.
        if (!pending_.empty()) fail(pending_);
        if (!answered) fail("the game did not answer \"" + what + "\": " + why);
    }

    // Ids are how every input finds its widget; two alike would send a press to the wrong one.
    void checkIds(const ui::Window& w) const {
        // Walks the whole tree with a stack of its own, hidden and disabled widgets included.
        // Widgets without an id are passed over, so they may be as many as the window likes.
        std::map<std::string, int> seen;
        std::vector<const ui::Widget*> stack{&w.root()};
        while (!stack.empty()) {
            const ui::Widget* x = stack.back();
            stack.pop_back();
            if (!x->id.empty() && ++seen[x->id] == 2)
                fail(w.name() + " has two widgets with the id \"" + x->id + "\"");
            for (const auto& c : x->children) stack.push_back(c.get());
        }
    }

    // --- days ---

    // Runs the clock to the next day. With no window open the clock must run (pressing Play
    // first when the player paused it); under a window it runs only when the game says so.
    bool advanceOneDay() {
        // False means that no day was run, because there is no started game or a window holds the
        // clock. True is returned only after processDay has got through its checks.
        MainScreen* ms = game_->mainScreen();
        if (!ms || !ms->isGameStarted) return false;
        const bool underWindow = game_->scene.hasPopups();
        if (underWindow && ms->pauseGame) return false;
        if (ms->pauseButtonPressed) {
            const bool fast = chance(0.5);
            input(ui::WidgetKind::Button, fast ? "fast_forward" : "play",
                  fast ? "MainScreen: press fast_forward" : "MainScreen: press play");
            afterInput();
            ms = game_->mainScreen();
            if (ms->pauseButtonPressed || ms->pauseGame) fail("the clock is still held after Play");
        }
        // The plan is made after the Play press and right before the first tick, because it has to
        // describe the state from which the day starts.
        const DayPlan plan = planDay();
        const std::vector<ui::Window*> before = game_->scene.visibleWindows();
        // The clock may already be partway through a day, so the next one must come within a full
        // day's ticks; one more is allowed.
        const int limit = MainScreen::ticksPerDay + 1;
        for (int t = 0; t < limit; ++t) {
            game_->update();
            ++result_.ticks;
            if (game_->global.projectAge != plan.age) {
                processDay(plan);
                return true;
            }
            // Windows are expected to change only in the tick that passes a day, which is why this
            // stands after the age test has had its chance to return.
            if (game_->scene.visibleWindows() != before)
                fail("a window opened or closed without a day passing");
        }
        fail("hang: no game day in " + std::to_string(limit) + " ticks with the clock running" +
             std::string(underWindow ? " under " + before.back()->name() : " and no window open") +
             std::string(ms->pauseGame ? " (the clock is held)" : ""));
        return false;
    }

    // Ticks enough for a day while the clock must be held; no day may pass.
    void expectClockHeld(const std::string& when) {
        const int age = game_->global.projectAge;
        // A few ticks more than a day, so a running clock would be caught wherever in the day it
        // stood.
        for (int t = 0; t < MainScreen::ticksPerDay + 5; ++t) {
            game_->update();
            ++result_.ticks;
            if (game_->global.projectAge != age) fail("a game day passed " + when);
            if (!game_->mainScreen()) fail("the game ended on its own " + when);
        }
        afterInput();
    }

    DayPlan planDay() {
        const Global& g = game_->global;
        DayPlan p;
        p.raw = Ymd{g.currentYear, g.currentMonth, g.currentDay};
        p.today = normalize(p.raw);
        p.age = g.projectAge;
        // The month turns one day after its last: with the date at 32 January, the next day
        // processed closes January's books.
        p.monthStarts = p.raw.d > daysIn(p.raw.m, p.raw.y);
        if (p.today.d == 5) {
            // Salaries of the month before, with the first month paid for its working days only.
            const Ymd previous = prevDay(Ymd{p.today.y, p.today.m, 1});
            // The payroll comes from the soak's own roster, so it does not depend on what the game
            // is about to pay. Someone whose first pay is behind them gets the full salary.
            for (std::size_t i = 0; i < roster_.size(); ++i) {
                const Member& m = roster_[i];
                if (!m.member) continue;
                if (!m.firstPayPending) {
                    p.payroll += m.salary;
                    continue;
                }
                // A member who joined in this same month is not paid yet and stays pending: one
                // who joined on 3 March is passed over on 5 March and paid on 5 April.
                if (m.join.month == p.today.m) continue;
                int days = 0;
                // Counts working days from the joining day up to, but not including, the last day
                // of that month. For someone who joined on 10 March 2026 on 1600 a month, 10 to 30
                // March holds 15 working days, so the pay is 1600 * 15 * 8 / 160 = 1200. From 20
                // working days on it is the full salary.
                for (int d = std::max(1, m.join.day); d < previous.d; ++d) {
                    if (workingDay(Ymd{previous.y, previous.m, d}, week_)) ++days;
                }
                p.payroll += days < 20 ? toTheCent(m.salary * days * 8 / 160) : m.salary;
                p.paidFirstMonth.push_back(static_cast<int>(i));
            }
        }
        for (int i = 0; i < proj::projectCount; ++i) {
            const ProjectRef* ref = game_->project.namedReference(i);
            p.projectPhases.push_back(ref && *ref ? (*ref)->devData.currentPhase : -1);
        }
        for (const ResearchRef& r : game_->research.activeResearchArray) {
            p.researchPhases.emplace_back(r, r->devData.currentPhase);
        }
        return p;
    }

    void processDay(const DayPlan& plan) {
        ++result_.days;
        result_.longestGame = std::max(result_.longestGame, game_->global.projectAge);
        inputsSinceDay_ = 0;
        noteDay(plan.today);
        Game& game = *game_;
        Global& g = game.global;
        // The hook runs before the checks, so a change it makes to the game is judged as part of
        // this day, against a plan made before it.
        if (opt_.afterDay) opt_.afterDay(game);
        if (g.projectAge != plan.age + 1)
            fail("days played went from " + std::to_string(plan.age) + " to " + std::to_string(g.projectAge));

        // The calendar and its day of the week.
        const Ymd now = normalize(Ymd{g.currentYear, g.currentMonth, g.currentDay});
        // Both sides are normalized, since the game may read 32 January where nextDay says 1
        // February.
        if (now != nextDay(plan.today))
            fail("the calendar went from " + show(plan.today) + " to " + show(now) + " in one day");
        if (g.currentDayOfTheWeek != weekday(now, week_))
            fail(show(now) + " is day " + std::to_string(weekday(now, week_)) +
                 " of the week, the game says " + std::to_string(g.currentDayOfTheWeek));

        // Pay day.
        if (plan.today.d == 5) {
            ++result_.payDays;
            // The books are charged from the plan, not from the game's figures, and before
            // checkCheap compares the cash.
            expectedCash_ -= plan.payroll;
            salaries_ += plan.payroll;
            result_.salaries += plan.payroll;
            for (int i : plan.paidFirstMonth) roster_[static_cast<std::size_t>(i)].firstPayPending = false;
        }

        // Releases and finished research, for the summary.
        for (int i = 0; i < proj::projectCount; ++i) {
            const ProjectRef* ref = game.project.namedReference(i);
            // Counted on the step from Released to HandedOff, seen by comparing with the phase in
            // the plan. A project handed off earlier is therefore not counted again.
            if (ref && *ref && plan.projectPhases[static_cast<std::size_t>(i)] == proj::Phase_Released &&
                (*ref)->devData.currentPhase == proj::Phase_HandedOff) {
                ++result_.releases;
                ++result_.releasesByProject[i];
            }
        }
        for (const auto& [r, phase] : plan.researchPhases) {
            if (phase == res::Phase_Completed && r->devData.currentPhase == res::Phase_Finished) {
                ++result_.researchDone;
                ++result_.researchByKind[r->index];
            }
        }

        // Month end goes before checkCheap: it compares the month's totals with the closed ledger
        // month and then sets them to 0, which is what checkCheap expects of the new month.
        if (plan.monthStarts) checkMonthEnd(plan);
        checkCatalog();
        checkWorkload();
        checkCheap();
        noteWindows();

        MainScreen* ms = game.mainScreen();
        // A game with cash exactly at the limit goes on. Below it, the flag and a message window
        // have to be there by the end of the same day.
        if (game.project.cash < MainScreen::bankruptcyLimit) {
            if (!ms->isBankrupt)
                fail("cash is " + num(game.project.cash) +
                     ", below the bankruptcy limit, and the game goes on");
            if (!ms->dialogWindow) fail("bankrupt with no message window open");
        }
        if (opt_.verbose && opt_.log) {
            *opt_.log << "day " << result_.days << ": " << show(plan.today) << ", cash "
                      << game.project.cash.toString() << ", windows "
                      << game.scene.visibleWindows().size() - 1 << "\n";
        }
    }

    // --- checks ---

    void checkMonthEnd(const DayPlan& plan) {
        Game& game = *game_;
        const auto& list = game.linuxDistroData.linuxDistroArray;
        // Shares have to fall or stay equal down the list. Starting at 1 gives each entry one
        // before it, so an empty list or a single competitor passes.
        for (std::size_t i = 1; i < list.size(); ++i) {
            if (list[i - 1].marketShare < list[i].marketShare)
                fail("the competitors are out of order after the month's ordering: " + list[i - 1].name +
                     " (" + num(list[i - 1].marketShare) + ") before " + list[i].name + " (" +
                     num(list[i].marketShare) + ")");
        }
        const auto& closed = game.finance.financeData;
        const FinanceData& current = game.finance.currentFinanceData;
        if (closed.empty() || closed.size() > Finance::maxClosedMonths)
            fail("the ledger holds " + std::to_string(closed.size()) + " closed months after a month end");
        const FinanceData& last = closed.back();
        // raw still names the month that ended, as 32 January has month 1, while today would
        // already name the next one.
        if (last.month != plan.raw.m || last.year != plan.raw.y)
            fail("the month closed is " + std::to_string(last.month) + "/" + std::to_string(last.year) +
                 ", not " + std::to_string(plan.raw.m) + "/" + std::to_string(plan.raw.y));
        if (last.profit != monthProfit_ || last.investors != monthInvestors_)
            fail("the closed month booked " + std::to_string(last.profit) + " dollars in " +
                 std::to_string(last.investors) + " donations; the soak counted " +
                 std::to_string(monthProfit_) + " in " + std::to_string(monthInvestors_));
        if (!(current.startBalance == last.endBalance) || current.profit != 0 || current.investors != 0)
            fail("the new ledger month does not open where the old one closed");
        // Every month adds up: what it started with, less its salaries, plus its donations.
        const double booked = last.startBalance.toDouble() - last.salariesExpense.toDouble() + last.profit;
        // A month that starts at 1000 with 300 in salaries and 50 in donations must end at 750.
        // The sum is made in doubles, hence near instead of an exact comparison.
        if (!near(booked, last.endBalance.toDouble()))
            fail("the closed month does not add up: start " + num(last.startBalance) + " - salaries " +
                 num(last.salariesExpense) + " + donations " + std::to_string(last.profit) +
                 " is not the end " + num(last.endBalance));
        monthProfit_ = 0;
        monthInvestors_ = 0;
    }

    void checkCatalog() {
        const Project& project = game_->project;
        // Each project has to turn up exactly once over both lists. seen counts the finds and
        // where keeps the record found, so that the named reference can be held against the very
        // object in the list.
        std::vector<int> seen(proj::projectCount, 0);
        std::vector<const proj::ProjectInfo*> where(proj::projectCount, nullptr);
        auto scan = [&](const std::vector<ProjectRef>& list, const char* name, bool active) {
            for (const ProjectRef& p : list) {
                if (!p) fail(std::string("a null record in ") + name);
                if (p->index < 0 || p->index >= proj::projectCount)
                    fail(std::string(name) + " holds a record with index " + std::to_string(p->index));
                const int phase = p->devData.currentPhase;
                // The active list takes started work only and the other list untouched work only,
                // so a project moved between them without the matching change of phase is caught
                // here.
                if (active ? (phase < proj::Phase_PreAlpha || phase > proj::Phase_HandedOff)
                           : phase != proj::Phase_NeverStarted)
                    fail(p->name + " is in " + name + " in phase " + std::to_string(phase));
                ++seen[static_cast<std::size_t>(p->index)];
                where[static_cast<std::size_t>(p->index)] = p.get();
            }
        };
        scan(project.projectArray, "projectArray", false);
        scan(project.activeProjectArray, "activeProjectArray", true);
        for (int i = 0; i < proj::projectCount; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            if (seen[k] != 1)
                fail("catalog project " + std::to_string(i) + " is in the two lists " +
                     std::to_string(seen[k]) + " times");
            ProjectRef* ref = game_->project.namedReference(i);
            if (!ref || !*ref) fail("the named reference of project " + std::to_string(i) + " is empty");
            if ((*ref)->index != i)
                fail("the named reference of project " + std::to_string(i) + " points at project " +
                     std::to_string((*ref)->index));
            // Compares addresses, because a copy with the same index would pass the test above
            // while changes made through the reference missed the list. The count test has already
            // made sure that where[k] is set.
            if (ref->get() != where[k])
                fail("the named reference of project " + std::to_string(i) + " (" + (*ref)->name +
                     ") is not the record in the lists");
        }
        const auto& avail = game_->research.availableResearchArray;
        for (const ResearchRef& r : game_->research.activeResearchArray) {
            if (std::find(avail.begin(), avail.end(), r) != avail.end())
                fail("research " + r->name + " is both available and started");
        }
    }

    void checkWorkload() {
        const Global& g = game_->global;
        // The shares of running work are added up by person and compared with the workload the
        // game keeps: 40 on a project and 30 on a research must read 70, and someone with no work
        // must read 0.
        std::vector<double> sum(g.peopleArray.size(), 0.0);
        auto assign = [&](const proj::ProjectMember& m, const std::string& what) {
            if (!g.validPerson(m.peopleIndex))
                fail(what + " is under way with no one assigned (person " + std::to_string(m.peopleIndex) +
                     ")");
            const People& p = g.peopleArray[static_cast<std::size_t>(m.peopleIndex)];
            if (!p.unlocked) fail(what + " is assigned to " + p.name + ", who is not a member");
            sum[static_cast<std::size_t>(m.peopleIndex)] += m.workloadAllocated.toDouble();
        };
        for (const ProjectRef& p : game_->project.activeProjectArray) {
            // Work up to and including Released still occupies its developer. A HandedOff project
            // may stay in the active list but no longer counts.
            if (p->devData.currentPhase <= proj::Phase_Released)
                assign(p->devData.projectMember, "project " + p->name);
        }
        for (const ResearchRef& r : game_->research.activeResearchArray) {
            if (r->devData.currentPhase <= res::Phase_Completed)
                assign(r->devData.projectMember, "research " + r->name);
        }
        for (std::size_t i = 0; i < sum.size(); ++i) {
            const People& p = g.peopleArray[i];
            if (!near(p.workload.toDouble(), sum[i]))
                fail(p.name + "'s workload is " + num(p.workload) +
                     ", but the active work assigned to them adds up to " + num(sum[i]));
            if (p.workload.toDouble() > 100 + 1e-6)
                fail(p.name + "'s workload is " + num(p.workload) + ", over 100");
        }
    }

    // After every input and every day.
    void checkCheap() {
        Game& game = *game_;
        MainScreen* ms = game.mainScreen();
        const std::vector<ui::Window*> windows = game.scene.visibleWindows();
        if (!ms) {
            // Only the settings may be up over the title screen.
            if (windows.size() > 2 || (windows.size() == 2 && windows.back()->name() != "SettingsWindow"))
                fail(windows.back()->name() + " is still open over the title screen");
            return;
        }
        std::map<std::string, int> kinds;
        for (std::size_t i = 1; i < windows.size(); ++i) {
            if (++kinds[windows[i]->name()] == 2) fail("two " + windows[i]->name() + " windows are open");
        }
        // The table is read both ways: a slot that is set must point at an open window, and an
        // open window must be held by a slot. A new kind of window therefore fails here until its
        // slot is added.
        const std::pair<const char*, ui::Window*> slots[] = {
            {"gameInfo", ms->gameInfo},
            {"createPlayer", ms->createPlayer},
            {"distroLinuxInfo", ms->distroLinuxInfo},
            {"playerInfo", ms->playerInfo},
            {"findMembers", ms->findMembers},
            {"dialogWindow", ms->dialogWindow},
            {"projectInfo", ms->projectInfo},
            {"projectOSComponents", ms->projectOSComponents},
            {"devCompleteProjectOSComponents", ms->devCompleteProjectOSComponents},
            {"projectLinuxDistro", ms->projectLinuxDistro},
            {"confirmDialogWindow", ms->confirmDialogWindow},
            {"devCompleteLinuxDistro", ms->devCompleteLinuxDistro},
            {"researchInfo", ms->researchInfo},
            {"researchProject", ms->researchProject},
            {"researchComplete", ms->researchComplete},
            {"researchList", ms->researchList},
            {"projectList", ms->projectList},
            {"newsInfo", ms->newsInfo},
            {"financeInfo", ms->financeInfo},
            {"salaryNegotiation", ms->salaryNegotiation},
            {"savedNotice", ms->savedNotice},
            {"settingsWindow", ms->settingsWindow},
        };
        for (auto [name, w] : slots) {
            // The address is only compared, never followed, so a slot left pointing at a closed
            // window can be reported.
            if (w && std::find(windows.begin() + 1, windows.end(), w) == windows.end())
                fail(std::string("the main screen's ") + name + " slot points at a window that is not open");
        }
        for (std::size_t i = 1; i < windows.size(); ++i) {
            if (std::none_of(std::begin(slots), std::end(slots),
                             [&](const auto& s) { return s.second == windows[i]; }))
                fail(windows[i]->name() + " is open but no slot of the main screen holds it");
        }

        const Number cash = game.project.cash;
        // Donations, pay days and dismissals are what move expectedCash_ after a game has begun,
        // so money that changes in another way is reported at the next input or day.
        if (!near(cash.toDouble(), expectedCash_))
            fail("cash is " + num(cash) + ", but donations less salaries and dismissal pay come to " +
                 num(expectedCash_) + " (since the game began or was continued: donations " +
                 num(donations_) + ", salaries " + num(salaries_) + ", dismissal pay " + num(dismissalPay_) +
                 ")");
        const FinanceData& ledger = game.finance.currentFinanceData;
        if (!(ledger.endBalance == cash))
            fail("the ledger month's end balance is " + num(ledger.endBalance) + " while cash is " +
                 num(cash));
        const Global& g = game.global;
        // The date is used as the game holds it: at 32 January the ledger must still be on
        // January.
        if (ledger.month != g.currentMonth || ledger.year != g.currentYear)
            fail("the ledger is on " + std::to_string(ledger.month) + "/" + std::to_string(ledger.year) +
                 " while the calendar is on " + std::to_string(g.currentMonth) + "/" +
                 std::to_string(g.currentYear));
        if (ledger.profit != monthProfit_ || ledger.investors != monthInvestors_)
            fail("the ledger month shows " + std::to_string(ledger.profit) + " dollars in " +
                 std::to_string(ledger.investors) + " donations; the soak counted " +
                 std::to_string(monthProfit_) + " in " + std::to_string(monthInvestors_));
    }

    // --- the soak's own books ---

    void subscribe() {
        Signals& s = game_->signals;
        // Callbacks run while the game is in the middle of its own work, so a problem is put into
        // pending_ and raised later by input or afterInput. Each signal counts as one donation,
        // and the month's total is kept in whole dollars for comparison with the ledger's profit.
        subs_.add(s.getDonation_signal.subscribe([this](Number d) {
            const long long dollars = d.toLong();
            if (dollars <= 0) pending_ = "a donation of " + num(d) + " was announced";
            expectedCash_ += d.toDouble();
            donations_ += d.toDouble();
            result_.donations += dollars;
            monthProfit_ += static_cast<int>(dollars);
            ++monthInvestors_;
        }));
        subs_.add(s.confirmDialogWindow_OK_button_pressed_signal.subscribe([this](int kind, int person) {
            if (kind == CONFIRM_QUIT_GAME) {
                // Taken at the confirmation, while the game is still there to be read. Once the
                // title screen is back it would be too late.
                savedGame_ = snapshotOf(*game_);
                saved_ = true;
                ending_ = Ending::Quit;
                ++result_.quits;
            } else if (kind == CONFIRM_FIRE_MEMBER) {
                dismiss(person);
            }
        }));
        // The offer waits under the person's number until observeRoster sees that person join. A
        // later offer to the same person replaces it.
        subs_.add(s.salaryNegotiation_Accept_button_pressed_signal.subscribe(
            [this](int person, Number salary) { offers_[person] = salary.toDouble(); }));
        subs_.add(
            s.projectOSComponents_OK_button_pressed_signal.subscribe([this] { ++result_.projectsStarted; }));
        subs_.add(
            s.projectLinuxDistro_OK_button_pressed_signal.subscribe([this] { ++result_.projectsStarted; }));
        subs_.add(
            s.researchProject_OK_button_pressed_signal.subscribe([this](int) { ++result_.researchStarted; }));
        subs_.add(s.backToWelcomeScreen_signal.subscribe([this] {
            MainScreen* ms = game_->mainScreen();
            if (ms && ms->isBankrupt) {
                ending_ = Ending::Bankrupt;
                ++result_.bankruptcies;
            } else if (ending_ != Ending::Quit) {
                ending_ = Ending::Cancelled;
            }
        }));
    }

    // The pay still owed for the month: the working days before today since the month began or
    // the member joined, at the daily rate of 8 of 160 monthly hours.
    void dismiss(int person) {
        const Global& g = game_->global;
        if (!g.validPerson(person)) return;
        const std::size_t k = static_cast<std::size_t>(person);
        // The roster is brought up to date only after the input, so the person still counts as a
        // member here even if the game has already let them go.
        Member& m = roster_[k];
        const People& p = g.peopleArray[k];
        if (!m.member || p.isPlayer) return;
        const Ymd today = normalize(Ymd{g.currentYear, g.currentMonth, g.currentDay});
        // The joining date may stand one past a month's end, so it is normalized before its month
        // is compared with today's.
        const Ymd joined = normalize(Ymd{m.join.year, m.join.month, m.join.day});
        int days = today.d;
        // Joined on Tuesday 3 March 2026 and dismissed on Friday 6 March, 6 - 3 = 3 steps back
        // visit the 5th, 4th and 3rd. All are working days, so 1600 a month gives 1600 * 3 * 8 /
        // 160 = 240. Today itself is not counted.
        if (joined.m == today.m && joined.y == today.y) days -= joined.d;
        int working = 0;
        Ymd d = today;
        for (int i = 0; i < days; ++i) {
            d = prevDay(d);
            if (workingDay(d, week_)) ++working;
        }
        const double owed = toTheCent(m.salary * working * 8 / 160);
        // The game's figure is in whole dollars, so the cents are cut off for the comparison; the
        // tiny addition keeps an amount a hair under a whole dollar from losing that dollar. The
        // books below still take off the full amount with its cents.
        if (p.remainingSalary != static_cast<long long>(owed + 1e-9))
            pending_ = p.name + " is owed " + num(owed) + " on dismissal, the game holds " +
                       std::to_string(p.remainingSalary);
        expectedCash_ -= owed;
        dismissalPay_ += owed;
        result_.dismissalPay += owed;
        ++result_.dismissals;
    }

    // A game has begun (New) or come back (Continue): the books start from what it holds.
    void beginGame() {
        const Game& game = *game_;
        const Global& g = game.global;
        // The weekday is taken over from the game here and then counted on independently, so a
        // later slip in the game's own count shows.
        week_ =
            WeekAnchor{normalize(Ymd{g.currentYear, g.currentMonth, g.currentDay}), g.currentDayOfTheWeek};
        expectedCash_ = game.project.cash.toDouble();
        donations_ = salaries_ = dismissalPay_ = 0;
        // A continued game can be in the middle of a month, so the month's counts start from its
        // ledger instead of 0.
        monthProfit_ = game.finance.currentFinanceData.profit;
        monthInvestors_ = game.finance.currentFinanceData.investors;
        roster_.assign(game.global.peopleArray.size(), Member{});
        for (std::size_t i = 0; i < roster_.size(); ++i) {
            const People& p = game.global.peopleArray[i];
            roster_[i] =
                Member{p.unlocked, p.unlocked && p.isFirstMonth, p.joinSince, p.salaryReal.toDouble()};
        }
        offers_.clear();
        // A window of the new game may sit at the address of an old one, so the remembered
        // addresses are dropped.
        known_.clear();
        inputsSinceDay_ = 0;
    }

    // Who joined or left with the last input.
    void observeRoster() {
        const Global& g = game_->global;
        if (roster_.size() < g.peopleArray.size()) roster_.resize(g.peopleArray.size());
        for (std::size_t i = 0; i < g.peopleArray.size(); ++i) {
            const People& p = g.peopleArray[i];
            Member& m = roster_[i];
            // Only a change since the last look matters. Someone new is checked against the
            // accepted offer, while someone gone is merely marked, as dismiss has already settled
            // the pay.
            if (p.unlocked == m.member) continue;
            if (!p.unlocked) {
                m.member = false;
                continue;
            }
            // Between two days the calendar may read one past a month's end; either form is today.
            const DateData today = g.currentDate();
            const Ymd day = normalize(Ymd{today.year, today.month, today.day});
            if (!(p.joinSince == today) && !(p.joinSince == DateData{day.d, day.m, day.y}))
                fail(p.name + " joined with the date " + Global::dateToStrEx(p.joinSince) + ", not today (" +
                     Global::dateToStrEx(today) + ")");
            double salary = 0;
            // The offer is used up here, so the same person joining again needs a new one. Without
            // an offer the salary has to be 0: that is a volunteer, or the player, who is not
            // counted as one.
            if (auto it = offers_.find(p.index); it != offers_.end()) {
                salary = it->second;
                offers_.erase(it);
                ++result_.hires;
            } else if (!p.isPlayer) {
                ++result_.volunteers;
            }
            if (!near(p.salaryReal.toDouble(), salary))
                fail(p.name + " joined on a salary of " + num(p.salaryReal) + " after an accepted offer of " +
                     num(salary));
            m = Member{true, true, p.joinSince, salary};
            if (p.joinSince.day > daysIn(p.joinSince.month, p.joinSince.year)) ++result_.joinsPastMonthEnd;
        }
    }

    void afterInput() {
        if (!pending_.empty()) fail(pending_);
        if (game_->mainScreen()) observeRoster();
        checkCheap();
        noteWindows();
    }

    void noteWindows() {
        const MainScreen* ms = game_->mainScreen();
        const bool started = ms && ms->isGameStarted;
        std::set<const ui::Window*> now;
        for (ui::Window* w : game_->scene.visibleWindows()) {
            if (w->isScreen()) continue;
            now.insert(w);
            // A window counts once for as long as it stays open, recognised by its address. The
            // set is replaced as a whole afterwards, so closed windows drop out and a later
            // opening counts again.
            if (known_.count(w)) continue;
            ++result_.windowsOpened[w->name()];
            if (started && !ms->pauseGame) fail(w->name() + " opened and the clock goes on");
        }
        known_ = std::move(now);
        if (started && !known_.empty() && !ms->pauseGame)
            fail("the clock runs on under " + (*known_.begin())->name());
    }

    // --- reporting ---

    void note(const std::string& what) {
        const std::string line = "[" + currentDateText() + "] " + what;
        if (opt_.verbose && opt_.log) *opt_.log << line << "\n";
        remember(line);
        daysInARow_ = 0;
    }

    // A run of days is one line of the recent inputs.
    void noteDay(const Ymd& day) {
        const std::string line =
            "[" + show(day) + "] " +
            (++daysInARow_ == 1 ? std::string("a day passes") : std::to_string(daysInARow_) + " days pass");
        // Three days in a row leave one line, "3 days pass", dated with the last of them, as each
        // day replaces the line before. note sets the count back to 0, so a line about an input is
        // not removed by this.
        if (daysInARow_ > 1 && !recent_.empty()) recent_.pop_back();
        remember(line);
    }

    void remember(const std::string& line) {
        recent_.push_back(line);
        if (recent_.size() > 30) recent_.pop_front();
    }

    std::string currentDateText() const {
        if (!game_ || !game_->mainScreen()) return "title screen";
        const Global& g = game_->global;
        return show(normalize(Ymd{g.currentYear, g.currentMonth, g.currentDay}));
    }

    // A call does not come back, so the code after a check may rely on what was tested. The
    // callbacks of the game's signals store their text in pending_ instead of calling this.
    [[noreturn]] void fail(const std::string& what) const { throw Broken{what}; }

    void pickStartDate() {
        const int from = opt_.firstYear > 0 ? opt_.firstYear : 2022;
        // Drawn even when it is not used, so the later draws stay in step whether or not the first
        // year is set. With none set, the games start in 2022 to 2030; with one set, the first
        // game starts exactly in it and later ones up to 8 years after.
        const int spread = static_cast<int>(rng_() % 9);
        const int year = opt_.firstYear > 0 && result_.newGames == 0 ? from : from + spread;
        const int month = 1 + static_cast<int>(rng_() % 12);
        // Month ends, where the calendar and the pay rules turn, get more than their share.
        const int day = chance(0.2)
                            ? daysIn(month, year)
                            : 1 + static_cast<int>(rng_() % static_cast<unsigned>(daysIn(month, year)));
        startDate_ = Ymd{year, month, day};
        date_.fixed = FixedDate(year, month, day);
    }

    // The patience has to stay well below the limit, so that the extra weight on closing buttons
    // has time to work before a long stay counts as a hang.
    static constexpr long long maxInputsWithoutDay = 600;
    static constexpr long long patienceInputs = 40;

    Options opt_;
    std::mt19937_64 rng_;
    // The game is built from these ports, so they stand before game_ in order to be constructed
    // first.
    EngineRandom random_;
    SoakDate date_;
    SilentAudio audio_;
    std::string dataDir_;
    Ymd startDate_;
    WeekAnchor week_;
    std::unique_ptr<Game> game_;
    SubscriptionSet subs_;
    Result result_;

    // Only expectedCash_ is compared with the game. The other three are there to explain a
    // difference in the failure message.
    double expectedCash_ = 0, donations_ = 0, salaries_ = 0, dismissalPay_ = 0;
    int monthProfit_ = 0, monthInvestors_ = 0;
    std::vector<Member> roster_;
    std::map<int, double> offers_;
    std::set<const ui::Window*> known_;
    Snapshot savedGame_;
    bool saved_ = false;
    Ending ending_ = Ending::None;
    long long inputsSinceDay_ = 0;
    int daysInARow_ = 0;
    bool thrifty_ = false;  // this game hires nobody
    std::string pending_;
    std::deque<std::string> recent_;
};

}  // namespace

std::string Result::summary() const {
    std::ostringstream o;
    o.setf(std::ios::fixed);
    o.precision(1);
    o << (ok ? "ok" : "FAILED") << ": " << years() << " game years (" << days << " days, " << ticks
      << " ticks) from " << startDate << ", " << presses << " inputs, " << seconds << " s\n";
    o << "  games: " << newGames << " new, " << continues << " continued, " << quits << " quit, "
      << bankruptcies << " bankrupt; the longest reached day " << longestGame << "\n";
    // Money is written with two decimals, and the precision is set back to one at the end of the
    // statement for whatever follows.
    o << "  team: " << hires << " hired, " << volunteers << " volunteered, " << dismissals << " dismissed; "
      << payDays << " pay days; $" << std::setprecision(2) << salaries << " in salaries, $" << dismissalPay
      << " in dismissal pay\n"
      << std::setprecision(1);
    o << "  work: " << projectsStarted << " versions started, " << releases << " released; "
      << researchStarted << " research started, " << researchDone << " finished; $" << donations
      << " donated\n";
    o << "  released by project index:";
    for (const auto& [index, count] : releasesByProject) o << " " << index << ":" << count;
    o << "; research finished by kind:";
    for (const auto& [index, count] : researchByKind) o << " " << index << ":" << count;
    o << "\n  windows opened:";
    for (const auto& [name, count] : windowsOpened) o << " " << name << " " << count << ";";
    o << "\n";
    if (joinsPastMonthEnd > 0)
        o << "  note: " << joinsPastMonthEnd << " members joined with a date one past the end of a month\n";
    // The failure text and the last inputs are added only for a run that broke.
    if (!ok) o << "  broke: " << failure << "\n  last inputs:\n" << recent;
    return o.str();
}

Result run(const Options& options) {
    // The Runner lives for this one call. The result is returned by value, so it outlasts the save
    // folder, which is deleted together with the Runner.
    Runner runner(options);
    return runner.run();
}

}  // namespace qv::soak
