#pragma once
// baseMouseScript: a mouse that comes out after an eating table has served enough groups. It runs from
// point to point of the stage's mouse area, resting 2 s between runs; at a table it hides for a while, so
// that the group there leaves unpaid and squatting beggars flee; it runs from the player, and a player who
// catches it gets its reward once, in a puff of smoke, before it goes back to its pool.

#include <cstdint>
#include <memory>
#include <string>

#include "characters/base_role_script.h"
#include "platform/scene/prefab.h"

class Timer;
class table3Script;
class playerScript;

class baseMouseScript : public baseRoleScript {
public:
    COMPONENT(baseMouseScript)

    static constexpr int64_t kLoopMs = 500;
    static constexpr float kRestSeconds = 2;
    static constexpr float kPoolDelaySeconds = 0.1f;
    static constexpr float kSmokeSeconds = 0.5f;
    static constexpr float kSmokeLift = 0.3f;
    static constexpr float kFleeDistance = 10;
    static constexpr const char* kSmoke = "fx_smoke_02";

    void start() override;

    /// Off to a random point of the mouse area; `table` is where it came from, which it leaves alone.
    void startWork(platform::Ref<table3Script> table);
    /// It ran into a table other than the one it left alone (now that table).
    void onHitTable();
    /// The player caught it: the reward, once, then back to the pool.
    void onHitedPlayer();
    /// The player came near: it runs straight away from the player.
    void tryReverseMoveDir(const playerScript& player);
    void onIdle(bool bHitTable);
    void prepareStartWork(float delayTime);
    void onArrivedTarget();
    /// Caught and not yet sent out again: sensors are ignored meanwhile.
    bool isCaught() const { return bCaught; }

    void onTimerLoopCheck();

    platform::Ref<platform::GameObject> contentObject;
    platform::Ref<table3Script> ignoreOnceTable;
    std::string currTimerUid;
    std::shared_ptr<Timer> prepareNextWorkTimer;

private:
    void cancelPendingStart();
    void puffSmoke();
    void scareBeggars(table3Script& table);

    bool bCaught = false;
};
