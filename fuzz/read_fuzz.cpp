// Feeds any bytes to the save reader as Continue does, then plays a few days of whatever was
// accepted: a file must either be refused or give a game that runs.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Audio.h"
#include "core/DeviceDate.h"
#include "core/Random.h"
#include "game/Game.h"
#include "game/MainScreen.h"
#include "game/WelcomeScreen.h"
#include "ui/Window.h"

namespace {

struct FuzzGame {
    qv::EngineRandom random{1};
    qv::FixedDate date{2026, 3, 20};
    qv::SilentAudio audio;
    qv::Game game{qv::GamePorts{random, date, audio, ""}};
    FuzzGame() { game.openTitleScreen(); }
};

void closeWindows(qv::Game& game) {
    for (int guard = 0; guard < 50 && game.scene.hasPopups(); ++guard) {
        bool pressed = false;
        for (const char* id : {"ok", "empty_ok", "next", "close", "cancel"}) {
            if (game.scene.press(id)) {
                pressed = true;
                break;
            }
        }
        game.scene.collectClosed();
        if (!pressed) return;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A game of its own for each input, as the application has: nothing carries over, and every
    // allocation of a run is freed by its end, which keeps the leak check quiet and cheap.
    FuzzGame fuzz;
    qv::Game& game = fuzz.game;
    qv::WelcomeScreen& title = *game.welcomeScreen();

    title.startGame();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (game.files.readText(text)) {
        game.mainScreen()->resumeAfterRead();
        for (int day = 0; day < 4 && game.mainScreen(); ++day) {
            game.mainScreen()->runDay();
            closeWindows(game);
        }
    }
    if (game.mainScreen()) game.signals.backToWelcomeScreen_signal.announce();
    closeWindows(game);
    game.scene.collectClosed();
    return 0;
}
