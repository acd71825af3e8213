/*
 * Stages a dance: a troupe runs from a common start point to a formation, performs, and runs back
 * after a set time. start builds the troupe from one template and fills two parallel lists,
 * dancers and their spots, which startDance reads by the same index. startDance also schedules
 * stopDance, which sends everyone home and hides them.
 */
#include "buildings/visitors/extend_bigger_map_object.h"

#include "framework/core/timer.h"
#include "framework/sound/sound_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/record_impl.h"
#include "platform/scene/scene.h"
#include "platform/tween/object_tweens.h"
#include "platform/tween/tween_system.h"

COMPONENT_FIELDS(extendBiggerMapObjectScript, startHolder, tempDancer)

using platform::GameObject;
using platform::Ref;
namespace tween = platform::tween;

namespace {
void playOn(GameObject& dancer, const char* state) {
    if (auto animator = dancer.getComponentInChildren<platform::animation::Animator>(true)) animator->play(state);
}
}  // namespace

// Dancer 0 has a front spot of its own. The others fill a grid by remainder and integer division,
// and as they count from 1, the first place of the first row stays empty.
glm::vec3 extendBiggerMapObjectScript::formationSpot(int i) {
    if (i == 0) return {kFirstX, kFloor, kFrontZ};
    return {kFirstX + static_cast<float>(i % kPerRow) * kColumnGap, kFloor,
            kRowGap * static_cast<float>(i / kPerRow) + kRowsZ};
}

void extendBiggerMapObjectScript::start() {
    auto* dancer = tempDancer.tryGet();
    auto* start = startHolder.tryGet();
    if (!dancer || !start) return;
    dancer->setLocalPosition(start->localPosition());
    // The template itself is dancer 0, so it dances and is hidden along with its copies.
    listDancer = {tempDancer};
    listDancerPos = {formationSpot(0)};
    for (int i = 1; i < kDancers; ++i) {
        auto copy = gameObject().scene().instantiate(*dancer, object());
        copy->setLocalPosition(start->localPosition());
        listDancer.push_back(copy);
        listDancerPos.push_back(formationSpot(i));
    }
}

void extendBiggerMapObjectScript::startDance() {
    auto* start = startHolder.tryGet();
    if (!start) return;
    mgrSound::playSoundById(kMusic);
    for (std::size_t i = 0; i < listDancer.size(); ++i) {
        auto dancer = listDancer[i];
        if (!dancer) continue;
        // Ends any run in progress, so a repeated start sends everyone off from the start point
        // again.
        tween::killTweensOf(dancer);
        dancer->setActive(true);
        playOn(*dancer, "run");
        dancer->setLocalPosition(start->localPosition());
        glm::vec3 spot = listDancerPos[i];
        auto* parent = dancer->parent().tryGet();
        // Spots are local to the parent, but the look target is compared with world positions, so
        // it is converted first.
        glm::vec3 worldSpot = parent ? parent->transformPoint(spot) : spot;
        // Keeping the dancer's own height makes it turn without tilting.
        glm::vec3 look(worldSpot.x, dancer->position().y, worldSpot.z);
        // A dancer already at its target has no direction to look in, so it keeps its rotation.
        if (glm::length(look - dancer->position()) > 1e-4f) dancer->lookAt(look);
        tween::moveLocal(dancer, spot, kRunSeconds).ease(tween::Ease::Linear).onComplete([dancer] {
            if (!dancer) return;
            dancer->setLocalEulerAngles({0, 180, 0});
            playOn(*dancer, "qiaogu");
        });
    }
    Timer::callLater(
        kShowSeconds,
        [self = Ref<extendBiggerMapObjectScript>(this)] {
            if (auto* me = self.tryGet()) me->stopDance();
        },
        Ref<platform::Handled>(object()));
}

void extendBiggerMapObjectScript::stopDance() {
    auto* start = startHolder.tryGet();
    if (!start) return;
    glm::vec3 home = start->localPosition();
    glm::vec3 homeWorld = start->position();
    for (auto& dancer : listDancer) {
        if (!dancer) continue;
        tween::killTweensOf(dancer);
        playOn(*dancer, "run");
        glm::vec3 look(homeWorld.x, dancer->position().y, homeWorld.z);
        if (glm::length(look - dancer->position()) > 1e-4f) dancer->lookAt(look);
        tween::moveLocal(dancer, home, kRunSeconds).ease(tween::Ease::Linear).onComplete([dancer] {
            // Hidden on arrival, not at once; startDance switches the dancer on again.
            if (dancer) dancer->setActive(false);
        });
    }
}
