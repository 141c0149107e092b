/*
 * Keeps a reference to the Game, which must outlive it.
 */
#pragma once

namespace qv {

class Game;

class News {
public:
    explicit News(Game& game) : game_(game) {}
    void initData() {}

private:
    [[maybe_unused]] Game& game_;
};

}  // namespace qv
