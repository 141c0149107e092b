/*
 * Keeps a game reference; initData() has an empty body.
 */
#pragma once

namespace qv {

class Game;

class LinuxDistroData {
public:
    explicit LinuxDistroData(Game& game) : game_(game) {}
    void initData() {}

private:
    [[maybe_unused]] Game& game_;
};

}  // namespace qv
