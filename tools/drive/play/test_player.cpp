/*
 * Runs the game under a chosen brain until a goal is met, the frame limit is used up or the game
 * exits, then reports the time played and the buildings opened meanwhile. The loop in play() looks
 * for openings after each act of the brain, so an opening carries the time at which that act
 * ended.
 */
#include "drive/play/test_player.h"

#include <algorithm>
#include <cmath>

#include "drive/drive_context.h"
#include "drive/play/brains.h"
#include "drive/play/hand.h"
#include "framework/data/db.h"
#include "host/game_host.h"
#include "platform/core/engine.h"
#include "stage/game/mgr_game.h"

namespace drive::play {

namespace {

/// Notes each building the moment it opens, in game seconds from the start of the play.
class UnlockLog {
public:
    UnlockLog() { begin(); }
    void update(double second) {
        // Before the game's first frame its tables are not read yet: the log begins once they are.
        if (!begun_) return begin();
        // Locked buildings move to the front and opened ones to the tail, both in their old order:
        // 3, 5, 8 with 5 just opened becomes 3, 8, 5, and the tail is logged and cut off.
        auto opened = std::stable_partition(waiting_.begin(), waiting_.end(),
                                            [](int building) { return !mgrGame::isUnlockedBuildingId(building); });
        for (auto it = opened; it != waiting_.end(); ++it) unlocks_.push_back({*it, second});
        waiting_.erase(opened, waiting_.end());
    }
    std::vector<Unlock> take() { return std::move(unlocks_); }

private:
    void begin() {
        for (auto& [id, row] : db::get_building_db_map()) {
            int building = std::atoi(id.c_str());
            // Buildings already open are left out, so only later openings are logged; atoi gives 0
            // for an id that is no number.
            if (building > 0 && !mgrGame::isUnlockedBuildingId(building)) waiting_.push_back(building);
        }
        begun_ = !db::get_building_db_map().empty();
    }

    bool begun_ = false;
    std::vector<int> waiting_;  // in the table's order, so that two openings of one frame keep it
    std::vector<Unlock> unlocks_;
};

bool lastBuildingOpen() {
    for (auto& [id, row] : db::get_building_db_map())
        if (row.bLastOne && mgrGame::isUnlockedBuildingId(std::atoi(id.c_str()))) return true;
    return false;
}

bool goalReached(Goal goal) {
    switch (goal) {
        case Goal::None:
            return false;
        case Goal::Guide:
            return mgrGame::isAllStageGuideCompleted();
        case Goal::LastBuilding:
            return lastBuildingOpen();
    }
    return false;
}

}  // namespace

PlayResult play(DriveContext& context, const PlayOptions& options) {
    auto& engine = context.engine();
    const auto firstFrame = engine.frameCount();
    const auto limit = static_cast<uint64_t>(std::llround(options.seconds * host::kFramesPerSecond));
    auto played = [&] { return context.engineEvenIfExited().frameCount() - firstFrame; };
    auto second = [&] { return static_cast<double>(played()) / host::kFramesPerSecond; };

    Hand hand(context);
    auto brain = makeBrain(context, hand, options);
    UnlockLog log;
    PlayResult result;
    // Time advances only by the frames act() runs, so a brain that ran none would keep this loop
    // from ending.
    while (!context.exited() && played() < limit) {
        if (goalReached(options.until)) {
            result.reached = true;
            break;
        }
        brain->act();
        log.update(second());
    }
    if (!context.exited()) {
        hand.letGo();
        // The last act may have met the goal just as the limit ran out, after the check at the
        // loop's top.
        if (!result.reached) result.reached = goalReached(options.until);
    }
    result.seconds = second();
    result.unlocks = log.take();
    return result;
}

}  // namespace drive::play
