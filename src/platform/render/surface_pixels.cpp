/*
 * Copies an SDL surface's pixels into a vector that no longer depends on SDL memory.
 */
#include "platform/render/surface_pixels.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace platform::render {

SurfacePixels takeSurface(SDL_Surface* surface) {
    SurfacePixels out;
    if (!surface) return out;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the check, so a failed conversion does not leak the caller's surface.
    SDL_FreeSurface(surface);
    if (!rgba) return out;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(size_t(out.width) * out.height * 4);
    SDL_LockSurface(rgba);
    // SDL may pad rows, making pitch larger than width * 4; copying row by row drops the padding.
    for (int y = 0; y < out.height; ++y)
        std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch, size_t(out.width) * 4,
                    out.rgba.begin() + size_t(y) * out.width * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace platform::render
