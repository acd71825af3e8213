#pragma once
// Input as the host delivers it: touches with ids (the mouse is touch 0 on the desktop), keys, the back
// key, focus and the application's pause and quit. Events queue up between frames and are handed out
// in the frame's input phase, in arrival order.

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/ref.h"

namespace platform {

enum class TouchPhase { Down, Move, Up, Cancel };

struct TouchEvent {
    int id = 0;
    TouchPhase phase = TouchPhase::Down;
    glm::vec2 position{0.0f};  // screen pixels from the top left
};

struct InputEvent {
    enum class Kind { Touch, Key, Back, Text, Focus, Pause, Quit } kind = Kind::Touch;
    TouchEvent touch;
    int key = 0;        // a host key code for Kind::Key
    bool down = false;  // Key: pressed; Focus: gained; Pause: paused
    std::string text;   // Kind::Text
};

/// A handler returns true when it consumed the event (the UI does for a touch that hits a node).
using InputHandler = std::function<bool(const InputEvent&)>;
using InputHandlerId = uint64_t;

class Input {
public:
    // Host side.
    void push(InputEvent e) { queue_.push_back(std::move(e)); }
    void touch(int id, TouchPhase phase, glm::vec2 pos) {
        push({InputEvent::Kind::Touch, {id, phase, pos}, 0, false, {}});
    }
    void back() { push({InputEvent::Kind::Back, {}, 0, true, {}}); }
    void text(std::string t) { push({InputEvent::Kind::Text, {}, 0, false, std::move(t)}); }
    void focus(bool gained) { push({InputEvent::Kind::Focus, {}, 0, gained, {}}); }

    // Game side. Handlers are asked in order of priority (higher first), then of registration.
    InputHandlerId addHandler(int priority, InputHandler handler, Ref<Handled> owner = {});
    void removeHandler(InputHandlerId id);

    /// Touches currently down, by id, with their last position.
    const std::vector<TouchEvent>& activeTouches() const { return active_; }
    bool hasFocus() const { return focused_; }
    /// True while a text input has focus (then Backspace edits instead of acting as back).
    bool textInputActive() const { return textInputActive_; }
    void setTextInputActive(bool on) { textInputActive_ = on; }

    /// The frame's input phase: hands out the queued events; focus loss ends every touch first.
    void dispatch();
    std::size_t queued() const { return queue_.size(); }

private:
    struct Handler {
        InputHandlerId id;
        int priority;
        bool bound;
        Ref<Handled> owner;
        InputHandler fn;
        bool removed = false;
    };
    void deliver(const InputEvent& e);

    std::vector<InputEvent> queue_;
    std::vector<Handler> handlers_;
    std::vector<TouchEvent> active_;
    InputHandlerId nextId_ = 1;
    bool focused_ = true;
    bool textInputActive_ = false;
};

}  // namespace platform
