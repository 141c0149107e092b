#pragma once
// The save file: written on a confirmed Quit, read on Continue.

#include <string>

namespace qv {

class Game;

class Files {
public:
    explicit Files(Game& game) : game_(game) {}
    static constexpr const char* fileName = "data_quorvale.cfg";
    std::string savePath() const;
    bool hasSave() const;
    // Both answer whether they succeeded; the game tells the player when they did not.
    bool save();
    bool read();

private:
    [[maybe_unused]] Game& game_;
};

}  // namespace qv
