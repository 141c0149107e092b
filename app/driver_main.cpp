// The headless driver: runs the game from a script, with no window and no audio device.

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/Lifecycle.h"

int main(int argc, char** argv) {
    qv::ignoreFileSizeSignal();
    SDL_SetMainReady();
    std::vector<std::string> args(argv + 1, argv + argc);
    int status = qv::driver::runDriver(args, std::cin, std::cout, std::cerr);
    SDL_Quit();
    return status;
}
