// Projects: the totals of the project service, the desktop improvement levels, and every project
// record with its history.

#include <cmath>

#include "model/GameModel.h"
#include "persistence/Areas.h"
#include "persistence/Schemas.h"

namespace qv {

// Carries the state of the Project service through a save and back. saveProjects writes the model
// section by section; readProjects collects the same sections in a SavedGame, checkProjects tests
// them there, and applyProjects moves them into the model and reconnects its named references to
// the loaded records. The schemas nest: a project brings its cost, score, development data and
// release history, and the development data brings records of its own. Both project lists share
// the ProjectInfo schema and checkList, so a rule added there holds for either list.
template <>
struct Schema<proj::Score> {
    using R = proj::Score;
    static constexpr Field<R> fields[] = {
        {"programming", &R::programming}, {"design", &R::design}, {"writing", &R::writing},
        {"creativity", &R::creativity},   {"total", &R::total},   {"wantToUse", &R::wantToUse},
    };
};

template <>
struct Schema<proj::AppsData> {
    using R = proj::AppsData;
    static constexpr Field<R> fields[] = {
        {"officeSuit", &R::officeSuit}, {"graphicsAndDesigns", &R::graphicsAndDesigns},
        {"music", &R::music},           {"developerTools", &R::developerTools},
        {"games", &R::games},
    };
};

template <>
struct Schema<proj::GnomeDesktopData> {
    using R = proj::GnomeDesktopData;
    static constexpr Field<R> fields[] = {{"version", &R::version}, {"CustomLevel", &R::CustomLevel}};
};

template <>
struct Schema<proj::ProjectHistory> {
    using R = proj::ProjectHistory;
    static constexpr Field<R> fields[] = {
        {"name", &R::name},           {"majorVersion", &R::majorVersion}, {"minorVersion", &R::minorVersion},
        {"startDate", &R::startDate}, {"releaseDate", &R::releaseDate},
    };
};

template <>
struct Schema<proj::DevData> {
    using R = proj::DevData;
    static constexpr Field<R> fields[] = {
        {"currentPhase", &R::currentPhase},
        {"progress", &R::progress},
        {"totalBugs", &R::totalBugs},
        {"preAlphaTotalBug", &R::preAlphaTotalBug},
        {"alphaTotalBug", &R::alphaTotalBug},
        {"betaTotalBug", &R::betaTotalBug},
        {"startDate", &R::startDate},
        {"preAlphaDate", &R::preAlphaDate},
        {"alphaDate", &R::alphaDate},
        {"betaDate", &R::betaDate},
        {"rcDate", &R::rcDate},
        {"releaseDate", &R::releaseDate},
        {"dayCount", &R::dayCount},
        {"totalISO", &R::totalISO},
        {"alphaDayCount", &R::alphaDayCount},
        {"baseVersion", &R::baseVersion},
        {"baseVersionStr", &R::baseVersionStr},
        {"gnomeDesktopImprove", &R::gnomeDesktopImprove},
        {"isActive", &R::isActive},
    };
    // The suffix is added to the tag of the record that holds this one, so the data of entry 3 of
    // the active list sits under "project.activeProject3.devData" and its member under
    // "project.activeProject3.devData.projectMember". Taking auto& lets one body accept const and
    // plain records.
    static void children(auto& d, auto& visit) {
        visit.record(".appsData", d.appsData);
        visit.record(".projectMember", d.projectMember);
        visit.record(".gnomeDesktopImproveCost", d.gnomeDesktopImproveCost);
    }
};

template <>
struct Schema<proj::ProjectInfo> {
    using R = proj::ProjectInfo;
    static constexpr Field<R> fields[] = {
        {"index", &R::index},
        {"level", &R::level},
        {"name", &R::name},
        {"majorVersion", &R::majorVersion},
        {"minorVersion", &R::minorVersion},
        {"desc", &R::desc},
        {"smallIcon", &R::smallIcon},
        {"icon", &R::icon},
        {"activeUser", &R::activeUser},
        {"daySinceLastRelease", &R::daySinceLastRelease},
        {"groupIndex", &R::groupIndex},
        {"requirement", &R::requirement},
        {"gnomeVer", &R::gnomeVer},
        {"desktopType", &R::desktopType},
        {"unlocked", &R::unlocked},
    };
    static void children(auto& p, auto& visit) {
        visit.record(".cost", p.cost);
        visit.record(".score", p.score);
        visit.record(".devData", p.devData);
        // The number of releases varies, which a fixed field table cannot express, so the history
        // goes out as a list and not as a record.
        visit.list(".projectHistory", p.projectHistoryArray);
    }
};

namespace savefile {

namespace {
const std::string projectTag = "project";
const std::string appsTag = "project.distroLastAppsData";
const std::string gnomeDesktopTag = "project.gnomeDesktop";
const std::string catalogTag = "project.project";
const std::string activeTag = "project.activeProject";

// The reviews repeat a step for every release and every desktop custom level, and the donations
// draw once for every hundred users: past these, a day of the game would never end.
constexpr int maxLevel = 10'000;
// At one draw per hundred users, this still allows a million draws for a project.
constexpr double maxActiveUsers = 1e8;

void checkList(SaveReader& r, const SavedGame& s, const std::vector<ProjectRef>& list,
               const std::string& tag) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const proj::ProjectInfo& p = *list[i];
        const std::string where = elementTag(tag, i);
        // applyProjects hands this index to namedReference, and validateSavedGame counts projects
        // by it; whether an index occurs twice or not at all is settled there, not here.
        if (p.index < 0 || p.index >= proj::projectCount) {
            r.fail(where + " is project " + std::to_string(p.index) + ", which does not exist");
        }
        // This and the phase test compare with two enumerators as the ends of a range, so they
        // depend on the order of the enums: a value added beyond those ends would be refused on
        // loading.
        if (p.groupIndex < proj::GroupLinuxDistroX64 || p.groupIndex > proj::GroupDesktopEnvironment) {
            r.fail(where + " is in no project group");
        }
        if (p.devData.currentPhase < proj::Phase_PreAlpha ||
            p.devData.currentPhase > proj::Phase_NeverStarted) {
            r.fail(where + " is in no development phase");
        }
        if (p.level < 0 || p.level > maxLevel)
            r.fail(where + " has released an impossible number of versions");
        // The absolute value bounds negative counts too: -2e8 is refused just like 2e8, while
        // exactly 1e8 passes.
        if (std::fabs(p.activeUser.toDouble()) > maxActiveUsers)
            r.fail(where + " has more users than the world");
        checkPerson(r, s, p.devData.projectMember.peopleIndex, where);
        checkAsset(r, p.icon, where);
        checkAsset(r, p.smallIcon, where);
    }
}
}  // namespace

void saveProjects(SaveWriter& w, const GameModel& game) {
    const Project& p = game.project;
    w.fields(projectTag, p);
    w.record(appsTag, p.distroLastAppsData);
    w.list(gnomeDesktopTag, p.gnomeDesktopArray, SaveWriter::CountAt::First);
    w.list(catalogTag, p.projectArray, SaveWriter::CountAt::First);
    w.list(activeTag, p.activeProjectArray, SaveWriter::CountAt::First);
}

void readProjects(SaveReader& r, SavedGame& s) {
    r.fields(projectTag, s.project);
    r.record(appsTag, s.distroLastAppsData);
    s.gnomeDesktopArray = r.list<proj::GnomeDesktopData>(gnomeDesktopTag);
    s.projectArray = r.list<ProjectRef>(catalogTag);
    s.activeProjectArray = r.list<ProjectRef>(activeTag);
}

void checkProjects(SaveReader& r, const SavedGame& s) {
    for (const proj::GnomeDesktopData& d : s.gnomeDesktopArray) {
        // The custom level gets the same limit as a project's release count, since both set how
        // often a review step repeats: 10,000 passes, 10,001 does not.
        if (d.CustomLevel < 0 || d.CustomLevel > maxLevel)
            r.fail(gnomeDesktopTag + " has an impossible custom level");
    }
    checkList(r, s, s.projectArray, catalogTag);
    checkList(r, s, s.activeProjectArray, activeTag);
}

void applyProjects(GameModel& game, SavedGame& s) {
    Project& p = game.project;
    s.project.applyTo(p);
    p.distroLastAppsData = s.distroLastAppsData;
    // The three lists are moved, so nothing may read them from s after this.
    p.gnomeDesktopArray = std::move(s.gnomeDesktopArray);
    p.projectArray = std::move(s.projectArray);
    p.activeProjectArray = std::move(s.activeProjectArray);
    // The active list comes second, so its record wins when both lists hold the same index.
    for (const auto* list : {&p.projectArray, &p.activeProjectArray}) {
        for (const ProjectRef& info : *list) {
            // A null from namedReference means the index has no reference to set, and the entry is
            // skipped. A reference whose index is in neither list keeps what it had before. The
            // loop walks the model's lists, so the moves above must already be done.
            if (ProjectRef* ref = p.namedReference(info->index)) *ref = info;
        }
    }
}

}  // namespace savefile
}  // namespace qv
