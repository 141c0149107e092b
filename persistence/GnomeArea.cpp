// The stock desktop's release cycle.

#include "model/GameModel.h"
#include "persistence/Areas.h"

namespace qv {

// The version list is not in this table, because a field can be only an int, bool, Number or
// string; saveGnome and readGnome handle it by hand.
template <>
struct Schema<gnome::ReleaseData> {
    using R = gnome::ReleaseData;
    static constexpr Field<R> fields[] = {
        {"nextVersion", &R::nextVersion},
        {"releaseDay", &R::releaseDay},
        {"releaseMonth", &R::releaseMonth},
        {"releaseYear", &R::releaseYear},
        {"annouceDay", &R::annouceDay},
        {"annouceMonth", &R::annouceMonth},
        {"annouceYear", &R::annouceYear},
        {"nextBetaReleaseDay", &R::nextBetaReleaseDay},
        {"nextBetaReleaseMonth", &R::nextBetaReleaseMonth},
        {"nextBetaReleaseYear", &R::nextBetaReleaseYear},
        {"nextReleaseDay", &R::nextReleaseDay},
        {"nextReleaseMonth", &R::nextReleaseMonth},
        {"nextReleaseYear", &R::nextReleaseYear},
        {"nextUnlockResearchDay", &R::nextUnlockResearchDay},
        {"nextUnlockResearchMonth", &R::nextUnlockResearchMonth},
        {"nextUnlockResearchYear", &R::nextUnlockResearchYear},
        {"isAnnouced", &R::isAnnouced},
        {"isBetaReleased", &R::isBetaReleased},
        {"isUnlockResearch", &R::isUnlockResearch},
    };
};

namespace savefile {

namespace {
// This section holds both the release fields and the version count, while version 2 of the list
// lies in "gnome2".
const std::string gnomeTag = "gnome";
const char* const countKey = "versionIntCount";
const char* const versionKey = "versionInt";
}  // namespace

// The version list is the file's one list without a "count" key of its own, and the one list
// that skips a missing entry instead of making a default one.
void saveGnome(SaveWriter& w, const GameModel& game) {
    const gnome::ReleaseData& d = game.gnomeData.releaseData;
    w.put(gnomeTag, countKey, static_cast<int>(d.versionInt.size()));
    for (std::size_t i = 0; i < d.versionInt.size(); ++i)
        w.put(elementTag(gnomeTag, i), versionKey, d.versionInt[i]);
    w.record(gnomeTag, d);
}

void readGnome(SaveReader& r, SavedGame& s) {
    gnome::ReleaseData& d = s.releaseData;
    const int n = r.count(gnomeTag, countKey);
    // The release data was seeded from the running game, so without this the file's versions would
    // be added after the game's own.
    d.versionInt.clear();
    for (int i = 0; i < n; ++i) {
        int version = 0;
        // With a count of 3 and no "gnome1", the list ends as entries 0 and 2, two long, and the
        // later one moves down a place.
        if (r.get(elementTag(gnomeTag, static_cast<std::size_t>(i)), versionKey, version))
            d.versionInt.push_back(version);
    }
    // Fills the table's fields only, so the versions just collected stay. A missing "gnome"
    // section refuses the file here.
    r.record(gnomeTag, d);
}

void checkGnome(SaveReader& r, const SavedGame& s) {
    // Counts the versions actually collected, not the stored count; exactly the maximum still
    // passes.
    if (s.releaseData.versionInt.size() > static_cast<std::size_t>(GnomeData::maxReleasedVersions)) {
        r.fail("more released desktop versions than the game keeps");
    }
}

void applyGnome(GameModel& game, SavedGame& s) {
    // Moves the version list and the release fields together, so the two always come from the same
    // read.
    game.gnomeData.releaseData = std::move(s.releaseData);
}

}  // namespace savefile
}  // namespace qv
