/*
 * Drives unlock pads through stays in a headless world and checks the coins taken, the saved
 * progress, the messages sent and the change from ghost to working building. A test builds a
 * PadWorld, makes a pad and settles it before stepping on or sending events. Payments start 650 ms
 * into a stay, with a gap of about 145 ms after the first and about 50 ms before the last. Coins
 * leave the player when a payment is made, but the number and ring move only when the flying coin
 * lands, so tests wait before reading them.
 */
#include <gtest/gtest.h>

#include "buildings/base/base_building.h"
#include "pad_fixture.h"
#include "platform/render/material.h"

using platform::Json;

TEST(UnlockPad, StandingStillPaysTheCostDownAndTheGhostBecomesTheBuilding) {
    PadWorld w;
    auto pad = w.pad(8101);
    w.settle();
    ASSERT_TRUE(pad->isShown());
    ASSERT_TRUE(pad->buildingObject);
    // Both handles are taken while the building is a ghost and read again after the unlock, so the
    // checks show the same object changing its material and collider, not a new object taking its
    // place.
    auto body = pad->buildingObject->find("body")->getComponent<platform::render::MeshRenderer>();
    auto solid = pad->buildingObject->getComponent<platform::BoxCollider>();
    EXPECT_EQ(body->sharedMaterial()->shader(), "Ghost/Transparent");
    EXPECT_TRUE(solid->isTrigger);
    EXPECT_FALSE(pad->buildingObject->getComponent<platform::NavObstacle>()->enabled());
    // The building sits on the pad by its holder.
    EXPECT_FLOAT_EQ(pad->buildingObject->localPosition().z, -1);
    EXPECT_EQ(PadWorld::missing(*pad), "100");

    w.giveCoins(1000);
    w.stepOn(*pad);
    w.play(0.62);
    EXPECT_EQ(w.coins(), 1000) << "nothing before 650 ms";
    w.play(0.1);
    EXPECT_EQ(w.coins(), 996) << "the first payment, a thirtieth of 100 rounded up";
    // The other 96 coins go in 24 more payments of 4, and the 900 left over show that paying stops
    // at the cost.
    w.play(3.5);
    EXPECT_EQ(w.coins(), 900);
    EXPECT_TRUE(pad->isUnlocked());
    EXPECT_TRUE(mgrGame::isUnlockedBuildingId(8101));
    EXPECT_EQ(mgrGame::getUnlockBuildingCostedMoney(8101), 100);
    EXPECT_FALSE(pad->gameObject().find("container")->activeSelf());
    EXPECT_TRUE(pad->gameObject().find("Firework")->activeSelf());
    EXPECT_FALSE(pad->gameObject().getComponent<platform::BoxCollider>()->enabled());
    ASSERT_EQ(w.loaded, std::vector<std::string>{"8101"});

    // The stall content carries no baseBuildingScript, so finding one here means the unlock added
    // it to the object that stood as the ghost.
    auto building = pad->buildingObject->getComponent<baseBuildingScript>();
    ASSERT_TRUE(building);
    EXPECT_EQ(building->getBuildingId(), 8101);
    EXPECT_NE(body->sharedMaterial()->shader(), "Ghost/Transparent");
    EXPECT_FALSE(solid->isTrigger);
    // This collider is a trigger in the content itself. Turning the building solid must restore
    // each collider to its own setting, not clear isTrigger on all of them.
    EXPECT_TRUE(pad->buildingObject->find("area")->getComponent<platform::BoxCollider>()->isTrigger);
    EXPECT_TRUE(pad->buildingObject->getComponent<platform::NavObstacle>()->enabled());
    w.play(0.6);
    EXPECT_EQ(building->buildingStatus, BUILDING_STATUS::IDLE);
    w.play(2);
    EXPECT_FALSE(pad->gameObject().find("Firework")->activeSelf());
}

TEST(UnlockPad, PaymentsFollowTheCadenceOnTheGamesTimerLoop) {
    PadWorld w;
    auto pad = w.pad(8102);  // 1000: 29 payments of 34 and one of 14
    w.settle();
    w.giveCoins(5000);
    w.stepOn(*pad);
    std::vector<std::pair<double, int>> payments;  // time from stepping on, coins
    int last = w.coins();
    // One frame per pass dates each payment to the end of the frame it fell in. The 6 s limit ends
    // the loop even if the pad never unlocks.
    for (double t = 0; t < 6 && !pad->isUnlocked(); t += PadWorld::kFrame) {
        w.play(PadWorld::kFrame);
        if (w.coins() != last) payments.emplace_back(t + PadWorld::kFrame, last - w.coins());
        last = w.coins();
    }
    // Asserted, not just expected, because the gap checks below index entries 28 and 29.
    ASSERT_EQ(payments.size(), 30u);
    EXPECT_EQ(payments.front().second, 34);
    EXPECT_EQ(payments.back().second, 14);
    // The loop runs every 30 ms or so, so each due payment comes within one loop period of its time.
    EXPECT_GE(payments.front().first, 0.650);
    EXPECT_LT(payments.front().first, 0.650 + 0.045);
    double lastGap = payments[29].first - payments[28].first;
    // The times are sums of frame lengths, so the lower bound gives way by a microsecond for
    // rounding.
    EXPECT_GE(lastGap, 0.050 - 1e-6);
    EXPECT_LT(lastGap, 0.050 + 0.045);
    double firstGap = payments[1].first - payments[0].first;
    EXPECT_GE(firstGap, 0.145 - 1e-6);
    EXPECT_LT(firstGap, 0.145 + 0.045);
    // The ring follows each landed coin, full once the last one lands.
    w.play(0.5);
    EXPECT_EQ(PadWorld::litSegments(*pad), 24);
}

TEST(UnlockPad, HoldingTheJoystickOrLeavingPausesAndAStayStartsOverAtTheFirstGap) {
    PadWorld w;
    auto pad = w.pad(8102);
    w.settle();
    w.giveCoins(5000);
    w.stepOn(*pad);
    w.play(1.0);
    int paidAfterOne = 5000 - w.coins();
    EXPECT_GT(paidAfterOne, 0);
    JoyStick::activeDir() = true;
    w.play(1.0);
    EXPECT_EQ(5000 - w.coins(), paidAfterOne) << "walking on the pad pays nothing";
    JoyStick::activeDir() = false;
    // 0.2 s is well short of the 650 ms opening wait, so a payment in it proves that releasing the
    // joystick continues the old stay and does not begin a new one.
    w.play(0.2);
    EXPECT_GT(5000 - w.coins(), paidAfterOne) << "standing still again resumes at once";

    w.stepOff(*pad);
    // Read only after stepping off, so that it includes what was paid since the joystick was
    // released.
    int paid = 5000 - w.coins();
    w.play(1.0);
    EXPECT_EQ(5000 - w.coins(), paid);
    w.stepOn(*pad);
    w.play(0.62);
    EXPECT_EQ(5000 - w.coins(), paid) << "a new stay waits 650 ms again";
    // This makes 0.72 s of the new stay. The first payment comes between 0.650 and 0.695 s and the
    // second no sooner than 0.145 s later, at 0.795 s, so exactly one payment of 34 fits.
    w.play(0.1);
    EXPECT_EQ(5000 - w.coins(), paid + 34);
    w.stepOff(*pad);
    w.play(0.4);  // the coin lands
    EXPECT_EQ(PadWorld::missing(*pad), std::to_string(1000 - paid - 34));
    // The ring rounds to the nearest of its 24 segments. With 340 of 1000 paid, 340 * 24 = 8160
    // gives 8 and the remainder 160 adds nothing; with 374 paid, 8976 gives 8 and the remainder
    // 976 adds one, so 9.
    EXPECT_EQ(PadWorld::litSegments(*pad), (paid + 34) * 24 / 1000 + ((paid + 34) * 24 % 1000 >= 500 ? 1 : 0));
}

TEST(UnlockPad, WithoutCoinsItTipsOncePerStay) {
    PadWorld w;
    auto pad = w.pad(8101);
    w.settle();
    w.giveCoins(10);
    w.stepOn(*pad);
    w.play(2.0);
    // 10 is not a multiple of the 4-coin payment, so reaching zero means the last payment shrinks
    // to what the player holds: 4 + 4 + 2.
    EXPECT_EQ(w.coins(), 0);
    EXPECT_EQ(mgrGame::getUnlockBuildingCostedMoney(8101), 10);
    EXPECT_EQ(std::count(w.tips.begin(), w.tips.end(), "货币不足"), 1);
    w.stepOff(*pad);
    w.stepOn(*pad);
    w.play(1.0);
    EXPECT_EQ(std::count(w.tips.begin(), w.tips.end(), "货币不足"), 2);
    EXPECT_FALSE(pad->isUnlocked());
}

TEST(UnlockPad, AHalfPaidPadKeepsItsPaymentsAcrossARestart) {
    SavedRun run;
    {
        // The inner block ends this world before the next one is built, since the game state is
        // reached through static calls and must come back from the saved run alone.
        PadWorld w;
        auto pad = w.pad(8102);
        w.settle();
        w.giveCoins(5000);
        w.stepOn(*pad);
        w.play(1.5);
        EXPECT_GT(mgrGame::getUnlockBuildingCostedMoney(8102), 0);
        // Taken while the player still stands on the pad, with no step that asks for a save, so
        // each payment must already be in the records by now.
        run = w.saved();
    }
    PadWorld w(Json::object(), run);
    int paid = mgrGame::getUnlockBuildingCostedMoney(8102);
    EXPECT_EQ(w.coins(), 5000 - paid);
    auto pad = w.pad(8102);
    w.settle();
    EXPECT_EQ(pad->costedMoneyNum, paid);
    EXPECT_EQ(PadWorld::missing(*pad), std::to_string(1000 - paid));
    EXPECT_NEAR(pad->gameObject().find("container/ring")->getComponent<ProgressUnlockScript>()->Progress(),
                paid / 1000.0f, 1e-6);
}

TEST(UnlockPad, AnUnlockedBuildingIsSetUpAtStartWithoutPaymentOrFirework) {
    SavedRun run;
    {
        PadWorld w;
        mgrGame::markUnlockedBuildingId(8101);
        run = w.saved();
    }
    PadWorld w(Json::object(), run);
    auto pad = w.pad(8101);
    w.settle(0.8);
    EXPECT_TRUE(pad->isUnlocked());
    EXPECT_FALSE(pad->gameObject().find("Firework")->activeSelf());
    ASSERT_TRUE(pad->buildingObject);
    EXPECT_EQ(pad->buildingObject->getComponent<baseBuildingScript>()->buildingStatus, BUILDING_STATUS::IDLE);
    // No payment or growth timer may be left running on a pad that had nothing to pay.
    EXPECT_TRUE(pad->currTimerUid.empty());
}

TEST(UnlockPad, APadShowsOnlyOnceItsPrerequisiteItsLevelAndItsGuideStepHold) {
    struct Case {
        bool preUnlocked;
        int rep;  // reputation held
        bool stepDone;
        bool shown;
    };
    // Each failing case breaks a single condition: the second lacks the prerequisite building, the
    // third the guide step. In the last, 60 reputation is past the 50 of row 1 but short of the
    // 100 of row 2, and that has to satisfy a required level of 2.
    for (auto c : {Case{true, 0, true, true}, Case{false, 200, true, false}, Case{true, 0, false, false},
                   Case{true, 60, true, true}}) {
        PadWorld w;
        auto first = w.pad(8101);
        auto second = w.pad({8103, {5, 0, 0}, first->object(), c.rep >= 60 ? 2 : 1, 209, false});
        w.settle();
        EXPECT_TRUE(PadWorld::hidden(*second));
        if (c.rep > 0) mItem::Inst()->addItem("5", c.rep);
        if (c.stepDone) mgrGame::markCompletedStageGuideId(209);
        QZEventDispatcher::DispatchEvent("MSG_STAGE_GUIDE_FINISH");
        // The prerequisite comes last, after the guide message has already gone out, so the pad
        // must check all its conditions again when the first building unlocks.
        if (c.preUnlocked) first->tryUnlockBuilding(true);
        w.settle(1.0);
        EXPECT_EQ(second->isShown(), c.shown) << c.preUnlocked << " " << c.rep << " " << c.stepDone;
        EXPECT_EQ(!PadWorld::hidden(*second), c.shown);
        if (c.shown) {
            EXPECT_EQ(second->gameObject().localScale(), glm::vec3(1));
        }
    }
}

TEST(UnlockPad, ACameraGuidedPadSendsTheCameraHalfASecondAfterItsPrerequisite) {
    PadWorld w;
    auto first = w.pad(8101);
    auto second = w.pad({8103, {5, 0, 0}, first->object(), 0, 0, true});
    w.settle();
    first->tryUnlockBuilding(true);
    // In this interval the pad already counts as shown but still stands out of sight; it comes
    // into place together with the camera move.
    w.play(0.2);
    EXPECT_TRUE(second->isShown());
    EXPECT_TRUE(PadWorld::hidden(*second));
    EXPECT_TRUE(w.cameraMoves.empty());
    w.play(0.5);
    EXPECT_FALSE(PadWorld::hidden(*second));
    EXPECT_EQ(w.cameraMoves, std::vector<std::string>{"8103"});
}

TEST(UnlockPad, AnEventUnlockOfAHalfPaidPadKeepsThePaidCoinsSpentAndFiresNothing) {
    PadWorld w;
    auto pad = w.pad(8102);
    w.settle();
    w.giveCoins(5000);
    w.stepOn(*pad);
    w.play(1.0);
    w.stepOff(*pad);
    int left = w.coins();
    QZEventDispatcher::DispatchEvent("AD_UNLOCK_BUILDING", std::string("8102"));
    // Every pad hears this message, so the id in it has to be compared. The single entry in loaded
    // below shows that 8101 set nothing up.
    QZEventDispatcher::DispatchEvent("AD_UNLOCK_BUILDING", std::string("8101"));  // another pad's
    w.settle(0.8);
    EXPECT_TRUE(pad->isUnlocked());
    EXPECT_EQ(w.coins(), left);
    EXPECT_FALSE(pad->gameObject().find("Firework")->activeSelf());
    EXPECT_EQ(w.loaded, std::vector<std::string>{"8102"});
}

TEST(UnlockPad, APadWithoutItsRowStaysInert) {
    PadWorld w;
    auto pad = w.pad(9999);
    w.settle();
    EXPECT_TRUE(w.logged("建筑表中没有对应的数据"));
    EXPECT_FALSE(pad->isShown());
    // Out of sight is a position that a pad has to be moved to, so a pad that gave up early is
    // neither shown nor hidden.
    EXPECT_FALSE(PadWorld::hidden(*pad));
    EXPECT_TRUE(w.source->requests.empty());
}
