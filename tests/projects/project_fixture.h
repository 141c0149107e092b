#pragma once
// A game for the project and research tests: fixed date, silent audio and a random source that
// hands out forced draws first and logs every range it was asked for.

#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

#include "core/Audio.h"
#include "core/DeviceDate.h"
#include "core/Random.h"
#include "game/Game.h"
#include "game/MainScreen.h"
#include "game/WelcomeScreen.h"

namespace qv {

// Lets a failed expectation print a number as the game shows it.
inline void PrintTo(const Number& n, std::ostream* os) {
    *os << n.toString() << (n.isReal() ? " (real)" : "");
}

}  // namespace qv

namespace qv::testing {

class RecordingRandom : public RandomSource {
  public:
    void push(int value) { inner_.push(value); }
    template <typename... T>
    void pushAll(T... values) {
        (push(values), ...);
    }
    void randomize() override {}
    int random(int lo, int hi) override {
        asked.emplace_back(lo, hi);
        return inner_.random(lo, hi);
    }
    long long countAsked(int lo, int hi) const {
        return std::count(asked.begin(), asked.end(), std::make_pair(lo, hi));
    }

    std::vector<std::pair<int, int>> asked;

  private:
    ScriptedRandom inner_;
};

// The services reset as a new game resets them, without any screen.
class ServicesFixture {
  public:
    ServicesFixture() {
        game.global.initData();
        game.linuxDistroData.initData();
        game.research.initData();
        game.project.initData();
        game.gnomeData.initData();
        random.asked.clear();
    }

    // Moves a catalog record into development as the setup windows do.
    ProjectRef start(const ProjectRef& p) {
        auto& from = game.project.projectArray;
        from.erase(std::remove(from.begin(), from.end(), p), from.end());
        game.project.activeProjectArray.push_back(p);
        p->devData.currentPhase = proj::Phase_PreAlpha;
        p->devData.progress = 0;
        return p;
    }

    RecordingRandom random;
    FixedDate date{2026, 3, 20};
    SilentAudio audio;
    Game game{GamePorts{random, date, audio, ""}};
    Project& project = game.project;
    Research& research = game.research;
};

// A running main screen, reached from the title screen as the player reaches it.
class MainScreenFixture : public ServicesFixture {
  public:
    MainScreenFixture() {
        game.openTitleScreen().startGame();
        screen = game.mainScreen();
        random.asked.clear();
    }

    // A widget of the main screen as the player reads it.
    std::string screenText(const std::string& id) {
        ui::Widget* w = screen->find(id);
        return w ? w->text : "<no widget " + id + ">";
    }

    MainScreen* screen = nullptr;
};

}  // namespace qv::testing
