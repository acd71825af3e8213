/*
 * Runs the guide as a small state machine on a loop timer. Each tick does one of three things: it
 * closes the finished guide, checks the running step, or picks and starts the next one. bGuiding
 * separates checking from picking, while mgrGame holds the current step id and the completed
 * marks. Role events feed three food counters, which the check compares with the conditions in the
 * step's table row. Starting and ending steps also drives the arrow trail through its start and
 * stop events.
 */
#include "characters/guide/guide_finger_object_script.h"

#include "characters/guide/guide_arrow_script.h"
#include "characters/role_clock.h"
#include "characters/world_picture.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "platform/core/record_impl.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/object_tweens.h"
#include "platform/tween/sequence.h"
#include "stage/game/mgr_game.h"
#include "stage/items/item_ids.h"
#include "stage/items/item_store.h"
#include "stage/markers/stage_markers.h"

COMPONENT_FIELDS(GuideFingerObjectScript, spriteWordObject, guideArrowObject, list, targetOffsetPos)

using platform::GameObject;
using platform::Ref;
namespace tween = platform::tween;

Ref<GameObject> GuideFingerObjectScript::guideObject() const {
    auto parent = gameObject().parent();
    return parent ? parent->find("GuideObject") : Ref<GameObject>();
}

Ref<GuideArrowScript> GuideFingerObjectScript::arrowTrail() const {
    auto parent = gameObject().parent();
    return parent ? parent->getComponent<GuideArrowScript>() : Ref<GuideArrowScript>();
}

void GuideFingerObjectScript::start() {
    // The markers and the trail are reached through the parent, so this object has to sit beside
    // GuideObject under the object that holds the trail.
    auto markers = guideObject();
    // A finished guide leaves at once: no timer is started and no food is counted.
    if (mgrGame::isAllStageGuideCompleted()) {
        if (markers) markers->setActive(false);
        if (auto* pointer = guideArrowObject.tryGet()) pointer->setActive(false);
        if (auto trail = arrowTrail()) trail->root()->setActive(false);
        return;
    }
    if (auto* word = spriteWordObject.tryGet()) {
        // Kept because startGuide moves the word object; each step measures its height from this
        // value, so offsets do not add up from step to step.
        originSpriteWordPos = word->position();
        word->setRotation(mgrGame::mainCameraLookRot());
    }
    if (markers) {
        markers->setActive(true);
        guideStepArr = markers->getComponentsInChildren<guideStepScript>(true);
    }
    startTimer();
    // The three counters run from here on, whichever step is active. Nothing in this class clears
    // them, so food handled during an earlier step also counts for a later one.
    QZEventDispatcher::RegisterEvent(BASE_MSG::MSG_MAIN_ROLE_CARRYED_FOOD, *this,
                                     [](GuideFingerObjectScript& self, const EventData& d) {
                                         if (auto* id = d.as<int>()) count(self.carryedFoodDict, *id);
                                     });
    QZEventDispatcher::RegisterEvent(BASE_MSG::MSG_MAIN_ROLE_DROPED_FOOD, *this,
                                     [](GuideFingerObjectScript& self, const EventData& d) {
                                         if (auto* id = d.as<int>()) count(self.dropedFoodDict, *id);
                                     });
    QZEventDispatcher::RegisterEvent(BASE_MSG::MSG_MAIN_ROLE_MAKED_FOOD, *this,
                                     [](GuideFingerObjectScript& self, const EventData& d) {
                                         if (auto* id = d.as<int>()) count(self.makeedFoodDict, *id);
                                     });
}

void GuideFingerObjectScript::count(platform::OrderedMap<std::string, int>& dict, int foodId) {
    // Keys are food ids as decimal text, the same form holds uses for its lookup. The first event
    // for an id stores 1.
    auto key = std::to_string(foodId);
    if (auto* n = dict.find(key))
        *n += 1;
    else
        dict.set(key, 1);
}

void GuideFingerObjectScript::startTimer() {
    // Ends a loop already running, so that one presenter never has two.
    stopTimer();
    TimerDataStruct t;
    t.dur = kTickMs;
    t.caller = object();
    t.timerCall = [self = Ref<GuideFingerObjectScript>(this)]() {
        // The callback keeps a Ref and tests it on each tick, since the presenter may be gone by
        // then.
        if (auto* g = self.tryGet()) g->customUpdate();
    };
    currTimerUid = mgrGame::addTimerLoopCall(std::move(t));
}

void GuideFingerObjectScript::stopTimer() {
    if (currTimerUid.empty()) return;
    mgrGame::stopTimerLoop(currTimerUid);
    currTimerUid.clear();
}

void GuideFingerObjectScript::customUpdate() {
    if (bCompleteAllGuide) {
        if (auto trail = arrowTrail()) trail->root()->setActive(false);
        stopTimer();
        return;
    }
    // While a step runs nothing else is decided; checkGuidingCompleted clears the flag.
    if (bGuiding) {
        checkGuidingCompleted();
        return;
    }
    int id = mgrGame::getCurrStageGuidingId();
    // Id 0 means no step is current. That is the case before the first step and again after the
    // last, and the completed mark of the first step tells the two apart.
    if (id == 0) {
        if (mgrGame::isCompletedStageGuideId(kFirstStep)) {
            bCompleteAllGuide = true;
            gameObject().setActive(false);
            return;
        }
        id = kFirstStep;
    }
    // The current id stays on a step after it is completed, and that is how the next one is found.
    // If step 200 is done and its row names 201, this tick starts 201.
    if (mgrGame::isCompletedStageGuideId(id)) {
        const auto* row = db::get_stage_guide_db(std::to_string(id));
        if (!row) return;
        // An empty next id ends the chain. Setting the current id to 0 sends the next tick into
        // the branch above, which closes the guide.
        if (row->nextId.empty()) {
            if (auto* word = spriteWordObject.tryGet()) word->setActive(false);
            if (auto* pointer = guideArrowObject.tryGet()) pointer->setActive(false);
            mgrGame::startStageGuide(0);
            QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_ROAD_GUIDE_ARROW_STOP);
            return;
        }
        id = Tools::safeParseInt(row->nextId);
    }
    startGuide(id);
}

void GuideFingerObjectScript::startGuide(int guideId) {
    // Returns before bGuiding is set, so a later tick picks the step again.
    if (guideStepArr.empty()) return;
    // Set before the marker is looked up. A step without a marker still runs and can be completed;
    // it just skips the pointer, word and trail placement below.
    bGuiding = true;
    auto* word = spriteWordObject.tryGet();
    auto* pointer = guideArrowObject.tryGet();
    if (word) word->setActive(true);
    if (pointer) pointer->setActive(true);
    mgrGame::startStageGuide(guideId);
    Ref<guideStepScript> marker;
    for (auto& m : guideStepArr)
        if (auto* s = m.tryGet(); s && s->stepId == guideId) {
            marker = m;
            break;
        }
    if (!marker) return;
    const auto* row = db::get_stage_guide_db(std::to_string(guideId));
    auto markerObject = marker->object();
    QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_ROAD_GUIDE_ARROW_START, markerObject);
    glm::vec3 at = markerObject->position();
    float arrowOffsetY = row ? row->arrowOffsetY : 0;
    if (pointer) {
        pointer->setPosition(glm::vec3(at.x, at.y + arrowOffsetY, at.z));
        // The bounce loops forever, so the previous step's has to be killed or two tweens would
        // move the pointer's height at once.
        if (auto* old = seqGuideArrow.tryGet()) old->kill();
        auto p = guideArrowObject;
        float y = at.y + arrowOffsetY;
        auto& bounce = tween::sequence();
        // Up in half a second and down in another half. A pointer placed at height 2 moves between
        // 2 and 2.5.
        bounce.append(tween::moveY(p, y + kBounceHeight, kBounceSeconds).ease(tween::Ease::Linear))
            .append(tween::moveY(p, y, kBounceSeconds).ease(tween::Ease::Linear))
            .loops(tween::kInfiniteLoops);
        seqGuideArrow = Ref<tween::Tween>(&bounce);
    }
    if (!word) return;
    // Only x and z follow the marker; the height is the word's starting height plus the row's
    // offset.
    word->setPosition(glm::vec3(at.x + targetOffsetPos.x, originSpriteWordPos.y + (row ? row->wordTipOffsetY : 0),
                                at.z + targetOffsetPos.z));
    std::string icon = row ? row->wordTipIcon : std::string();
    // A step without a picture hides the word that was switched on above.
    if (icon.empty()) {
        word->setActive(false);
        return;
    }
    roles::preparePicture(
        icon,
        [self = Ref<GuideFingerObjectScript>(this), icon](bool ok) {
            // Presenter and word object are looked up again here, as either may be gone when the
            // picture is ready.
            auto* g = self.tryGet();
            if (!g || !ok) return;
            auto* w = g->spriteWordObject.tryGet();
            if (!w) return;
            w->setActive(true);
            if (auto sprite = w->getComponent<platform::render::SpriteRenderer>()) {
                sprite->setEnabled(true);
                sprite->picture = icon;
            }
        },
        true);
}

bool GuideFingerObjectScript::holds(const platform::OrderedMap<std::string, int>& dict,
                                    const std::vector<int32_t>& condition) {
    // A condition is a food id followed by a count. A short list, or a zero in either place, asks
    // for nothing and counts as met.
    if (condition.size() < 2 || condition[0] == 0 || condition[1] == 0) return true;
    const int* n = dict.find(std::to_string(condition[0]));
    // For the condition 3, 5 the counter under "3" must have reached 5; an id never counted fails.
    return n && *n >= condition[1];
}

void GuideFingerObjectScript::checkGuidingCompleted() {
    int id = mgrGame::getCurrStageGuidingId();
    if (id == 0) return;
    const auto* row = db::get_stage_guide_db(std::to_string(id));
    if (!row) return;
    // Each failed condition returns and is tried again on the next tick. A row that sets no
    // condition completes at its first check.
    if (row->completeUnlockBuildingId != 0 && !mgrGame::isUnlockedBuildingId(row->completeUnlockBuildingId)) return;
    if (!holds(carryedFoodDict, row->completeCarryingFoodIdCount)) return;
    if (!holds(dropedFoodDict, row->completeDropedFoodIdCount)) return;
    if (!holds(makeedFoodDict, row->completeMakedFoodIdCount)) return;
    if (row->ownCoinCount != 0) {
        auto items = mItem::Inst();
        // Without an item store the coin condition counts as not met, so the step waits.
        if (!items || items->getItemAmount(ITEM_ID::COIN, true) < row->ownCoinCount) return;
    }
    // The mark has to be set along with clearing the flag: the next tick sees the current id as
    // completed and moves on to its next step. Without the mark it would start the same step
    // again.
    mgrGame::markCompletedStageGuideId(id);
    bGuiding = false;
}
