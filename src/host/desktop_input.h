#pragma once
// Turns the desktop's SDL events into the game's input and application events: the mouse is touch 0,
// fingers get touch ids from 1, Escape is the back key and so is Backspace while no text input has focus.
// Closing the window takes the focus and pauses the game; the host then delivers quit.

#include <cstdint>
#include <map>

union SDL_Event;

namespace host {

class GameHost;

class DesktopInput {
public:
    /// What the event asks of the program beyond the game's input.
    enum class Outcome { None, Resized, Quit };

    explicit DesktopInput(GameHost& game) : game_(game) {}
    Outcome handle(const SDL_Event& event);
    /// True while the window is minimised or the app is in the background: no frames run then.
    bool paused() const { return paused_; }

private:
    Outcome leave();
    void touch(int id, int phase, float x, float y);
    int fingerId(int64_t sdlFinger, bool allocate);
    void setPaused(bool paused);
    void setFocus(bool focused);

    GameHost& game_;
    std::map<int64_t, int> fingers_;  // SDL finger id to touch id
    bool mouseDown_ = false;
    bool paused_ = false;
    bool focused_ = true;
};

}  // namespace host
