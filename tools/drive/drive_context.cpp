/*
 * Steps the hosted game one frame at a time and times each step, and turns an exited game or
 * check-only mode into an exception that ends the request.
 */
#include "drive/drive_context.h"

#include <chrono>
#include <utility>

#include "drive/command.h"
#include "platform/core/engine.h"

namespace drive {

platform::Engine& DriveContext::engine() {
    if (game_.exited()) throw CommandError("the game has exited");
    return game_.engine();
}

void DriveContext::act() const {
    if (checkOnly_) throw CheckedOnly();
}

int DriveContext::runFrames(int frames, const std::function<bool()>& stop) {
    act();
    int run = 0;
    while (run < frames && !game_.exited()) {
        auto begin = std::chrono::steady_clock::now();
        game_.step(host::kFrameSeconds);
        auto end = std::chrono::steady_clock::now();
        frameMs_.add(std::chrono::duration<double, std::milli>(end - begin).count());
        ++run;
        // The frame is counted before `stop` is asked, so the result includes the frame that
        // satisfied it.
        if (stop && stop()) break;
    }
    return run;
}

FrameTimes DriveContext::takeFrameTimes() { return std::exchange(frameMs_, {}); }

}  // namespace drive
