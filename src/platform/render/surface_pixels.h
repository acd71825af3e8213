#pragma once
// Pixels taken out of an SDL surface as tightly packed RGBA rows, top row first.

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace platform::render {

struct SurfacePixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

/// Converts the surface to RGBA and frees it; empty for a null surface or a failed conversion.
SurfacePixels takeSurface(SDL_Surface* surface);

}  // namespace platform::render
