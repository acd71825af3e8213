#pragma once
// What a driver command can reach: the hosted game (engine, clock, phone side) and the frame stepping,
// which also keeps the frame times that `stats` reports.

#include <functional>
#include <vector>

#include "drive/frame_times.h"
#include "host/game_host.h"

namespace platform {
class Engine;
}

namespace drive {

class DriveContext {
public:
    explicit DriveContext(host::GameHost& game) : game_(game) {}

    host::GameHost& game() { return game_; }
    /// The running game's engine; fails the request once the game has exited.
    platform::Engine& engine();
    /// Fails the request once the game has exited.
    void requireGame() { engine(); }
    /// Like engine(), but also after the game has exited (for what still answers then).
    platform::Engine& engineEvenIfExited() { return game_.engine(); }
    bool exited() const { return game_.exited(); }

    /// Runs up to `frames` frames of the virtual clock, stopping early after a frame on which `stop`
    /// holds or the game exits. Returns the frames run.
    int runFrames(int frames, const std::function<bool()>& stop = {});
    /// The wall milliseconds the frames took since the last call, summed up.
    FrameTimes takeFrameTimes();

    /// In check-only mode a request ends once its arguments are read, before it changes anything: the game
    /// stands still, whatever the requests say. For trying the argument checks with any input.
    void setCheckOnly(bool on) { checkOnly_ = on; }
    /// A command calls it when its arguments are read and it is about to act; in check-only mode it ends the
    /// request there (running frames does too).
    void act() const;

private:
    host::GameHost& game_;
    FrameTimes frameMs_;
    bool checkOnly_ = false;
};

}  // namespace drive
