#pragma once
// The street of a player some way into the game, set up through the saved progress: the stage waits for the
// main screen, the buildings named are recorded as unlocked with the opening and the guided start behind,
// and the game starts again so that they stand from the first frame as they do for a returning player.

#include <chrono>
#include <cstddef>
#include <initializer_list>
#include <string>

#include "buildings/base/base_building.h"

#include "stage/game/mgr_game.h"
#include "stage/items/item_store.h"
#include "stage/stage_base.h"
#include "support/game.h"
#include "support/returning_player.h"

namespace street {

/// A saved game past the opening and the guided start, with the guide's four buildings open, 100 coins and
/// `reputation`: the street a returning player finds.
inline harness::Save afterGuide(int reputation = 0) {
    return harness::Save{}.file(
        returning_player::kSaveFile,
        returning_player::saveText({.buildings = {8101, 8102, 8103, 8106}, .coins = 100, .reputation = reputation}));
}

inline platform::Ref<stageBase> stageOf(harness::Game& game) {
    for (int i = 0; i < 60 * 20 && !mgrGame::currStageBase(); ++i) game.step();
    return mgrGame::currStageBase();
}

/// reputation: added on top of what the buildings give; guideOver false leaves the guided start to run.
inline platform::Ref<stageBase> open(harness::Game& game, std::initializer_list<int> buildings, int reputation = 0,
                                     bool guideOver = true) {
    if (!stageOf(game)) return {};
    if (reputation > 0) mItem::Inst()->addItem("5", reputation, -1, 0);
    mgrGame::markFirstGuidePlayer();
    for (int id : buildings) mgrGame::markUnlockedBuildingId(id);
    if (guideOver) {
        mgrGame::markCompletedStageGuideId(210);
        mgrGame::markUnlockedBuildingId(8106);
    }
    game.restart();
    return stageOf(game);
}

/// No natural arrivals at any level: the scheduler's ticks list the buildings and bring nobody.
inline harness::Tables noNaturalArrivals(harness::Tables tables = {}) {
    for (int level = 1; level <= 24; ++level)
        tables.set("bbq_reputation_db/" + std::to_string(level) + "/maxNaturalTableCount", 0);
    return tables;
}

/// Lets the camera show the pads that came out (the scheduler waits for it) until `tables` eating tables are
/// listed, then a second more.
inline void settle(harness::Game& game, stageBase& stage, std::size_t tables) {
    auto listed = [&] {
        std::size_t n = 0;
        for (auto& b : stage.loadedBuildingScriptArr) n += b && b->buildingData && b->buildingData->buildingType == 1;
        return n;
    };
    for (int i = 0; i < 60 * 30 && (stage.bForceCameraMoveToTarget || listed() < tables); ++i) game.step();
    game.run(std::chrono::seconds(1));
}

}  // namespace street
