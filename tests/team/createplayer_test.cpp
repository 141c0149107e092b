/*
 * Plays the window that creates the player of a new game and checks both what it shows and the
 * person it leaves in the game. Five skills start at 1000 each beside a pool of 100 points, and
 * the buttons move points between skill and pool in steps of 100, so the total stays 5100. OK puts
 * the player ahead of the 23 candidates, with each maximum at twice the chosen skill, while Cancel
 * ends the game. The fixture opens the window, and the tests then press buttons through the
 * session or straight on the scene.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "game/LifecycleFixture.h"
#include "team/CreatePlayer.h"

namespace qv {
namespace {

using testing::Session;

// These double as widget ids: the plain word is the skill's readout, and "_inc" or "_dec" is added
// for its two buttons.
const char* const skills[] = {"programming", "design", "writing", "creativity", "speed"};

// Each test begins with the creation window already on top. The pointer `w` is borrowed from the
// scene, so it must not be read once OK or Cancel has been pressed.
class CreatePlayerWindow : public ::testing::Test {
  protected:
    // Session takes year, month, day, whereas the DateData compared with joinSince below is
    // written day, month, year. The "ok" answers the window that comes first. The cast is
    // unchecked, which is why the first test asserts the window's name.
    CreatePlayerWindow() : s(2026, 3, 20) {
        s.start();
        s.press("ok");
        w = static_cast<win::CreatePlayer*>(s.top());
    }
    int sum() const {
        return w->programming + w->design + w->writing + w->creativity + w->speed + w->availablePoints;
    }
    bool shown(const std::string& id) const { return w->get(id).visible; }

    Session s;
    win::CreatePlayer* w = nullptr;
};

TEST_F(CreatePlayerWindow, OkAtOnceMakesTheDefaultPlayer) {
    ASSERT_EQ(w->name(), "CreatePlayer");
    EXPECT_EQ(s.text("points"), "100 XP");
    for (const char* k : skills) {
        EXPECT_EQ(s.text(k), "1000") << k;
        EXPECT_TRUE(shown(std::string(k) + "_inc")) << k;
        EXPECT_TRUE(shown(std::string(k) + "_dec")) << k;
    }
    s.game.scene.type("name", "Zoë");
    s.press("ok");

    const auto& people = s.game.global.peopleArray;
    // The player and 23 candidates.
    ASSERT_EQ(people.size(), 24u);
    const People& p = people[0];
    EXPECT_EQ(p.name, "Zoë");
    EXPECT_EQ(p.index, 0);
    EXPECT_TRUE(p.isPlayer);
    EXPECT_TRUE(p.unlocked);
    EXPECT_FALSE(p.isFirstMonth);
    EXPECT_EQ(p.salaryReal, 0);
    EXPECT_EQ(p.workload, 0);
    EXPECT_EQ(p.joinSince, (DateData{20, 3, 2026}));
    const Skill& k = p.skill;
    for (int v : {k.programming, k.design, k.writing, k.creativity, k.speed}) EXPECT_EQ(v, 1000);
    for (int v : {k.maxProgramming, k.maxDesign, k.maxWriting, k.maxCreativity, k.maxSpeed})
        EXPECT_EQ(v, 2000);
    // A person's index is also the position in the array. The player takes position 0, so the
    // candidate at i has the name at i - 1.
    for (int i = 1; i <= 23; ++i) {
        EXPECT_EQ(people[static_cast<std::size_t>(i)].index, i);
        EXPECT_EQ(people[static_cast<std::size_t>(i)].name,
                  Global::candidateNames()[static_cast<std::size_t>(i - 1)]);
        EXPECT_FALSE(people[static_cast<std::size_t>(i)].isPlayer);
    }
    EXPECT_TRUE(s.game.mainScreen()->isGameStarted);
}

TEST_F(CreatePlayerWindow, EmptyNameIsAccepted) {
    s.press("ok");
    EXPECT_EQ(s.game.global.peopleArray.at(0).name, "");
}

TEST_F(CreatePlayerWindow, LoweringASkillToZeroHidesItsDecrease) {
    // Ten steps of 100 take the skill from 1000 to 0 and raise the pool from 100 to 1100.
    for (int i = 0; i < 10; ++i) s.press("programming_dec");
    EXPECT_EQ(w->programming, 0);
    EXPECT_EQ(w->availablePoints, 1100);
    EXPECT_EQ(s.text("points"), "1100 XP");
    EXPECT_EQ(s.text("programming"), "0");
    EXPECT_FALSE(shown("programming_dec"));
    EXPECT_TRUE(shown("design_dec"));
    // Asked of the scene directly, because a refusal is the expected answer here.
    EXPECT_FALSE(s.game.scene.press("programming_dec"));
    s.press("ok");
    EXPECT_EQ(s.game.global.peopleArray.at(0).skill.programming, 0);
    EXPECT_EQ(s.game.global.peopleArray.at(0).skill.maxProgramming, 0);
}

TEST_F(CreatePlayerWindow, AnEmptyPoolHidesEveryIncrease) {
    // A single step uses up the whole pool of 100, which hides the increase of all five skills and
    // not just of this one.
    s.press("design_inc");
    EXPECT_EQ(w->availablePoints, 0);
    EXPECT_EQ(w->design, 1100);
    for (const char* k : skills) EXPECT_FALSE(shown(std::string(k) + "_inc")) << k;
    s.press("speed_dec");
    for (const char* k : skills) EXPECT_TRUE(shown(std::string(k) + "_inc")) << k;
    EXPECT_EQ(w->speed, 900);
    s.press("ok");
    // The maximum follows the final skill, not the starting one: 2 x 900 = 1800 and 2 x 1100 =
    // 2200.
    EXPECT_EQ(s.game.global.peopleArray.at(0).skill.maxSpeed, 1800);
    EXPECT_EQ(s.game.global.peopleArray.at(0).skill.maxDesign, 2200);
}

TEST_F(CreatePlayerWindow, AnyPressesKeepTheSumAndTheSteps) {
    // The fixed seed repeats the same presses on every run, so a failure can be reproduced.
    EngineRandom pick(11);
    std::vector<std::string> ids;
    for (const char* k : skills) {
        ids.push_back(std::string(k) + "_inc");
        ids.push_back(std::string(k) + "_dec");
    }
    int pressed = 0;
    for (int i = 0; i < 2000; ++i) {
        const std::string& id = ids[static_cast<std::size_t>(pick.random(0, 9))];
        // Random picks often hit a hidden button. The scene then returns false, and the checks
        // below must hold after a refused press as well.
        if (s.game.scene.press(id)) ++pressed;
        // 5 x 1000 in the skills plus 100 in the pool.
        ASSERT_EQ(sum(), 5100);
        for (int v : {w->programming, w->design, w->writing, w->creativity, w->speed, w->availablePoints}) {
            ASSERT_GE(v, 0);
            ASSERT_EQ(v % 100, 0);
        }
        for (const char* k : skills) {
            ASSERT_EQ(shown(std::string(k) + "_inc"), w->availablePoints > 0);
        }
    }
    // Keeps the test from passing merely because nearly every press was refused.
    EXPECT_GT(pressed, 500);
}

TEST_F(CreatePlayerWindow, CancelCreatesNobodyAndEndsTheGame) {
    s.press("cancel");
    // Only the candidates are there, as a player is added by OK alone.
    EXPECT_EQ(s.game.global.peopleArray.size(), 23u);
    EXPECT_EQ(s.game.mainScreen(), nullptr);
    EXPECT_EQ(s.topName(), "WelcomeScreen");
}

}  // namespace
}  // namespace qv
