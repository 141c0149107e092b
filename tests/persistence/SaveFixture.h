#pragma once
// Games for the save tests: each with its own data directory, a reproducible random stream that a
// test can restart, and a quick way to play days as the daily tick does.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/Audio.h"
#include "core/DeviceDate.h"
#include "core/Random.h"
#include "game/Game.h"
#include "game/MainScreen.h"
#include "game/WelcomeScreen.h"
#include "persistence/Store.h"

namespace qv::test {

// A seeded stream that can be restarted, so two games can draw the same numbers from a point on.
class RestartableRandom : public RandomSource {
  public:
    explicit RestartableRandom(std::uint64_t seed) { restart(seed); }
    void restart(std::uint64_t seed) { engine_ = std::make_unique<EngineRandom>(seed); }
    void randomize() override { engine_->randomize(); }
    int random(int lo, int hi) override { return engine_->random(lo, hi); }

  private:
    std::unique_ptr<EngineRandom> engine_;
};

// A directory of its own under the system's temporary directory, removed afterwards.
class TempDir {
  public:
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("qv-save-") +
                           (info ? info->test_suite_name() + std::string("-") + info->name() : "x");
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        // The clock tells apart two trees running the same test at once where they share one
        // temporary folder (WebAssembly under Node.js sees no TMPDIR of its own).
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        path_ = std::filesystem::temp_directory_path() /
                (name + "-" + std::to_string(stamp) + "-" + std::to_string(counter()++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path path_;
};

struct TestGame {
    explicit TestGame(const std::filesystem::path& dir, std::uint64_t seed = 7,
                      DeviceDay today = {2026, 3, 20, 5})
        : random(seed), date(today), game(GamePorts{random, date, audio, dir.string()}) {
        game.openTitleScreen();
    }

    // As the title screen's New or Continue does: every service gets its new-game state.
    MainScreen& start() {
        game.welcomeScreen()->startGame();
        return *game.mainScreen();
    }
    MainScreen& screen() { return *game.mainScreen(); }

    // Plays `days` game days, closing every window that opens the way a player would (OK).
    void playDays(int days) {
        for (int d = 0; d < days; ++d) {
            ASSERT_NE(game.mainScreen(), nullptr) << "the game ended on day " << d;
            screen().runDay();
            closeWindows();
        }
    }
    void closeWindows() {
        for (int guard = 0; guard < 50 && game.scene.hasPopups(); ++guard) {
            bool pressed = false;
            for (const char* id : {"ok", "empty_ok", "next", "close", "cancel"}) {
                if (game.scene.press(id)) {
                    pressed = true;
                    break;
                }
            }
            game.scene.collectClosed();
            if (!pressed) {
                ADD_FAILURE() << "cannot close window " << game.scene.inputTarget()->name();
                return;
            }
        }
    }

    std::string text() const { return game.files.saveText(); }
    Store store() const { return game.files.saveStore(); }

    RestartableRandom random;
    FixedDate date;
    SilentAudio audio;
    Game game;
};

inline std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeFile(const std::filesystem::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace qv::test
