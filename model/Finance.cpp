#include "model/Finance.h"

#include "model/GameModel.h"

namespace qv {

void Finance::initData() {
    financeData.clear();
    currentFinanceData = FinanceData{};
    currentFinanceData.month = game_.global.currentMonth;
    currentFinanceData.year = game_.global.currentYear;
    currentFinanceData.startBalance = game_.project.cash;
    currentFinanceData.endBalance = game_.project.cash;
}

void Finance::book(Number donation, Number salariesExpense, Number cash) {
    FinanceData& c = currentFinanceData;
    if (donation > 0) {
        c.profit += donation.toInt();
        c.investors += 1;
    }
    // Payroll and a dismissal in one month both leave the cash, so both count: the month must
    // add up, start − salaries + donations = end.
    if (salariesExpense > 0) c.salariesExpense += salariesExpense;
    c.endBalance = cash;
}

void Finance::closeMonth() {
    financeData.push_back(currentFinanceData);
    FinanceData& c = currentFinanceData;
    c.month = game_.global.currentMonth;
    c.year = game_.global.currentYear;
    c.profit = 0;
    c.investors = 0;
    c.salariesExpense = 0;
    c.startBalance = c.endBalance;
    if (financeData.size() > maxClosedMonths) financeData.erase(financeData.begin());
}

bool Finance::processPayment() {
    Global& g = game_.global;
    if (!g.isPayDay()) return false;
    const Number total = g.collectMonthlySalaries();
    Number& cash = game_.project.cash;
    cash -= total;
    book(0, total, cash);
    return true;
}

bool Finance::fireMember(int peopleIndex) {
    Global& g = game_.global;
    if (!g.validPerson(peopleIndex)) return false;
    const People& p = g.peopleArray[static_cast<std::size_t>(peopleIndex)];
    if (p.isPlayer || !p.unlocked) return false;
    // The stored amount keeps only whole dollars; the pay owed is the same today, to the cent.
    const Number owed = g.remainingPayment(peopleIndex);
    if (owed > 0) {
        Number& cash = game_.project.cash;
        cash -= owed;
        book(0, owed, cash);
    }
    g.dismiss(peopleIndex);
    return true;
}

}  // namespace qv
