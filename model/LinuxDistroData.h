#pragma once
// The rival distributions: their list ordered by market share, the monthly drift of the shares,
// and the release schedules of the three base distributions and of those built on Moobuntu.
// Also the game's display names for outside software, which every other subsystem uses.

#include <functional>
#include <string>
#include <vector>

#include "core/Number.h"

namespace qv {

class GameModel;

// The hardware a distribution project is built for.
inline constexpr int Platform_X64 = 0;
inline constexpr int Platform_ARM = 1;  // the Strawberry Pi

namespace mkt {

// One rival distribution. `index` is its identity and never changes when the list is reordered.
struct LinuxDistroData {
    std::string name;
    // Percent; never below 0, not normalised. Real, except that a share pushed below 0 falls
    // back to the whole 0 (the save file keeps that kind).
    Number marketShare = 0.0;
    int daySinceRelease = 0;  // kept and saved, never changed
    std::string versionStr;   // shown while versionInt is 0
    int versionInt = 0;
    // Current release; all three -1 for a rolling release.
    int releaseDay = 1;
    int releaseMonth = 1;
    int releaseYear = 1;
    int nextReleaseDay = 1;
    int nextReleaseMonth = 1;
    int nextReleaseYear = 1;
    int index = 0;
    int base = -1;  // 0: follows Moobuntu's schedule; -1: independent
    std::string icon = "images/product_256.png";

    bool isRolling() const { return releaseDay == -1; }
};

// Release schedule of one upstream distribution; `index` is the list position of its entry.
struct ReleaseData {
    int releaseDay = 22;
    int releaseMonth = 4;
    int releaseYear = 2021;
    int nextReleaseDay = 22;
    int nextReleaseMonth = 4;
    int nextReleaseYear = 2022;
    int index = 0;
};

}  // namespace mkt

class LinuxDistroData {
  public:
    static inline const std::string GnomeText = "G-Desktop";
    static inline const std::string XfceText = "xfsea-Destop";
    static inline const std::string UbuntuText = "Moobuntu";
    static inline const std::string DebianText = "DebbyLinux";
    static inline const std::string FedoraText = "BlueHat";
    static inline const std::string ElementaryOSText = "Element OS";
    static inline const std::string ManjaroText = "Kalimanjaro";
    static inline const std::string Pop_OSText = "Popular OS";
    static inline const std::string LinuxMintText = "Linux Mentha";
    static inline const std::string ZorinOSText = "Morin OS";
    static inline const std::string EndeavourOSText = "Explorer OS";
    static inline const std::string LinuxLiteText = "Linux little";
    static inline const std::string MXLinuxText = "JFX Linux";

    static inline const std::string defaultLogo = "images/DiskDVD3.png";

    // Identities of the base distributions in the generated list.
    static constexpr int ubuntuId = 0;
    static constexpr int fedoraId = 4;
    static constexpr int debianId = 6;

    explicit LinuxDistroData(GameModel& game) : game_(game) {}

    std::vector<mkt::LinuxDistroData> linuxDistroArray;
    mkt::ReleaseData ubuntu;
    mkt::ReleaseData fedora;
    mkt::ReleaseData debian;
    mkt::ReleaseData otherLinux;  // scratch record while a derived distribution's dates are drawn
    int ubuntuIndex = 0;
    int pop_OSIndex = 0;

    void initData();
    void generateLinuxDistroList();
    int addDistroName(const std::string& name, const std::string& versionStr, int versionInt,
                      Number marketShare, int index, int releaseDay, int releaseMonth, int releaseYear,
                      int nextReleaseDay, int nextReleaseMonth, int nextReleaseYear, int base,
                      const std::string& icon = defaultLogo);

    void getUbuntuCurrentRelease();
    void getFedoraCurrentRelease();
    void getDebianCurrentRelease();
    void getUbuntuNextRelease(int month, int year);
    void getFedoraNextRelease(int month, int year);
    void getDebianNextRelease(int year);
    // Draws a derived distribution's dates into otherLinux from Moobuntu's schedule; the two
    // arguments are not read.
    void getUbuntuBaseReleaseDate(int ubuntuReleaseMonth, int ubuntuReleaseYear);
    static std::string getUbuntuVersion(const std::string& distroName, int year, int month);

    void updateLinuxDistroMarketShare(int month, int year);
    void orderLinuxDistroList();
    // True when Moobuntu released today; entries after it in the list are skipped that day.
    bool checkLinuxDistroReleaseDate();
    void updateLinuxDistroReleaseDate(int index, int orderIndex);
    bool isUsingLatestUbuntu(const std::string& baseVersionStr) const;

    // The Moobuntu entry (at the Moobuntu schedule's position), or null in a broken list.
    const mkt::LinuxDistroData* ubuntuEntry() const;
    mkt::LinuxDistroData* ubuntuEntry();

  private:
    // Walks a schedule's seed release forward until its next release is today or later;
    // `applyNextRule` draws the next release from the schedule's current one.
    void findCurrentRelease(mkt::ReleaseData& r, const std::function<void()>& applyNextRule);
    // A base distribution's release day: its next release becomes current, and the schedule
    // draws the one after.
    void advanceBaseRelease(mkt::ReleaseData& r, const std::function<void()>& applyNextRule);
    bool validPosition(int position) const {
        return position >= 0 && position < static_cast<int>(linuxDistroArray.size());
    }

    GameModel& game_;
};

}  // namespace qv
