#pragma once
// A whole game on a fixed date, driven the way a player drives it.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "game/Game.h"
#include "game/MainScreen.h"
#include "game/WelcomeScreen.h"
#include "support/WindowPlayer.h"

namespace qv::testing {

// A fresh directory that goes away with the test.
class TempDir {
  public:
    TempDir() {
        static int serial = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("quorvale-life-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string str() const { return path_.string(); }

  private:
    std::filesystem::path path_;
};

class Session : public WindowPlayer<Session> {
  public:
    Session(int year, int month, int day, std::string dataDir = "", std::uint64_t seed = 7)
        : date(year, month, day), random(seed), game(GamePorts{random, date, audio, std::move(dataDir)}) {
        game.openTitleScreen();
    }

    // The title screen's New, up to the game info window.
    MainScreen& start() {
        game.welcomeScreen()->startGame();
        game.mainScreen()->showGameInfo();
        return *game.mainScreen();
    }
    // Through game info and player creation to a running clock.
    MainScreen& newGame(const std::string& playerName = "Ana") {
        MainScreen& ms = start();
        press("ok");
        game.scene.type("name", playerName);
        press("ok");
        return ms;
    }

    std::size_t popupCount() const { return game.scene.visibleWindows().size() - 1; }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) game.update();
    }

    FixedDate date;
    EngineRandom random;
    SilentAudio audio;
    Game game;
};

}  // namespace qv::testing
