#pragma once
// A game with something in every area: a player, a hired member on a real salary, a volunteer,
// research done and under way, a component in development, a distribution with two releases,
// closed ledger months, news with line breaks and quotes, and a moved-on market.

#include <algorithm>

#include "SaveFixture.h"

namespace qv::test {

template <class T>
void moveToActive(std::vector<std::shared_ptr<T>>& from, std::vector<std::shared_ptr<T>>& to,
                  const std::shared_ptr<T>& item) {
    from.erase(std::remove(from.begin(), from.end(), item), from.end());
    to.push_back(item);
}

inline void addPlayer(TestGame& t) {
    Global& g = t.game.global;
    People player;
    player.name = "Ada \"Zed\" Lovelace";
    player.isPlayer = true;
    player.unlocked = true;
    player.index = 0;
    player.joinSince = g.currentDate();
    player.skill.programming = 1500;
    player.skill.maxProgramming = 15000;
    g.peopleArray.insert(g.peopleArray.begin(), player);
    t.screen().isGameStarted = true;
}

inline void makeRichGame(TestGame& t, int days = 75) {
    t.start();
    addPlayer(t);
    Game& g = t.game;
    g.global.newMemberJoin(3, Number::real(3450.5));
    g.global.newMemberJoin(5, Number(0));
    g.global.peopleArray[7].noJoinDelay = 2;

    Research& research = g.research;
    research.setupResearch(research.linuxDistroSpec, 6, 3, Number::real(40.0));
    moveToActive(research.availableResearchArray, research.activeResearchArray, research.linuxDistroSpec);
    research.setupResearch(research.gtk4AppSpec, 400, 0, Number::real(25.5));
    moveToActive(research.availableResearchArray, research.activeResearchArray, research.gtk4AppSpec);

    Project& project = g.project;
    project.setupOSComponentProject(project.dockPanelProjectInfo, 20, 5, Number::real(40.0));
    moveToActive(project.projectArray, project.activeProjectArray, project.dockPanelProjectInfo);

    // A distribution released twice, now gaining users.
    proj::ProjectInfo& distro = *project.linuxDistroProject;
    distro.name = "Quokka Linux";
    distro.majorVersion = 2;
    distro.minorVersion = 1;
    distro.unlocked = true;
    distro.devData.currentPhase = proj::Phase_HandedOff;
    distro.devData.progress = 100;
    distro.devData.baseVersionStr = "Moobuntu 2026.04";
    distro.projectHistoryArray = {{"Quokka Linux", 1, 0, "January 3, 2026", "February 20, 2026"},
                                  {"Quokka Linux", 2, 1, "February 25, 2026", "March 18, 2026"}};
    distro.activeUser = Number::real(1500.5);
    distro.score.total = Number::real(72.5);
    distro.score.wantToUse = 64;
    moveToActive(project.projectArray, project.activeProjectArray, project.linuxDistroProject);

    g.news.addNews("Big \"news\"", "First line\nSecond line\n\ttabbed \\ backslash");
    t.closeWindows();
    t.playDays(days);
}

}  // namespace qv::test
