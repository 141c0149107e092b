// The competitor market.

#include <array>

#include "model/GameModel.h"
#include "persistence/Areas.h"

namespace qv {

// Moves the competitor list, the four release schedules and the market's loose fields between the
// running game and the save store. Saving reads the model directly; loading goes through SavedGame
// in three steps: readMarket fills it, checkMarket reports what the game could not use, and
// applyMarket hands it to the model. The check has to come before the apply, which moves the list
// out. The field tables serve both directions, and schedules() pairs each schedule with its tag
// for saving, reading and checking alike.
template <>
struct Schema<mkt::LinuxDistroData> {
    using R = mkt::LinuxDistroData;
    static constexpr Field<R> fields[] = {
        {"name", &R::name},
        {"marketShare", &R::marketShare},
        {"daySinceRelease", &R::daySinceRelease},
        {"versionStr", &R::versionStr},
        {"versionInt", &R::versionInt},
        {"releaseDay", &R::releaseDay},
        {"releaseMonth", &R::releaseMonth},
        {"releaseYear", &R::releaseYear},
        {"nextReleaseDay", &R::nextReleaseDay},
        {"nextReleaseMonth", &R::nextReleaseMonth},
        {"nextReleaseYear", &R::nextReleaseYear},
        {"index", &R::index},
        {"base", &R::base},
        {"icon", &R::icon},
    };
};

template <>
struct Schema<mkt::ReleaseData> {
    using R = mkt::ReleaseData;
    static constexpr Field<R> fields[] = {
        {"releaseDay", &R::releaseDay},
        {"releaseMonth", &R::releaseMonth},
        {"releaseYear", &R::releaseYear},
        {"nextReleaseDay", &R::nextReleaseDay},
        {"nextReleaseMonth", &R::nextReleaseMonth},
        {"nextReleaseYear", &R::nextReleaseYear},
        {"index", &R::index},
    };
};

namespace savefile {

namespace {
const std::string mainTag = "linuxDistroData.main";
const std::string marketTag = "linuxDistroData";

// The schedules in the file's order, each with the record it fills.
template <class Holder>
auto schedules(Holder& h) {
    // The pairs must all have one type for std::array to deduce its own; std::pair turns each
    // literal into a const char*, so tags of different length still agree. With a const Holder the
    // pointers are to const, which lets saving use the same table.
    return std::array{std::pair{"linuxDistroData.releaseUbuntu", &h.ubuntu},
                      std::pair{"linuxDistroData.releaseFedora", &h.fedora},
                      std::pair{"linuxDistroData.releaseDebian", &h.debian},
                      std::pair{"linuxDistroData.releaseOtherLinux", &h.otherLinux}};
}
}  // namespace

void saveMarket(SaveWriter& w, const GameModel& game) {
    const LinuxDistroData& m = game.linuxDistroData;
    w.list(mainTag, m.linuxDistroArray, SaveWriter::CountAt::First);
    for (auto [tag, record] : schedules(m)) w.record(tag, *record);
    w.fields(marketTag, m);
}

void readMarket(SaveReader& r, SavedGame& s) {
    s.linuxDistroArray = r.list<mkt::LinuxDistroData>(mainTag);
    for (auto [tag, record] : schedules(s)) r.record(tag, *record);
    r.fields(marketTag, s.market);
}

void checkMarket(SaveReader& r, const SavedGame& s) {
    const int size = static_cast<int>(s.linuxDistroArray.size());
    // The base distributions' schedules point at their entries by list position.
    for (auto [tag, record] : schedules(s)) {
        if (record == &s.otherLinux) continue;  // a scratch record, never used as a position
        // With 11 entries, 0 to 10 pass and 11 fails. An empty list has no valid position at all,
        // so it is let through here and left to the count in validateSavedGame.
        if (size > 0 && (record->index < 0 || record->index >= size)) {
            r.fail(std::string(tag) + " points outside the competitor list");
        }
    }
    for (std::size_t i = 0; i < s.linuxDistroArray.size(); ++i) {
        checkAsset(r, s.linuxDistroArray[i].icon, elementTag(mainTag, i));
    }
}

void applyMarket(GameModel& game, SavedGame& s) {
    LinuxDistroData& m = game.linuxDistroData;
    m.linuxDistroArray = std::move(s.linuxDistroArray);
    m.ubuntu = s.ubuntu;
    m.fedora = s.fedora;
    m.debian = s.debian;
    m.otherLinux = s.otherLinux;
    // Only the fields read under marketTag are still to be set; the list and the schedules are
    // already in place.
    s.market.applyTo(m);
}

}  // namespace savefile
}  // namespace qv
