#pragma once
// A running game with its player, for the team windows: forced draws first (see
// RecordingRandom), and presses that go through the scene as a player's do.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "projects/project_fixture.h"

namespace qv::testing {

class TeamFixture : public ::testing::Test, public MainScreenFixture {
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

    bool press(const std::string& id) {
        std::string why;
        const bool ok = game.scene.press(id, &why);
        if (!ok) ADD_FAILURE() << "press " << id << ": " << why;
        return ok;
    }
    bool slide(const std::string& id, double value) {
        std::string why;
        const bool ok = game.scene.slide(id, value, &why);
        if (!ok) ADD_FAILURE() << "slide " << id << ": " << why;
        return ok;
    }

    ui::Window* top() const { return game.scene.inputTarget(); }
    std::string topName() const { return top() ? top()->name() : std::string(); }
    template <typename W>
    W& topAs() {
        W* w = dynamic_cast<W*>(top());
        if (!w) throw std::runtime_error("the top window is " + topName());
        return *w;
    }
    // A widget of the top window, as the player reads it.
    std::string shown(const std::string& id) const {
        const ui::Widget* w = top() ? top()->find(id) : nullptr;
        return w ? w->text : "<no " + id + ">";
    }
    bool visible(const std::string& id) const {
        const ui::Widget* w = top() ? top()->find(id) : nullptr;
        return w && w->shown();
    }
    bool enabled(const std::string& id) const {
        const ui::Widget* w = top() ? top()->find(id) : nullptr;
        return w && w->shown() && w->enabled;
    }
};

}  // namespace qv::testing
