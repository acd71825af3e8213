// eatery-drive: hosts the real game headless and answers JSON lines on standard input.

#include <cstdio>
#include <iostream>

#include "drive/options.h"
#include "drive/session.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = drive::parseOptions(argc, argv, exitCode);
    if (!options) return exitCode;
    std::ios::sync_with_stdio(false);
    try {
        host::GameHost game(std::move(*options));
        game.start();
        drive::Session session(game);
        session.serve(std::cin, std::cout);
    } catch (const host::StartError& e) {
        std::fprintf(stderr, "eatery-drive: %s\n", e.what());
        return 2;
    }
    return 0;
}
