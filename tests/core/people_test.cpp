/*
 * Tests the roster of candidates held by Global: how it is drawn, how skills grow, how someone
 * joins the team and how workload is judged. Broad checks use EngineRandom and test ranges, while
 * exact ones feed ScriptedRandom the draws in the order the code asks for them. FixedDate keeps
 * the calendar the same on each run.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/Global.h"

namespace qv {
namespace {

TEST(People, NewGameRosterAndRanges) {
    FixedDate date{2026, 3, 20};
    EngineRandom random(42);
    Global g{random, date};
    for (int round = 0; round < 20; ++round) {
        // Run again on the same Global, initData must replace the roster; if it appended, the
        // second round would find 46 people.
        g.initData();
        ASSERT_EQ(g.peopleArray.size(), 23u);
        EXPECT_EQ(g.currentDate(), (DateData{20, 3, 2026}));
        for (std::size_t i = 0; i < g.peopleArray.size(); ++i) {
            const People& p = g.peopleArray[i];
            EXPECT_EQ(p.index, static_cast<int>(i) + 1);
            EXPECT_EQ(p.name, Global::candidateNames()[i]);
            // A skill is a base of 1000 plus a draw from -500 to 499, which gives these two ends.
            EXPECT_GE(p.skill.programming, 500);
            EXPECT_LE(p.skill.programming, 1499);
            EXPECT_EQ(p.skill.maxProgramming, p.skill.programming * 10);
            EXPECT_EQ(p.skill.maxCreativity, p.skill.creativity * 10);
            EXPECT_EQ(p.skill.speed, 1000);
            EXPECT_EQ(p.skill.maxSpeed, 1000);
            EXPECT_GE(p.salaryAvgPerHour, 5);
            EXPECT_LE(p.salaryAvgPerHour, 19);
            EXPECT_EQ(p.salaryAvgPerMonth, p.salaryAvgPerHour * 160);
            // The asking salary may differ from the average by a tenth at most, in either
            // direction.
            EXPECT_LE(std::abs(p.salaryAskPerMonth - p.salaryAvgPerMonth), p.salaryAvgPerMonth / 10);
            // Good programmers do not volunteer; at 1000 or below either answer is allowed, so
            // nothing is checked there.
            if (p.skill.programming > 1000) {
                EXPECT_FALSE(p.joinOpenSource);
            }
            EXPECT_FALSE(p.unlocked);
        }
    }
}

TEST(People, CandidatesFromOneInstantDiffer) {
    // Reseeding from the clock before each candidate must not clone them.
    FixedDate date{2026, 3, 20};
    // No seed is given, so this engine takes its seeds from the clock, unlike the seeded one
    // above.
    EngineRandom random;
    Global g{random, date};
    g.initData();
    std::set<std::tuple<int, int, int, int>> skills;
    for (const People& p : g.peopleArray) {
        skills.insert({p.skill.programming, p.skill.design, p.skill.writing, p.skill.creativity});
    }
    // With 23 candidates this leaves room for two chance repeats, but not for cloned streams.
    EXPECT_GT(skills.size(), 20u);
}

TEST(People, ForcedDrawsGiveExactCandidate) {
    FixedDate date{2026, 3, 20};
    ScriptedRandom random;
    Global g{random, date};
    // skills -500, 499, 0, 10; hourly r = 4; ask p = 10; volunteer draw 1
    random.pushAll(-500, 499, 0, 10, 4, 10, 1);
    // The scripted draws are used up in order, so adding, dropping or moving a draw inside
    // getPeopleData shifts the values that follow it. The four bases of 1000 take the first four:
    // 1000 - 500 is 500, and 1000 + 499 is 1499.
    g.getPeopleData(1, "Adrian", 1000, 1000, 1000, 1000, 0);
    const People& p = g.peopleArray.back();
    EXPECT_EQ(p.skill.programming, 500);
    EXPECT_EQ(p.skill.design, 1499);
    EXPECT_EQ(p.skill.writing, 1000);
    EXPECT_EQ(p.skill.creativity, 1010);
    // Whole division: 54 / 8 is 6 an hour, 960 a month, and the ask draw of 10 adds ten percent,
    // 96.
    EXPECT_EQ(p.salaryAvgPerHour, (50 + 4) / 8);
    EXPECT_EQ(p.salaryAvgPerMonth, 6 * 160);
    EXPECT_EQ(p.salaryAskPerMonth, 960 + 96);
    EXPECT_TRUE(p.joinOpenSource);
}

TEST(People, SkillGrowthTruncatesAndCaps) {
    FixedDate date{2026, 3, 20};
    ScriptedRandom random;
    Global g{random, date};
    People p;
    p.skill.programming = 1000;
    p.skill.maxProgramming = 10000;
    p.skill.design = 999;
    p.skill.maxDesign = 10000;
    p.skill.writing = 1900;
    p.skill.maxWriting = 2000;
    p.skill.creativity = 1000;
    p.skill.maxCreativity = 1000;
    g.peopleArray.push_back(p);
    // The four numbers are percentages of the current skill. Programming gains 1.5% of 1000, which
    // is 15; writing would gain 190 but has room for 100, and the last increase records what was
    // really added.
    g.incPeopleSkill(0, 1.5, 1.5, 10, 5);
    const Skill& s = g.peopleArray[0].skill;
    EXPECT_EQ(s.programming, 1015);
    EXPECT_EQ(s.lastProgrammingInc, 15);
    EXPECT_EQ(s.design, 999 + 14);  // 14.985 truncates
    EXPECT_EQ(s.writing, 2000);     // capped
    EXPECT_EQ(s.lastWritingInc, 100);
    EXPECT_EQ(s.creativity, 1000);
    EXPECT_EQ(s.lastCreativityInc, 0);
    EXPECT_EQ(s.speed, 1000);
    g.incPeopleSkill(7, 1, 1, 1, 1);  // outside the list: nothing happens
}

TEST(People, JoinAndBusy) {
    FixedDate date{2026, 3, 20};
    ScriptedRandom random;
    Global g{random, date};
    g.initData();
    EXPECT_TRUE(g.isAllBusy());  // nobody on the team
    g.newMemberJoin(3, Number(1725.5));
    const People& p = g.peopleArray[3];
    EXPECT_TRUE(p.unlocked);
    EXPECT_TRUE(p.isFirstMonth);
    EXPECT_EQ(p.joinSince, (DateData{20, 3, 2026}));
    EXPECT_TRUE(p.salaryReal.identical(Number(1725.5)));
    EXPECT_FALSE(g.isAllBusy());
    // A member counts as busy from a workload of 90 upward, so half a point less still leaves the
    // team with someone free.
    g.peopleArray[3].workload = 89.5;
    EXPECT_FALSE(g.isAllBusy());
    g.peopleArray[3].workload = 90;
    EXPECT_TRUE(g.isAllBusy());

    g.currentMonth = 6;
    g.currentDay = 31;  // June's last tick has run, July 1 is next
    g.newMemberJoin(4, Number(0));
    EXPECT_EQ(g.peopleArray[4].joinSince, (DateData{1, 7, 2026}));
}

// The bands shown here open just above their lower limit: 80.5 is already "Completely busy" while
// 80 is still "Busy", and anything above zero is no longer idle.
TEST(People, WorkloadText) {
    struct Case {
        Number load;
        const char* text;
    } cases[] = {{100, "Completely busy"}, {80.5, "Completely busy"}, {80, "Busy"},        {50.5, "Busy"},
                 {50, "Slightly busy"},    {30, "A bit busy"},        {0.5, "A bit busy"}, {0, "idle"}};
    for (const Case& c : cases) EXPECT_EQ(Global::workloadToText(c.load), c.text) << c.load.toString();
}

}  // namespace
}  // namespace qv
