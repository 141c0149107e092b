/*
 * Keeps the game's calendar and its list of people, and does the arithmetic on both: date steps
 * and differences, skill growth, hiring, dismissal and pay. initData sets the date from the date
 * port and fills the list with candidates; newMemberJoin then puts one of them on the payroll, and
 * collectMonthlySalaries and remainingPayment work out what is owed from the join date and the
 * current weekday. The current day may briefly stand past its month's end, so code that needs a
 * real date goes through dateAddData. People are addressed by their position in the list, and a
 * position that is not valid changes nothing.
 */
#include "core/Global.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {
const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
}  // namespace

void Global::setCurrentDate() {
    DeviceDay d = date_.today();
    currentYear = d.year;
    currentMonth = d.month;
    currentDay = d.day;
    currentDayOfTheWeek = d.dayOfWeek;
}

// Takes months from 1, and 13 to 24 stand for the next year's. February follows currentYear even
// when the caller is working on a date in another year.
int Global::maxDayOfMonth(int monthIndex) const {
    if (monthIndex > 12) monthIndex -= 12;
    switch (monthIndex) {
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 2:
            // The game's calendar has no century rule.
            return currentYear % 4 == 0 ? 29 : 28;
        default:
            return 31;
    }
}

// More than a question: when the day stands past the month's end, this moves the calendar to the
// 1st of the next month, and of the next year after December. April 31 becomes May 1 and returns
// true; April 30 is left alone and returns false.
bool Global::isEndOfMonth() {
    if (currentDay <= maxDayOfMonth(currentMonth)) return false;
    currentDay = 1;
    if (++currentMonth > 12) {
        currentMonth = 1;
        ++currentYear;
    }
    return true;
}

std::string Global::getMonthStr(int x) {
    if (x > 12) x -= 12;
    // Month 13 reads as January, while 0 and 25 give an empty name instead of an index outside the
    // table.
    if (x < 1 || x > 12) return "";
    return kMonthNames[x - 1];
}

std::string Global::dateToStr(int day, int month, int year) {
    return getMonthStr(month) + " " + std::to_string(day) + ", " + std::to_string(year);
}

int Global::dateDifference(int year1, int month1, int day1, int year2, int month2, int day2) const {
    // Stepping back one day at a time with this calendar's month lengths (February follows the
    // current game year, so every year has the same length) is the same as subtracting day
    // numbers; this form also ends when the dates are out of order.
    auto ordinal = [this](long long y, int m, long long d) {
        m = std::clamp(m, 1, 12);
        long long yearLength = 0;
        for (int k = 1; k <= 12; ++k) yearLength += maxDayOfMonth(k);
        long long n = y * yearLength + d;
        for (int k = 1; k < m; ++k) n += maxDayOfMonth(k);
        return n;
    };
    // From March 20 to April 2, 2026 the day numbers within the year are 79 and 92, so the answer
    // is 13. Dates out of order give 0, and the cap keeps a huge gap within an int.
    long long diff = ordinal(year2, month2, day2) - ordinal(year1, month1, day1);
    if (diff < 0) return 0;
    return static_cast<int>(std::min<long long>(diff, 1'000'000'000));
}

// True when the second date is the same as the first or earlier. The arguments run day, month,
// year, the reverse of dateDifference.
bool Global::dateSameBigger(int day1, int month1, int year1, int day2, int month2, int year2) {
    if (year2 < year1) return true;
    if (year2 != year1) return false;
    if (month2 < month1) return true;
    if (month2 != month1) return false;
    return day2 <= day1;
}

DateData Global::dateAddData(int val) const {
    DateData d = currentDate();
    // A month outside 1 to 12 has no meaningful length to step through, so such a date is returned
    // as it is.
    if (d.month < 1 || d.month > 12) return d;
    auto normalise = [this](DateData& x) {
        while (x.day > maxDayOfMonth(x.month)) {
            x.day -= maxDayOfMonth(x.month);
            if (++x.month > 12) {
                x.month = 1;
                ++x.year;
            }
        }
    };
    // Done before any day is added, so that a day past the month's end is carried even when val is
    // 0: April 31 comes back as May 1. Callers use dateAddData(0) for just this.
    normalise(d);
    for (int i = 0; i < val; ++i) {
        ++d.day;
        normalise(d);
    }
    return d;
}

std::string Global::dateAdd(int val) const {
    return dateToStrEx(dateAddData(val));
}

// The list has to be emptied first, because initAvailablePeople appends to it.
void Global::initData() {
    peopleArray.clear();
    projectAge = 0;
    currentDay = currentMonth = currentYear = currentDayOfTheWeek = 0;
    setCurrentDate();
    initAvailablePeople();
}

const std::vector<std::string>& Global::candidateNames() {
    static const std::vector<std::string> names = {"Adrian", "Andre",  "Arnold", "Bimo",  "Budi",  "Davis",
                                                   "Debby",  "Dony",   "Dustin", "Ika",   "Indra", "Irvan",
                                                   "Iwan",   "Jack",   "James",  "Kevin", "Lina",  "Mike",
                                                   "Nico",   "Shinta", "Siska",  "Tata",  "Tedi"};
    return names;
}

void Global::initAvailablePeople() {
    const auto& names = candidateNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The index stored in a person starts at 1, one more than the position in the freshly
        // filled list. The methods below that take an index expect the position.
        getPeopleData(static_cast<int>(i) + 1, names[i], 1000, 1000, 1000, 1000, 0);
    }
}

void Global::getPeopleData(int index, const std::string& name, int programming, int design, int writing,
                           int creativity, Number workload) {
    random_.randomize();
    People p;
    p.index = index;
    p.name = name;
    Skill& s = p.skill;
    s.programming = programming + random_.random(-500, 499);
    // The cap is ten times the starting value, so a stronger candidate also has more room to grow.
    s.maxProgramming = s.programming * 10;
    s.design = design + random_.random(-500, 499);
    s.maxDesign = s.design * 10;
    s.writing = writing + random_.random(-500, 499);
    s.maxWriting = s.writing * 10;
    s.creativity = creativity + random_.random(-500, 499);
    s.maxCreativity = s.creativity * 10;
    p.workload = workload;
    p.unlocked = false;
    // Pay follows programming alone. A programming skill of 1040 with no random shift gives 104 /
    // 8 = 13 an hour and 13 × 160 = 2080 a month; asking 5 percent more makes 2184.
    p.salaryAvgPerHour = (s.programming / 10 + random_.random(-5, 4)) / 8;
    p.salaryAvgPerMonth = p.salaryAvgPerHour * 160;
    p.salaryAskPerMonth = random_.random(-10, 10) * p.salaryAvgPerMonth / 100 + p.salaryAvgPerMonth;
    p.joinOpenSource = s.programming <= 1000 ? random_.random(0, 1) == 1 : false;
    peopleArray.push_back(std::move(p));
}

void Global::incPeopleSkill(int index, double incProgramming, double incDesign, double incWriting,
                            double incCreativity) {
    if (!validPerson(index)) return;
    Skill& s = peopleArray[static_cast<std::size_t>(index)].skill;
    auto grow = [](int& value, int cap, int& last, double inc) {
        int old = value;
        // The increase is a percentage of the present value, cut to a whole number: 1.5 percent of
        // 1200 adds 18, while 1 percent of 99 adds nothing. The last increase is taken after the
        // cap, so it records what was really gained.
        value = old + static_cast<int>(std::trunc(inc * old / 100.0));
        if (value > cap) value = cap;
        last = value - old;
    };
    grow(s.programming, s.maxProgramming, s.lastProgrammingInc, incProgramming);
    grow(s.design, s.maxDesign, s.lastDesignInc, incDesign);
    grow(s.writing, s.maxWriting, s.lastWritingInc, incWriting);
    grow(s.creativity, s.maxCreativity, s.lastCreativityInc, incCreativity);
}

void Global::newMemberJoin(int index, Number salary) {
    if (!validPerson(index)) return;
    People& p = peopleArray[static_cast<std::size_t>(index)];
    // Between two ticks the day may stand one past the month's end; a member joining then
    // joins on the first of the next month, so the first pay day counts the right month.
    p.joinSince = dateAddData(0);
    p.salaryReal = salary;
    // Makes the first collectMonthlySalaries after the joining month count working days instead of
    // paying the whole month.
    p.isFirstMonth = true;
    p.unlocked = true;
}

std::string Global::workloadToText(Number val) {
    if (val > 80) return "Completely busy";
    if (val > 50) return "Busy";
    if (val > 30) return "Slightly busy";
    if (val > 0) return "A bit busy";
    return "idle";
}

// An empty list also counts as all busy.
bool Global::isAllBusy() const {
    return std::none_of(peopleArray.begin(), peopleArray.end(), canTakeMoreWork);
}

void Global::gainWorkExperience(int index, int programming, int design, int writing) {
    if (!validPerson(index)) return;
    // Whole-number division turns each draw into 0 or 1, a base gain in percent. The work done
    // adds a fraction to it: 15000 points of programming add 0.5.
    const int bProgramming = random_.random(0, 19) / 10;
    const int bDesign = random_.random(0, 19) / 10;
    const int bWriting = random_.random(0, 19) / 10;
    const int bCreativity = random_.random(0, 19) / 10;
    const Skill& before = peopleArray[static_cast<std::size_t>(index)].skill;
    const double incProgramming = bProgramming + programming / 30000.0;
    const double incDesign = bDesign + design / 30000.0;
    const double incWriting = bWriting + writing / 30000.0;
    const double incCreativity = bCreativity + before.creativity * 2 / 4000.0;
    incPeopleSkill(index, incProgramming, incDesign, incWriting, incCreativity);
}

namespace {
int previousDayOfWeek(int dayOfWeek) {
    return dayOfWeek == 0 ? 6 : dayOfWeek - 1;
}
bool isWorkingDay(int dayOfWeek) {
    return dayOfWeek != 0 && dayOfWeek != 6;
}
// Salary × days × 8 ÷ 160, rounded once to the cent: dividing first leaves binary tails
// (2184 ÷ 160 × 72 is 982.8000000000001). × 8 ÷ 160 × 100 is × 5 in cents.
double proRata(double monthlySalary, int workingDays) {
    return std::round(monthlySalary * workingDays * 5) / 100;
}
}  // namespace

// Changes state as well as adding up: a newcomer's first-month mark is cleared once paid, so a
// second call would add the full salary. The walk back over weekdays assumes that the current day
// is pay day.
Number Global::collectMonthlySalaries() {
    Number total = 0;
    for (People& p : peopleArray) {
        if (!p.unlocked) continue;
        if (!p.isFirstMonth) {
            total += p.salaryReal;
            continue;
        }
        // Whoever joined this month waits for the next pay day, and the first-month mark stays set
        // until then.
        if (p.joinSince.month == currentMonth) continue;
        const int previousMonth = currentMonth == 1 ? 12 : currentMonth - 1;
        const int monthLength = maxDayOfMonth(previousMonth);
        // From the 5th back to the previous month's last day, then on back to the join day.
        int dayOfWeek = currentDayOfTheWeek;
        for (int i = 0; i < payDay; ++i) dayOfWeek = previousDayOfWeek(dayOfWeek);
        int workingDays = 0;
        // Joining on the 20th of a 31-day month gives 11 steps back, of which only Monday to
        // Friday count. With 7 working days, a salary of 2184 pays 764.40.
        for (int i = 0; i < monthLength - p.joinSince.day; ++i) {
            dayOfWeek = previousDayOfWeek(dayOfWeek);
            if (isWorkingDay(dayOfWeek)) ++workingDays;
        }
        // Twenty days of 8 hours make the 160 hours of a full month, so longer stretches pay the
        // plain salary and never more.
        if (workingDays < 20) {
            total += Number::real(proRata(p.salaryReal.toDouble(), workingDays));
        } else {
            total += p.salaryReal;
        }
        p.isFirstMonth = false;
    }
    return total;
}

// Works out what is owed for the current month so far and changes nothing.
Number Global::remainingPayment(int index) const {
    if (!validPerson(index)) return 0;
    const People& p = peopleArray[static_cast<std::size_t>(index)];

    // Between two days the calendar may stand one past its month's end; count from the real day.
    const DateData today = dateAddData(0);
    // A copy is carried over the month's end, leaving the stored date untouched; without this, the
    // month comparison below could miss a match with today.
    DateData joined = p.joinSince;
    if (joined.month >= 1 && joined.month <= 12 && joined.day > maxDayOfMonth(joined.month)) {
        joined.day -= maxDayOfMonth(joined.month);
        if (++joined.month > 12) {
            joined.month = 1;
            ++joined.year;
        }
    }
    int days = today.day;
    // On the 12th, someone who joined on the 5th of this month is counted for 7 days, anyone from
    // an earlier month for 12.
    if (joined.month == today.month && joined.year == today.year) days -= joined.day;

    int dayOfWeek = currentDayOfTheWeek;
    int workingDays = 0;
    for (int i = 0; i < days; ++i) {
        dayOfWeek = previousDayOfWeek(dayOfWeek);
        if (isWorkingDay(dayOfWeek)) ++workingDays;
    }
    // A volunteer's whole 0 stays whole; a negotiated salary is real and paid to the cent.
    if (p.salaryReal.isWhole()) return p.salaryReal * Number(workingDays * 8) / Number(160);
    return Number::real(proRata(p.salaryReal.toDouble(), workingDays));
}

// The person stays in the list, so everyone else's position holds. Clearing unlocked is what takes
// them off the monthly payroll.
void Global::dismiss(int index) {
    if (!validPerson(index)) return;
    People& p = peopleArray[static_cast<std::size_t>(index)];
    p.remainingSalary = 0;
    p.joinOpenSource = false;
    p.unlocked = false;
}

std::string Global::portraitOf(int index) const {
    if (!validPerson(index)) return "";
    const People& p = peopleArray[static_cast<std::size_t>(index)];
    if (p.isPlayer) return "images/Zubo.png";
    return "images/members/" + p.name + ".png";
}

std::string Global::headOf(int index) const {
    if (!validPerson(index)) return "";
    const People& p = peopleArray[static_cast<std::size_t>(index)];
    if (p.isPlayer) return "images/ZuboHead.png";
    return "images/members/" + p.name + "Head.png";
}

std::optional<CanvasSize> Global::window_resize(double w, double h) {
    // Sizes below 1 are refused before the division by h.
    if (h < 1 || w < 1) return std::nullopt;
    CanvasSize c{w * 600.0 / h, 600.0};
    // The canvas keeps the window's proportions, 600 high and at least 1024 wide. A 1920 x 1080
    // window gives about 1066.7 x 600; an 800 x 600 one would be too narrow, so it becomes 1024 x
    // 768. The height must be worked out before the width is overwritten.
    if (c.width < 1024) {
        c.height = 600.0 * 1024.0 / c.width;
        c.width = 1024;
    }
    return c;
}

}  // namespace qv
