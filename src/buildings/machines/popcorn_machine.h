#pragma once
// popcornMachineScript: the popcorn machine, which pops the raw corn dropped on its "dropHolder1" and sells
// the popcorn to a queue of its own customers, who pay it directly.
//
// A batch takes one raw item: it jumps into the machine's "makeHolder" and vanishes, the machine cooks for
// 3.3 s, bursts, and 0.3 s later a bag of popcorn jumps onto "carryHolder"; a second later the machine is
// idle again, so a batch takes 5.1 s. It makes nothing while four bags wait. The first customer of its queue
// is handed the bags one by one from the bottom of the stack; a customer whose order is complete pays, unless
// more than 30 coins of the machine lie uncollected, and goes home.

#include <cstdint>
#include <optional>
#include <vector>

#include "buildings/base/base_building.h"
#include "platform/animation/animator.h"
#include "platform/scene/prefab.h"

class popcornMachineScript : public baseBuildingScript {
public:
    COMPONENT(popcornMachineScript)

    static constexpr float kJumpPower = 1;
    static constexpr float kJumpSeconds = 0.5f;
    static constexpr float kItemStagger = 0.5f;  // between the raw items of one batch
    static constexpr float kCookSeconds = 3.3f;
    static constexpr float kBurstSeconds = 0.3f;
    static constexpr float kCoolSeconds = 1;
    static constexpr int kMaxSeats = 20;

    void start() override;
    void update() override;
    void onBuildingIdInited() override;
    bool isComedCustomerFull() override { return getComedCustomerCount() > 1; }
    std::optional<std::vector<CustomerHolderInfo>> getCustomerStayValidHolderList() override;

    /// Starts a batch when one may start: not making, raw corn waiting, the gap since the last batch over,
    /// and room on the stack.
    void tryMakeBatch();
    /// Serves the first customer of the queue.
    void serveFirstCustomer();

    platform::Ref<platform::GameObject> makeHolder;
    platform::Ref<platform::GameObject> dropHolder1;
    platform::Ref<platform::GameObject> carryHolder;
    int64_t checkGap = 1700;                           // ms from one batch's start to the next at the earliest
    platform::Ref<platform::GameObject> chushiObject;  // the cook standing at the machine
    platform::Ref<platform::animation::Animator> chushiAnimator;
    int64_t lastChushiWorkTime = 0;
    platform::Ref<platform::animation::Animator> baomihuajiAnimator;
    platform::Ref<platform::GameObject> particleBaomihuajiBao;        // the burst
    platform::Ref<platform::GameObject> particleDefaultBaomihuaFire;  // the fire under the pot
    int maxGeneratorCount = 4;
    int popcornGenCostCount = 1;
    bool bMaking = false;

private:
    void cook(platform::Ref<platform::GameObject> raw, int index, bool last);
    void burst();
    void popcornOut();
    void endBatch();
    void play(const platform::Ref<platform::animation::Animator>& animator, const std::string& state);
};
