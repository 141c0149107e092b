// The desktop game: no command line, no environment of its own.

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdio>
#include <exception>

#include "app/Lifecycle.h"
#include "core/DeviceDate.h"
#include "core/Random.h"
#include "game/Game.h"
#include "platform/Desktop.h"
#include "platform/Paths.h"
#include "platform/SdlAudio.h"

int main() {
    qv::ignoreFileSizeSignal();
    // SDL_MAIN_HANDLED leaves main to the program, so SDL must be told it is ready before
    // SDL_Init.
    SDL_SetMainReady();
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "quorvale: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    int status = 0;
    // Everything built on SDL lives inside this block and is destroyed on leaving it, also by an
    // exception, so SDL_Quit below runs last.
    try {
        const std::string assets = qv::platform::findAssetRoot();
        qv::EngineRandom random;
        qv::SystemDate date;
        qv::platform::SdlAudio audio(assets);
        qv::Game game({random, date, audio, qv::platform::userDataDir()});
        qv::platform::Desktop desktop(game.scene, assets);
        game.hasFullscreen = true;
        game.onDisplay = [&](const qv::Settings& s) { desktop.applySettings(s); };
        // The handler was set after the game was built and hears later changes, so the current
        // settings are applied by hand, before the title screen opens.
        desktop.applySettings(game.settings());
        game.openTitleScreen();
        desktop.run([&] { game.update(); }, [&] { qv::onWindowClose(game); });
        game.onDisplay = nullptr;  // the desktop goes first
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quorvale: %s\n", e.what());
        status = 1;
    }
    SDL_Quit();
    return status;
}
