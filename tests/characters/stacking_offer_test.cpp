// The boss's full stack on the street: a further pick is refused, and with the remote prompt on it offers
// unlimited stacking on the rewarded-videos screen, once per cool-down and only while the offer's item stands
// at exactly one.

#include <gtest/gtest.h>

#include "buildings/areas/carry_food_object.h"
#include "characters/player_script.h"
#include "framework/ui/director.h"
#include "platform/scene/scene.h"
#include "screens/panels/offers/offer_contexts.h"
#include "screens/panels/offers/ride_offers.h"
#include "stage/game/mgr_game.h"
#include "stage/items/item_store.h"
#include "stage/stage_base.h"
#include "support/game.h"

using platform::GameObject;
using platform::Ref;

namespace {

Ref<GameObject> lamb(harness::Game& game) {
    auto o = game.engine().scene().create("carryFoodObject");
    o->addComponent<carryFoodObjectScript>()->setFoodId(1101);
    return o;
}

bool offerOpen() { return static_cast<bool>(Director::findPanel<PanelAdDrive>()); }

void closeOffer(harness::Game& game) {
    if (auto panel = Director::findPanel<PanelAdDrive>()) Director::closePanel(panel);
    game.run(std::chrono::milliseconds(500));
}

}  // namespace

TEST(StackingOffer, AFullStackOffersUnlimitedStackingOncePerCoolDown) {
    harness::Game game{harness::Channel{}
                           .set("remote/b_auto_alert_limitless_stack", 1)
                           .set("remote/delay_alert_limitless_stack_time", 5)
                           .set("remote/auto_alert_limitless_stack_cd", 20)};
    for (int i = 0; i < 60 * 20 && !mgrGame::currStageBase(); ++i) game.step();
    auto stage = mgrGame::currStageBase();
    ASSERT_TRUE(stage && stage->mainRoleScript);
    auto& player = *stage->mainRoleScript;
    game.run(std::chrono::seconds(25));
    ASSERT_FALSE(offerOpen());

    int limit = player.getMaxCarryCount();
    for (int i = 0; i < limit; ++i) ASSERT_EQ(player.tryDoHitCarryObject(lamb(game)), 1101) << i;
    EXPECT_EQ(player.tryDoHitCarryObject(lamb(game)), 0);
    game.run(std::chrono::milliseconds(500));
    ASSERT_TRUE(offerOpen());
    auto* context = Director::findPanel<PanelAdDrive>()->contextAs<AdDriveContext>();
    ASSERT_TRUE(context);
    EXPECT_EQ(context->adName, "limitless_stack");
    EXPECT_EQ(context->uiDesc, "无限堆叠");
    EXPECT_EQ(static_cast<int>(player.carryedGameObjestList.size()), limit);
    closeOffer(game);

    // Within the cool-down the refusal offers nothing; once it has passed, the offer comes back.
    EXPECT_EQ(player.tryDoHitCarryObject(lamb(game)), 0);
    game.run(std::chrono::milliseconds(500));
    EXPECT_FALSE(offerOpen());
    game.run(std::chrono::seconds(20));
    EXPECT_EQ(player.tryDoHitCarryObject(lamb(game)), 0);
    game.run(std::chrono::milliseconds(500));
    EXPECT_TRUE(offerOpen());
    closeOffer(game);

    // With two of the offer's item the prompt stays away.
    mItem::Inst()->addItem("701", 1);
    ASSERT_EQ(mItem::Inst()->getItemAmount("701"), 2);
    game.run(std::chrono::seconds(21));
    EXPECT_EQ(player.tryDoHitCarryObject(lamb(game)), 0);
    game.run(std::chrono::milliseconds(500));
    EXPECT_FALSE(offerOpen());
}
