/*
 * Picks up to three tables once, then works through them by index: goNext walks to a table, the
 * loop of the base class reports the arrival, and a timer advances the index after the performance
 * and calls goNext again. When the list is used up or no table was found, he leaves through
 * gotoDisapper.
 */
#include "characters/visitors/rapper.h"

#include "buildings/base/base_building.h"
#include "framework/core/timer.h"
#include "framework/core/tools.h"
#include "framework/sound/sound_manager.h"
#include "platform/core/record_impl.h"
#include "platform/navigation/nav_agent.h"

COMPONENT_FIELDS(baseRapperPlayerScript)

using platform::Ref;

void baseRapperPlayerScript::start() {
    tableVisitorScript::start();
    roleType = ROLE_TYPE::RAPPER;
}

void baseRapperPlayerScript::startMoveToTarget(glm::vec3 targetPos) { walkTo(targetPos, false); }

std::optional<std::vector<Ref<baseBuildingScript>>> baseRapperPlayerScript::getValidBuildingList() {
    auto found = candidateTables();
    if (!found || (found->occupied.empty() && found->empty.empty())) return std::nullopt;
    auto& occupied = found->occupied;
    // With five occupied tables, three of them are drawn and empty ones are not considered. With
    // two occupied and four empty, both occupied ones are kept and 3 - 2 = 1 empty one is added
    // behind them.
    if (occupied.size() >= kMostTables) return Tools::randomFromArrWithCount(occupied, static_cast<int>(kMostTables));
    auto fromEmpty = Tools::randomFromArrWithCount(found->empty, static_cast<int>(kMostTables - occupied.size()));
    std::vector<Ref<baseBuildingScript>> visits = occupied;
    if (fromEmpty) visits.insert(visits.end(), fromEmpty->begin(), fromEmpty->end());
    return visits;
}

void baseRapperPlayerScript::startWork() {
    assistantStep = ASSISTANT_STEP::IDLE;
    auto list = getValidBuildingList();
    if (!list || list->empty()) {
        gotoDisapper();
        return;
    }
    buildingList = std::move(*list);
    goNext();
}

void baseRapperPlayerScript::goNext() {
    if (targetBuildingIndex >= buildingList.size()) {
        gotoDisapper();
        return;
    }
    assistantStep = ASSISTANT_STEP::TO_WORK;
    targetBuilding = buildingList[targetBuildingIndex];
    auto* table = targetBuilding.tryGet();
    // A table may have gone since the list was made; it is skipped at once. The recursion ends
    // because the index grows with each call and the list holds at most three.
    if (!table) {
        ++targetBuildingIndex;
        goNext();
        return;
    }
    auto holder = table->gameObject().find("rapperHolder");
    startMoveToTarget(holder ? holder->position() : table->gameObject().position());
}

void baseRapperPlayerScript::onArrivedAtTable() {
    // Leaving TO_WORK keeps the loop from reporting the same arrival again during the 5 seconds of
    // the performance.
    assistantStep = ASSISTANT_STEP::IDLE;
    if (auto* table = targetBuilding.tryGet()) {
        auto& body = gameObject();
        glm::vec3 at = table->gameObject().position();
        // The table's x and z are taken at his own height, so he turns without tilting. The length
        // check avoids looking at the point he stands on.
        glm::vec3 look(at.x, body.position().y, at.z);
        if (glm::length(look - body.position()) > 1e-4f) body.lookAt(look);
    }
    if (auto* a = agent.tryGet()) a->setStopped(true);
    playAnimation("idle2");
    mgrSound::playSoundById(kSong);
    Timer::callLater(
        kPerformSeconds,
        [self = Ref<baseRapperPlayerScript>(this)] {
            if (auto* me = self.tryGet()) {
                ++me->targetBuildingIndex;
                me->goNext();
            }
        },
        Ref<platform::Handled>(object()));
}
