#include <string>
#include <vector>

#include "game/Game.h"
#include "game/MainScreen.h"

namespace qv {

using namespace proj;

namespace {

void setText(ui::Window& w, const std::string& id, const std::string& text) {
    // The layout may leave a counter out; the numbers are kept all the same.
    if (ui::Widget* label = w.find(id)) label->text = text;
}

}  // namespace

void MainScreen::dayUsersAndDonations() {
    Project& project = game_.project;
    project.getDonation(project.linuxDistroProject->activeUser);
    project.getDonation(project.linuxDistroARMProject->activeUser);
    // Only the x64 distribution gains and loses users after its releases.
    if (!project.linuxDistroProject->projectHistoryArray.empty()) {
        project.updateActiveUser(project.linuxDistroProject);
    }
}

void MainScreen::dayProjects() {
    Project& project = game_.project;
    // A hand-off may open windows whose handlers change the list; walk today's list as it stood.
    const std::vector<ProjectRef> today = project.activeProjectArray;
    for (const ProjectRef& entry : today) {
        if (entry->index == Project_Linux_Distro)
            updateLinuxDistroProgress(project.linuxDistroProject);
        else if (entry->index == Project_Linux_Distro_ARM)
            updateLinuxDistroProgress(project.linuxDistroARMProject);
        else
            updateOSComponentsProgress(entry);
    }
}

void MainScreen::updateLinuxDistroProgress(const ProjectRef& projectInfo) {
    Project& project = game_.project;
    ProjectInfo& p = *projectInfo;
    DevData& d = p.devData;
    if (d.currentPhase < Phase_Released) {
        project.incProjectProgress(projectInfo);
        project.updateActiveUserDuringDev(projectInfo);
    } else if (d.currentPhase == Phase_Released && !devCompleteLinuxDistro) {
        // A release whose review window is taken by another one today waits for the next day
        // rather than losing its review: the review scores the version and grows the developer.
        // The review reads the developer, so it opens before the member is let go.
        showDevCompleteLinuxDistro(projectInfo);
        project.releaseWorkload(d.projectMember);
        p.projectHistoryArray.push_back(
            ProjectHistory{p.name, p.majorVersion, p.minorVersion, d.startDate, d.releaseDate});
        d.currentPhase = Phase_HandedOff;
        d.projectMember.peopleIndex = -1;
        p.daySinceLastRelease = 0;
    }
    if (!p.projectHistoryArray.empty()) ++p.daySinceLastRelease;
}

void MainScreen::updateOSComponentsProgress(const ProjectRef& projectInfo) {
    Project& project = game_.project;
    DevData& d = projectInfo->devData;
    if (d.currentPhase < Phase_Released) {
        project.incProjectProgress(projectInfo);
    } else if (d.currentPhase == Phase_Released && !devCompleteProjectOSComponents) {
        // As for distributions, a second release of the day waits for its own review.
        ++projectInfo->level;
        showDevCompleteProjectOSComponents(projectInfo);
        project.releaseWorkload(d.projectMember);
        d.currentPhase = Phase_HandedOff;
        d.projectMember.peopleIndex = -1;
    }
}

void MainScreen::updateProjectStat() {
    const Project& project = game_.project;
    underDevCount = 0;
    for (const ProjectRef& p : project.activeProjectArray) {
        if (p->devData.currentPhase < Phase_Released) ++underDevCount;
    }
    setText(*this, "projects_count", std::to_string(project.activeProjectArray.size()));
    std::string dev = std::to_string(underDevCount);
    if (underDevCount > 0) dev += " (" + std::to_string(project.getTotalProgress()) + "%)";
    setText(*this, "projects_dev", dev);
    updateMembersStat();
}

void MainScreen::updateActiveUserStat() {
    const Project& project = game_.project;
    const Number users = project.linuxDistroProject->activeUser + project.linuxDistroARMProject->activeUser;
    setText(*this, "active_users", "Active Users: " + Project::writeActiveUserValue(users));
}

void MainScreen::firstDonation_handler() {
    showDialogWindow(
        "Congratulations for your first donation!\nGet more active users to increase your chances to get "
        "more donations.\n",
        -2);
}

void MainScreen::getDonation_handler(Number donation) {
    updateDonationStat();
    updateFinanceData(donation, 0);
}

void MainScreen::getNewUser_handler() {
    updateActiveUserStat();
}

void MainScreen::subscribeProjectHandlers() {
    Signals& s = game_.signals;
    on(s.firstDonation_signal, &MainScreen::firstDonation_handler);
    on(s.getDonation_signal, &MainScreen::getDonation_handler);
    on(s.getNewUser_signal, &MainScreen::getNewUser_handler);
}

}  // namespace qv
