/*
 * Ties trigger contacts to the mouse that carries the sensor. Each sensor looks its mouse up once
 * at start, then sorts every contact by the components on the other body.
 */
#include "buildings/visitors/mouse_sensors.h"

#include "buildings/table/eat_table.h"
#include "characters/player_script.h"
#include "characters/visitors/mouse.h"
#include "platform/core/record_impl.h"
#include "platform/physics/collider.h"

COMPONENT_FIELDS(mouseAreaScript)
COMPONENT_FIELDS(mouseCheckPlayerAreaScript)

using platform::Ref;

namespace {
/// The nearest mouse up the hierarchy, this object included.
Ref<baseMouseScript> mouseAbove(platform::GameObject& from) {
    // The walk begins at the sensor's own object and stops at the first hit, so with nested mice
    // the innermost one wins.
    for (auto up = Ref<platform::GameObject>(from); up; up = up->parent())
        if (auto mouse = up->getComponent<baseMouseScript>()) return mouse;
    return {};
}
}  // namespace

void mouseAreaScript::start() { scriptMouse = mouseAbove(gameObject()); }

void mouseAreaScript::onTriggerEnter(platform::Collider& other) {
    auto* mouse = scriptMouse.tryGet();
    if (!mouse) return;
    auto& body = other.gameObject();
    if (auto table = body.getComponent<table3Script>()) {
        if (table == mouse->ignoreOnceTable) return;
        // Stored before the call: while the field still holds this table, another contact with it
        // ends at the check above.
        mouse->ignoreOnceTable = table;
        mouse->onHitTable();
        return;
    }
    if (body.getComponent<playerScript>()) mouse->onHitedPlayer();
}

void mouseCheckPlayerAreaScript::start() { scriptMouse = mouseAbove(gameObject()); }

void mouseCheckPlayerAreaScript::onTriggerEnter(platform::Collider& other) {
    auto* mouse = scriptMouse.tryGet();
    if (!mouse) return;
    if (auto player = other.gameObject().getComponent<playerScript>()) mouse->tryReverseMoveDir(*player);
}
