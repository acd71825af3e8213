#pragma once
// The full restaurant that the whole-game figures are measured on: the guided start done, every building of
// the street's chain open and paid for, every kind of staff hired up to its cap, coins to spare. It is made
// by the game itself (a running game whose own state code unlocks, pays and hires), so it always matches the
// record format of the build that measures it.

#include <cstdint>
#include <filesystem>
#include <string>

namespace floor_bench {

struct FullRestaurant {
    int buildings = 0;  // open buildings
    int staff = 0;      // hires
    int coins = 0;
};

/// Writes the save into `data` (which must not hold one yet) from the built content in `content`. Throws
/// std::runtime_error, naming the step, when the game does not get to its main screen or a step is refused.
FullRestaurant makeFullRestaurant(const std::filesystem::path& data, const std::filesystem::path& content,
                                  uint64_t seed = 1);

}  // namespace floor_bench
