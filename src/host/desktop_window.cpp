#include "host/desktop_window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace host {
namespace {

// The clear colour until a scene is drawn over it: the pavement of the street.
constexpr float kClearRed = 0xE9 / 255.0f, kClearGreen = 0xD8 / 255.0f, kClearBlue = 0xB8 / 255.0f;

/// The default size, shrunk in proportion when the display cannot show it whole.
void fitToDisplay(int& width, int& height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return;
    // Leave room for the window's own title bar.
    int room = usable.h - 48;
    if (height <= room) return;
    width = std::max(1, width * room / height);
    height = room;
}

}  // namespace

DesktopWindow::DesktopWindow(const std::string& title) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    int width = kDefaultWindowWidth, height = kDefaultWindowHeight;
    fitToDisplay(width, height);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!window_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        std::string reason = SDL_GetError();
        SDL_DestroyWindow(window_);
        throw std::runtime_error("cannot make an OpenGL ES 3 context: " + reason);
    }
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_SetSwapInterval(1);
}

DesktopWindow::~DesktopWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

platform::ScreenInfo DesktopWindow::size() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

void DesktopWindow::beginFrame() {
    SDL_GL_MakeCurrent(window_, context_);
    auto screen = size();
    glViewport(0, 0, screen.width, screen.height);
    glClearColor(kClearRed, kClearGreen, kClearBlue, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void DesktopWindow::present() { SDL_GL_SwapWindow(window_); }

}  // namespace host
