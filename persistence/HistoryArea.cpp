// What the game remembers beyond the ledger and the records. Its sections come after all the
// others, so a file written before they existed reads as before, with an empty history.

#include "model/GameModel.h"
#include "persistence/Areas.h"

namespace qv {

template <>
struct Schema<UserMonth> {
    using R = UserMonth;
    static constexpr Field<R> fields[] = {
        {"month", &R::month},
        {"year", &R::year},
        {"activeUser", &R::activeUser},
    };
};

template <>
struct Schema<History> {
    using R = History;
    static constexpr Field<R> fields[] = {
        {"pausedByPlayer", &R::pausedByPlayer},
        {"cashInRed", &R::cashInRed},
        {"lowCashWarned", &R::lowCashWarned},
    };
};

namespace savefile {

namespace {
const std::string historyTag = "history";
const std::string usersTag = "history.activeUser";
}  // namespace

void saveHistory(SaveWriter& w, const GameModel& game) {
    w.list(usersTag, game.history.activeUserHistory, SaveWriter::CountAt::Last);
    w.record(historyTag, game.history);
}

void readHistory(SaveReader& r, SavedGame& s) {
    // A file from before the history has none of its sections: the history starts empty. A file
    // with any of them has them all.
    const bool any = r.store().hasSection(historyTag) || r.store().hasSection(usersTag);
    if (!any) return;
    s.history.activeUserHistory = r.list<UserMonth>(usersTag);
    r.record(historyTag, s.history);
}

void checkHistory(SaveReader& r, const SavedGame& s) {
    const auto& months = s.history.activeUserHistory;
    if (months.size() > History::maxClosedMonths) r.fail("more months of user history than the game keeps");
    for (const UserMonth& m : months) {
        if (m.month < 1 || m.month > 12 || m.activeUser < 0) {
            r.fail("a month of the user history is not a month the game can have");
            return;
        }
    }
}

void applyHistory(GameModel& game, SavedGame& s) {
    game.history = std::move(s.history);
}

}  // namespace savefile
}  // namespace qv
