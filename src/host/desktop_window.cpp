/*
 * Works out a window size that fits the display height, has the renderer open the window, and
 * reports its size in pixels.
 */
#include "host/desktop_window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "platform/core/engine.h"
#include "platform/render/renderer.h"

namespace host {
namespace {

// Room for the window's own title bar.
constexpr int kDecorationHeight = 48;

}  // namespace

platform::ScreenInfo fittedWindowSize() {
    int width = kDefaultWindowWidth, height = kDefaultWindowHeight;
    SDL_Rect usable;
    // When the display's bounds cannot be read, the design size is used as it is.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return {width, height};
    int room = usable.h - kDecorationHeight;
    if (height <= room) return {width, height};
    // Width is worked out while height still holds the design value. A usable height of 768 leaves
    // room 720, and 576 * 720 / 1024 gives 405 by 720.
    width = std::max(1, width * room / height);
    height = std::max(1, room);
    return {width, height};
}

SDL_Window* openGameWindow(platform::Engine& engine, const std::string& title) {
    auto& renderer = engine.system<platform::render::Renderer>();
    if (!renderer.openWindow(title)) throw std::runtime_error("cannot open the window: " + renderer.error());
    SDL_Window* window = renderer.window();
    SDL_SetWindowResizable(window, SDL_TRUE);
    return window;
}

platform::ScreenInfo drawableSize(SDL_Window* window) {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

}  // namespace host
