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
inline constexpr int CONFIRM_NEW_GAME = 2;  // the title screen's New over a saved game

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
    // No team member can take more work.
    bool isAllBusy() const;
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
