#pragma once
// What one drawn frame cost: read by the driver's `stats` after a `shot`, and by the benchmarks.

#include <cstdint>

namespace platform::render {

struct FrameStats {
    int64_t drawCalls = 0;
    int64_t triangles = 0;
    double drawMs = 0;  // from the first GL call of the frame until the GPU finished it
};

}  // namespace platform::render
