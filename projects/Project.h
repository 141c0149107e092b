#pragma once

#include "core/Number.h"

namespace qv {

class Game;

class Project {
public:
    explicit Project(Game& game) : game_(game) {}
    void initData() {}

    Number cash = 0;   // the player's cash in dollars; may go negative
    int donation = 0;  // the most recent donation draw

private:
    [[maybe_unused]] Game& game_;
};

}  // namespace qv
