/*
 * Keeps a reference to its game; initData does nothing.
 */
#pragma once

namespace qv {

class Game;

class Finance {
public:
    explicit Finance(Game& game) : game_(game) {}
    void initData() {}

private:
    [[maybe_unused]] Game& game_;
};

}  // namespace qv
