#pragma once
// Template part of MainScreen: needs the full Game for the scene.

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

}  // namespace qv
