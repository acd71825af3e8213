/*
 * Keeps the joystick state of the running game and turns drag points into a direction, an angle
 * and a capped length. A drag runs startDir, moveDir, endDir, with activeDir as the gate: a second
 * start and a move or end without a start do nothing. The orbit drag works the same way on
 * activeEuler. Without the stick widget, updateByTouch feeds both from keys and the primary touch
 * by comparing what is down now with what was down at its last call.
 */
#include "framework/input/joy_stick.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input.h"

namespace {

struct JoyStickState {
    bool activeDir = false;
    bool moveDirOnce = false;
    bool activeEuler = false;
    bool jump = false;
    bool is2DGame = false;
    platform::Ref<platform::render::Camera> worldCamera;
    glm::vec2 uiDirection{0};
    glm::vec3 worldDirection{0};
    float angle = 0;
    float offset = 0;
    float maxOffset = JoyStick::kDefaultMaxOffset;
    glm::vec3 euler{0};
    glm::vec2 touchStart{0};
    glm::vec3 touchStart2{0};
    int usingTouchId = 0;
    bool isUiMode = false;
};

// What the desktop fallback needs to tell "pressed this frame" from "held": the keys and the primary
// button as the host reported them, and how they stood when the fallback last looked.
struct DesktopKeys {
    bool installed = false;
    std::set<int> held, heldBefore;
    bool mouseBefore = false;
};

platform::RunLocal<JoyStickState> state;
platform::RunLocal<DesktopKeys> desktop;

constexpr int kKeySpace = ' ';
constexpr int kKeyA = 'a', kKeyD = 'd', kKeyW = 'w', kKeyS = 's';
constexpr float kKeyDrag = 100;  // how far a movement key drags the stick, beyond its cap

// The key handler is added on the first call of a run; key events from before that call are not in
// held.
DesktopKeys& desktopKeys() {
    auto& keys = *desktop;
    if (!keys.installed) {
        keys.installed = true;
        platform::Engine::current().input().addHandler(0, [](const platform::InputEvent& e) {
            if (e.kind != platform::InputEvent::Kind::Key) return false;
            if (e.down)
                desktop->held.insert(e.key);
            else
                desktop->held.erase(e.key);
            return false;
        });
    }
    return keys;
}

bool pressedNow(const DesktopKeys& k, int key) { return k.held.count(key) && !k.heldBefore.count(key); }
bool releasedNow(const DesktopKeys& k, int key) { return !k.held.count(key) && k.heldBefore.count(key); }

// The primary button: the mouse on the desktop (touch 0), else the first finger still down. Its position
// arrives from the top left with y down, as the stick's own drag points do, so a drag downwards reads 180.
bool primaryDown(glm::vec2& at) {
    auto& touches = platform::Engine::current().input().activeTouches();
    if (touches.empty()) return false;
    at = touches.front().position;
    return true;
}

}  // namespace

// These accessors return references into the one state, so callers can write it directly, as
// CustomJoyStick does with isUiMode; such writes bypass the checks in startDir and endDir.
bool& JoyStick::activeDir() { return state->activeDir; }
bool& JoyStick::moveDirOnce() { return state->moveDirOnce; }
bool& JoyStick::activeEuler() { return state->activeEuler; }
bool& JoyStick::jump() { return state->jump; }
bool& JoyStick::is2DGame() { return state->is2DGame; }
platform::Ref<platform::render::Camera>& JoyStick::worldCamera() { return state->worldCamera; }
glm::vec2& JoyStick::uiDirection() { return state->uiDirection; }
glm::vec3& JoyStick::worldDirection() { return state->worldDirection; }
float& JoyStick::angle() { return state->angle; }
float& JoyStick::offset() { return state->offset; }
float& JoyStick::maxOffset() { return state->maxOffset; }
glm::vec3& JoyStick::euler() { return state->euler; }
glm::vec2& JoyStick::touchStart() { return state->touchStart; }
glm::vec3& JoyStick::touchStart2() { return state->touchStart2; }
int& JoyStick::usingTouchId() { return state->usingTouchId; }
bool& JoyStick::isUiMode() { return state->isUiMode; }

void JoyStick::startDir(glm::vec2 pos) {
    auto& s = *state;
    if (s.activeDir) return;
    s.activeDir = true;
    s.touchStart = pos;
}

void JoyStick::moveDir(glm::vec2 pos) {
    auto& s = *state;
    if (!s.activeDir) return;
    glm::vec2 d = pos - s.touchStart;
    float length = glm::length(d);
    // A finger back on its start point has no direction; the test avoids dividing by zero and
    // leaves a zero vector.
    d = length > 0 ? d / length : glm::vec2(0);
    s.offset = std::min(length, s.maxOffset);
    s.uiDirection = d;
    // The unsigned angle to screen-up, signed by the side: y grows downward, so up is (0, -1).
    float degrees = length > 0 ? glm::degrees(std::acos(std::clamp(glm::dot(glm::vec2(0, -1), d), -1.0f, 1.0f))) : 0;
    // A drag of (-100, 0) has a dot product of 0 with up, so 90 degrees, and becomes -90 for the
    // left side. Straight down has x = 0, which is not negative, and stays 180.
    s.angle = d.x < 0 ? -degrees : degrees;
    // angle must be set by now, because calcWorldDirection reads it from the state. Without a
    // camera the drag maps onto the x-y plane with y flipped, so a drag up gives (0, 1, 0).
    if (s.worldCamera)
        s.worldDirection = calcWorldDirection(*s.worldCamera);
    else
        s.worldDirection = {d.x, -d.y, 0};
    s.moveDirOnce = true;
}

void JoyStick::endDir() {
    auto& s = *state;
    if (!s.activeDir) return;
    s.activeDir = false;
    s.moveDirOnce = false;
    s.worldDirection = {0, 0, 0};
}

glm::vec3 JoyStick::calcWorldDirection(const platform::render::Camera& cam) {
    glm::vec3 f = cam.gameObject().forward();
    // Dropping the height keeps the result on the ground, and normalising below restores the lost
    // length. A camera looking straight down leaves nothing to turn, and the result is zero.
    f.y = 0;
    // A clockwise turn seen from above, as the angle turns clockwise on the screen.
    glm::vec3 turned = glm::angleAxis(glm::radians(state->angle), glm::vec3(0, 1, 0)) * f;
    float length = glm::length(turned);
    state->worldDirection = length > 0 ? turned / length : glm::vec3(0);
    return state->worldDirection;
}

void JoyStick::startEuler(glm::vec3 pos) {
    auto& s = *state;
    if (s.activeEuler) return;
    s.activeEuler = true;
    s.touchStart2 = pos;
}

void JoyStick::moveEuler(glm::vec3 pos) {
    auto& s = *state;
    if (!s.activeEuler) return;
    auto& screen = platform::Engine::current().screen();
    glm::vec3 delta = pos - s.touchStart2;
    // The start follows the finger, so each call adds only the movement since the last one.
    s.touchStart2 = pos;
    // A drag across half the screen's width turns by 180 degrees; yaw is not wrapped, while pitch
    // is held within kMaxPitch.
    s.euler.y += delta.x / float(screen.width) * 360;
    s.euler.x = std::clamp(s.euler.x + delta.y / float(screen.height) * 90, -kMaxPitch, kMaxPitch);
    platform::logInfo("d:({}, {}, {})", s.euler.x, s.euler.y, s.euler.z);
}

void JoyStick::endEuler() { state->activeEuler = false; }

void JoyStick::updateByTouch() {
    if (state->isUiMode) return;
    auto& keys = desktopKeys();
    // Both calls and the code below detect presses and releases against heldBefore and
    // mouseBefore, so these are refreshed only at the very end; refreshing them earlier would hide
    // the change from whatever runs after.
    updateKeyDown();
    updateEuler();
    glm::vec2 at{0};
    bool down = primaryDown(at);
    if (down && !keys.mouseBefore)
        startDir(at);
    else if (down)
        moveDir(at);
    else if (keys.mouseBefore)
        endDir();
    keys.mouseBefore = down;
    keys.heldBefore = keys.held;
}

bool JoyStick::updateKeyDown() {
    auto& keys = desktopKeys();
    if (pressedNow(keys, kKeySpace)) state->jump = true;
    if (releasedNow(keys, kKeySpace)) state->jump = false;
    const int moves[] = {kKeyA, kKeyD, kKeyW, kKeyS};
    // In the order of moves. y grows downward, so W drags by -100 and gives angle 0, while A gives
    // -90; the offset is then capped by maxOffset.
    const glm::vec2 drags[] = {{-kKeyDrag, 0}, {kKeyDrag, 0}, {0, -kKeyDrag}, {0, kKeyDrag}};
    for (int key : moves)
        if (pressedNow(keys, key)) startDir({0, 0});
    // The first held key in the order A, D, W, S wins, so two keys give no diagonal. Returning
    // here also skips the release check, so letting go of D while W is held continues the drag
    // instead of ending it.
    for (int i = 0; i < 4; ++i)
        if (keys.held.count(moves[i])) {
            moveDir(drags[i]);
            return true;
        }
    for (int key : moves)
        if (releasedNow(keys, key)) {
            endDir();
            break;
        }
    return false;
}

void JoyStick::updateEuler() {
    auto& keys = desktopKeys();
    glm::vec2 at{0};
    bool down = primaryDown(at);
    glm::vec3 pos{at, 0};
    if (down && !keys.mouseBefore)
        startEuler(pos);
    else if (down)
        moveEuler(pos);
    else if (keys.mouseBefore)
        endEuler();
}
