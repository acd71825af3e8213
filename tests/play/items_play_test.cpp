// The item store in the whole game: what it saves survives a restart, and a refill catches up on its own.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "stage/items/item_store.h"
#include "support/game.h"

using namespace harness;

namespace {
// Long enough for the start-up to reach the main screen and for the save's flush check to write.
constexpr auto kStartUp = 8s;

int savedAmount(Game& game, const std::string& itemId) {
    auto items = Json::parse(game.record()["items_data"].get<std::string>());
    return items[itemId]["amount"].get<int>();
}
}  // namespace

TEST(ItemsInPlay, CoinsReachTheSaveFileAndSurviveARestart) {
    Game game;
    game.run(kStartUp);
    ASSERT_TRUE(mItem::Inst());
    mItem::Inst()->addItem("2", 75, -1, 0);
    game.run(2s);
    EXPECT_EQ(savedAmount(game, "2"), 75);
    game.restart();
    game.run(kStartUp);
    EXPECT_EQ(mItem::Inst()->getItemAmount("2"), 75);
}

TEST(ItemsInPlay, ARaisedRefillCapCatchesUpWholeIntervalsOnly) {
    // The lucky-wheel spins refill daily as shipped; here they refill 1 every 100 s up to 10.
    Game game{Tables{}
                  .set("auto_increase_db/801/dayUpdate", false)
                  .set("auto_increase_db/801/maxAmount", 10)
                  .set("auto_increase_db/801/increaseCount", 1)
                  .set("auto_increase_db/801/increaseDelta", 100)};
    game.run(kStartUp);
    ASSERT_TRUE(mItem::Inst());
    EXPECT_EQ(mItem::Inst()->getItemAmount("801"), 3);
    game.shiftClock(450s);  // four and a half intervals
    EXPECT_EQ(mItem::Inst()->getItemAmount("801"), 7);
    game.shiftClock(10000s);
    EXPECT_EQ(mItem::Inst()->getItemAmount("801"), 10);
}
