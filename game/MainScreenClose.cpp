#include "game/Game.h"
#include "game/MainScreen.h"
#include "game/MainScreenResearch.h"
#include "projects/DevCompleteLinuxDistro.h"
#include "projects/DevCompleteProjectOSComponents.h"
#include "research/ResearchComplete.h"

namespace qv {

// The scores and the experience of a review or a finished research are booked when its window
// opens; only what its OK does on closing is still pending. The windows stay open: the game is
// not played on after this.
void MainScreen::settleOpenWindows() {
    if (researchComplete) {
        const int index = researchComplete->research()->index;
        applyCompatibility(index);
        unlockProject(*this, index, true);
    }
    if (devCompleteLinuxDistro) {
        if (const ResearchRef r = researchUnlockedByDistroReview()) r->unlocked = true;
    }
    if (devCompleteProjectOSComponents) {
        if (const ResearchRef r = researchUnlockedByComponentReview()) r->unlocked = true;
    }
}

}  // namespace qv
