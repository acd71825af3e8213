// eatery-full-restaurant --data DIR [--content DIR] [--seed N]: writes the save of a full restaurant (every
// building open, every kind of staff hired) into an empty data folder, for the driver and the window to
// measure on. Prints what it made.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "full_restaurant.h"

int main(int argc, char** argv) {
    std::string data, content = EATERY_CONTENT_DIR;
    uint64_t seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--data")
            data = argv[i + 1];
        else if (flag == "--content")
            content = argv[i + 1];
        else if (flag == "--seed")
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        else
            return std::fprintf(stderr, "unknown option %s\n", flag.c_str()), 2;
    }
    if (data.empty()) return std::fprintf(stderr, "usage: %s --data DIR [--content DIR] [--seed N]\n", argv[0]), 2;
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);  // nothing is heard
    try {
        auto made = floor_bench::makeFullRestaurant(data, content, seed);
        std::printf("%d buildings open, %d staff hired, %d coins\n", made.buildings, made.staff, made.coins);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "eatery-full-restaurant: %s\n", e.what());
        return 1;
    }
    return 0;
}
