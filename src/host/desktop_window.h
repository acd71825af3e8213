#pragma once
// The desktop's portrait window. Its size is chosen before the game starts, because the game lays its
// screens out on it; the game's renderer then opens the window and shows every frame in it, drawn the same
// way as the driver's shots, so the window shows what those pictures show.

#include <string>

#include "platform/core/services.h"

struct SDL_Window;

namespace platform {
class Engine;
}

namespace host {

/// The design size of the game's screens; the window opens at it unless the display is smaller.
constexpr int kDefaultWindowWidth = 576;
constexpr int kDefaultWindowHeight = 1024;

/// The size the window opens at: the design size, shrunk in proportion when the display cannot show it
/// whole. Needs SDL's video started.
platform::ScreenInfo fittedWindowSize();
/// Opens the window, of the engine's screen size, through the game's renderer, which owns it from then on.
/// Throws std::runtime_error with the reason when it cannot.
SDL_Window* openGameWindow(platform::Engine& engine, const std::string& title);
/// The drawable size in pixels, which is what the game lays its screens out on.
platform::ScreenInfo drawableSize(SDL_Window* window);

}  // namespace host
