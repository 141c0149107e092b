/*
 * Keeps a rolling list of monthly user figures and tracks how far the low-cash warning has gone.
 */
#include "model/History.h"

namespace qv {

void History::initData() {
    activeUserHistory.clear();
    pausedByPlayer = false;
    cashInRed = false;
    lowCashWarned = false;
}

void History::closeMonth(int currentMonth, int currentYear, Number activeUser) {
    UserMonth m;
    // The closed month is the one before: January 2025 records December 2024.
    m.month = currentMonth == 1 ? 12 : currentMonth - 1;
    m.year = currentMonth == 1 ? currentYear - 1 : currentYear;
    m.activeUser = activeUser;
    activeUserHistory.push_back(m);
    if (activeUserHistory.size() > maxClosedMonths) activeUserHistory.erase(activeUserHistory.begin());
}

// Exactly 0 changes nothing, so a spell in the red ends only above 0.
void History::noteCash(Number cash) {
    if (cash < 0) {
        cashInRed = true;
    } else if (cash > 0) {
        cashInRed = false;
        lowCashWarned = false;
    }
}

bool History::lowCashWarningDue(Number cash) const {
    return !lowCashWarned && cash < lowCashLimit;
}

}  // namespace qv
