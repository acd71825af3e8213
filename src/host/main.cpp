// The desktop program: opens the portrait window and runs the game in it on the system clock, at 60
// frames a second, until the window closes or the game ends itself.
//
//     eatery [--frames N]    (N: quit after that many frames, for smoke tests)

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "host/desktop_input.h"
#include "host/desktop_window.h"
#include "host/game_host.h"
#include "platform/core/engine.h"

namespace {

namespace fs = std::filesystem;

// A frame longer than this (a debugger stop, a dragged window) counts as this long, so the game does not
// leap ahead.
constexpr double kLongestFrameSeconds = 0.1;

fs::path dataFolder() {
    char* pref = SDL_GetPrefPath("Eatery", "eatery");
    if (!pref) throw std::runtime_error(std::string("no data folder: ") + SDL_GetError());
    fs::path folder = pref;
    SDL_free(pref);
    return folder;
}

/// The content is built beside the program: bin/eatery and content/ share a folder.
fs::path contentFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return "content";
    fs::path folder = fs::path(base).parent_path().parent_path() / "content";
    SDL_free(base);
    return folder;
}

long frameLimit(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--frames") == 0) return std::strtol(argv[i + 1], nullptr, 10);
    return -1;
}

int run(long frameLimit) {
    host::DesktopWindow window("Eatery");

    host::GameOptions options;
    options.dataFolder = dataFolder();
    options.contentFolder = contentFolder();
    options.realClock = true;
    options.seed = static_cast<uint64_t>(SDL_GetPerformanceCounter());
    options.screen = window.size();
    options.graphics = true;
    host::GameHost game(options);
    game.start();
    host::DesktopInput input(game);

    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto frameTicks = static_cast<uint64_t>(ticksPerSecond * host::kFrameSeconds);
    uint64_t last = SDL_GetPerformanceCounter();
    long frames = 0;
    bool quit = false;
    while (!quit && !game.exited() && (frameLimit < 0 || frames < frameLimit)) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            auto outcome = input.handle(event);
            if (outcome == host::DesktopInput::Outcome::Quit) quit = true;
            if (outcome == host::DesktopInput::Outcome::Resized) game.engine().setScreen(window.size());
        }
        if (quit) break;
        uint64_t now = SDL_GetPerformanceCounter();
        if (input.paused()) {
            // In the background the game does not run; the wall clock does, and the game reads it on return.
            last = now;
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        double dt = std::min(static_cast<double>(now - last) / ticksPerSecond, kLongestFrameSeconds);
        last = now;
        window.beginFrame();
        game.step(dt);
        window.present();
        ++frames;
        // Swapping waits for the display when it can; without one, wait out the rest of the frame here.
        uint64_t spent = SDL_GetPerformanceCounter() - now;
        if (spent < frameTicks) SDL_Delay(static_cast<uint32_t>((frameTicks - spent) * 1000 / ticksPerSecond));
    }
    game.stop();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "eatery: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    int code = 1;
    try {
        code = run(frameLimit(argc, argv));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "eatery: %s\n", e.what());
    }
    SDL_Quit();
    return code;
}
