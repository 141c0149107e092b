#pragma once
// The ledger: the month in progress and up to twelve closed months.

#include <vector>

#include "core/Number.h"

namespace qv {

class GameModel;

struct FinanceData {
    int month = 0;
    int year = 0;
    int profit = 0;              // donations received in the month
    int investors = 0;           // how many donations
    Number salariesExpense = 0;  // the month's last salary payment, not a sum
    Number startBalance = 0;
    Number endBalance = 0;  // cash after the month's last booking
};

class Finance {
  public:
    static constexpr std::size_t maxClosedMonths = 12;

    explicit Finance(GameModel& game) : game_(game) {}

    FinanceData currentFinanceData;
    std::vector<FinanceData> financeData;  // closed months, oldest first

    // A new ledger opening on today's month with the project's cash.
    void initData();
    // Books a donation and/or a salary payment; `cash` is the balance after it.
    void book(Number donation, Number salariesExpense, Number cash);
    // Closes the month in progress and opens the one the calendar now stands in.
    void closeMonth();
    // On pay day the month's salaries leave the cash and are booked; false on any other day.
    bool processPayment();
    // A member leaves the team, paid what this month owes them; false (and nothing paid) for the
    // player, for someone not on the team and for nobody.
    bool fireMember(int peopleIndex);

  private:
    GameModel& game_;
};

}  // namespace qv
