/*
 * Moves active research forward day by day and runs the windows around it, from the overview
 * through the list and the project setup to the completion window. Closing the completion window
 * is what brings the results: applyCompatibility updates the app research and unlockProject opens
 * a group of projects. unlockProject and unlockResearch are free functions working on the screen,
 * so other parts of the main screen use them too. A handler that ends with no further window or
 * message calls checkPauseStat.
 */
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/MainScreen.h"
#include "game/MainScreenResearch.h"
#include "research/ResearchComplete.h"
#include "research/ResearchInfoWindow.h"
#include "research/ResearchList.h"
#include "research/ResearchProject.h"

namespace qv {

using namespace res;

void MainScreen::dayResearch() {
    // A hand-off may open windows whose handlers change the list; walk today's list as it stood.
    const std::vector<ResearchRef> today = game_.research.activeResearchArray;
    // Research added while this loop runs gets its first progress on the next call.
    for (const ResearchRef& entry : today) updateResearchProgress(entry);
}

// Takes a research through its phases: progress until Phase_Completed, then one hand-off that
// shows the window and frees the member. In Phase_Finished neither branch applies, so the entry
// can stay in the active list untouched.
void MainScreen::updateResearchProgress(const ResearchRef& researchInfo) {
    DevData& d = researchInfo->devData;
    if (d.currentPhase < Phase_Completed) {
        game_.research.incResearchProgress(researchInfo);
    } else if (d.currentPhase == Phase_Completed && !researchComplete) {
        // Finishing research unlocks its group when its window closes, so a second research
        // done the same day waits a day for the window instead of losing it.
        showResearchComplete(researchInfo);
        // Comes after the window is opened, which therefore still finds the member assigned. The
        // workload has to be released before peopleIndex is set to -1, as the member is needed for
        // it.
        game_.project.releaseWorkload(d.projectMember);
        d.currentPhase = Phase_Finished;
        d.projectMember.peopleIndex = -1;
    }
}

// Shows the length of the whole active list and, separately, how many entries are still in
// progress. With 3 entries, 2 of them unfinished, and a total progress of 40, the texts are "3"
// and "2 (40%)".
void MainScreen::updateResearchStat() {
    const Research& research = game_.research;
    researchInProgressCount = 0;
    for (const ResearchRef& r : research.activeResearchArray) {
        if (r->devData.currentPhase < Phase_Completed) ++researchInProgressCount;
    }
    if (ui::Widget* w = find(Id::research_count))
        w->text = std::to_string(research.activeResearchArray.size());
    std::string dev = std::to_string(researchInProgressCount);
    // With nothing in progress the text is a plain "0" without a percentage.
    if (researchInProgressCount > 0) dev += " (" + std::to_string(research.getTotalProgress()) + "%)";
    if (ui::Widget* w = find(Id::research_dev)) w->text = dev;
    updateMembersStat();
}

// --- research windows and unlocking ---

namespace {

const std::string kApplause = "musics/AUDIENCE_Claps_and_Bhoos_01_stereo.wav";

// Lets a description continue a sentence: "Create a desktop" becomes "create a desktop". An empty
// text comes back unchanged.
std::string lowerFirst(std::string s) {
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, and plain char may be signed.
    if (!s.empty()) s[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
    return s;
}

}  // namespace

// Marks the projects opened by a research as unlocked. The result is true when a message was
// shown, which tells the caller to leave the pause state to that message. In quiet mode there is
// neither sound nor message, and the result is false.
bool unlockProject(MainScreen& screen, int researchIndex, bool quietly) {
    Game& game = screen.game();
    int group = 0;
    switch (researchIndex) {
        case Research_Linux_Distro_Spec_Ubuntu:
            group = proj::GroupLinuxDistroX64;
            break;
        case Research_Linux_On_Strawberry_Pi:
            group = proj::GroupLinuxDistroARM;
            break;
        case Research_GTK4_App_Spec:
            group = proj::GroupLinuxApp;
            break;
        case Research_Desktop_Environments:
            group = proj::GroupDesktopEnvironment;
            break;
        default:
            return false;  // a compatibility research opens no project
    }
    for (const ProjectRef& p : game.project.projectArray) {
        if (p->groupIndex != group) continue;
        p->unlocked = true;
        if (quietly) continue;
        // The message quotes the project's own description, so a group other than the apps is done
        // at its first match. Apps run on to the end of the loop, so all of them are unlocked
        // before the single message below.
        if (group != proj::GroupLinuxApp) {
            game.audio.playEffect(kApplause);
            screen.showDialogWindow("A new project unlocked! Now you can " + lowerFirst(p->desc), -3);
            return true;
        }
    }
    if (group == proj::GroupLinuxApp && !quietly) {
        game.audio.playEffect(kApplause);
        screen.showDialogWindow("A new project unlocked! Now you can develop apps for Linux.", -3);
        return true;
    }
    return false;
}

// The flag set here is also what makes the two review queries return null from then on, so a
// research is not announced again by a later review. A null reference does nothing.
void unlockResearch(MainScreen& screen, const ResearchRef& researchInfo) {
    if (!researchInfo) return;
    screen.game().audio.playEffect(kApplause);
    researchInfo->unlocked = true;
    screen.showDialogWindow("A new research unlocked! Now you can " + lowerFirst(researchInfo->desc), -3);
}

void MainScreen::showResearchInfo() {
    openWindow(researchInfo, true);
}

void MainScreen::showResearchProject(const ResearchRef& research) {
    if (research) openWindow(researchProject, true, research);
}

void MainScreen::showResearchComplete(const ResearchRef& research) {
    if (research) openWindow(researchComplete, true, research);
}

// Choosing a new research needs a free member, so the busy message takes the place of the list
// when there is none.
void MainScreen::showResearchList() {
    if (isAllBusy()) {
        showMembersBusyDialog();
        return;
    }
    openWindow(researchList, true);
}

// The list that follows pauses again at once; resuming in between would only flicker.
void MainScreen::researchInfo_START_button_pressed_handler() {
    game_.audio.playClick();
    researchInfo = nullptr;
    showResearchList();
}

void MainScreen::researchInfo_ADD_RESEARCH_button_pressed_handler() {
    game_.audio.playClick();
    researchInfo = nullptr;
    showResearchList();
}

// The counters are refreshed because a research may just have been started.
void MainScreen::researchProject_OK_button_pressed_handler(int) {
    game_.audio.playClick();
    researchProject = nullptr;
    updateResearchStat();
    checkPauseStat();
}

// The index arrives by value and stays usable after the window is gone. The pause state is settled
// here only if unlockProject showed no message.
void MainScreen::researchComplete_OK_button_pressed_handler(int researchIndex) {
    game_.audio.playClick();
    researchComplete = nullptr;
    updateResearchStat();
    applyCompatibility(researchIndex);
    if (!unlockProject(*this, researchIndex)) checkPauseStat();
}

// Does nothing for other kinds of research, so callers can pass whatever index has just finished.
void MainScreen::applyCompatibility(int researchIndex) {
    const ResearchRef& appResearch = game_.research.gtk4AppSpec;
    if (researchIndex == Research_GNOME_Compatibility && appResearch) {
        // The know-how is for the desktop now in development, whether or not it is out yet.
        const int version = game_.gnomeData.releaseData.nextVersion;
        appResearch->gnomeVer = version;
        // Integer division drops the last digit: version 40 gives "GTK 4", and so does 45.
        appResearch->nodeValue2 = "GTK " + std::to_string(version / 10);
    }
}

// With two compatibility research on offer, either entry opens the earlier one.
void MainScreen::researchList_OK_button_pressed_pressed_handler(int researchIndex) {
    game_.audio.playClick();
    researchList = nullptr;
    const auto& available = game_.research.availableResearchArray;
    // Looks for the research by its index field, not by its place in the list, and takes the first
    // match.
    auto it = std::find_if(available.begin(), available.end(),
                           [researchIndex](const ResearchRef& r) { return r->index == researchIndex; });
    if (it == available.end()) {
        checkPauseStat();
        return;
    }
    // Copies the reference, so the research does not depend on its slot in the available list
    // while the setup window is open.
    ResearchRef research = *it;
    showResearchProject(research);
}

// Connects the research window buttons. The completion window is connected through its OK handler,
// since closing it has to apply the results.
void MainScreen::subscribeResearchHandlers() {
    Signals& s = game_.signals;
    closeOn(s.researchInfo_OK_button_pressed_signal, researchInfo);
    on(s.researchInfo_START_button_pressed_signal, &MainScreen::researchInfo_START_button_pressed_handler);
    on(s.researchInfo_ADD_RESEARCH_button_pressed_signal,
       &MainScreen::researchInfo_ADD_RESEARCH_button_pressed_handler);
    on(s.researchList_OK_button_pressed_signal, &MainScreen::researchList_OK_button_pressed_pressed_handler);
    closeOn(s.researchList_Cancel_button_pressed_signal, researchList);
    on(s.researchProject_OK_button_pressed_signal, &MainScreen::researchProject_OK_button_pressed_handler);
    closeOn(s.researchProject_Cancel_button_pressed_signal, researchProject);
    on(s.researchComplete_OK_button_pressed_signal, &MainScreen::researchComplete_OK_button_pressed_handler);
}

}  // namespace qv
