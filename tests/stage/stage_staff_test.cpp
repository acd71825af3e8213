// Staff on the real street: the recruited are placed again one kind a second on the next start, each member
// once, even one recruited before its kind's turn; a chef hired for a while takes a free stove and gives it
// back when the hire ends; the recruit desk opens its screen after the player has stood on it 300 ms.

#include <gtest/gtest.h>

#include "buildings/production/chef_area.h"
#include "buildings/staff/staff_desks.h"
#include "characters/staff/chef.h"
#include "characters/staff/front_assistant.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/tools.h"
#include "framework/ui/director.h"
#include "platform/physics/collider.h"
#include "screens/panels/recruit_screen.h"
#include "stage/staff/chef_manager.h"
#include "stage/staff/front_assistant_manager.h"
#include "street.h"

namespace {

template <class T>
std::size_t countOf(stageBase& stage) {
    return stage.gameObject().getComponentsInChildren<T>().size();
}

}  // namespace

TEST(StageStaff, AMemberRecruitedBeforeItsKindsTurnIsPlacedOnce) {
    harness::Game game;
    ASSERT_TRUE(street::stageOf(game));
    mItem::Inst()->addItem("300", 1, -1, 0);                          // one waiter from an earlier session
    auto stage = street::open(game, {8101, 8102, 8103, 8110, 8114});  // 8114 admits a second waiter
    ASSERT_TRUE(stage);
    game.step();  // the stage's first frame has run: the replay waits 1 s for the waiters
    ASSERT_TRUE(mgrFrontAssistant::tryAddAssistant(300, true, false));
    game.run(std::chrono::seconds(4));
    EXPECT_EQ(mItem::Inst()->getItemAmount("300", true), 2);
    EXPECT_EQ(countOf<baseAssistantPlayerScript>(*stage), 2u) << "the replay counts what there was on its first frame";

    game.restart();
    stage = street::stageOf(game);
    ASSERT_TRUE(stage);
    game.run(std::chrono::seconds(4));
    EXPECT_EQ(countOf<baseAssistantPlayerScript>(*stage), 2u);
}

TEST(StageStaff, ATimeHiredChefTakesAFreeStoveAndGivesItBackWhenTheHireEnds) {
    harness::Game game;
    auto stage = street::open(game, {8101, 8102, 8103});
    ASSERT_TRUE(stage);
    game.run(std::chrono::seconds(2));
    auto areas = stage->gameObject().getComponentsInChildren<chefAreaScript>();
    ASSERT_EQ(areas.size(), 1u);
    auto hire = mgrChef::addAdChef(321, Tools::nowSecond() + 20);
    game.run(std::chrono::seconds(3));
    auto chef = areas.front()->chefScript();
    ASSERT_TRUE(chef) << "the guest chef stands at the lamb grill";
    EXPECT_EQ(chef->adChefUniId, hire.uniId);
    EXPECT_EQ(chef->roleId(), 321);

    game.run(std::chrono::seconds(20));
    EXPECT_FALSE(areas.front()->chefScript()) << "its stove is free again";
    EXPECT_TRUE(mgrChef::getValidAdChef().empty());
    game.run(std::chrono::seconds(10));
    EXPECT_EQ(countOf<baseChefPlayerScript>(*stage), 0u) << "it has walked off";
}

TEST(StageStaff, TheRecruitDeskOpensItsScreenOnceAfterThePlayerLingers) {
    harness::Game game;
    auto stage = street::open(game, {8101, 8102, 8103, 8110});
    ASSERT_TRUE(stage);
    game.run(std::chrono::seconds(3));  // the street's buildings are up
    auto triggers = stage->gameObject().getComponentsInChildren<AssistantRecruitTriggerAreaScript>();
    ASSERT_EQ(triggers.size(), 1u);
    auto desk = triggers.front();
    auto bodies = stage->mainRole->getComponentsInChildren<platform::Collider>();
    ASSERT_FALSE(bodies.empty());
    auto& body = *bodies.front();
    auto pauses = [] {
        int n = 0;
        for (auto& m : QZEventDispatcher::takeJournal()) n += m.id == BASE_MSG::MSG_PAUSE_STAGE;
        return n;
    };
    QZEventDispatcher::takeJournal();

    desk->onTriggerEnter(body);  // a brush past the desk opens nothing
    game.run(std::chrono::milliseconds(250));
    desk->onTriggerExit(body);
    game.run(std::chrono::milliseconds(500));
    EXPECT_FALSE(Director::findPanel<PanelRecruit>(-1));
    EXPECT_EQ(pauses(), 0);

    desk->onTriggerEnter(body);  // staying opens it once, however long the player stands there
    game.run(std::chrono::milliseconds(400));
    EXPECT_TRUE(Director::findPanel<PanelRecruit>(-1));
    Director::closePanel<PanelRecruit>();
    game.run(std::chrono::seconds(2));
    EXPECT_FALSE(Director::findPanel<PanelRecruit>(-1));
    EXPECT_EQ(pauses(), 1);
    EXPECT_FALSE(stage->isPaused());

    desk->onTriggerExit(body);  // stepping off and on again opens it again
    desk->onTriggerEnter(body);
    game.run(std::chrono::milliseconds(400));
    EXPECT_TRUE(Director::findPanel<PanelRecruit>(-1));
    EXPECT_EQ(pauses(), 1);
}
