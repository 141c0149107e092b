/*
 * Holds a reference to the game; initData has an empty body.
 */
#pragma once

namespace qv {

class Game;

class Research {
public:
    explicit Research(Game& game) : game_(game) {}
    void initData() {}

private:
    [[maybe_unused]] Game& game_;
};

}  // namespace qv
