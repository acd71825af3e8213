/*
 * Runs a small per-frame loop that lays a row of arrows towards a target it gets only through
 * events. The start event stores the target and the stop event clears it; update reads it, places
 * the root and calls show or hide. bHiding keeps hide from running again every frame. The arrow
 * copies are made on the first show and reused afterwards.
 */
#include "characters/guide/guide_arrow_script.h"

#include "characters/player_script.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "platform/core/engine.h"
#include "platform/core/record_impl.h"
#include "platform/scene/scene.h"
#include "stage/game/mgr_game.h"

COMPONENT_FIELDS(GuideArrowScript, arrowObject, arrowGap)

using platform::GameObject;
using platform::Ref;

Ref<GameObject> GuideArrowScript::root() const {
    // Without a template, or when it has no parent, this object itself serves as the root.
    if (auto* a = arrowObject.tryGet())
        if (auto p = a->parent()) return p;
    return object();
}

void GuideArrowScript::awake() {
    // Sunk out of sight until update finds both a player and a target.
    if (auto r = root()) r->setPosition(glm::vec3(0, -100, 0));
    bHiding = true;
    if (auto* a = arrowObject.tryGet()) {
        // Every arrow position starts from this local position, so it is read before any arrow is
        // laid out.
        templateLocal_ = a->localPosition();
        a->setActive(false);
    }
}

void GuideArrowScript::start() {
    // With the guide done no event is registered, so no target can arrive through them.
    if (mgrGame::isAllStageGuideCompleted()) {
        root()->setActive(false);
        return;
    }
    QZEventDispatcher::RegisterEvent(BASE_MSG::MSG_ROAD_GUIDE_ARROW_START, *this,
                                     [](GuideArrowScript& self, const EventData& d) {
                                         if (auto* target = d.as<GameObject>())
                                             self.guideTargetObject = Ref<GameObject>(const_cast<GameObject*>(target));
                                     });
    QZEventDispatcher::RegisterEvent(BASE_MSG::MSG_ROAD_GUIDE_ARROW_STOP, *this,
                                     [](GuideArrowScript& self, const EventData&) { self.guideTargetObject.reset(); });
}

glm::vec3 GuideArrowScript::arrowLocal(int k) const {
    // Index 0 lies 1 unit ahead of the template, not on it. With a gap of 1, index 3 lies 4 units
    // ahead.
    return templateLocal_ + glm::vec3(0, 0, 1 + arrowGap * static_cast<float>(k));
}

void GuideArrowScript::update() {
    // Looked up until found, then kept, so the player may appear later than this object.
    if (!mainRoleScript)
        if (auto parent = gameObject().parent()) mainRoleScript = parent->getComponentInChildren<playerScript>(true);
    auto* player = mainRoleScript.tryGet();
    auto* target = guideTargetObject.tryGet();
    if (!player || !target) {
        if (!bHiding) hide();
        return;
    }
    auto r = root();
    glm::vec3 p = player->gameObject().position();
    r->setPosition(glm::vec3(p.x, 0, p.z));
    glm::vec3 t = target->position();
    glm::vec3 d = t - r->position();
    // The height difference counts too, measured from the ground at the player's feet. Offsets of
    // 1, 0 and 1.5 give 3.25, which is below 4, so the trail hides.
    if (d.x * d.x + d.y * d.y + d.z * d.z < kHideDistanceSq) {
        if (!bHiding) hide();
        return;
    }
    glm::vec3 look(t.x, 0.1f, t.z);
    if (glm::length(look - r->position()) > 1e-4f) r->lookAt(look);
    show();
}

void GuideArrowScript::show() {
    auto r = root();
    // The first call only makes the copies and leaves bHiding true; the next frame takes the path
    // below.
    if (arrowObjectList.empty()) {
        // Made once; they are laid out from the next frame on.
        if (!arrowObject) return;
        for (int k = 1; k <= kArrowCount; ++k) {
            auto copy = gameObject().scene().instantiate(*arrowObject, r);
            copy->setLocalPosition(arrowLocal(k));
            copy->setActive(true);
            arrowObjectList.push_back(copy);
        }
        return;
    }
    glm::vec3 t = guideTargetObject ? guideTargetObject->position() : glm::vec3(0);
    glm::vec3 mark(t.x, 0.1f, t.z);
    bool hideRest = false;
    for (std::size_t j = 0; j < arrowObjectList.size(); ++j) {
        auto* arrow = arrowObjectList[j].tryGet();
        if (!arrow) continue;
        arrow->setLocalPosition(arrowLocal(static_cast<int>(j)));
        glm::vec3 d = arrow->position() - mark;
        // Once set, the flag stays set for the rest of the row. With the marker 5 units ahead and
        // a gap of 1, the arrow at 4 is about 1 unit away, so only those at 1, 2 and 3 show.
        if (!hideRest && d.x * d.x + d.y * d.y + d.z * d.z < kArrowNearSq) hideRest = true;
        arrow->setActive(!hideRest);
    }
    r->setLocalScale(glm::vec3(1));
    bHiding = false;
}

void GuideArrowScript::hide() {
    // Zero scale hides the row without switching objects off; show sets the scale back to 1.
    root()->setLocalScale(glm::vec3(0));
    bHiding = true;
}
