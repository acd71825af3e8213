// The desktop program: opens the portrait window and runs the game in it on the system clock, at 60
// frames a second, until the window closes or the game ends itself.
//
//     eatery [--frames N] [--tell-screen NAME] [--help]
//
// --frames N quits after that many frames (smoke tests). --tell-screen NAME prints one line on standard
// output when the screen of that class name is first built, "screen NAME built: frame F, T ms", T counted
// from the program's start; scripts time the launch by it.

#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include "host/desktop_input.h"
#include "host/desktop_window.h"
#include "host/game_host.h"
#include "host/game_probe.h"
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

struct Options {
    long frameLimit = -1;
    std::string tellScreen;
    bool help = false;
};

constexpr const char* kUsage =
    "eatery [--frames N] [--tell-screen NAME]\n"
    "  The game in a portrait window. Progress is kept in the user's data folder.\n"
    "  --frames N          quit after N frames\n"
    "  --tell-screen NAME  print one line when the screen of that class name is first built\n";

// SDL turns SIGINT and SIGTERM into a quit; a closed terminal (SIGHUP) must end the game as orderly, with
// the quit save. The handler only raises a flag, which the frame loop reads.
volatile std::sig_atomic_t hangUp = 0;
void onHangUp(int) { hangUp = 1; }

Options readOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--frames") == 0 && hasValue) {
            options.frameLimit = std::strtol(argv[++i], nullptr, 10);
        } else if (std::strcmp(argv[i], "--tell-screen") == 0 && hasValue) {
            options.tellScreen = argv[++i];
        } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            options.help = true;
        } else {
            throw std::invalid_argument(std::string("unknown option or missing value: ") + argv[i] +
                                        " (eatery [--frames N] [--tell-screen NAME])");
        }
    }
    return options;
}

/// Watches for one screen to be built, by the same list of built screens the driver reads, and says so
/// once on standard output.
class ScreenTeller {
public:
    ScreenTeller(std::string name, std::chrono::steady_clock::time_point start)
        : name_(std::move(name)), start_(start) {}

    void afterFrame(platform::Engine& engine, long frame) {
        if (name_.empty() || told_) return;
        auto probe = host::findProbe("screens");
        auto screens = probe ? probe(engine) : std::nullopt;
        if (!screens) return;
        for (auto& screen : *screens) {
            if (screen.value("name", "") != name_) continue;
            auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_);
            std::printf("screen %s built: frame %ld, %lld ms\n", name_.c_str(), frame,
                        static_cast<long long>(ms.count()));
            std::fflush(stdout);
            told_ = true;
            return;
        }
    }

private:
    std::string name_;
    std::chrono::steady_clock::time_point start_;
    bool told_ = false;
};

int run(const Options& program, std::chrono::steady_clock::time_point start) {
    host::GameOptions options;
    options.dataFolder = dataFolder();
    options.contentFolder = contentFolder();
    options.realClock = true;
    options.seed = static_cast<uint64_t>(SDL_GetPerformanceCounter());
    options.screen = host::fittedWindowSize();
    options.graphics = true;
    host::GameHost game(options);
    game.start();
    SDL_Window* window = host::openGameWindow(game.engine(), "Eatery");
    host::DesktopInput input(game);
    ScreenTeller teller(program.tellScreen, start);

    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto frameTicks = static_cast<uint64_t>(ticksPerSecond * host::kFrameSeconds);
    uint64_t last = SDL_GetPerformanceCounter();
    long frames = 0;
    bool quit = false;
    while (!quit && !game.exited() && (program.frameLimit < 0 || frames < program.frameLimit)) {
        SDL_Event event;
        if (hangUp) {
            SDL_Event quitEvent{};
            quitEvent.type = SDL_QUIT;
            SDL_PushEvent(&quitEvent);
            hangUp = 0;
        }
        while (SDL_PollEvent(&event)) {
            auto outcome = input.handle(event);
            if (outcome == host::DesktopInput::Outcome::Quit) quit = true;
            if (outcome == host::DesktopInput::Outcome::Resized) game.engine().setScreen(host::drawableSize(window));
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
        // The frame's last phase draws it and shows it in the window.
        game.step(dt);
        ++frames;
        if (game.running()) teller.afterFrame(game.engine(), frames);
        // Swapping waits for the display when it can; without one, wait out the rest of the frame here.
        uint64_t spent = SDL_GetPerformanceCounter() - now;
        if (spent < frameTicks) SDL_Delay(static_cast<uint32_t>((frameTicks - spent) * 1000 / ticksPerSecond));
    }
    game.stop();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    auto start = std::chrono::steady_clock::now();
#if defined(__GLIBC__)
    // Large blocks (decoded pictures, the rasteriser's textures and bins) are mapped on their own and go
    // back to the system when freed. Left to itself the allocator raises that bound to the largest block
    // freed so far, so that after the first decoded sheet later ones land in the heap and leave it holed for
    // good. The top of the heap is given back only past 4 MB, or it would be given and taken every frame.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_TRIM_THRESHOLD, 4 * 1024 * 1024);
#endif
    Options options;
    try {
        options = readOptions(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "eatery: %s\n", e.what());
        return 2;
    }
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    std::signal(SIGHUP, onHangUp);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "eatery: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    int code = 1;
    try {
        code = run(options, start);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "eatery: %s\n", e.what());
    }
    SDL_Quit();
    return code;
}
