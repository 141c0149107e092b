#pragma once

namespace qv {

class Game;

class Project {
public:
    explicit Project(Game& game) : game_(game) {}
    void initData() {}

private:
    [[maybe_unused]] Game& game_;
};

}  // namespace qv
