#pragma once
// Presses and reads windows the way a player does: through the scene, on the topmost window.
// A fixture with a `game` member mixes it in: `struct F : ::testing::Test, WindowPlayer<F>`.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/Game.h"

namespace qv::testing {

template <class Fixture>
class WindowPlayer {
  public:
    // A press or slide the scene refuses fails the test, with the scene's reason.
    bool press(const std::string& id) {
        std::string why;
        const bool ok = scene().press(id, &why);
        if (!ok) ADD_FAILURE() << "press " << id << ": " << why;
        return ok;
    }
    bool slide(const std::string& id, double value) {
        std::string why;
        const bool ok = scene().slide(id, value, &why);
        if (!ok) ADD_FAILURE() << "slide " << id << ": " << why;
        return ok;
    }

    ui::Window* top() const { return scene().inputTarget(); }
    std::string topName() const { return top() ? top()->name() : std::string(); }
    // The top window as its class, or null when another one is on top.
    template <typename W>
    W* topAs() const {
        return dynamic_cast<W*>(top());
    }
    // The top window, which must be a W: anything else fails the test and ends it.
    template <typename W>
    W& topWindow() const {
        W* w = topAs<W>();
        if (!w) throw std::runtime_error("the top window is " + topName());
        return *w;
    }
    // A widget of the top window as the player reads it.
    std::string text(const std::string& id) const {
        const ui::Widget* w = top() ? top()->find(id) : nullptr;
        return w ? w->text : "<no " + id + ">";
    }
    bool visible(const std::string& id) const {
        const ui::Widget* w = top() ? top()->find(id) : nullptr;
        return w && w->shown();
    }
    bool enabled(const std::string& id) const { return visible(id) && top()->find(id)->enabled; }

  private:
    ui::Scene& scene() { return static_cast<Fixture*>(this)->game.scene; }
    const ui::Scene& scene() const { return static_cast<const Fixture*>(this)->game.scene; }
};

}  // namespace qv::testing
