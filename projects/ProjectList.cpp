/*
 * Shows the waiting projects one at a time and reports the player's answer through signals,
 * leaving all changes to their listeners.
 */
#include "projects/ProjectList.h"

#include "model/GameModel.h"

namespace qv::win {

namespace {

const std::string kEmptyTitle = "All projects started";
const std::string kEmptyText =
    "Every project has been started. Develop new versions of them from the project overview.";

}  // namespace

// The list is ordered once, before open(), because entryCount and entryAt read it.
ProjectList::ProjectList(GameModel& game)
    : BrowserWindow("ProjectList", kEmptyTitle, kEmptyText),
      allProjectArray(unlockedFirst(game.project.projectArray)),
      game_(game) {
    open();
}

BrowserWindow::Entry ProjectList::entryAt(int position) const {
    const proj::ProjectInfo& p = *allProjectArray[static_cast<std::size_t>(position)];
    return {p.name, p.icon, p.desc, p.requirement, p.unlocked};
}

// Announces the record's own index, since a position here need not match one in projectArray.
void ProjectList::accept(int position) {
    game_.signals.projectList_OK_button_pressed_signal.announce(
        allProjectArray[static_cast<std::size_t>(position)]->index);
}

void ProjectList::cancel() {
    game_.signals.projectList_Cancel_button_pressed_signal.announce();
}

}  // namespace qv::win
