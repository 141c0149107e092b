/*
 * Feeds the browser window with the research that can still be started. The entries are arranged
 * once at construction, and the base class asks for them by position; accepting or cancelling only
 * announces a signal.
 */
#include "research/ResearchList.h"

#include "model/GameModel.h"

namespace qv::win {

namespace {

const std::string kEmptyTitle = "No research left";
const std::string kEmptyText =
    "Every research has been started. New research shows up here when it is offered.";

}  // namespace

ResearchList::ResearchList(GameModel& game)
    : BrowserWindow("ResearchList", kEmptyTitle, kEmptyText),
      entries(unlockedFirst(game.research.availableResearchArray)),
      game_(game) {
    // Called in the body, when entries is filled and this class's overrides are in force.
    open();
}

BrowserWindow::Entry ResearchList::entryAt(int position) const {
    const res::ResearchInfo& r = *entries[static_cast<std::size_t>(position)];
    return {r.name, r.icon, r.desc, r.requirement, r.unlocked};
}

void ResearchList::accept(int position) {
    // Sends the record's own index, not its position in the sorted entries.
    game_.signals.researchList_OK_button_pressed_signal.announce(
        entries[static_cast<std::size_t>(position)]->index);
}

void ResearchList::cancel() {
    game_.signals.researchList_Cancel_button_pressed_signal.announce();
}

}  // namespace qv::win
