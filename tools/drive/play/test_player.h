#pragma once
// The test player behind the driver's `play`: it plays the running game for a while, or until a goal, as a
// person would. It reads whatever it likes of the game but acts only through the Hand (touches), so it
// never grants itself anything and never moves the player but by the stick.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace drive {
class DriveContext;
}

namespace drive::play {

enum class Goal { None, Guide, LastBuilding };
enum class Style { Sensible, Random };

struct PlayOptions {
    double seconds = 0;  // game seconds at most
    bool ads = false;    // takes the video offers
    Goal until = Goal::None;
    Style style = Style::Sensible;
};

struct Unlock {
    int id = 0;
    double second = 0;  // game seconds from the start of the play
};

struct PlayResult {
    bool reached = false;
    double seconds = 0;  // game seconds played
    std::vector<Unlock> unlocks;
};

/// One way of playing: called again and again, each call touches the game (or not) and runs at least one
/// frame, through the Hand or by waiting.
class Brain {
public:
    virtual ~Brain() = default;
    virtual void act() = 0;
};

/// Plays the game in `context` under `options`; deterministic for one save, seed and set of options.
PlayResult play(DriveContext& context, const PlayOptions& options);

}  // namespace drive::play
