// Research: what can still be started and what has been started.

#include "model/GameModel.h"
#include "persistence/Areas.h"
#include "persistence/Schemas.h"

namespace qv {

// Saves and restores the two research lists, on offer and started: the model is written out, the
// file is read into SavedGame, checked there, and then moved into the model. A research brings its
// cost and development data as nested records. The model also has named references to some of its
// research, which are not stored; applyResearch sets them again from the loaded lists by index.
template <>
struct Schema<res::DevData> {
    using R = res::DevData;
    static constexpr Field<R> fields[] = {
        {"currentPhase", &R::currentPhase}, {"progress", &R::progress}, {"startDate", &R::startDate},
        {"releaseDate", &R::releaseDate},   {"dayCount", &R::dayCount},
    };
    static void children(auto& d, auto& visit) { visit.record(".projectMember", d.projectMember); }
};

template <>
struct Schema<res::ResearchInfo> {
    using R = res::ResearchInfo;
    static constexpr Field<R> fields[] = {
        {"index", &R::index},
        {"estTimeToComplete", &R::estTimeToComplete},
        {"name", &R::name},
        {"desc", &R::desc},
        {"requirement", &R::requirement},
        {"descResult", &R::descResult},
        {"nodeName1", &R::nodeName1},
        {"nodeValue1", &R::nodeValue1},
        {"nodeName2", &R::nodeName2},
        {"nodeValue2", &R::nodeValue2},
        {"nodeName3", &R::nodeName3},
        {"nodeValue3", &R::nodeValue3},
        {"icon", &R::icon},
        {"smallIcon", &R::smallIcon},
        {"unlocked", &R::unlocked},
        {"isActive", &R::isActive},
        {"gnomeVer", &R::gnomeVer},
    };
    static void children(auto& info, auto& visit) {
        visit.record(".cost", info.cost);
        visit.record(".devData", info.devData);
    }
};

namespace savefile {

namespace {
const std::string availableTag = "research.available";
const std::string activeTag = "research.active";

// The named reference of a research index; null for the compatibility research, which lives
// only in its list, and for anything outside the catalog.
ResearchRef* namedReference(Research& r, int index) {
    // The address of the reference is returned, so that applyResearch can assign through it. A
    // research given a reference of its own needs a case here, or loading would leave that
    // reference untouched.
    switch (index) {
        case res::Research_Linux_Distro_Spec_Ubuntu:
            return &r.linuxDistroSpec;
        case res::Research_GTK4_App_Spec:
            return &r.gtk4AppSpec;
        case res::Research_Linux_On_Strawberry_Pi:
            return &r.linuxOnStrawberryPi;
        case res::Research_Desktop_Environments:
            return &r.desktopEnvironments;
        case res::Research_Linux_On_Cloud:
            return &r.linuxOnCloud;
        default:
            return nullptr;
    }
}

void checkList(SaveReader& r, const SavedGame& s, const std::vector<ResearchRef>& list,
               const std::string& tag) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const res::ResearchInfo& info = *list[i];
        const std::string where = elementTag(tag, i);
        // Only the range is tested, between the two enumerators taken as its ends; how often a
        // research occurs is counted in validateSavedGame.
        if (info.index < res::Research_Linux_Distro_Spec_Ubuntu ||
            info.index > res::Research_Linux_On_Cloud) {
            r.fail(where + " is research " + std::to_string(info.index) + ", which does not exist");
        }
        // Phase_NotStarted is the upper end of the range, not the lower, so a new phase placed
        // after it would be refused.
        if (info.devData.currentPhase < res::Phase_InProgress ||
            info.devData.currentPhase > res::Phase_NotStarted) {
            r.fail(where + " is in no research phase");
        }
        checkPerson(r, s, info.devData.projectMember.peopleIndex, where);
        checkAsset(r, info.icon, where);
        checkAsset(r, info.smallIcon, where);
    }
}
}  // namespace

void saveResearch(SaveWriter& w, const GameModel& game) {
    w.list(availableTag, game.research.availableResearchArray, SaveWriter::CountAt::Last);
    w.list(activeTag, game.research.activeResearchArray, SaveWriter::CountAt::Last);
}

void readResearch(SaveReader& r, SavedGame& s) {
    s.availableResearchArray = r.list<ResearchRef>(availableTag);
    s.activeResearchArray = r.list<ResearchRef>(activeTag);
}

void checkResearch(SaveReader& r, const SavedGame& s) {
    // Each list passes its own tag, so that a message names the list and the position of the bad
    // entry.
    checkList(r, s, s.availableResearchArray, availableTag);
    checkList(r, s, s.activeResearchArray, activeTag);
}

void applyResearch(GameModel& game, SavedGame& s) {
    Research& research = game.research;
    // Both moves come before the loop, which walks the model's lists; run earlier, it would set
    // the references from the research the model held before the load.
    research.availableResearchArray = std::move(s.availableResearchArray);
    research.activeResearchArray = std::move(s.activeResearchArray);
    // In list order, so a record of the active list wins over one of the same index before it.
    for (const auto* list : {&research.availableResearchArray, &research.activeResearchArray}) {
        for (const ResearchRef& info : *list) {
            // Research without a reference yields null and is skipped; a reference whose index is
            // in neither list stays as it was.
            if (ResearchRef* ref = namedReference(research, info->index)) *ref = info;
        }
    }
}

}  // namespace savefile
}  // namespace qv
