/*
 * Keeps the list of market entries together with three release records, ubuntu, fedora and debian,
 * that the release rules work on. initData() walks each record from a fixed release up to today,
 * then builds the list from them. Afterwards separate calls move the shares, sort the list by
 * share and release what is due today. An entry's index is an id that stays with it through
 * sorting, while a record's index is the position of its entry and is refreshed by each sort.
 * Mixing the two up would change the wrong entry once the order differs.
 */
#include "model/LinuxDistroData.h"

#include <algorithm>
#include <cstdio>

#include "model/GameModel.h"

namespace qv {

namespace {

// Packs a date into one number that sorts in calendar order: 15 April 2022 becomes 20220415.
long long dateKey(int day, int month, int year) {
    return static_cast<long long>(year) * 10000 + month * 100 + day;
}

bool sameDay(int day, int month, int year, int day2, int month2, int year2) {
    return day == day2 && month == month2 && year == year2;
}

}  // namespace

void LinuxDistroData::initData() {
    ubuntu = {};
    fedora = {};
    debian = {};
    otherLinux = {};
    ubuntuIndex = 0;
    pop_OSIndex = 0;
    generateLinuxDistroList();
}

// Appends an entry and returns its position, without looking for duplicates. A base of 0 marks an
// entry whose dates follow Moobuntu; the others here pass -1.
int LinuxDistroData::addDistroName(const std::string& name, const std::string& versionStr, int versionInt,
                                   Number marketShare, int index, int releaseDay, int releaseMonth,
                                   int releaseYear, int nextReleaseDay, int nextReleaseMonth,
                                   int nextReleaseYear, int base, const std::string& icon) {
    mkt::LinuxDistroData d;
    d.name = name;
    d.versionStr = versionStr;
    d.versionInt = versionInt;
    d.marketShare = marketShare;
    d.index = index;
    d.releaseDay = releaseDay;
    d.releaseMonth = releaseMonth;
    d.releaseYear = releaseYear;
    d.nextReleaseDay = nextReleaseDay;
    d.nextReleaseMonth = nextReleaseMonth;
    d.nextReleaseYear = nextReleaseYear;
    d.base = base;
    d.icon = icon;
    linuxDistroArray.push_back(std::move(d));
    return static_cast<int>(linuxDistroArray.size()) - 1;
}

void LinuxDistroData::generateLinuxDistroList() {
    linuxDistroArray.clear();
    // The records must be current before entries are added, because the entries copy their dates
    // or derive them from ubuntu.
    getUbuntuCurrentRelease();
    getFedoraCurrentRelease();
    getDebianCurrentRelease();

    const mkt::ReleaseData& u = ubuntu;
    // Each call draws new dates into otherLinux and copies them into its entry at once, so derived
    // entries can have different dates although they share that record.
    auto addDerived = [this](const std::string& name, const std::string& versionStr, int versionInt,
                             double share, int index, const std::string& icon) {
        getUbuntuBaseReleaseDate(ubuntu.releaseMonth, ubuntu.releaseYear);
        const mkt::ReleaseData& o = otherLinux;
        return addDistroName(name, versionStr, versionInt, share, index, o.releaseDay, o.releaseMonth,
                             o.releaseYear, o.nextReleaseDay, o.nextReleaseMonth, o.nextReleaseYear, 0, icon);
    };

    // The ids 0 to 10 are given in the order of adding, so id and position agree in a new list.
    // checkLinuxDistroReleaseDate() needs this: it compares ids with ubuntuIndex and pop_OSIndex,
    // which are the positions returned here, 0 and 2. The shares fall from 22.43 to 0.08, so the
    // list also starts in ranking order.
    ubuntuIndex = addDistroName(UbuntuText, getUbuntuVersion(UbuntuText, u.releaseYear, u.releaseMonth), 0,
                                22.43, 0, u.releaseDay, u.releaseMonth, u.releaseYear, u.nextReleaseDay,
                                u.nextReleaseMonth, u.nextReleaseYear, -1, "images/LogoUbuntu.png");
    // Dates of -1 match no calendar day, so this entry is never due and never gets the larger gain
    // of a release month.
    addDistroName(ManjaroText, "", 0, 13.18, 1, -1, -1, -1, -1, -1, -1, -1, "images/LogoManjaro.png");
    pop_OSIndex = addDerived(Pop_OSText, getUbuntuVersion(Pop_OSText, u.releaseYear, u.releaseMonth), 0, 7.45,
                             2, "images/LogoPopOS.png");
    addDerived(LinuxMintText, "", 20, 6.23, 3, "images/LogoLinuxMint.png");
    addDistroName(FedoraText, "", 35, 5.13, 4, fedora.releaseDay, fedora.releaseMonth, fedora.releaseYear,
                  fedora.nextReleaseDay, fedora.nextReleaseMonth, fedora.nextReleaseYear, -1,
                  "images/LogoFedora.png");
    addDerived(ElementaryOSText, "", 6, 3.81, 5, "images/LogoElementaryOS.png");
    addDistroName(DebianText, "", 11, 2.24, 6, debian.releaseDay, debian.releaseMonth, debian.releaseYear,
                  debian.nextReleaseDay, debian.nextReleaseMonth, debian.nextReleaseYear, -1,
                  "images/LogoDebian.png");
    addDerived(ZorinOSText, "", 16, 1.81, 7, "images/LogoZorinOS.png");
    addDerived(MXLinuxText, "", 21, 0.49, 8, "images/LogoMXLinux.png");
    addDerived(LinuxLiteText, "", 5, 0.12, 9, "images/LogoLinuxLite.png");
    // Explorer OS takes Moobuntu's dates once and never advances them.
    addDistroName(EndeavourOSText, "", 0, 0.08, 10, u.releaseDay, u.releaseMonth, u.releaseYear,
                  u.nextReleaseDay, u.nextReleaseMonth, u.nextReleaseYear, -1, "images/LogoEndeavourOS.png");

    // From here on these are read as positions, so the ids must equal the positions in a new list;
    // orderLinuxDistroList() replaces them with the actual ones.
    ubuntu.index = ubuntuId;
    fedora.index = fedoraId;
    debian.index = debianId;
}

// Steps a record forward release by release. The rule must write the next date of this same record
// r, or the loop would compare a date that never moves. From October 2021 with today 1 June 2022,
// April 2022 has passed and becomes the current release, then October 2022 lies ahead and the loop
// ends.
void LinuxDistroData::findCurrentRelease(mkt::ReleaseData& r, const std::function<void()>& applyNextRule) {
    const Global& g = game_.global;
    for (;;) {
        applyNextRule();
        // A release due today still counts as ahead, which leaves it for
        // checkLinuxDistroReleaseDate() to make.
        if (dateKey(g.currentDay, g.currentMonth, g.currentYear) <=
            dateKey(r.nextReleaseDay, r.nextReleaseMonth, r.nextReleaseYear)) {
            return;
        }
        r.releaseDay = r.nextReleaseDay;
        r.releaseMonth = r.nextReleaseMonth;
        r.releaseYear = r.nextReleaseYear;
    }
}

void LinuxDistroData::getUbuntuCurrentRelease() {
    ubuntu.releaseDay = 14;
    ubuntu.releaseMonth = 10;
    ubuntu.releaseYear = 2021;
    findCurrentRelease(ubuntu, [this] { getUbuntuNextRelease(ubuntu.releaseMonth, ubuntu.releaseYear); });
}

void LinuxDistroData::getFedoraCurrentRelease() {
    fedora.releaseDay = 2;
    fedora.releaseMonth = 11;
    fedora.releaseYear = 2021;
    findCurrentRelease(fedora, [this] { getFedoraNextRelease(fedora.releaseMonth, fedora.releaseYear); });
}

void LinuxDistroData::getDebianCurrentRelease() {
    debian.releaseDay = 14;
    debian.releaseMonth = 8;
    debian.releaseYear = 2021;
    findCurrentRelease(debian, [this] { getDebianNextRelease(debian.releaseYear); });
}

// Releases alternate: October 2024 leads to April 2025, and April 2025 to October 2025. Only the
// day is drawn.
void LinuxDistroData::getUbuntuNextRelease(int month, int year) {
    game_.random.randomize();
    ubuntu.nextReleaseDay = game_.random.random(10, 25);
    if (month == 10) {
        ubuntu.nextReleaseMonth = 4;
        ubuntu.nextReleaseYear = year + 1;
    } else {
        ubuntu.nextReleaseMonth = 10;
        ubuntu.nextReleaseYear = year;
    }
}

// The same alternation with November and May: November 2024 leads to May 2025, May 2025 to
// November 2025.
void LinuxDistroData::getFedoraNextRelease(int month, int year) {
    game_.random.randomize();
    fedora.nextReleaseDay = game_.random.random(10, 25);
    if (month == 11) {
        fedora.nextReleaseMonth = 5;
        fedora.nextReleaseYear = year + 1;
    } else {
        fedora.nextReleaseMonth = 11;
        fedora.nextReleaseYear = year;
    }
}

// Only the year of the last release counts; the month is drawn anew, so the gap can be shorter or
// longer than two years.
void LinuxDistroData::getDebianNextRelease(int year) {
    game_.random.randomize();
    debian.nextReleaseYear = year + 2;
    debian.nextReleaseMonth = game_.random.random(2, 8);
    debian.nextReleaseDay = game_.random.random(10, 25);
}

// Fills otherLinux with the current and next release of a distribution that follows Moobuntu by
// one or two months. It first assumes that the current Moobuntu release has been followed already,
// and steps back if that day is still to come.
void LinuxDistroData::getUbuntuBaseReleaseDate(int, int) {
    RandomSource& rnd = game_.random;
    const Global& g = game_.global;
    rnd.randomize();
    const int M = ubuntu.releaseMonth;
    const int Y = ubuntu.releaseYear;
    const long long today = dateKey(g.currentDay, g.currentMonth, g.currentYear);

    // Days up to 28 exist in every month, so the exact-day check can always meet them.
    const int day = rnd.random(5, 28);
    // Moobuntu's month is 4 or 10, so the sum is at most 12 and needs no carry into the next year.
    const int month = M + rnd.random(1, 2);
    otherLinux.releaseDay = day;
    otherLinux.releaseMonth = month;
    otherLinux.releaseYear = Y;

    if (today < dateKey(day, month, Y)) {
        // Not yet followed Moobuntu's current release: the current one followed the release
        // before it.
        if (M == 10) {
            // Example: Moobuntu released in October 2024, today is 20 October and the candidate is
            // 12 November. The current release becomes 12 May 2024 and the follow-up stays ahead.
            otherLinux.releaseMonth = 5;
        } else if (M == 4) {
            // After an April release the one before was in October of the previous year, so its
            // follower dates from that November.
            otherLinux.releaseMonth = 11;
            otherLinux.releaseYear = Y - 1;
        }
        const int nextDay = rnd.random(5, 28);
        const int nextMonth = M + rnd.random(1, 2);
        if (dateKey(nextDay, nextMonth, Y) >= today) {
            otherLinux.nextReleaseDay = nextDay;
            otherLinux.nextReleaseMonth = nextMonth;
        } else {
            // A follow-up already in the past would never come: it follows on the candidate day.
            otherLinux.nextReleaseDay = day;
            otherLinux.nextReleaseMonth = month;
        }
        otherLinux.nextReleaseYear = Y;
    } else {
        // The current release is already followed, so the next one trails Moobuntu's next: October
        // 2025 gives November or December 2025.
        otherLinux.nextReleaseDay = rnd.random(5, 28);
        otherLinux.nextReleaseMonth = ubuntu.nextReleaseMonth + rnd.random(1, 2);
        otherLinux.nextReleaseYear = ubuntu.nextReleaseYear;
    }
}

// Year 2024 and month 4 give the name followed by " 2024.04". The zero padding matters, since
// isUsingLatestUbuntu() compares the whole text.
std::string LinuxDistroData::getUbuntuVersion(const std::string& distroName, int year, int month) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", month);
    return distroName + " " + std::to_string(year) + "." + buf;
}

// Moves each share on its own, with no total to keep. An entry whose current release falls in the
// given month gains 0.2 to 0.6 points; the others drift by at most 0.1 either way.
void LinuxDistroData::updateLinuxDistroMarketShare(int month, int year) {
    RandomSource& rnd = game_.random;
    rnd.randomize();
    for (mkt::LinuxDistroData& d : linuxDistroArray) {
        if (month == d.releaseMonth && year == d.releaseYear) {
            d.marketShare += rnd.random(2, 6) / 10.0;
        } else {
            d.marketShare += rnd.random(-1, 1) / 10.0;
        }
        // A share of 0.08 that loses 0.1 stops at 0 and can grow again later.
        if (d.marketShare < 0) d.marketShare = 0;
    }
}

// Sorts by share, largest first, by inserting each entry into a new list.
void LinuxDistroData::orderLinuxDistroList() {
    std::vector<mkt::LinuxDistroData> ordered;
    ordered.reserve(linuxDistroArray.size());
    for (mkt::LinuxDistroData& d : linuxDistroArray) {
        // Before the first share that is not larger: equal shares trade places every time.
        auto at = std::find_if(ordered.begin(), ordered.end(),
                               [&](const mkt::LinuxDistroData& o) { return o.marketShare <= d.marketShare; });
        ordered.insert(at, std::move(d));
    }
    // The old list is replaced here, so pointers taken earlier from ubuntuEntry() are no longer
    // valid.
    linuxDistroArray = std::move(ordered);
    // The ids moved along with their entries; this finds where the three base distributions stand
    // now, which advanceBaseRelease() depends on.
    for (int i = 0; i < static_cast<int>(linuxDistroArray.size()); ++i) {
        const int id = linuxDistroArray[static_cast<std::size_t>(i)].index;
        if (id == ubuntuId) ubuntu.index = i;
        if (id == fedoraId) fedora.index = i;
        if (id == debianId) debian.index = i;
    }
}

// Returns true only when Moobuntu itself was released. The match is on the exact day, so it has to
// be called for every calendar day.
bool LinuxDistroData::checkLinuxDistroReleaseDate() {
    const Global& g = game_.global;
    // Every distribution due today is released, also those after Moobuntu in the list: one left
    // behind would keep a next release in the past for good.
    bool ubuntuReleased = false;
    for (int i = 0; i < static_cast<int>(linuxDistroArray.size()); ++i) {
        mkt::LinuxDistroData& d = linuxDistroArray[static_cast<std::size_t>(i)];
        if (!sameDay(d.nextReleaseDay, d.nextReleaseMonth, d.nextReleaseYear, g.currentDay, g.currentMonth,
                     g.currentYear)) {
            continue;
        }
        const int id = d.index;
        // The names are made before the dates advance: the ubuntu record still holds today's
        // release as its next one, and updateLinuxDistroReleaseDate() below overwrites it.
        if (id == ubuntuIndex) {
            d.versionStr = getUbuntuVersion(UbuntuText, ubuntu.nextReleaseYear, ubuntu.nextReleaseMonth);
        } else if (id == pop_OSIndex) {
            // Moobuntu has already moved on, so this names the Moobuntu release after the one
            // Popular OS follows.
            d.versionStr = getUbuntuVersion(Pop_OSText, ubuntu.nextReleaseYear, ubuntu.nextReleaseMonth);
        } else if (d.versionInt > 0) {
            // Numbered versions go up by one, 20 to 21; an entry with 0 has no number to raise.
            ++d.versionInt;
        }
        updateLinuxDistroReleaseDate(id, i);
        if (id == ubuntuIndex) ubuntuReleased = true;
    }
    return ubuntuReleased;
}

// Moves an entry and its record one release on and keeps them equal. The entry's next date becomes
// current in both, the rule works out the following date in the record, and that goes back to the
// entry. Without a valid position neither changes.
void LinuxDistroData::advanceBaseRelease(mkt::ReleaseData& r, const std::function<void()>& applyNextRule) {
    if (!validPosition(r.index)) return;
    mkt::LinuxDistroData& d = linuxDistroArray[static_cast<std::size_t>(r.index)];
    d.releaseDay = d.nextReleaseDay;
    d.releaseMonth = d.nextReleaseMonth;
    d.releaseYear = d.nextReleaseYear;
    r.releaseDay = d.releaseDay;
    r.releaseMonth = d.releaseMonth;
    r.releaseYear = d.releaseYear;
    // The rule reads the record's current release, so it can run only after the lines above have
    // set it.
    applyNextRule();
    d.nextReleaseDay = r.nextReleaseDay;
    d.nextReleaseMonth = r.nextReleaseMonth;
    d.nextReleaseYear = r.nextReleaseYear;
}

// Takes an id and a position: the id chooses the rule, the position finds a derived entry. The
// three base distributions are found through their records instead. Entries that fit no case keep
// their dates.
void LinuxDistroData::updateLinuxDistroReleaseDate(int index, int orderIndex) {
    if (index == ubuntuId) {
        advanceBaseRelease(ubuntu, [this] { getUbuntuNextRelease(ubuntu.releaseMonth, ubuntu.releaseYear); });
        return;
    }
    if (!validPosition(orderIndex)) return;
    mkt::LinuxDistroData& d = linuxDistroArray[static_cast<std::size_t>(orderIndex)];
    if (d.base == 0) {
        RandomSource& rnd = game_.random;
        rnd.randomize();
        d.releaseDay = d.nextReleaseDay;
        d.releaseMonth = d.nextReleaseMonth;
        d.releaseYear = d.nextReleaseYear;
        // By the time a follower is due, Moobuntu has normally moved on: a follower released in
        // May 2025 sees October 2025 as Moobuntu's next and is set for November or December.
        d.nextReleaseYear = ubuntu.nextReleaseYear;
        d.nextReleaseMonth = ubuntu.nextReleaseMonth + rnd.random(1, 2);
        d.nextReleaseDay = rnd.random(5, 28);
    } else if (index == fedoraId) {
        advanceBaseRelease(fedora, [this] { getFedoraNextRelease(fedora.releaseMonth, fedora.releaseYear); });
    } else if (index == debianId) {
        advanceBaseRelease(debian, [this] { getDebianNextRelease(debian.releaseYear); });
    }
}

// Null when the record has no valid position. The pointer leads into the list, so use it before
// the list is rebuilt or sorted.
const mkt::LinuxDistroData* LinuxDistroData::ubuntuEntry() const {
    if (!validPosition(ubuntu.index)) return nullptr;
    return &linuxDistroArray[static_cast<std::size_t>(ubuntu.index)];
}

mkt::LinuxDistroData* LinuxDistroData::ubuntuEntry() {
    if (!validPosition(ubuntu.index)) return nullptr;
    return &linuxDistroArray[static_cast<std::size_t>(ubuntu.index)];
}

// Compares name and version as one text with the release in the list, so any difference in
// spelling counts as outdated; without a list entry the answer is false.
bool LinuxDistroData::isUsingLatestUbuntu(const std::string& baseVersionStr) const {
    const mkt::LinuxDistroData* u = ubuntuEntry();
    return u && baseVersionStr == getUbuntuVersion(UbuntuText, u->releaseYear, u->releaseMonth);
}

}  // namespace qv
