// The finance ledger.

#include "model/GameModel.h"
#include "persistence/Areas.h"

namespace qv {

// One table serves both the current entry, stored as a single record, and each entry of the ledger
// list.
template <>
struct Schema<FinanceData> {
    using R = FinanceData;
    static constexpr Field<R> fields[] = {
        {"month", &R::month},
        {"year", &R::year},
        {"profit", &R::profit},
        {"investors", &R::investors},
        {"salariesExpense", &R::salariesExpense},
        {"startBalance", &R::startBalance},
        {"endBalance", &R::endBalance},
    };
};

namespace savefile {

namespace {
// Entry 0 is stored under "finance0" and entry 11 under "finance11", with the count in "finance"
// itself. The suffixes are digits, so no entry can clash with "finance.current".
const std::string financeTag = "finance";
const std::string currentTag = "finance.current";
}  // namespace

void saveFinance(SaveWriter& w, const GameModel& game) {
    w.record(currentTag, game.finance.currentFinanceData);
    w.list(financeTag, game.finance.financeData, SaveWriter::CountAt::Last);
}

void readFinance(SaveReader& r, SavedGame& s) {
    r.record(currentTag, s.currentFinanceData);
    s.financeData = r.list<FinanceData>(financeTag);
}

// Moves the list out of `s`, which must not be read for it afterwards.
void applyFinance(GameModel& game, SavedGame& s) {
    game.finance.currentFinanceData = s.currentFinanceData;
    game.finance.financeData = std::move(s.financeData);
}

}  // namespace savefile
}  // namespace qv
