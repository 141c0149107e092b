// The headless driver: runs the game from a script, with no window and no audio device.

#ifndef QV_DRIVER_NO_SHOT
#define SDL_MAIN_HANDLED
#include <SDL.h>
#endif

#include <iostream>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/Lifecycle.h"

int main(int argc, char** argv) {
    qv::ignoreFileSizeSignal();
#ifndef QV_DRIVER_NO_SHOT
    SDL_SetMainReady();
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    int status = qv::driver::runDriver(args, std::cin, std::cout, std::cerr);
#ifndef QV_DRIVER_NO_SHOT
    SDL_Quit();
#endif
    return status;
}
