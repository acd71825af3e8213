/*
 * Runs the show as a chain of timed steps: trainCome rolls the train in, onTrainStopped lets the
 * passengers off, and sendOffPassengers clears them away after the stop. One callback is moved
 * from step to step and runs at the end, which is how the VIPs come to be seated last. The
 * passengers list links the middle two steps: one fills it, the other empties it.
 */
#include "buildings/visitors/train_func_object.h"

#include "characters/visitors/train_customer.h"
#include "characters/visitors/visitor_stage.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/pool.h"
#include "framework/core/timer.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "framework/data/rcf_db.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/director.h"
#include "platform/core/record_impl.h"
#include "platform/scene/scene.h"
#include "platform/tween/object_tweens.h"
#include "platform/tween/tween_system.h"
#include "screens/panels/offers/boost_offers.h"
#include "stage/game/mgr_game.h"

COMPONENT_FIELDS(TrainFuncObjectScript, trainObject, customerTrainDownRoleHolders, customerTrainStandbyHolders,
                 tempalteTrainCustomerHolder)

using platform::GameObject;
using platform::Ref;
namespace tween = platform::tween;

namespace {
// Where pooled passengers are left, far along x from the spots they walk between.
const glm::vec3 kParked{1000, 0, 0};
}  // namespace

void TrainFuncObjectScript::advGenEatCustomer() {
    mgrGame::CommonParamObjectStruct move;
    move.paramBool1 = true;
    move.paramFloat1 = kCameraMoveParam;
    // Without a drop-off holder the event still goes out, with paramVe31 left at its default.
    if (auto* dropOff = customerTrainDownRoleHolders.tryGet()) move.paramVe31 = dropOff->position();
    move.action1 = [] {};
    move.action2 = [] { showArrivalNotice(); };
    QZEventDispatcher::DispatchEvent(BASE_MSG::FORCE_CAMERA_MOVE_TO_TARGET, std::move(move));
    trainCome([] { seatVips(); });
}

void TrainFuncObjectScript::showArrivalNotice() {
    auto& show = db::rcf_db().b_auto_show_got_something_ui;
    if (!mgrGame::canAutoShowGotSomethingUiTime(kNoticeIndex)) return;
    // The list needs at least five entries and a 1 at index 4. The time is marked only after both
    // checks pass, so a refused notice does not use it up.
    if (show.size() <= static_cast<std::size_t>(kNoticeIndex) || show[kNoticeIndex] != 1) return;
    mgrGame::markAutoShowGotSomethingUiTime(kNoticeIndex);
    Director::openPanelByWait<PanelVisitorComedTip>();
}

void TrainFuncObjectScript::trainCome(std::function<void()> callback) {
    auto* train = trainObject.tryGet();
    // With no train the callback runs at once, so the VIPs are still seated.
    if (!train) {
        if (callback) callback();
        return;
    }
    mgrSound::playSoundById(kArriveSound);
    tween::killTweensOf(trainObject);
    auto at = train->localPosition();
    // Every roll starts from x = 20 and ends at 0 in 3.5 seconds; y and z stay as the content
    // placed them.
    train->setLocalPosition({kTrainOutX, at.y, at.z});
    tween::moveLocalX(trainObject, 0, kRollSeconds)
        .ease(tween::Ease::Linear)
        .onComplete([self = Ref<TrainFuncObjectScript>(this), callback = std::move(callback)]() mutable {
            if (auto* me = self.tryGet()) me->onTrainStopped(std::move(callback));
        });
}

// Prefers a pooled body and clones a template only when the pool has none. The index wraps: with 3
// templates, passenger 7 gets template 1. The result is empty when there is nothing to clone.
Ref<GameObject> TrainFuncObjectScript::takePassenger(int index) {
    auto body = Pool::Inst().getByKey<Ref<GameObject>>(mgrGame::getTrainCustomerObject());
    if (body) return body;
    auto* templates = tempalteTrainCustomerHolder.tryGet();
    if (!templates || templates->childCount() == 0) return {};
    auto original = templates->child(index % templates->childCount());
    return original ? gameObject().scene().instantiate(*original, object()) : Ref<GameObject>();
}

void TrainFuncObjectScript::onTrainStopped(std::function<void()> callback) {
    mgrSound::playSoundById(kStopSound);
    auto* dropOff = customerTrainDownRoleHolders.tryGet();
    auto* standby = customerTrainStandbyHolders.tryGet();
    for (int i = 0; i < kPassengers; ++i) {
        auto body = takePassenger(i);
        if (!body) continue;
        // A pooled body comes back inactive and parked far away, so its active state, animation,
        // rotation and position are all set anew.
        body->setActive(true);
        if (auto passenger = body->getComponentInChildren<trainCustomerScript>(true)) passenger->play("run");
        body->setLocalEulerAngles(glm::vec3(0));
        if (dropOff) body->setPosition(dropOff->position());
        // Recorded before the walk is set up, so a passenger without a standby spot is still
        // collected by sendOffPassengers.
        passengers.push_back(body);
        if (!standby || standby->childCount() == 0) continue;
        auto target = standby->child(i % standby->childCount());
        if (!target) continue;
        glm::vec3 to = target->position();
        // The look target takes the body's own height, so the passenger turns without tilting. The
        // length check skips a target at the same spot, which gives no direction.
        glm::vec3 look(to.x, body->position().y, to.z);
        if (glm::length(look - body->position()) > 1e-4f) body->lookAt(look);
        float walk = static_cast<float>(Tools::random(kWalkSecondsMin, kWalkSecondsMax));
        tween::move(body, to, walk).ease(tween::Ease::Linear).onComplete([body] {
            if (auto passenger =
                    body ? body->getComponentInChildren<trainCustomerScript>(true) : Ref<trainCustomerScript>())
                passenger->play("idle");
        });
    }
    Timer::callLater(
        kStopSeconds,
        [self = Ref<TrainFuncObjectScript>(this), callback = std::move(callback)]() mutable {
            if (auto* me = self.tryGet()) me->sendOffPassengers(std::move(callback));
        },
        Ref<platform::Handled>(trainObject));
}

void TrainFuncObjectScript::sendOffPassengers(std::function<void()> callback) {
    if (auto* train = trainObject.tryGet()) {
        auto at = train->localPosition();
        train->setLocalPosition({kTrainOutX, at.y, at.z});
    }
    // The member is emptied before the callback runs, so a show started from there begins with a
    // fresh list.
    auto leaving = std::move(passengers);
    passengers.clear();
    for (auto it = leaving.rbegin(); it != leaving.rend(); ++it) {
        auto* body = it->tryGet();
        if (!body) continue;
        // The shortest walk takes 5 seconds and the stop only 3.5, so a walk can still be running
        // here and would drag the pooled body away from its parking place.
        tween::killTweensOf(*it);
        Pool::Inst().putByKey(mgrGame::getTrainCustomerObject(), *it);
        body->setPosition(kParked);
        body->setActive(false);
    }
    if (callback) callback();
}

void TrainFuncObjectScript::seatVips() { visitorStage::seatTrainVips(kMostVips); }
