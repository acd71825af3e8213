#pragma once
// The desktop's portrait window with its OpenGL ES context. The renderer draws into the context during
// the engine's draw phase; the window clears before the frame and presents after it.

#include <string>

#include "platform/core/services.h"

struct SDL_Window;

namespace host {

/// The design size of the game's screens; the window opens at it unless the display is smaller.
constexpr int kDefaultWindowWidth = 576;
constexpr int kDefaultWindowHeight = 1024;

class DesktopWindow {
public:
    /// Opens the window; throws std::runtime_error with SDL's reason when it cannot.
    explicit DesktopWindow(const std::string& title);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    /// The drawable size in pixels, which is what the game lays its screens out on.
    platform::ScreenInfo size() const;
    void beginFrame();
    void present();
    SDL_Window* sdl() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace host
