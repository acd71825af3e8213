// A line on the driver's standard input: parsed, its command looked up and its arguments checked, in the
// driver's check-only mode, so that no input runs a frame, draws, plays or moves the game.

#include <string>

#include "drive/command.h"
#include "drive/session.h"
#include "fuzz_target.h"
#include "host/game_host.h"

namespace {

void handleLine(std::string_view input) {
    static host::GameHost* game = [] {
        host::GameOptions options;
        options.dataFolder = "/tmp/eatery-fuzz-drive";
        options.contentFolder = fuzz::contentFolder();
        options.startTime = "2026-01-05T09:00:00";
        auto* host = new host::GameHost(options);
        host->start();
        return host;
    }();
    static drive::Session* session = [] {
        auto* s = new drive::Session(*game);
        s->context().setCheckOnly(true);
        return s;
    }();
    session->handle(input);
}

}  // namespace

FUZZ_TARGET("drive_line", handleLine)
