#pragma once
// What a game remembers beyond the ledger and the records: the player's active users month by
// month for the ranking's chart, whether the player left the clock paused, and where the
// low-cash warning stands. The save keeps it in a section of its own, after all the others.

#include <cstddef>
#include <vector>

#include "core/Number.h"

namespace qv {

struct UserMonth {
    int month = 0;
    int year = 0;
    Number activeUser = 0;  // the x64 distribution's, as the month closed
};

class History {
  public:
    static constexpr std::size_t maxClosedMonths = 12;
    // Cash below this brings the warning that the game ends at the bankruptcy limit.
    static constexpr int lowCashLimit = -5000;

    std::vector<UserMonth> activeUserHistory;  // closed months, oldest first
    bool pausedByPlayer = false;
    // Cash went below 0 and has not been above 0 since: the cash label stays red.
    bool cashInRed = false;
    // The low-cash warning was shown in this spell below 0; it comes again after cash recovers.
    bool lowCashWarned = false;

    void initData();
    // The calendar has just rolled over to the given month: keep the closing figure of the one
    // that ended.
    void closeMonth(int currentMonth, int currentYear, Number activeUser);
    // Cash changed; follows it for the red label and the warning.
    void noteCash(Number cash);
    // Cash is below the warning limit and the warning was not shown yet in this spell.
    bool lowCashWarningDue(Number cash) const;
};

}  // namespace qv
