#pragma once
// Template part of MainScreen: needs the full Game for the scene and the audio.

#include "game/Game.h"

namespace qv {

template <typename W, typename... A>
W* MainScreen::openWindow(W*& slot, bool pauses, A&&... args) {
    if (slot) return nullptr;
    auto w = std::make_unique<W>(game_, std::forward<A>(args)...);
    W* raw = w.get();
    placeWindow(*raw, pauses);
    game_.scene.addPopup(std::move(w));
    slot = raw;
    return raw;
}

template <typename W>
void MainScreen::closeAndResume(W*& slot) {
    game_.audio.playClick();
    slot = nullptr;
    checkPauseStat();
}

template <typename... Args, typename... Params>
void MainScreen::on(Event<Args...>& event, void (MainScreen::*handler)(Params...)) {
    subscriptions_.add(event.subscribe([this, handler](Args... args) { (this->*handler)(args...); }));
}

template <typename W, typename... Args>
void MainScreen::closeOn(Event<Args...>& event, W*& slot) {
    subscriptions_.add(event.subscribe([this, &slot](Args...) { closeAndResume(slot); }));
}

}  // namespace qv
