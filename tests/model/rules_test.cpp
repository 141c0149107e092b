// The team, pay and project rules on a bare model: no screen, no window.

#include <gtest/gtest.h>

#include <algorithm>

#include "model/GameModel.h"

namespace qv {
namespace {

// A new game on Thursday 4 June 2026; Adrian (1) is paid 3450 a month since 10 May, Andre (2)
// volunteers, Arnold (3) is still a candidate and the first in the list is the player.
struct Model {
    FixedDate date{2026, 6, 4};
    ScriptedRandom random;
    SilentAudio audio;
    GameModel game{GamePorts{random, date, audio, ""}};

    // The cash is set before the ledger is initialised, and the firing test expects an end balance
    // of 1000 even when nobody is paid.
    Model() {
        game.global.initData();
        game.project.initData();
        game.project.cash = 1000;
        game.finance.initData();
        person(0).isPlayer = true;
        person(0).unlocked = true;
        game.global.newMemberJoin(1, Number::real(3450));
        // Joining before June means that all working days of the month so far are owed.
        person(1).joinSince = DateData{10, 5, 2026};
        person(1).joinOpenSource = true;
        game.global.newMemberJoin(2, 0);
    }
    // An index outside the list throws here, so a test has to check it with validPerson first.
    People& person(int index) { return game.global.peopleArray.at(static_cast<std::size_t>(index)); }
};

TEST(FireMember, OnlyAMemberOnTheTeamLeavesAndIsPaidWhatTheMonthOwes) {
    struct Case {
        const char* what;
        int index;
        bool fired;
        double paid;
    };
    const Case cases[] = {
        {"the player", 0, false, 0},
        {"a candidate", 3, false, 0},
        {"nobody", 99, false, 0},
        {"a volunteer", 2, true, 0},
        // Monday to Wednesday of June, at 172.5 a day.
        {"a paid member", 1, true, 517.5},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh model, because a firing changes the cash, the ledger and the
        // team.
        Model m;
        EXPECT_EQ(m.game.finance.fireMember(c.index), c.fired) << c.what;
        EXPECT_DOUBLE_EQ(m.game.project.cash.toDouble(), 1000 - c.paid) << c.what;
        const FinanceData& month = m.game.finance.currentFinanceData;
        EXPECT_DOUBLE_EQ(month.salariesExpense.toDouble(), c.paid) << c.what;
        EXPECT_DOUBLE_EQ(month.endBalance.toDouble(), 1000 - c.paid) << c.what;
        // Index 99 belongs to nobody, and the player and the candidate stay as they were, so there
        // is no leaver to look at.
        if (!c.fired || !m.game.global.validPerson(c.index)) continue;
        const People& p = m.person(c.index);
        EXPECT_FALSE(p.unlocked) << c.what;
        EXPECT_FALSE(p.joinOpenSource) << c.what;
        EXPECT_EQ(p.remainingSalary, 0) << c.what;
    }
}

TEST(WorkExperience, CoinTossesAndTheSizeOfTheWork) {
    Model m;
    Skill& s = m.person(1).skill;
    s.programming = s.design = s.writing = 1000;
    s.creativity = 2000;
    // Tosses of 1, 0, 1, 0; then 2 %, 0 %, 1.1 % and 1 %.
    m.random.pushAll(10, 0, 19, 5);
    // Draws of 10 and 19 count as a toss of 1, draws of 0 and 5 as 0. On top of its toss, 30000 of
    // programming adds 1 % and 3000 of writing adds 0.1 %. The gain is taken from the old value: 2
    // % of 1000 is 20, and 1.1 % is 11.
    m.game.global.gainWorkExperience(1, 30000, 0, 3000);
    EXPECT_EQ(s.programming, 1020);
    EXPECT_EQ(s.design, 1000);
    EXPECT_EQ(s.lastDesignInc, 0);
    EXPECT_EQ(s.writing, 1011);
    EXPECT_EQ(s.creativity, 2020);
    // The last increase is kept in points, not percent: 1 % of 2000.
    EXPECT_EQ(s.lastCreativityInc, 20);

    m.random.push(10);
    m.game.global.gainWorkExperience(99, 30000, 0, 3000);  // nobody: no toss, nothing grows
    // The pushed number is still waiting, which shows that no draw was made and that the call
    // before used up exactly its four.
    EXPECT_EQ(m.random.pending(), 1u);
}

TEST(TakeMoreWork, MoreThanATenthFreeOnTheTeam) {
    struct Case {
        bool unlocked;
        Number workload;
        bool can;
    };
    // Exactly a tenth free is not enough: 90 leaves 10 and is refused, while 89.5 leaves 10.5. The
    // value 89.999999 shows that the workload is not rounded before the comparison.
    const Case cases[] = {{false, 0, false},
                          {true, 0, true},
                          {true, Number::real(89.5), true},
                          {true, 90, false},
                          {true, Number::real(89.999999), true},
                          {true, Number::real(90.5), false}};
    for (const Case& c : cases) {
        People p;
        p.unlocked = c.unlocked;
        p.workload = c.workload;
        EXPECT_EQ(Global::canTakeMoreWork(p), c.can) << c.unlocked << " " << c.workload.toString();
    }
}

TEST(DistroSetup, TheFirstVersionMovesToTheFrontOfTheActiveList) {
    Model m;
    Project& project = m.game.project;
    const ProjectRef distro = project.linuxDistroARMProject;
    // Another project is already active, so moving to the front can be told apart from being
    // appended.
    project.activeProjectArray.push_back(project.dockPanelProjectInfo);
    m.game.global.currentDay = 31;  // between two days: 1 July is next
    // Designated initialisers have to follow the order in which the members are declared.
    proj::DistroSetup setup{.name = "Mine for Strawberry Pi",
                            .majorVersion = 1,
                            .minorVersion = 2,
                            .gnomeVer = 42,
                            .timeToComplete = 30,
                            .totalISO = 1900,
                            .baseVersionStr = "Moobuntu 2026.04",
                            .gnomeDesktopImprove = true,
                            .peopleIndex = 1,
                            .workload = 40};
    project.setupDistroLinux(distro, setup);

    const proj::DevData& d = distro->devData;
    EXPECT_EQ(d.currentPhase, proj::Phase_PreAlpha);
    EXPECT_TRUE(d.isActive);
    EXPECT_EQ(distro->name, "Mine for Strawberry Pi");
    EXPECT_EQ(distro->minorVersion, 2);
    EXPECT_EQ(distro->gnomeVer, 42);
    // The time to complete becomes the length of the alpha phase in days.
    EXPECT_EQ(d.alphaDayCount, 30);
    EXPECT_EQ(d.totalISO, 1900);
    EXPECT_EQ(d.baseVersionStr, "Moobuntu 2026.04");
    EXPECT_TRUE(d.gnomeDesktopImprove);
    EXPECT_EQ(d.startDate, "July 1, 2026");
    EXPECT_EQ(d.projectMember.peopleIndex, 1);
    EXPECT_EQ(m.person(1).workload, 40);
    EXPECT_EQ(project.activeProjectArray.front(), distro);
    // A started project must leave the list of available ones, or it would stand in both.
    EXPECT_EQ(std::count(project.projectArray.begin(), project.projectArray.end(), distro), 0);

    // A later version stays where it is in the active list.
    std::swap(project.activeProjectArray.front(), project.activeProjectArray.back());
    setup.majorVersion = 2;
    // With -1 nobody is assigned, and the workload of person 1 stays at 40.
    setup.peopleIndex = -1;
    project.setupDistroLinux(distro, setup);
    EXPECT_EQ(project.activeProjectArray.back(), distro);
    // Setting up a later version must not add a second entry for the same project.
    EXPECT_EQ(project.activeProjectArray.size(), 2u);
    EXPECT_EQ(distro->majorVersion, 2);
    EXPECT_EQ(m.person(1).workload, 40);
}

}  // namespace
}  // namespace qv
