/*
 * Runs a release cycle in which every date is drawn from the one before it. setReleaseDate() plans
 * a cycle from the latest release, and updateReleaseDate() turns the planned release into the
 * latest one and plans again. initData() repeats that step until the planned release is no longer
 * in the past.
 */
#include "model/GnomeData.h"

#include "model/GameModel.h"

namespace qv {

namespace {

// Corrects a month that is one step outside the year: 0 becomes December of the year before, 13
// January of the year after.
void wrapMonth(int& month, int& year) {
    if (month < 1) {
        month = 12;
        --year;
    } else if (month > 12) {
        month = 1;
        ++year;
    }
}

}  // namespace

void GnomeData::initData() {
    releaseData = {};
    releaseData.versionInt = {40};
    releaseData.nextVersion = 50;
    setReleaseDate();
    const Global& g = game_.global;
    while (checkReleaseDate(g.currentDay, g.currentMonth, g.currentYear)) updateReleaseDate();
}

int GnomeData::getLatestVersion() const {
    // A save file may come back with no released version listed; the one before the version in
    // development is then the newest.
    if (releaseData.versionInt.empty()) return releaseData.nextVersion - 10;
    return releaseData.versionInt.back();
}

void GnomeData::setReleaseDate() {
    RandomSource& rnd = game_.random;
    gnome::ReleaseData& r = releaseData;
    rnd.randomize();

    // The announcement falls about two years after the latest release; beta and final release then
    // count from the announcement, one and two years on.
    r.annouceDay = rnd.random(7, 26);
    r.annouceMonth = r.releaseMonth + rnd.random(-1, 1);
    r.annouceYear = r.releaseYear + 2;
    wrapMonth(r.annouceMonth, r.annouceYear);

    r.nextBetaReleaseDay = rnd.random(7, 26);
    r.nextBetaReleaseMonth = r.annouceMonth + rnd.random(-1, 1);
    r.nextBetaReleaseYear = r.annouceYear + 1;
    wrapMonth(r.nextBetaReleaseMonth, r.nextBetaReleaseYear);

    r.nextReleaseDay = rnd.random(7, 26);
    r.nextReleaseMonth = r.annouceMonth + rnd.random(-1, 1);
    r.nextReleaseYear = r.annouceYear + 2;
    wrapMonth(r.nextReleaseMonth, r.nextReleaseYear);

    r.nextUnlockResearchDay = r.nextBetaReleaseDay + 7;
    r.nextUnlockResearchMonth = r.nextBetaReleaseMonth;
    r.nextUnlockResearchYear = r.nextBetaReleaseYear;
    // Carries the day into the next month: a beta on the 26th gives day 33, which in a 30-day
    // month becomes the 3rd of the next.
    const int monthLength = game_.global.maxDayOfMonth(r.nextUnlockResearchMonth);
    if (r.nextUnlockResearchDay > monthLength) {
        r.nextUnlockResearchDay -= monthLength;
        ++r.nextUnlockResearchMonth;
        wrapMonth(r.nextUnlockResearchMonth, r.nextUnlockResearchYear);
    }
}

void GnomeData::updateReleaseDate() {
    gnome::ReleaseData& r = releaseData;
    // The version is listed here and in the project before nextVersion moves on, so both get the
    // number just released.
    r.versionInt.push_back(r.nextVersion);
    game_.project.gnomeDesktopArray.push_back(proj::GnomeDesktopData{r.nextVersion, 0});
    if (r.versionInt.size() > static_cast<std::size_t>(maxReleasedVersions)) {
        r.versionInt.erase(r.versionInt.begin());
    }
    r.nextVersion += 10;
    // These must be copied before setReleaseDate(), which starts from them and overwrites the
    // planned dates.
    r.releaseDay = r.nextReleaseDay;
    r.releaseMonth = r.nextReleaseMonth;
    r.releaseYear = r.nextReleaseYear;
    setReleaseDate();
}

// On the release day itself this is still false.
bool GnomeData::checkReleaseDate(int currentDay, int currentMonth, int currentYear) const {
    const gnome::ReleaseData& r = releaseData;
    if (currentYear != r.nextReleaseYear) return currentYear > r.nextReleaseYear;
    if (currentMonth != r.nextReleaseMonth) return currentMonth > r.nextReleaseMonth;
    return currentDay > r.nextReleaseDay;
}

}  // namespace qv
