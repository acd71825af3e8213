/*
 * Checks how the player puts on and takes off rides and skins whose bodies arrive some time after
 * they are asked for. Prefabs come through the download queue from a fake source that answers when
 * deliver tells it to, so a test can slip a second mount or a removal in between request and
 * arrival. Afterwards the tests read which body hangs under the player, which pool holds the
 * others and where the carry mount is attached. They also play the stage's part by zeroing
 * driveToolId or skinId after a removal. The word bubble and the timed bar are checked by letting
 * time pass.
 */
#include <gtest/gtest.h>

#include "buildings/production/timed_bar.h"
#include "characters/player_script.h"
#include "framework/core/pool.h"
#include "framework/loading/download_queue.h"
#include "platform/animation/animator.h"
#include "role_fixture.h"
#include "support/fake_asset_source.h"

using platform::GameObject;
using platform::Ref;

namespace {

// The same string goes into the config row and keys the asset in the fake source, so building both
// here keeps them equal.
std::string address(const std::string& name) { return "Assets/Game/res/role/" + name + ".prefab"; }

struct Player : RoleFixture {
    std::shared_ptr<FakeAssetSource> source = FakeAssetSource::install();
    Ref<GameObject> b = body("player");
    Ref<GameObject> model = engine.scene().create("model", b);
    Ref<playerScript> player;

    Player() {
        platform::Json drives = platform::Json::object(), skins = platform::Json::object();
        // The two rides differ in id and prefab alone, so a mix-up shows in the body's name or its
        // pool key, not in offsets or animations.
        for (int id : {601, 602}) {
            auto key = std::to_string(id);
            drives[key] = {{"id", key},
                           {"prefab", address("ride" + key)},
                           {"bChangeGuandianParent", true},
                           {"playerOffsetY", 0.5},
                           {"driveRunName", "run"},
                           {"playerRunName", "qi_run"},
                           {"driveIdleName", "idle"},
                           {"playerIdleName", "qi_idle"}};
            rideTemplate(key);
        }
        for (int id : {621, 622}) {
            auto key = std::to_string(id);
            skins[key] = {{"id", key}, {"prefab", address("skin" + key)}};
            platform::ObjectTemplate t;
            t.name = "skin" + key;
            platform::ObjectTemplate point;
            // The skin's carry point has another name than the ride's, so a test can tell which of
            // the two the carry mount was moved to.
            point.name = "Guadian_carray_skin";
            point.position = glm::vec3(0, 2.5f, 0);
            t.children.push_back(point);
            put(address("skin" + key), t);
        }
        loadTables({{"drive_template_db", drives}, {"skin_template_db", skins}});
        engine.scene().create("Roletail", b);
        auto bubble = engine.scene().create("wordTip", b);
        bubble->setActive(false);
        auto bar = engine.scene().create("bar", b);
        auto progress = bar->addComponent<progressHorObjectScript>();
        bar->setActive(false);
        auto animator = model->addComponent<platform::animation::Animator>();
        // The named children already exist when the script is added. The references below are set
        // by hand before the first frame.
        player = b->addComponent<playerScript>();
        player->realBodyObject = model;
        player->wordGuideTipObject = bubble;
        player->progressScript = progress;
        player->mainRoleAnimator = animator;
        engine.scene().create("queue")->addComponent<mgrDownload>();
        frames(1);
        mgrDownload::startDownload();
    }
    void rideTemplate(const std::string& key) {
        platform::ObjectTemplate t;
        t.name = "ride" + key;
        platform::ObjectTemplate point;
        point.name = "Guadian_carray";
        point.position = glm::vec3(0, 1, 0.5f);
        t.children.push_back(point);
        put(address("ride" + key), t);
    }
    void put(const std::string& at, const platform::ObjectTemplate& t) {
        auto asset = std::make_shared<PrefabAsset>();
        asset->address = at;
        asset->type = "prefab";
        asset->prefab = t;
        source->put(at, asset);
    }
    /// Lets the queue ask for and receive everything waiting.
    void deliver() {
        // answerAll can answer just what the queue has asked for so far, hence several rounds: six
        // of 0.12 s, 0.72 s in all. The two frames at the end let the results settle.
        for (int i = 0; i < 6; ++i) {
            seconds(0.12);
            source->answerAll();
        }
        frames(2);
    }
    /// The player's children with that name prefix.
    int childrenNamed(const std::string& prefix) {
        int n = 0;
        // Looks at direct children. rfind with position 0 matches a leading prefix alone, and an
        // inactive child does not count even if it is still attached.
        for (auto& c : b->children())
            if (c->name().rfind(prefix, 0) == 0 && c->activeSelf()) ++n;
        return n;
    }
};

}  // namespace

TEST(PlayerBody, ARideMountedDuringAnotherRidesLoadKeepsItsOwnBody) {
    Player p;
    p.player->addDriveTool(601);
    // Neither body has arrived yet, so 601's load finishes when 602 is already the current ride.
    p.player->addDriveTool(602);
    p.deliver();
    ASSERT_TRUE(p.player->driveObject);
    EXPECT_EQ(p.player->driveObject->name(), "ride602");
    EXPECT_EQ(p.player->driveToolId, 602);
    EXPECT_EQ(p.childrenNamed("ride"), 1);
    // The late body of the first ride waits in its own pool for the next time.
    EXPECT_EQ(Pool::Inst().countByKey("driveId601"), 1u);
    // The model is raised by the row's playerOffsetY of 0.5.
    EXPECT_NEAR(p.model->localPosition().y, 0.5f, 1e-4);
    // The body built by the fixture has a child with this same name, so the lookup starts from the
    // ride to be sure the mount sits on the ride's point.
    EXPECT_EQ(p.player->guandianCarryParentOb->parent(), p.player->driveObject->find("Guadian_carray"));
}

TEST(PlayerBody, ARideTakenOffDuringItsLoadNeverAppears) {
    Player p;
    p.player->addDriveTool(601);
    // There is no body to take off yet, so the removal has to make the pending load harmless. The
    // body that arrives later goes to the pool and the model stays at height 0.
    p.player->removeDriveTool(601, false);
    p.player->driveToolId = 0;  // as the stage does after a removal
    p.deliver();
    EXPECT_FALSE(p.player->driveObject);
    EXPECT_EQ(p.childrenNamed("ride"), 0);
    EXPECT_EQ(Pool::Inst().countByKey("driveId601"), 1u);
    EXPECT_NEAR(p.model->localPosition().y, 0.0f, 1e-4);
}

TEST(PlayerBody, ARemovalNamingAnotherRideStillPoolsTheBodyUnderItsOwnRide) {
    Player p;
    p.player->addDriveTool(601);
    p.deliver();
    ASSERT_TRUE(p.player->driveObject);
    // The id passed in does not match the ride being worn. The pool key must follow the body:
    // filed under 602, the next mount of 602 would bring out 601's body.
    p.player->removeDriveTool(602, false);
    p.player->driveToolId = 0;
    EXPECT_FALSE(p.player->driveObject);
    EXPECT_EQ(Pool::Inst().countByKey("driveId601"), 1u);
    EXPECT_EQ(Pool::Inst().countByKey("driveId602"), 0u);
    // Mounting 602 now loads its own body rather than showing 601's.
    p.player->addDriveTool(602);
    p.deliver();
    EXPECT_EQ(p.player->driveObject->name(), "ride602");
    EXPECT_EQ(p.player->guandianCarryParentOb->parent(), p.player->driveObject->find("Guadian_carray"));
}

TEST(PlayerBody, SwitchingRidesGoesThroughThePools) {
    Player p;
    p.player->addDriveTool(601);
    p.deliver();
    p.player->addDriveTool(602);
    // The old ride is pooled as soon as the new one is asked for, before 602 has arrived.
    EXPECT_EQ(Pool::Inst().countByKey("driveId601"), 1u);
    p.deliver();
    p.player->removeDriveTool(602, false);
    p.player->driveToolId = 0;
    // A pooled ride mounts without a load.
    p.player->addDriveTool(601);
    // No deliver comes between the mount and this check, so a ride that still needed a load would
    // have no body here.
    EXPECT_EQ(p.player->driveObject->name(), "ride601");
}

TEST(PlayerBody, ASkinTakenOffDuringItsLoadNeverAppearsAndOverlappingLoadsLeaveOneSkin) {
    Player p;
    p.player->addSkin(621);
    p.player->removeSkin(621);
    p.player->skinId = 0;
    p.deliver();
    EXPECT_FALSE(p.player->skinObject);
    // A worn skin hides the plain model, so the model has to be visible again once the skin is
    // dropped.
    EXPECT_TRUE(p.model->activeSelf());
    EXPECT_EQ(p.childrenNamed("skin"), 0);

    p.player->addSkin(621);
    // 622 is asked for last, so it must be the one skin left on the player, whatever becomes of
    // 621's body.
    p.player->addSkin(622);
    p.deliver();
    EXPECT_EQ(p.childrenNamed("skin"), 1);
    EXPECT_EQ(p.player->skinObject->name(), "skin622");
    EXPECT_FALSE(p.model->activeSelf());
    EXPECT_EQ(p.player->guandianCarryParentOb->parent(), p.player->skinObject->find("Guadian_carray_skin"));
}

TEST(PlayerBody, TheTrialsEndTakesAWornSkinOffIntoItsOwnPool) {
    Player p;
    p.player->addSkin(621);
    p.deliver();
    // 611 is neither worn nor in the skin table. The worn skin still has to come off, and its pool
    // is chosen by 621, the id it was put on with.
    p.player->removeSkin(611);
    p.player->skinId = 0;
    EXPECT_FALSE(p.player->skinObject);
    EXPECT_TRUE(p.model->activeSelf());
    EXPECT_EQ(Pool::Inst().countByKey("skinId621"), 1u);
    // With no skin or ride left, the carry mount returns to the parent it had at first.
    EXPECT_EQ(p.player->guandianCarryParentOb->parent(), p.player->guandianCarryParentObOriginParentTransform);
}

TEST(PlayerBody, WearingASkinWhileRidingRemountsTheRide) {
    Player p;
    p.player->addDriveTool(601);
    p.deliver();
    p.player->addSkin(621);
    // The ride was delivered earlier, but the skin needs a load of its own, so a second round is
    // needed.
    p.deliver();
    ASSERT_TRUE(p.player->driveObject);
    EXPECT_EQ(p.player->driveObject->name(), "ride601");
    // The skin stands in for the model and takes the ride's 0.5 offset in its place. The carry
    // mount goes to the ride's point, not the skin's.
    EXPECT_NEAR(p.player->skinObject->localPosition().y, 0.5f, 1e-4);
    EXPECT_EQ(p.player->guandianCarryParentOb->parent(), p.player->driveObject->find("Guadian_carray"));
}

TEST(PlayerBody, TheWordBubbleCallsBackAfterItsTween) {
    Player p;
    int hidden = 0, shown = 0;
    p.player->hideWordTip([&] { ++hidden; });
    EXPECT_EQ(hidden, 1);  // never shown: at once
    p.player->showWordTip([&] { ++shown; });
    EXPECT_EQ(shown, 0);
    p.seconds(0.35);
    EXPECT_EQ(shown, 1);
    EXPECT_NEAR(p.player->wordGuideTipObject->localScale().x, 1.0f, 1e-4);
    p.player->hideWordTip([&] { ++hidden; });
    // The bubble is showing this time, so hiding takes a tween and the count stays at 1 until the
    // 0.15 s have passed.
    EXPECT_EQ(hidden, 1);
    p.seconds(0.15);
    EXPECT_EQ(hidden, 2);
    // A hidden bubble keeps its object active, so activeSelf does not tell whether it can be seen.
    EXPECT_TRUE(p.player->wordGuideTipObject->activeSelf());
}

TEST(PlayerBody, TheTimedBarCallsBackOnceAndAStoppedBarNever) {
    Player p;
    int done = 0;
    p.player->startProgress(1500, [&] { ++done; });
    EXPECT_TRUE(p.player->progressScript->gameObject().activeSelf());
    // The duration is in milliseconds: stopped at 1.0 s of 1.5 s, the bar is then given another
    // second, past the moment it would have ended.
    p.seconds(1.0);
    p.player->stopProgress();
    p.seconds(1.0);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(p.player->progressScript->gameObject().activeSelf());
    p.player->startProgress(1500, [&] { ++done; });
    p.seconds(1.7);
    // The same bar runs again after the stop. A callback left over from the first run would make
    // this 2.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(p.player->progressScript->gameObject().activeSelf());
}
