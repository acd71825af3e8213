/*
 * Translates one SDL event per call into touches, keys, text, or pause and focus changes on the
 * engine, and returns what the main loop must do itself. Mouse and fingers share one touch path,
 * with the button flag and the finger map remembering which touches are open. Pause and focus go
 * through setters that pass on changes only, because several SDL events can report the same state.
 * Losing focus also clears the open touches, so the touch cases must cope with moves and releases
 * that no longer have a press.
 */
#include "host/desktop_input.h"

#include <SDL.h>

#include "host/game_host.h"
#include "platform/core/engine.h"

namespace host {
namespace {

using platform::InputEvent;
using platform::TouchPhase;

constexpr int kMouseTouchId = 0;
constexpr int kFirstFingerTouchId = 1;

}  // namespace

DesktopInput::Outcome DesktopInput::handle(const SDL_Event& event) {
    auto& engine = game_.engine();
    auto& input = engine.input();
    switch (event.type) {
        case SDL_QUIT:
            return leave();
        case SDL_MOUSEBUTTONDOWN:
            // SDL can mimic a mouse from a finger and marks such events with SDL_TOUCH_MOUSEID;
            // they are skipped, or one finger would press twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            touch(kMouseTouchId, static_cast<int>(TouchPhase::Down), event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            touch(kMouseTouchId, static_cast<int>(TouchPhase::Move), event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            // A release counts only after a press seen here; one whose press was forgotten on
            // focus loss ends nothing.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            touch(kMouseTouchId, static_cast<int>(TouchPhase::Up), event.button.x, event.button.y);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            bool down = event.type == SDL_FINGERDOWN;
            // Only a press may claim a new id. A move or release of an unknown finger gets -1 and
            // is dropped.
            int id = fingerId(event.tfinger.fingerId, down);
            if (id < 0) break;
            auto screen = engine.screen();
            auto phase = down ? TouchPhase::Down : event.type == SDL_FINGERUP ? TouchPhase::Up : TouchPhase::Move;
            // SDL gives finger positions as fractions of the window, so they are scaled to the
            // screen: x 0.5 on a width of 576 becomes 288.
            touch(id, static_cast<int>(phase), event.tfinger.x * static_cast<float>(screen.width),
                  event.tfinger.y * static_cast<float>(screen.height));
            // The entry goes only after the release was sent under its id; from then on the next
            // finger may take that id.
            if (event.type == SDL_FINGERUP) fingers_.erase(event.tfinger.fingerId);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            auto key = event.key.keysym.sym;
            bool down = event.type == SDL_KEYDOWN;
            bool isBack =
                key == SDLK_ESCAPE || key == SDLK_AC_BACK || (key == SDLK_BACKSPACE && !input.textInputActive());
            if (isBack) {
                // Back fires once, on the first press. Repeats and the release are swallowed too,
                // so the game never sees a back key as an ordinary key.
                if (down && !event.key.repeat) input.back();
                break;
            }
            InputEvent e;
            e.kind = InputEvent::Kind::Key;
            e.key = static_cast<int>(key);
            e.down = down;
            input.push(std::move(e));
            break;
        }
        case SDL_TEXTINPUT:
            input.text(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    setFocus(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    setFocus(true);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    setPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    setPaused(false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // The engine is not told here: the caller holds the window and reads its new
                    // drawable size.
                    return Outcome::Resized;
                default:
                    break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            setPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setPaused(false);
            break;
        case SDL_APP_TERMINATING:
            return leave();
        default:
            break;
    }
    return Outcome::None;
}

void DesktopInput::touch(int id, int phase, float x, float y) {
    game_.engine().input().touch(id, static_cast<TouchPhase>(phase), {x, y});
}

int DesktopInput::fingerId(int64_t sdlFinger, bool allocate) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    // The smallest id not held by another finger, so ids stay small and are reused as on a phone.
    auto taken = [&](int candidate) {
        for (auto& [finger, used] : fingers_)
            if (used == candidate) return true;
        return false;
    };
    // With ids 1 and 2 held, a third finger gets 3; if the finger with id 1 lifts first, the next
    // one gets 1.
    int id = kFirstFingerTouchId;
    while (taken(id)) ++id;
    fingers_[sdlFinger] = id;
    return id;
}

DesktopInput::Outcome DesktopInput::leave() {
    // A closed window is an app the player leaves: it loses the focus and goes to the background before it
    // is told that it quits, as on a phone.
    setFocus(false);
    setPaused(true);
    return Outcome::Quit;
}

void DesktopInput::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    game_.engine().deliverPause(paused);
}

void DesktopInput::setFocus(bool focused) {
    // The state starts as focused, so a focus gain at opening delivers nothing.
    if (focused == focused_) return;
    focused_ = focused;
    // Losing focus ends every touch, so a finger or button held meanwhile starts afresh.
    if (!focused) {
        mouseDown_ = false;
        fingers_.clear();
    }
    game_.engine().deliverFocus(focused);
}

}  // namespace host
