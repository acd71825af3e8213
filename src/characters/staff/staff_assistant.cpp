/*
 * Drives an assistant through fetching food, delivering it, dumping what is left and resting, one
 * timer tick at a time. The tick dispatches on the current step, and a handler looks at the load,
 * the agent and the target building, then waits or starts the next walk. Starting a trip stores
 * the food, the producer and the drop position, which later steps read back. Ending a trip costs
 * energy, and an assistant that runs out enters its tired state in place of the next walk. Virtual
 * hooks decide which building and food come next.
 */
#include "characters/staff/staff_assistant.h"

#include <algorithm>
#include <cmath>

#include "buildings/areas/drop_area.h"
#include "buildings/areas/trash_can.h"
#include "buildings/base/base_building.h"
#include "buildings/staff/rest_area.h"
#include "characters/bubbles/base_role_talk_script.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/timer.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/scene.h"
#include "stage/game/mgr_game.h"

using platform::GameObject;
using platform::Ref;

namespace {
constexpr int64_t kStageScanMs = 1000;

// The stage's buildings and trash cans, looked up once a second for every assistant of that stage rather
// than by each assistant on each tick.
struct StageScan {
    Ref<GameObject> root;
    int64_t scannedAt = 0;
    std::vector<Ref<baseBuildingScript>> buildings;
    std::vector<Ref<trashCanScript>> cans;
};
platform::RunLocal<StageScan> scan;

StageScan& scanOf(const Ref<GameObject>& root) {
    auto& s = *scan;
    int64_t now = Tools::runMillisecond();
    // There is one slot, so a different root, an age of 1000 ms or a clock reading below the last
    // one forces a new scan: a scan made at 5000 is reused at 5999 and replaced at 6000. A rescan
    // clears the vectors that callers hold by reference, so do not keep them across another call.
    if (!(s.root == root) || now - s.scannedAt >= kStageScanMs || now < s.scannedAt) {
        s.root = root;
        s.scannedAt = now;
        s.buildings.clear();
        s.cans.clear();
        if (auto* r = root.tryGet()) {
            s.buildings = r->getComponentsInChildren<baseBuildingScript>();
            s.cans = r->getComponentsInChildren<trashCanScript>();
        }
    }
    return s;
}

// The arrival test with the agent's enabled flag left out, as the idle step asks.
bool arrivedExceptEnabled(const platform::NavAgent& agent) {
    // A stopped agent does not count as arrived, which lets the idle step halt it once and not on
    // every tick.
    if (agent.isStopped() || agent.pathPending()) return false;
    glm::vec3 d = agent.destination() - agent.gameObject().position();
    // Arrived means within 3 units on each axis and at 5% of full speed or less, so 0.2 for a
    // speed of 4. The speed is tested here because the next line divides by it.
    if (std::abs(d.x) > 3.0f || std::abs(d.y) > 3.0f || agent.speed <= 0) return false;
    return glm::length(agent.velocity()) / agent.speed <= 0.05f && std::abs(d.z) <= 3.0f;
}

int buildingTypeOf(const baseBuildingScript& b) { return b.buildingData ? b.buildingData->buildingType : 0; }
}  // namespace

// ---- Set-up ----

void StaffAssistantScript::start() {
    baseRoleScript::start();
    if (assistantId == 0) platform::logInfo("----assistantId === 0");
    roleType = kind_.roleType;
    if (auto* a = agent.tryGet()) a->speed = kind_.speed();
    auto types = getServiceBuildingType();
    // Turns the served types into building ids once; isCandidate later accepts only ids from this
    // list.
    for (auto& [id, row] : db::get_building_db_map())
        if (std::find(types.begin(), types.end(), row.buildingType) != types.end())
            serviceBuildingIdList.push_back(Tools::safeParseInt(id));
    TimerDataStruct loop;
    loop.dur = kLoopMs;
    loop.caller = object();
    loop.timerCall = [self = Ref<StaffAssistantScript>(this)] {
        if (auto* me = self.tryGet()) me->onTimerLoopCheck();
    };
    currTimerUid = mgrGame::addTimerLoopCall(std::move(loop));
    // The speed lives in the agent and has to be pushed there after an upgrade. The carry limit
    // needs no event, as getMaxCarryCount asks the manager on each call.
    QZEventDispatcher::RegisterEvent(kind_.upgradeMsg, *this, [](StaffAssistantScript& me, const EventData&) {
        if (auto* a = me.agent.tryGet()) a->speed = me.kind_.speed();
    });
}

int StaffAssistantScript::getMaxCarryCount() { return kind_.stackCount(); }

void StaffAssistantScript::startWork() {
    // A draw of 7 gives a start after 0.7 seconds, so assistants that begin together can set off
    // at different moments.
    float delay = static_cast<float>(Tools::random(kStartDelayTenthsMax)) / 10.0f;
    Timer::callLater(
        delay,
        [self = Ref<StaffAssistantScript>(this)] {
            // If the assistant was dismissed during the delay, its step is already TO_DISAPPER,
            // and writing IDLE over it would send it back to work.
            if (auto* me = self.tryGet(); me && !me->bLeaving) me->assistantStep = ASSISTANT_STEP::IDLE;
        },
        object());
}

// ---- The step machine ----

void StaffAssistantScript::noteStep() {
    if (assistantStep == lastSeenStep_) return;
    lastSeenStep_ = assistantStep;
    stepEnteredMs = Tools::runMillisecond();
}

void StaffAssistantScript::onTimerLoopCheck() {
    noteStep();
    switch (assistantStep) {
        case ASSISTANT_STEP::IDLE:
            onIdle();
            break;
        case ASSISTANT_STEP::TO_CARRY:
            onToCarry();
            break;
        case ASSISTANT_STEP::TO_DROP:
            onToDrop();
            break;
        case ASSISTANT_STEP::TO_TRASH:
            onToTrash();
            break;
        case ASSISTANT_STEP::TO_RESET:
            onArrivedStep(ASSISTANT_STEP::WAIT_RESET);
            break;
        case ASSISTANT_STEP::TO_WORK:
            onArrivedStep(ASSISTANT_STEP::IDLE);
            break;
        case ASSISTANT_STEP::TO_DISAPPER:
            onToDisapper();
            break;
        default:
            break;  // waiting to start, queued, tired or resting: the rest cycle moves it
    }
}

void StaffAssistantScript::onIdle() {
    // gotoWaitHolder sets IDLE while the assistant is still walking to its standby place, so this
    // step also has to end that walk.
    if (auto* a = agent.tryGet(); a && !a->isStopped() && arrivedExceptEnabled(*a)) {
        a->setStopped(true);
        playAnimation("idle");
    }
    if (Tools::runMillisecond() > nextIdleCheckCarryTime) tryGotoCarryFood({});
}

void StaffAssistantScript::onToCarry() {
    int64_t now = Tools::runMillisecond();
    if (isCarrying()) {
        // Zero means the wait has not begun. The first tick with food in hand starts it, and the
        // assistant then stays at the pick-up area until the standby time has passed.
        if (tempCurrStartCarryedTime == 0) {
            tempCurrStartCarryedTime = now;
        } else if (now - tempCurrStartCarryedTime > getCarryStandbyMillisecond()) {
            tempCurrStartCarryedTime = 0;
            assistantStep = ASSISTANT_STEP::TO_DROP;
            startMoveToTarget(dropAreaPos);
            speak(FRONT_ASSISTANT_TALK_STATUS::drop);
        }
        return;
    }
    // Standing at a pick-up area whose producer has nothing ready: idle a little, then give the trip up.
    auto* a = agent.tryGet();
    bool still = a && glm::length(a->velocity()) == 0.0f;
    if (timeOfAgentVelocityZero == 0) {
        if (still) timeOfAgentVelocityZero = now;
        return;
    }
    // Moving again cancels the wait, so a short halt on the way is not added to a later one.
    if (!still) {
        timeOfAgentVelocityZero = 0;
        bCarryWaiting = false;
        return;
    }
    int64_t waited = now - timeOfAgentVelocityZero;
    if (waited <= kWaitIdleAnimMs) return;
    if (waited > kWaitGiveUpMs) {
        bCarryWaiting = false;
        gotoWaitHolder();
    } else if (!bCarryWaiting) {
        bCarryWaiting = true;
        playAnimation("idle");
    }
}

void StaffAssistantScript::onToDrop() {
    // Empty hands are handled before the target is looked at, so a finished delivery ends normally
    // even if the building has gone since.
    if (!isCarrying()) {
        int64_t now = Tools::runMillisecond();
        if (tempCurrStartDropTime == 0) {
            tempCurrStartDropTime = now;
        } else if (now - tempCurrStartDropTime > kDropLeaveMs) {
            tempCurrStartDropTime = 0;
            onDropComplete();
            gotoWaitHolder();
        }
        return;
    }
    auto* target = assistantAutoDropBuildingScript.tryGet();
    if (!target) {
        // The building went away under the load (its pad was reset, the stage closed).
        onDropComplete();
        gotoTrashCan();
        return;
    }
    if (kind_.checksDropTarget) {
        bool beggars = !target->beggerScriptList.empty() || target->bHandleBegger;
        bool served = target->isBuildingAllNeedFoodCountFull() &&
                      (target->customerObjectList.empty() || target->isAllCustomerServiceComplted());
        // Checked on every tick of the walk, so the assistant turns away before it arrives once
        // beggars show up or nobody there is left to serve.
        if (beggars || served) {
            // A successful reroute has set the new target and started the walk; the step is
            // already TO_DROP, so nothing more is needed.
            if (checkOtherCustomerNeedDropingFood()) return;
            onDropComplete();
            gotoTrashCan();
            return;
        }
    }
    for (auto& area : target->gameObject().getComponentsInChildren<baseDropAreaScript>()) {
        // Until the assistant touches one of the target's drop areas, no branch below applies and
        // the walk simply goes on.
        if (!area->isHitedPlayerScript(*this)) continue;
        auto holder = area->getValidDropHolder("");
        auto building = area->getBuilding();
        if (building && building->isWillComeCustomerBuilding()) {
            auto needs = openNeeds(*building);
            // The food in hand must itself still be wanted: carrying 7 while only 8 is open falls
            // through to the reroute.
            if (holder && needs && needs->contains(std::to_string(assistantRelateFoodId))) return;  // still dropping
            if (checkOtherCustomerNeedDropingFood()) return;
        } else if (holder) {
            return;  // a machine takes items while a holder has room
        }
        // Nothing more goes here. One trip's end is one trip's energy, whatever areas the building has.
        onDropComplete();
        gotoTrashCan();
        return;
    }
}

void StaffAssistantScript::onToTrash() {
    if (!isCarrying()) {
        currTrashCanBuildingScript.reset();
        gotoWaitHolder();
        return;
    }
    if (!currTrashCanBuildingScript) {
        gotoTrashCan();
        return;
    }
    if (!kind_.reroutesLeftovers) return;
    int64_t now = Tools::runMillisecond();
    if (now <= nextTrashCheckOtherCustomerIsNeedTime) return;
    // Buildings marked as served become eligible again, because a leftover load may suit one that
    // has new orders.
    tempServicedBuildingHistoryDict.clear();
    if (checkOtherCustomerNeedDropingFood()) {
        // The reroute sets the target and destination but not the step, which is still TO_TRASH
        // here. The gap starts only after a success; a failed search is repeated on the next tick.
        assistantStep = ASSISTANT_STEP::TO_DROP;
        nextTrashCheckOtherCustomerIsNeedTime = now + kRerouteGapMs;
    }
}

void StaffAssistantScript::onArrivedStep(int nextStep) {
    auto* a = agent.tryGet();
    if (!a || !roleAgentArrived(*a)) return;
    assistantStep = nextStep;
    // Only the queue needs a stop here. After TO_WORK the step becomes IDLE, whose own handler
    // halts the agent and plays the animation.
    if (nextStep == ASSISTANT_STEP::WAIT_RESET) {
        a->setStopped(true);
        playAnimation("idle");
    }
}

void StaffAssistantScript::onToDisapper() {
    auto* a = agent.tryGet();
    if (!a || !roleAgentArrived(*a)) return;
    // Stopped first, because the body stays in the scene until the delayed call below and a
    // further tick would schedule the removal twice.
    mgrGame::stopTimerLoop(currTimerUid);
    currTimerUid.clear();
    a->setStopped(false);
    a->setEnabled(false);
    gameObject().setActive(false);
    Timer::callLater(
        kLeaveRemoveSeconds,
        [self = Ref<StaffAssistantScript>(this)] {
            auto* me = self.tryGet();
            if (!me) return;
            me->cleanCarryedFoodObject();
            me->setEnabled(false);
            me->gameObject().scene().destroy(me->object());
        },
        object());
}

// ---- Choosing work ----

bool StaffAssistantScript::isCandidate(baseBuildingScript& b) {
    int id = b.getBuildingId();
    if (id == 0 ||
        std::find(serviceBuildingIdList.begin(), serviceBuildingIdList.end(), id) == serviceBuildingIdList.end())
        return false;
    if (!mgrGame::isUnlockedBuildingId(id) || !isValidServiceBuilding(b)) return false;
    // For a kind with this rule, a takeaway counter qualifies only in status SERVICING; other
    // building types are not held to their status.
    return !kind_.takeawayOnlyWhileServing || buildingTypeOf(b) != BUILDING_TYPE::TAKE_AWAY ||
           b.buildingStatus == BUILDING_STATUS::SERVICING;
}

void StaffAssistantScript::tryGotoCarryFood(Ref<baseBuildingScript> target) {
    if (target) {
        // With a given building only that one is asked, and the candidate tests are not applied to
        // it.
        auto pick = getBuildingNeedFoodId(*target);
        if (!pick || pick->foodId == 0) {
            tempNeedCarryedFoodIdHistoryDict.clear();
            return;
        }
        startTrip(pick->foodId, pick->foodCount, pick->dropArea, target);
        return;
    }
    std::vector<Ref<baseBuildingScript>> candidates;
    for (auto& b : stageBuildings())
        if (auto* building = b.tryGet(); building && isCandidate(*building)) candidates.push_back(b);
    if (candidates.empty()) {
        // An empty list can mean that the history excludes every building, so clearing it opens a
        // new round for the next search.
        tempServicedBuildingHistoryDict.clear();
        return;
    }
    // The random order keeps the assistant from favouring the buildings that come first in the
    // stage; that order is the fallback if the draw returns nothing.
    auto shuffled = Tools::randomFromArrWithCount(candidates, static_cast<int>(candidates.size()));
    for (auto& b : shuffled.value_or(candidates)) {
        if (auto pick = getBuildingNeedFoodId(*b); pick && pick->foodId != 0) {
            startTrip(pick->foodId, pick->foodCount, pick->dropArea, b);
            return;
        }
        // Marked as visited, so a validity test that reads this history skips the building until
        // the round restarts.
        tempServicedBuildingHistoryDict.set(b->getBuildingId(), true);
    }
    // Reached when every candidate was refused. Some may have been refused only for their food, so
    // the food history is dropped and a later search can accept them.
    tempNeedCarryedFoodIdHistoryDict.clear();
}

void StaffAssistantScript::startTrip(int foodId, int foodCount, const Ref<baseDropAreaScript>& dropArea,
                                     const Ref<baseBuildingScript>& building) {
    // Noted before the producer is looked up, so a food nobody can supply enters the history too.
    // In that case the step does not change and the assistant stays free to search again.
    tempNeedCarryedFoodIdHistoryDict.set(foodId, true);
    auto producer = getCanCarryBuildingScriptByNeedFoodId(foodId);
    if (!producer) return;
    assistantRelateFoodId = foodId;
    assistantNeedCarryFoodCount = isLimitCarryFoodCount() ? foodCount : 0;
    if (auto* area = dropArea.tryGet()) dropAreaPos = area->gameObject().position();
    assistantAutoDropBuildingScript = building;
    assistantAutoCarryBuildingScript = producer;
    assistantStep = ASSISTANT_STEP::TO_CARRY;
    // The direct child is tried first, then the whole subtree, and last the producer's own
    // position, so the walk has a destination either way.
    auto carryArea = producer->gameObject().find("carryArea");
    if (!carryArea) carryArea = producer->gameObject().findDeep("carryArea");
    startMoveToTarget(carryArea ? carryArea->position() : producer->gameObject().position());
}

Ref<baseBuildingScript> StaffAssistantScript::getCanCarryBuildingScriptByNeedFoodId(int foodId) {
    if (foodId == 0) return {};
    std::vector<int> ids;
    for (auto& [id, row] : db::get_building_db_map()) {
        int buildingId = Tools::safeParseInt(id);
        if (row.carryFoodId == foodId && mgrGame::isUnlockedBuildingId(buildingId)) ids.push_back(buildingId);
    }
    if (ids.empty()) return {};
    Ref<baseBuildingScript> best;
    // The start value is also a range limit: a producer at that distance or beyond is not chosen.
    // Of two at 12 and 7 inside it, the one at 7 wins, and on a tie the earlier one stays.
    float bestDistance = kProducerSearchStart;
    glm::vec3 here = gameObject().position();
    for (auto& b : stageBuildings()) {
        auto* building = b.tryGet();
        if (!building || std::find(ids.begin(), ids.end(), building->getBuildingId()) == ids.end()) continue;
        float d = glm::length(building->gameObject().position() - here);
        if (d < bestDistance) {
            bestDistance = d;
            best = b;
        }
    }
    return best;
}

std::optional<TMP_needFoodBuildingInfo> StaffAssistantScript::getBuildingNeedFoodId(baseBuildingScript& b) {
    if (!b.buildingData) return std::nullopt;
    auto areas = b.gameObject().getComponentsInChildren<baseDropAreaScript>();
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (!areas[i]->getValidDropHolder("")) continue;
        // Area i is matched with the holder numbered i + 1, so the drop areas must appear under
        // the building in the same order as the holder numbers.
        auto holder = b.gameObject().find("dropHolder" + std::to_string(i + 1));
        if (!holder) return std::nullopt;
        if (static_cast<int>(holder->childCount()) >= getNeedCarryCount()) continue;
        // Only the first two inputs have a food in the building data; a further one gets 0 and is
        // skipped.
        int food = i == 0 ? b.buildingData->dropFoodId1 : i == 1 ? b.buildingData->dropFoodId2 : 0;
        if (food == 0) continue;
        return TMP_needFoodBuildingInfo{food, 0, buildingTypeOf(b), areas[i]};
    }
    return std::nullopt;
}

// ---- Walks ----

Ref<GameObject> StaffAssistantScript::stageRoot() const { return gameObject().parent(); }

const std::vector<Ref<baseBuildingScript>>& StaffAssistantScript::stageBuildings() {
    return scanOf(stageRoot()).buildings;
}

glm::vec3 StaffAssistantScript::waitHolderPos() {
    auto name = getWaitHolderObjectName();
    auto root = stageRoot();
    if (name.empty() || !root) return glm::vec3(0);
    auto holder = root->find(name);
    // A missing holder gives the world origin, which callers then use as a real destination.
    return holder ? holder->position() : glm::vec3(0);
}

// Charges the trip and returns true if that left the assistant TIRED. The caller must then return
// at once, or its own walk and step would overwrite the tired state. Without a role row nothing is
// charged.
bool StaffAssistantScript::spendTripEnergy() {
    if (auto* row = db::get_role_db(std::to_string(assistantId))) addEnergy(row->perSubEnergy);
    if (assistantStep != ASSISTANT_STEP::TIRED) return false;
    toTiredEventState();
    return true;
}

void StaffAssistantScript::gotoWaitHolder() {
    if (spendTripEnergy()) return;
    if (auto* a = agent.tryGet()) a->setStopped(true);
    startMoveToTarget(waitHolderPos());
    assistantStep = ASSISTANT_STEP::IDLE;
    // Holds back the search for new work, so the assistant walks towards its standby place for a
    // while before it can be sent off again.
    nextIdleCheckCarryTime = Tools::runMillisecond() + kIdleRecheckMs;
}

void StaffAssistantScript::gotoTrashCan() {
    if (spendTripEnergy()) return;
    if (auto* a = agent.tryGet()) a->setStopped(true);
    auto& cans = scanOf(stageRoot()).cans;
    Ref<trashCanScript> nearest;
    // Distances are compared squared, so an offset of (3, 0, 4) counts as 25. The first live can
    // is accepted at any distance, so unlike the producer search this start value sets no range
    // limit.
    float best = glm::dot(glm::vec3(kTrashSearchStart), glm::vec3(kTrashSearchStart));
    glm::vec3 here = gameObject().position();
    for (auto& can : cans) {
        auto* c = can.tryGet();
        if (!c) continue;
        glm::vec3 d = c->gameObject().position() - here;
        if (!nearest || glm::dot(d, d) < best) {
            best = glm::dot(d, d);
            nearest = can;
        }
    }
    // With no can on the stage the step and the load stay as they are.
    if (!nearest) return;
    startMoveToTarget(nearest->gameObject().position());
    assistantStep = ASSISTANT_STEP::TO_TRASH;
    currTrashCanBuildingScript = nearest;
    speak(FRONT_ASSISTANT_TALK_STATUS::trash);
}

void StaffAssistantScript::gotoWork() {
    if (bLeaving) return;
    assistantStep = ASSISTANT_STEP::TO_WORK;
    // The rest cycle may hand the assistant over with its agent off, so it is switched on before
    // the walk is asked for.
    if (auto* a = agent.tryGet()) a->setEnabled(true);
    startMoveToTarget(waitHolderPos());
}

void StaffAssistantScript::gotoAdDisapper() {
    // Read before the step is overwritten below; it decides whether the carry parent has to be
    // shown again.
    bool resting = assistantStep == ASSISTANT_STEP::RESETING;
    if (assistantStep == ASSISTANT_STEP::TIRED) hideTiredEventTip();
    // Raised before the rest area is told, so rest calls arriving from then on return without
    // effect.
    bLeaving = true;
    // A leaving assistant takes its place in the rest queue, on the chair and under the chair's bar with it.
    if (auto* area = restArea().tryGet()) area->removeRestRole(Ref<baseRoleScript>(this));
    if (resting && guandianCarryParentOb) guandianCarryParentOb->setActive(true);
    assistantStep = ASSISTANT_STEP::TO_DISAPPER;
    if (auto* a = agent.tryGet(); a && !a->enabled()) a->setEnabled(true);
    startMoveToTarget(waitHolderPos());
}

Ref<npcRestAreaScript> StaffAssistantScript::restArea() {
    auto root = stageRoot();
    return root ? root->getComponentInChildren<npcRestAreaScript>(true) : Ref<npcRestAreaScript>();
}

// ---- Rest ----

void StaffAssistantScript::gotoHaveAReset() {
    if (bLeaving) return;
    baseRoleScript::gotoHaveAReset();
}

void StaffAssistantScript::gotoRestChair() {
    if (bLeaving) return;
    baseRoleScript::gotoRestChair();
}

void StaffAssistantScript::startReset() {
    if (bLeaving) return;
    baseRoleScript::startReset();
    // Applied after the base call, so this facing is the one that remains on the chair.
    gameObject().setLocalEulerAngles({0, 180, 0});
}

void StaffAssistantScript::restComplete() {
    if (bLeaving) return;
    baseRoleScript::restComplete();
    playAnimation("idle");
    // Comes last because it sets TO_WORK and starts the walk to the standby place; the assistant
    // looks for food only after arriving there.
    gotoWork();
}

void StaffAssistantScript::toTiredEventState() {
    baseRoleScript::toTiredEventState();
    speak(FRONT_ASSISTANT_TALK_STATUS::tired);
}

void StaffAssistantScript::resingTalk() { speak(FRONT_ASSISTANT_TALK_STATUS::resting); }

void StaffAssistantScript::speak(int status) {
    // Kitchen hands also pass the front hall's status constants. That works because both
    // vocabularies number drop, carry, trash, tired and resting 1 to 5, and roleType selects the
    // speaker.
    if (auto talk = gameObject().getComponentInChildren<baseRoleTalkScript>(true)) talk->showTalk(roleType, status);
}

std::optional<platform::OrderedMap<std::string, CustomerFoodInfo>> StaffAssistantScript::openNeeds(
    baseBuildingScript& b) {
    // The building's own need goes first: while it is open, customers' orders are not reported,
    // even if the building names no food. With food 7 open the result is a single entry under "7".
    // A returned map has at least one entry; nothing open gives nullopt.
    if (!b.isBuildingAllNeedFoodCountFull()) {
        auto own = b.getBuildingLeftNeedFoodInfo();
        if (!own) return std::nullopt;
        FoodInfoMap needs;
        needs.set(std::to_string(own->foodId), *own);
        return needs;
    }
    auto left = b.getCustomerLeftNeedFoodInfoDict();
    if (!left || left->empty()) return std::nullopt;
    return left;
}

Ref<baseDropAreaScript> StaffAssistantScript::firstDropArea(baseBuildingScript& b) {
    return b.gameObject().getComponentInChildren<baseDropAreaScript>();
}
