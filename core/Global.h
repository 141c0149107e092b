#pragma once
// The game's calendar and its people: the current date, the people list, skill growth.

#include <optional>
#include <string>
#include <vector>

#include "core/DeviceDate.h"
#include "core/People.h"
#include "core/Random.h"

namespace qv {

inline constexpr int CONFIRM_QUIT_GAME = 0;
inline constexpr int CONFIRM_FIRE_MEMBER = 1;
inline constexpr int CONFIRM_SAVE_FAILED = 2;  // the quit's save failed: try again or quit without it
inline constexpr int CONFIRM_NEW_GAME = 3;     // the title screen's New over a saved game

struct CanvasSize {
    double width = 0;
    double height = 0;
    friend bool operator==(const CanvasSize&, const CanvasSize&) = default;
};

class Global {
  public:
    Global(RandomSource& random, DateSource& date) : random_(random), date_(date) {}

    // --- calendar ---
    int currentDay = 0;  // may stand one past the month's end between two ticks
    int currentMonth = 0;
    int currentYear = 0;
    int currentDayOfTheWeek = 0;  // 0 = Sunday

    void setCurrentDate();
    int maxDayOfMonth(int monthIndex) const;
    bool isEndOfMonth();
    static std::string getMonthStr(int x);
    static std::string dateToStr(int day, int month, int year);
    static std::string dateToStrEx(const DateData& d) { return dateToStr(d.day, d.month, d.year); }
    // Days from the first date to the second. Always ends: a second date before the first, or a
    // first date one past its month's end, counts to the normalised date, and never below 0.
    int dateDifference(int year1, int month1, int day1, int year2, int month2, int day2) const;
    static bool dateSameBigger(int day1, int month1, int year1, int day2, int month2, int year2);
    std::string dateAdd(int val) const;
    // The date `val` days after today, normalised.
    DateData dateAddData(int val) const;
    DateData currentDate() const { return DateData{currentDay, currentMonth, currentYear}; }
    // Today's date text, normalised: between a month's last tick and the next the calendar reads
    // one past the month's end ("March 32"), which no date shown or stored may carry.
    std::string todayStr() const { return dateAdd(0); }

    // --- people ---
    std::vector<People> peopleArray;
    int projectAge = 0;  // days played

    void initData();
    void getPeopleData(int index, const std::string& name, int programming, int design, int writing,
                       int creativity, Number workload);
    void initAvailablePeople();
    void incPeopleSkill(int index, double incProgramming, double incDesign, double incWriting,
                        double incCreativity);
    void newMemberJoin(int index, Number salary);
    static std::string workloadToText(Number val);
    // On the team with more than a tenth of the workload free: may be given a project or research.
    static bool canTakeMoreWork(const People& p) { return p.unlocked && Number(100) - p.workload > 10; }
    // No team member can take more work.
    bool isAllBusy() const;
    // What finished work teaches its developer: each of the first three skills grows by a coin
    // toss (0 or 1, drawn skill by skill) plus the work's size in it, creativity by a coin toss
    // plus a little of what the person already has.
    void gainWorkExperience(int index, int programming, int design, int writing);

    // --- pay ---
    // Salaries for the month before are paid on the 5th.
    static constexpr int payDay = 5;
    bool isPayDay() const { return currentDay == payDay; }
    // The salaries due on pay day. A member in the first month joined last month is paid for the
    // working days since joining (a whole month from 20 of them on), and from then on as every
    // other member; one who joined this month waits for the next pay day.
    Number collectMonthlySalaries();
    // The pay a member is still owed for the current month when dismissed today: the working days
    // since the month began, or since joining when that was this month, at 8 of 160 hours a day.
    Number remainingPayment(int index) const;
    // The member leaves the team and never volunteers again.
    void dismiss(int index);
    bool validPerson(int index) const { return index >= 0 && index < static_cast<int>(peopleArray.size()); }
    // The person's portrait; the player's is Zubo.
    std::string portraitOf(int index) const;
    std::string headOf(int index) const;

    static const std::vector<std::string>& candidateNames();

    // --- display ---
    static constexpr CanvasSize minimum_size{1024, 600};
    // Logical canvas for a window of w x h; nothing when h is below 1.
    static std::optional<CanvasSize> window_resize(double w, double h);

    RandomSource& random() { return random_; }

  private:
    RandomSource& random_;
    DateSource& date_;
};

}  // namespace qv
