/*
 * Sends the beggar to a randomly picked table and acts once he arrives. goNext enters him in the
 * table's beggerScriptList before he sets off, and the guard's actAt takes him out of that same
 * list to carry him away. On arrival the table is told through customAutoLeaveNoMoney, and a tip
 * pulses until hideEvictionEventTip stops it.
 */
#include "characters/visitors/begger.h"

#include "buildings/table/eat_table.h"
#include "framework/core/tools.h"
#include "platform/core/record_impl.h"
#include "platform/navigation/nav_agent.h"
#include "platform/tween/object_tweens.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween_system.h"
#include "stage/game/mgr_game.h"

COMPONENT_FIELDS(baseBeggerPlayerScript)

using platform::Ref;
namespace tween = platform::tween;

void baseBeggerPlayerScript::start() {
    tableVisitorScript::start();
    roleType = ROLE_TYPE::BEGGER;
}

void baseBeggerPlayerScript::startMoveToTarget(glm::vec3 targetPos) { walkTo(targetPos, true); }

// Missing candidates and two empty groups both give nullopt, which startWork turns into
// gotoDisapper. With two occupied and three empty tables the pick is among the two occupied. The
// list holds just that one table, so the second random pick in goNext cannot change it.
std::optional<std::vector<Ref<baseBuildingScript>>> baseBeggerPlayerScript::getValidBuildingList() {
    auto found = candidateTables();
    if (!found) return std::nullopt;
    auto& pickFrom = found->occupied.empty() ? found->empty : found->occupied;
    if (pickFrom.empty()) return std::nullopt;
    return std::vector<Ref<baseBuildingScript>>{Tools::randomFromArr(pickFrom)};
}

void baseBeggerPlayerScript::startWork() {
    assistantStep = ASSISTANT_STEP::IDLE;
    auto list = getValidBuildingList();
    if (!list || list->empty()) {
        gotoDisapper();
        return;
    }
    buildingList = std::move(*list);
    goNext();
}

void baseBeggerPlayerScript::goNext() {
    assistantStep = ASSISTANT_STEP::TO_WORK;
    targetBuilding = Tools::randomFromArr(buildingList);
    auto* table = targetBuilding.tryGet();
    if (!table) {
        gotoDisapper();
        return;
    }
    table->beggerScriptList.push_back(Ref<baseBeggerPlayerScript>(this));
    auto holder = table->gameObject().find("beggerHolder");
    startMoveToTarget(holder ? holder->position() : table->gameObject().position());
}

void baseBeggerPlayerScript::onArrivedAtTable() {
    assistantStep = ASSISTANT_STEP::IDLE;
    // If the target is gone or is not a table3Script, only this block is skipped; the tip, the
    // stop and the idle animation still follow.
    if (auto* table = platform::refCast<table3Script>(targetBuilding).tryGet()) {
        table->customAutoLeaveNoMoney();
        if (auto holder = table->gameObject().find("beggerHolder")) gameObject().setRotation(holder->rotation());
    }
    showEvictionEventTip();
    if (auto* a = agent.tryGet()) a->setStopped(true);
    playAnimation("idle");
}

void baseBeggerPlayerScript::showEvictionEventTip() {
    auto* tips = tipGameObject.tryGet();
    auto tip = tips ? tips->find("tipEviction") : Ref<platform::GameObject>();
    if (!tip) return;
    tip->setActive(true);
    tip->setRotation(mgrGame::mainCameraLookRot());
    // The pulse loops without end, so an earlier one must be killed first, or two would write the
    // tip's scale at once.
    if (auto* running = seqEvictionTip.tryGet()) running->kill();
    auto& pulse = tween::sequence();
    pulse.setTarget(tip);
    // One cycle lasts 0.1 + 0.2 + 0.1 = 0.4 s and ends at scale 1, so the next cycle starts
    // without a jump.
    pulse.append(tween::scale(tip, kPulseUp, 0.1))
        .append(tween::scale(tip, kPulseDown, 0.2))
        .append(tween::scale(tip, 1.0f, 0.1))
        .loops(tween::kInfiniteLoops);
    seqEvictionTip = Ref<tween::Tween>(&pulse);
}

void baseBeggerPlayerScript::hideEvictionEventTip() {
    auto* tips = tipGameObject.tryGet();
    auto tip = tips ? tips->find("tipEviction") : Ref<platform::GameObject>();
    if (!tip) return;
    if (auto* running = seqEvictionTip.tryGet()) running->kill();
    seqEvictionTip.reset();
    // The kill can catch the pulse at any size between 0.9 and 1.1, so the scale is set back
    // before the tip is hidden.
    tip->setLocalScale(glm::vec3(1));
    tip->setActive(false);
}
