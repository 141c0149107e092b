/*
 * Leads the player through the project windows: from the overview to the list of projects, on to
 * the setup window for a distribution or a component, and after a release to its review. The
 * handlers drop their own window by clearing its member, then open the next one or call
 * checkPauseStat. Opening the list or a setup window first checks for a free member and shows the
 * busy message if there is none. The two reviews can also unlock a research, and the queries that
 * decide this are kept apart from the handlers so that they can be asked without showing a
 * message.
 */
#include "game/MainScreen.h"

#include <algorithm>

#include "game/Game.h"
#include "game/MainScreenResearch.h"
#include "projects/DevCompleteLinuxDistro.h"
#include "projects/DevCompleteProjectOSComponents.h"
#include "projects/ProjectInfoWindow.h"
#include "projects/ProjectLinuxDistro.h"
#include "projects/ProjectList.h"
#include "projects/ProjectOSComponents.h"

namespace qv {

// --- project overview and list ---

void MainScreen::showProjectInfo() {
    openWindow(projectInfo, true);
}
// Here projectInfo is the project passed in and hides the overview window member of the same name.
void MainScreen::showProjectOSComponents(const ProjectRef& projectInfo, bool isUpdate) {
    if (isAllBusy()) {
        showMembersBusyDialog();
        return;
    }
    if (!projectInfo) return;
    // The window is opened first and then given its project, so the data is set only if there is a
    // window to take it.
    if (win::ProjectOSComponents* w = openWindow(projectOSComponents, true)) {
        w->updateProjectData(projectInfo, isUpdate);
    }
}
void MainScreen::showDevCompleteProjectOSComponents(const ProjectRef& projectInfo) {
    if (!projectInfo) return;
    if (win::DevCompleteProjectOSComponents* w = openWindow(devCompleteProjectOSComponents, true)) {
        w->initData(projectInfo);
    }
}
void MainScreen::showProjectLinuxDistro(int platform, bool isUpdate) {
    // The window tells a later version from the first by the release history.
    (void)isUpdate;
    if (isAllBusy()) {
        showMembersBusyDialog();
        return;
    }
    if (win::ProjectLinuxDistro* w = openWindow(projectLinuxDistro, true)) w->setPlatform(platform);
}
// The platform follows from the project's group. A project that belongs to neither distribution
// group opens no review.
void MainScreen::showDevCompleteLinuxDistro(const ProjectRef& projectInfo) {
    if (!projectInfo) return;
    int platform = Platform_X64;
    if (projectInfo->groupIndex == proj::GroupLinuxDistroARM) {
        platform = Platform_ARM;
    } else if (projectInfo->groupIndex != proj::GroupLinuxDistroX64) {
        return;
    }
    if (win::DevCompleteLinuxDistro* w = openWindow(devCompleteLinuxDistro, true)) w->setPlatform(platform);
}
void MainScreen::showProjectList() {
    if (isAllBusy()) {
        showMembersBusyDialog();
        return;
    }
    openWindow(projectList, true);
}
// Calls no checkPauseStat of its own, since showProjectList puts up either the list or the busy
// message.
void MainScreen::projectInfo_ADD_Project_button_pressed_handler() {
    game_.audio.playClick();
    projectInfo = nullptr;
    showProjectList();
}
// activeIndex is a position in activeProjectArray, unlike the index passed to
// projectList_OK_button_pressed_handler.
void MainScreen::projectInfo_Dev_NEWVERSION_button_pressed_signal(int activeIndex) {
    game_.audio.playClick();
    projectInfo = nullptr;
    const auto& active = game_.project.activeProjectArray;
    if (activeIndex < 0 || activeIndex >= static_cast<int>(active.size())) {
        // No window follows for an index outside the list, so the pause state is settled here.
        checkPauseStat();
        return;
    }
    // Copies the reference, so the project stays at hand even if the list changes while the next
    // window opens.
    ProjectRef project = active[static_cast<std::size_t>(activeIndex)];
    // The two distributions are told apart by their project index and share one setup window;
    // other projects go to the component window.
    if (project->index == proj::Project_Linux_Distro) {
        showProjectLinuxDistro(Platform_X64, true);
    } else if (project->index == proj::Project_Linux_Distro_ARM) {
        showProjectLinuxDistro(Platform_ARM, true);
    } else {
        showProjectOSComponents(project, true);
    }
}
// The counters are refreshed because closing the setup may leave a different set of projects under
// way.
void MainScreen::projectOSComponents_OK_button_pressed_handler() {
    game_.audio.playClick();
    projectOSComponents = nullptr;
    checkPauseStat();
    updateProjectStat();
}
void MainScreen::devCompleteProjectOSComponents_OK_button_pressed_handler(int peopleIndex) {
    (void)peopleIndex;
    game_.audio.playClick();
    // Dropped before anything else opens, which also lets updateOSComponentsProgress show the
    // review of another release that is waiting.
    devCompleteProjectOSComponents = nullptr;
    updateProjectStat();
    if (const ResearchRef modernDesktop = researchUnlockedByComponentReview()) {
        // The unlock message resumes the game when it is closed.
        unlockResearch(*this, modernDesktop);
        return;
    }
    checkPauseStat();
}
// Returns the desktop research once dock, launcher and themes are all released and it is still
// locked, otherwise null. It changes nothing: the caller sets unlocked, either with a message
// through unlockResearch or silently in settleOpenWindows.
ResearchRef MainScreen::researchUnlockedByComponentReview() const {
    const Project& project = game_.project;
    // A project that does not exist counts as not released.
    auto released = [](const ProjectRef& p) { return p && p->devData.isActive; };
    const ResearchRef& modernDesktop = game_.research.desktopEnvironments;
    if (released(project.dockPanelProjectInfo) && released(project.launcherProjectInfo) &&
        released(project.themesProjectInfo) && modernDesktop && !modernDesktop->unlocked)
        return modernDesktop;
    return nullptr;
}
// A review on either platform can unlock this research. Once it is unlocked the result is null, so
// later reviews go straight on to checkPauseStat.
ResearchRef MainScreen::researchUnlockedByDistroReview() const {
    const ResearchRef& strawberryPi = game_.research.linuxOnStrawberryPi;
    return strawberryPi && !strawberryPi->unlocked ? strawberryPi : nullptr;
}
void MainScreen::projectLinuxDistro_OK_button_pressed_handler() {
    game_.audio.playClick();
    projectLinuxDistro = nullptr;
    checkPauseStat();
    updateProjectStat();
}
// Follows the same steps as the component review: drop the window, refresh the counters, then
// either announce a research or settle the pause state.
void MainScreen::devCompleteLinuxDistro_OK_button_pressed_handler() {
    game_.audio.playClick();
    devCompleteLinuxDistro = nullptr;
    updateProjectStat();
    if (const ResearchRef strawberryPi = researchUnlockedByDistroReview()) {
        // The unlock message resumes the game when it is closed.
        unlockResearch(*this, strawberryPi);
        return;
    }
    checkPauseStat();
}
// projectIndex is the project's own index field, not its place in projectArray, so the project has
// to be searched for.
void MainScreen::projectList_OK_button_pressed_handler(int projectIndex) {
    game_.audio.playClick();
    projectList = nullptr;
    // Called before the search, so the early return below needs no call of its own.
    checkPauseStat();
    const auto& waiting = game_.project.projectArray;
    auto it = std::find_if(waiting.begin(), waiting.end(),
                           [projectIndex](const ProjectRef& p) { return p->index == projectIndex; });
    if (it == waiting.end()) return;
    ProjectRef project = *it;
    if (project->groupIndex == proj::GroupLinuxDistroX64) {
        // False marks a first version; the new version button in the overview passes true.
        showProjectLinuxDistro(Platform_X64, false);
    } else if (project->groupIndex == proj::GroupLinuxDistroARM) {
        showProjectLinuxDistro(Platform_ARM, false);
    } else {
        showProjectOSComponents(project, false);
    }
}
// Connects the window buttons to their handlers. Buttons that do no more than close a window use
// closeOn and have no handler here.
void MainScreen::subscribeProjectWindowHandlers() {
    Signals& s = game_.signals;
    // Project overview and list.
    closeOn(s.projectInfo_OK_button_pressed_signal, projectInfo);
    on(s.projectInfo_ADD_Project_button_pressed_signal,
       &MainScreen::projectInfo_ADD_Project_button_pressed_handler);
    on(s.projectInfo_Dev_NEWVERSION_button_pressed_signal,
       &MainScreen::projectInfo_Dev_NEWVERSION_button_pressed_signal);
    on(s.projectList_OK_button_pressed_signal, &MainScreen::projectList_OK_button_pressed_handler);
    closeOn(s.projectList_Cancel_button_pressed_signal, projectList);
    // Distribution setup and review.
    on(s.projectLinuxDistro_OK_button_pressed_signal,
       &MainScreen::projectLinuxDistro_OK_button_pressed_handler);
    closeOn(s.projectLinuxDistro_Cancel_button_pressed_signal, projectLinuxDistro);
    on(s.devCompleteLinuxDistro_OK_button_pressed_signal,
       &MainScreen::devCompleteLinuxDistro_OK_button_pressed_handler);
    // Component setup and review.
    on(s.projectOSComponents_OK_button_pressed_signal,
       &MainScreen::projectOSComponents_OK_button_pressed_handler);
    closeOn(s.projectOSComponents_Cancel_button_pressed_signal, projectOSComponents);
    on(s.devCompleteProjectOSComponents_OK_button_pressed_signal,
       &MainScreen::devCompleteProjectOSComponents_OK_button_pressed_handler);
}

}  // namespace qv
