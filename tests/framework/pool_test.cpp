/*
 * Exercises two layers of object reuse. Pool keeps objects in stacks under a string key, or
 * without a key by type, and hands back the newest first. PoolManager works with registered ids,
 * adds a limit to each and tells pooled objects about their reuse through hooks. The tests follow
 * objects through taking, returning and taking again, and check what happens to duplicates,
 * destroyed objects and objects over the limit.
 */
#include <gtest/gtest.h>

#include "framework/core/pool.h"
#include "framework/core/pool_manager.h"
#include "platform/scene/scene.h"
#include "support/headless_engine.h"

namespace {

struct Coin {
    int value = 0;
};

// Counts the hook calls, so a test can tell an object that was taken again from one that was newly
// made.
struct Bullet : ReuseImp {
    void init() override { ++inits; }
    void reuse() override { ++reuses; }
    void unuse() override { ++unuses; }
    int inits = 0, reuses = 0, unuses = 0;
};

}  // namespace

TEST(Pool, KeyedObjectsComeBackNewestFirstAndOnlyOnceEach) {
    HeadlessEngine game;
    auto first = game.engine.scene().create("coin1");
    auto second = game.engine.scene().create("coin2");
    EXPECT_TRUE(Pool::Inst().putByKey(POOL_KEY_TYPE::qian, first));
    // A second put of a kept object is refused; otherwise two later takers would receive the same
    // object. The count of 2 below confirms that it was not stored twice.
    EXPECT_FALSE(Pool::Inst().putByKey(POOL_KEY_TYPE::qian, first));
    EXPECT_FALSE(Pool::Inst().putByKey("", second));
    EXPECT_TRUE(Pool::Inst().putByKey(POOL_KEY_TYPE::qian, second));
    EXPECT_EQ(Pool::Inst().countByKey(POOL_KEY_TYPE::qian), 2u);
    EXPECT_EQ(Pool::Inst().getByKey<platform::Ref<platform::GameObject>>(POOL_KEY_TYPE::qian), second);
    EXPECT_EQ(Pool::Inst().getByKey<platform::Ref<platform::GameObject>>(POOL_KEY_TYPE::qian), first);
    EXPECT_FALSE(Pool::Inst().getByKey<platform::Ref<platform::GameObject>>(POOL_KEY_TYPE::qian));
}

TEST(Pool, AnEmptyKeyGivesANewRecordOnlyWhenAskedTo) {
    HeadlessEngine game;
    // Without the second argument an empty pool gives null. With true it constructs a record
    // instead.
    EXPECT_EQ(Pool::Inst().getByKey<std::shared_ptr<Coin>>("ItemChangeEvent"), nullptr);
    auto made = Pool::Inst().getByKey<std::shared_ptr<Coin>>("ItemChangeEvent", true);
    ASSERT_NE(made, nullptr);
    made->value = 5;
    Pool::Inst().put(made);
    // The value 5 proves that the stored record came back, not a new one. This call also empties
    // the pool, so the next one has to create.
    EXPECT_EQ(Pool::Inst().get<std::shared_ptr<Coin>>()->value, 5);
    EXPECT_NE(Pool::Inst().get<std::shared_ptr<Coin>>(true), nullptr);
}

TEST(Pool, AnObjectDestroyedWhileKeptIsSkipped) {
    HeadlessEngine game;
    auto kept = game.engine.scene().create("kept");
    auto doomed = game.engine.scene().create("doomed");
    Pool::Inst().putByKey("role_101", kept);
    // The doomed object goes in last and would be the first to come out, so the take has to pass
    // over it to reach the older one.
    Pool::Inst().putByKey("role_101", doomed);
    game.engine.scene().destroy(doomed);
    EXPECT_EQ(Pool::Inst().getByKey<platform::Ref<platform::GameObject>>("role_101"), kept);
}

TEST(Pool, ClearHandsOverEveryKeptObjectNewestFirst) {
    HeadlessEngine game;
    for (int v : {1, 2, 3}) Pool::Inst().putByKey("coins", std::make_shared<Coin>(Coin{v}));
    std::vector<int> seen;
    // The callback receives each object as it leaves, which gives the caller the chance to release
    // it.
    Pool::Inst().clearByKey<std::shared_ptr<Coin>>("coins", [&](std::shared_ptr<Coin> c) { seen.push_back(c->value); });
    EXPECT_EQ(seen, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(Pool::Inst().countByKey("coins"), 0u);
}

TEST(PoolManager, AFixedPoolRefusesBeyondItsLimitAndDisposesWhatDoesNotFit) {
    HeadlessEngine game;
    auto& pools = PoolManager::Inst();
    // With false as the last argument the limit of 2 covers objects in use too: after a and b are
    // taken, a third get gives null though nothing is kept.
    pools.registerPool(PoolId::Bullet, 2, false);
    auto a = pools.get<Bullet>(PoolId::Bullet);
    auto b = pools.get<Bullet>(PoolId::Bullet);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->poolKey, "__default_pool_key__");
    EXPECT_EQ(pools.get<Bullet>(PoolId::Bullet), nullptr);
    EXPECT_TRUE(pools.put(a));
    EXPECT_FALSE(pools.put(a));  // already kept
    auto again = pools.get<Bullet>(PoolId::Bullet);
    EXPECT_EQ(again, a);
    // Two gets returned this object but only one counts as a reuse, since the first one created
    // it.
    EXPECT_EQ(a->reuses, 1);

    // Fill the pool to its limit, then return one more object that exists beyond it.
    pools.registerPool(PoolId::Exp, 1, true);
    auto x = pools.get<Bullet>(PoolId::Exp);
    auto y = pools.get<Bullet>(PoolId::Exp);
    EXPECT_TRUE(pools.put(x));
    EXPECT_TRUE(pools.put(y));
    EXPECT_TRUE(y->isDisposed);
    EXPECT_TRUE(game.logged("is full!"));
}
