/*
 * Looks up the running stage anew on each call and keeps nothing between calls, so a stage change
 * needs no update here. Without a stage, or without the marker or child asked for, callers get an
 * empty Ref, no value or false and have to check for it.
 */
#include "characters/visitors/visitor_stage.h"

#include "characters/bubbles/base_role_talk_script.h"
#include "characters/role_types.h"
#include "characters/visitors/guard.h"
#include "stage/game/mgr_game.h"
#include "stage/markers/stage_markers.h"
#include "stage/stage_base.h"

using platform::GameObject;
using platform::Ref;

namespace visitorStage {

namespace {
stageBase* stage() { return mgrGame::currStageBase().tryGet(); }
Ref<GameObject> entrance() {
    auto* s = stage();
    auto* marker = s ? s->customerEntranceHolderScript.tryGet() : nullptr;
    return marker ? marker->object() : Ref<GameObject>();
}
}  // namespace

Ref<GameObject> root() {
    auto* s = stage();
    return s ? s->object() : Ref<GameObject>();
}

std::optional<glm::vec3> entrancePosition() {
    auto at = entrance();
    if (!at) return std::nullopt;
    return at->position();
}

std::optional<glm::vec3> entranceChildPosition(std::string_view name) {
    auto at = entrance();
    auto child = at ? at->find(name) : Ref<GameObject>();
    if (!child) return std::nullopt;
    return child->position();
}

bool randomMouseTarget(glm::vec3& pos) {
    auto* s = stage();
    return s && s->randomGetMouseMoveTargetPos(pos);
}

Ref<GameObject> effectCollection() {
    auto* s = stage();
    return s ? s->effectCollectionContainerObject : Ref<GameObject>();
}

void seatTrainVips(int most) {
    auto* s = stage();
    if (!s) return;
    s->adaptVipWaitCustomerPos();
    // Stops at whichever comes first, the number asked for or a full line: with most 4 and room
    // for 2, two are added.
    for (int i = 0; i < most && s->getVipWaitCustomerCount() < mgrGame::MAX_WAIT_CUSTOMER_COUNT; ++i)
        s->addVipWaitCustomer(0, 0);
    // Seats one group per pass and ends when the line is empty or the stage seats no more. Filling
    // the line comes first, so the new VIPs can be seated in the same call.
    while (s->getVipWaitCustomerCount() > 0 && s->tryAutoGenEatCustomer(true)) {
    }
    if (auto* guard = s->currBaoAnScript.tryGet())
        if (auto talk = guard->gameObject().getComponentInChildren<baseRoleTalkScript>(true))
            talk->showTalk(guard->roleType, BAOAN_TALK_STATUS::customerCome);
}

}  // namespace visitorStage
