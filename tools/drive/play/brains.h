#pragma once
// The ways of playing the test player knows; `makeBrain` picks one for the options.

#include <memory>

#include "drive/play/test_player.h"

namespace drive::play {

class Hand;

std::unique_ptr<Brain> makeBrain(DriveContext& context, Hand& hand, const PlayOptions& options);

std::unique_ptr<Brain> makeRandomBrain(DriveContext& context, Hand& hand, const PlayOptions& options);
std::unique_ptr<Brain> makeSensibleBrain(DriveContext& context, Hand& hand, const PlayOptions& options);

}  // namespace drive::play
