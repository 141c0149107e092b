#pragma once
// A running game with its player, for the team windows: forced draws first (see
// RecordingRandom), and presses that go through the scene as a player's do.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "projects/project_fixture.h"
#include "support/WindowPlayer.h"

namespace qv::testing {

class TeamFixture : public ::testing::Test, public MainScreenFixture, public WindowPlayer<TeamFixture> {
  public:
    TeamFixture() {
        People player;
        player.name = "Ana";
        player.isPlayer = true;
        player.unlocked = true;
        player.joinSince = game.global.currentDate();
        game.global.peopleArray.insert(game.global.peopleArray.begin(), player);
        screen->isGameStarted = true;
    }

    People& person(int index) { return game.global.peopleArray.at(static_cast<std::size_t>(index)); }

    // Makes a candidate a member as recruitment does, with a salary (0 for a volunteer).
    People& join(int index, Number salary) {
        game.global.newMemberJoin(index, salary);
        return person(index);
    }

    // Sets today; the day of the week is 0 for Sunday.
    void today(int day, int month, int year, int dayOfWeek) {
        Global& g = game.global;
        g.currentDay = day;
        g.currentMonth = month;
        g.currentYear = year;
        g.currentDayOfTheWeek = dayOfWeek;
    }
};

}  // namespace qv::testing
