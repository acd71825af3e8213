// The stage's own cost a frame on a busy street: every building open (twelve tables), ten staff, forty or so
// customers coming, queuing, sitting and leaving, and the player walking circles. Only the stage's own work
// is timed: the movement step, the camera follow, and the scheduler's tick once a second (its staff
// placement runs on the messages of hires, none of which come here). The rest of each frame runs untimed.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>

#include "buildings/base/base_building.h"
#include "characters/customers/customer_script.h"
#include "characters/staff/chef.h"
#include "characters/staff/staff_assistant.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/data/db.h"
#include "host/game_host.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "stage/game/mgr_game.h"
#include "stage/items/item_store.h"
#include "stage/stage_base.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kHold = "bench";

platform::Ref<stageBase> stageOf(host::GameHost& game) {
    for (int i = 0; i < 60 * 30 && !mgrGame::currStageBase(); ++i) game.step();
    return mgrGame::currStageBase();
}

// A player far into the game: every building open, the guided start behind, four waiters, four kitchen
// hands and two chefs recruited.
void growStreet(host::GameOptions options) {
    host::GameHost game(options);
    game.start();
    game.engine().log().setEcho(false);
    if (!stageOf(game)) return;
    mgrGame::markFirstGuidePlayer();
    for (auto& [id, row] : db::get_building_db_map()) mgrGame::markUnlockedBuildingId(std::stoi(id));
    mgrGame::markCompletedStageGuideId(210);
    for (auto [role, count] : {std::pair{"300", 4}, std::pair{"310", 4}, std::pair{"320", 2}})
        mItem::Inst()->addItem(role, count, -1, 0);
    game.step();
    game.stop();
}

template <class... T>
int countOf(stageBase& stage) {
    return (static_cast<int>(stage.gameObject().getComponentsInChildren<T>().size()) + ...);
}

void StageUpdateOnABusyStreet(benchmark::State& state) {
    auto data = fs::temp_directory_path() / ("eatery-bench-stage-" + std::to_string(::getpid()));
    fs::remove_all(data);
    host::GameOptions options;
    options.dataFolder = data;
    options.contentFolder = EATERY_CONTENT_DIR;
    options.seed = 3;
    growStreet(options);
    {
        host::GameHost game(options);
        game.start();
        game.engine().log().setEcho(false);
        auto stage = stageOf(game);
        if (!stage) return state.SkipWithError("no stage");
        for (int i = 0; i < 60 * 60; ++i) game.step();  // the tables fill up
        // Three story events bring fifteen more to the line, and a star comes with its escort.
        for (int value : {5, 5, 5}) {
            mgrGame::CommonParamObjectStruct event;
            event.paramInt1 = 1;
            event.paramInt2 = value;
            QZEventDispatcher::DispatchEventImm(BASE_MSG::EVENT_GEN_WAIT_CUSTOMER, event);
        }
        mgrGame::CommonParamObjectStruct star;
        star.paramInt1 = 3;
        star.paramInt2 = 220;
        QZEventDispatcher::DispatchEventImm(BASE_MSG::EVENT_GEN_WAIT_CUSTOMER, star);
        for (int i = 0; i < 60 * 25; ++i) game.step();

        // From here the engine no longer runs the stage: it is held while the frame runs and stepped by hand.
        const int customersAtStart = countOf<customerScript>(*stage);
        stage->setEnabled(false);
        auto& input = game.engine().input();
        input.touch(0, platform::TouchPhase::Down, {288, 700});
        int frame = 0;
        for (auto _ : state) {
            // The stick goes round once every four seconds.
            float a = static_cast<float>(frame) / 240.0f * 6.2832f;
            input.touch(0, platform::TouchPhase::Move, {288 + 60 * std::sin(a), 700 - 60 * std::cos(a)});
            stage->pauseResoneDict.set(kHold, kHold);
            game.step();
            stage->pauseResoneDict.erase(kHold);
            auto begin = std::chrono::steady_clock::now();
            stage->update();
            stage->lateUpdate();
            if (frame % 60 == 0) stage->timerHandler();
            auto end = std::chrono::steady_clock::now();
            state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
            ++frame;
        }
        input.touch(0, platform::TouchPhase::Up, {288, 700});
        int tables = 0;
        for (auto& b : stage->loadedBuildingScriptArr)
            tables += b && b->buildingData && b->buildingData->buildingType == 1;
        state.counters["tables"] = tables;
        state.counters["customers_first"] = customersAtStart;
        state.counters["customers_last"] = countOf<customerScript>(*stage);
        state.counters["staff"] = countOf<StaffAssistantScript, baseChefPlayerScript>(*stage);
        state.counters["faults"] = static_cast<double>(game.engine().faults().count());
        game.stop();
    }
    fs::remove_all(data);
}
BENCHMARK(StageUpdateOnABusyStreet)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(60 * 60)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
