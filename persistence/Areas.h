#pragma once
// The seven areas of the save file. Reading goes into a SavedGame, a scratch copy of everything
// the file holds, which is checked whole before any of it reaches the game: a refused file leaves
// the fresh new game exactly as it was.

#include <vector>

#include "core/Global.h"
#include "core/People.h"
#include "model/Finance.h"
#include "model/GnomeData.h"
#include "model/History.h"
#include "model/LinuxDistroData.h"
#include "model/News.h"
#include "model/Project.h"
#include "model/Research.h"
#include "persistence/Fields.h"

namespace qv {

class GameModel;

// The services' own saved fields. Their records and lists have tables of their own, in the areas.
template <>
struct Schema<Global> {
    using R = Global;
    static constexpr Field<R> fields[] = {
        {"projectAge", &R::projectAge},
        {"currentDay", &R::currentDay},
        {"currentMonth", &R::currentMonth},
        {"currentYear", &R::currentYear},
        {"currentDayOfTheWeek", &R::currentDayOfTheWeek},
    };
};

template <>
struct Schema<LinuxDistroData> {
    using R = LinuxDistroData;
    static constexpr Field<R> fields[] = {{"ubuntuIndex", &R::ubuntuIndex}, {"pop_OSIndex", &R::pop_OSIndex}};
};

template <>
struct Schema<Project> {
    using R = Project;
    static constexpr Field<R> fields[] = {
        {"donation", &R::donation},
        {"cash", &R::cash},
        {"distroLastBaseVersion", &R::distroLastBaseVersion},
    };
};

namespace savefile {

struct SavedGame {
    // The values a read starts from: what the game holds now, that is its new-game state.
    explicit SavedGame(const GameModel& game);

    // people and calendar
    std::vector<People> peopleArray;
    StagedFields<Global> global;
    // finance
    FinanceData currentFinanceData;
    std::vector<FinanceData> financeData;
    // competitor market
    std::vector<mkt::LinuxDistroData> linuxDistroArray;
    mkt::ReleaseData ubuntu, fedora, debian, otherLinux;
    StagedFields<LinuxDistroData> market;
    // research
    std::vector<ResearchRef> availableResearchArray;
    std::vector<ResearchRef> activeResearchArray;
    // projects
    StagedFields<Project> project;
    proj::AppsData distroLastAppsData;
    std::vector<proj::GnomeDesktopData> gnomeDesktopArray;
    std::vector<ProjectRef> projectArray;
    std::vector<ProjectRef> activeProjectArray;
    // news
    std::vector<NewsData> newsData;
    // desktop cycle
    gnome::ReleaseData releaseData;
    // what the game remembers beyond them (written last)
    History history;
};

// Each area writes itself, reads itself into the scratch copy, checks what it read, and hands it
// over to the game. Areas run in the file's order: people and calendar, finance, market,
// research, projects, news, desktop cycle, and last what the game remembers beyond them.
void saveGlobal(SaveWriter& w, const GameModel& game);
void readGlobal(SaveReader& r, SavedGame& s);
void checkGlobal(SaveReader& r, const SavedGame& s);
void applyGlobal(GameModel& game, SavedGame& s);

void saveFinance(SaveWriter& w, const GameModel& game);
void readFinance(SaveReader& r, SavedGame& s);
void applyFinance(GameModel& game, SavedGame& s);

void saveMarket(SaveWriter& w, const GameModel& game);
void readMarket(SaveReader& r, SavedGame& s);
void checkMarket(SaveReader& r, const SavedGame& s);
void applyMarket(GameModel& game, SavedGame& s);

void saveResearch(SaveWriter& w, const GameModel& game);
void readResearch(SaveReader& r, SavedGame& s);
void checkResearch(SaveReader& r, const SavedGame& s);
void applyResearch(GameModel& game, SavedGame& s);

void saveProjects(SaveWriter& w, const GameModel& game);
void readProjects(SaveReader& r, SavedGame& s);
void checkProjects(SaveReader& r, const SavedGame& s);
void applyProjects(GameModel& game, SavedGame& s);

void saveNews(SaveWriter& w, const GameModel& game);
void readNews(SaveReader& r, SavedGame& s);
void applyNews(GameModel& game, SavedGame& s);

void saveGnome(SaveWriter& w, const GameModel& game);
void readGnome(SaveReader& r, SavedGame& s);
void checkGnome(SaveReader& r, const SavedGame& s);
void applyGnome(GameModel& game, SavedGame& s);

void saveHistory(SaveWriter& w, const GameModel& game);
void readHistory(SaveReader& r, SavedGame& s);
void checkHistory(SaveReader& r, const SavedGame& s);
void applyHistory(GameModel& game, SavedGame& s);

// The areas in the file's order; save, read, check and apply each run through them all.
struct Area {
    void (*save)(SaveWriter& w, const GameModel& game);
    void (*read)(SaveReader& r, SavedGame& s);
    void (*check)(SaveReader& r, const SavedGame& s);  // null where nothing read needs a check
    void (*apply)(GameModel& game, SavedGame& s);
};
inline constexpr Area areas[] = {
    {saveGlobal, readGlobal, checkGlobal, applyGlobal},
    {saveFinance, readFinance, nullptr, applyFinance},
    {saveMarket, readMarket, checkMarket, applyMarket},
    {saveResearch, readResearch, checkResearch, applyResearch},
    {saveProjects, readProjects, checkProjects, applyProjects},
    {saveNews, readNews, nullptr, applyNews},
    {saveGnome, readGnome, checkGnome, applyGnome},
    {saveHistory, readHistory, checkHistory, applyHistory},
};

// Checks shared by the areas.
void checkPerson(SaveReader& r, const SavedGame& s, int peopleIndex, const std::string& where);
// An asset path as the game writes it: relative, under images/, never climbing out.
bool isAssetPath(const std::string& path);
void checkAsset(SaveReader& r, const std::string& path, const std::string& where);

}  // namespace savefile
}  // namespace qv
