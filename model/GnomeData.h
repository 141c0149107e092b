#pragma once
// The stock desktop's release cycle: announcement, beta, a compatibility research and the final
// release of each major version, about four years apart. Keeps the two newest released versions.

#include <vector>

namespace qv {

class GameModel;

namespace gnome {

// The field names, misspellings included, are the save file's keys.
struct ReleaseData {
    std::vector<int> versionInt;  // released versions, oldest first, at most two
    int nextVersion = 1;          // the version in development
    // The latest final release.
    int releaseDay = 24;
    int releaseMonth = 3;
    int releaseYear = 2021;
    int annouceDay = 1;
    int annouceMonth = 1;
    int annouceYear = 1;
    int nextBetaReleaseDay = 1;
    int nextBetaReleaseMonth = 1;
    int nextBetaReleaseYear = 1;
    int nextReleaseDay = 1;
    int nextReleaseMonth = 1;
    int nextReleaseYear = 1;
    // From this day on the compatibility research of nextVersion may be offered.
    int nextUnlockResearchDay = 1;
    int nextUnlockResearchMonth = 1;
    int nextUnlockResearchYear = 1;
    bool isAnnouced = false;
    bool isBetaReleased = false;
    bool isUnlockResearch = false;  // offered, or passed over
};

}  // namespace gnome

class GnomeData {
  public:
    static constexpr int maxReleasedVersions = 2;

    explicit GnomeData(GameModel& game) : game_(game) {}

    gnome::ReleaseData releaseData;

    // A fresh cycle, with every final release dated before today made at once and silently.
    void initData();
    // The newest released version.
    int getLatestVersion() const;
    // Draws the dates of the next cycle from the latest release date.
    void setReleaseDate();
    // Makes nextVersion released and starts the next cycle.
    void updateReleaseDate();
    // True when the date is strictly after nextVersion's final release.
    bool checkReleaseDate(int currentDay, int currentMonth, int currentYear) const;

  private:
    GameModel& game_;
};

}  // namespace qv
