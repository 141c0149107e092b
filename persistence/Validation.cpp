#include "persistence/Validation.h"

#include <array>
#include <string>

#include "model/GameModel.h"
#include "persistence/Areas.h"

namespace qv::savefile {

namespace {

// A name is typed into a field of 24 characters or comes from the game's own lists.
constexpr std::size_t maxNameBytes = 64;
// Releases add history and desktop levels, desktop versions add compatibility research: a
// century of play makes a few hundred. The bound keeps the next save of a game well inside what
// the reader takes (Files::maxFileBytes).
constexpr std::size_t maxGrowingList = 2'000;
constexpr double maxWorkload = 100 + 1e-6;

void tooMany(SaveReader& r, const std::string& what, std::size_t n, std::size_t most) {
    if (n > most)
        r.fail(SaveFlaw::TooMuch, "the file holds " + std::to_string(n) + " " + what + ", more than the " +
                                      std::to_string(most) + " a game keeps");
}

void nameFits(SaveReader& r, const std::string& name, const std::string& where) {
    if (name.size() > maxNameBytes)
        r.fail(SaveFlaw::TooMuch, where + " has a name longer than the game allows");
}

void workloadFits(SaveReader& r, Number w, const std::string& where) {
    const double v = w.toDouble();
    if (!(v >= 0 && v <= maxWorkload)) r.fail(where + " has a workload of " + w.toString());
}

void validPeople(SaveReader& r, const SavedGame& s) {
    for (std::size_t i = 0; i < s.peopleArray.size(); ++i) {
        const People& p = s.peopleArray[i];
        const std::string where = "person " + std::to_string(i);
        if (p.isPlayer != (i == 0))
            r.fail(i == 0 ? "the file has no player" : "the file has a second player");
        nameFits(r, p.name, where);
        workloadFits(r, p.workload, where);
    }
}

// Every project of the catalog is in exactly one of the two lists; a missing one could never be
// developed again, a second one would be developed twice.
void validProjects(SaveReader& r, const SavedGame& s) {
    std::array<int, proj::projectCount> seen{};
    for (const auto* list : {&s.projectArray, &s.activeProjectArray}) {
        for (const ProjectRef& p : *list) {
            const std::string where = "project " + std::to_string(p->index);
            if (p->index >= 0 && p->index < proj::projectCount) ++seen[static_cast<std::size_t>(p->index)];
            nameFits(r, p->name, where);
            workloadFits(r, p->devData.projectMember.workloadAllocated, where);
            tooMany(r, "releases of " + where, p->projectHistoryArray.size(), maxGrowingList);
            for (const proj::ProjectHistory& h : p->projectHistoryArray) nameFits(r, h.name, where);
        }
    }
    for (int i = 0; i < proj::projectCount; ++i) {
        const int n = seen[static_cast<std::size_t>(i)];
        if (n == 0) r.fail(SaveFlaw::Missing, "project " + std::to_string(i) + " is missing from the file");
        if (n > 1) r.fail("project " + std::to_string(i) + " is in the file " + std::to_string(n) + " times");
    }
    tooMany(r, "desktop levels", s.gnomeDesktopArray.size(), maxGrowingList);
}

// The four research of the catalog are each on offer or started, once; the desktop
// compatibility research comes and goes.
void validResearch(SaveReader& r, const SavedGame& s) {
    std::array<int, res::Research_Desktop_Environments + 1> seen{};
    for (const auto* list : {&s.availableResearchArray, &s.activeResearchArray}) {
        tooMany(r, "research", list->size(), maxGrowingList);
        for (const ResearchRef& info : *list) {
            if (info->index >= 0 && info->index < static_cast<int>(seen.size()))
                ++seen[static_cast<std::size_t>(info->index)];
            workloadFits(r, info->devData.projectMember.workloadAllocated,
                         "research " + std::to_string(info->index));
        }
    }
    for (std::size_t i = 0; i < seen.size(); ++i) {
        if (seen[i] == 0)
            r.fail(SaveFlaw::Missing, "research " + std::to_string(i) + " is missing from the file");
        if (seen[i] > 1)
            r.fail("research " + std::to_string(i) + " is in the file " + std::to_string(seen[i]) + " times");
    }
}

}  // namespace

void validateSavedGame(SaveReader& r, const SavedGame& s, const GameModel& newGame) {
    validPeople(r, s);
    tooMany(r, "closed months", s.financeData.size(), Finance::maxClosedMonths);
    tooMany(r, "news", s.newsData.size(), News::maxItems);
    // The market is the same eleven competitors in every game, only their order changes.
    const std::size_t competitors = newGame.linuxDistroData.linuxDistroArray.size();
    if (s.linuxDistroArray.size() != competitors)
        r.fail(s.linuxDistroArray.size() > competitors ? SaveFlaw::TooMuch : SaveFlaw::Missing,
               "the file holds " + std::to_string(s.linuxDistroArray.size()) + " competitors, not " +
                   std::to_string(competitors));
    for (const mkt::LinuxDistroData& d : s.linuxDistroArray) nameFits(r, d.name, "a competitor");
    validResearch(r, s);
    validProjects(r, s);
}

}  // namespace qv::savefile
