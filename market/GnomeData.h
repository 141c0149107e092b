/*
 * Stores a reference to the game; initData() does nothing.
 */
#pragma once

namespace qv {

class Game;

class GnomeData {
public:
    explicit GnomeData(Game& game) : game_(game) {}
    void initData() {}

private:
    [[maybe_unused]] Game& game_;
};

}  // namespace qv
