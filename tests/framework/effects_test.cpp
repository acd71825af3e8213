// Icons that fly to a counter and particle effects that load, play and clear themselves away, on the
// timings the player sees.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/fx/g_effect.h"
#include "framework/fx/icon_anim.h"
#include "framework/ui/panel_base.h"
#include "platform/fx/particle_emitter.h"
#include "platform/scene/scene.h"
#include "platform/ui/graph.h"
#include "platform/ui/ui_system.h"
#include "support/fake_asset_source.h"
#include "support/headless_engine.h"

using platform::Ref;
namespace ui = platform::ui;

namespace {

// The target lies up and to the left of the start. Screen y grows downwards here, so a y above 700
// means the icon has sunk below its starting point.
constexpr glm::vec2 kFrom{288, 700}, kTo{60, 40};

struct Flights : ::testing::Test {
    HeadlessEngine game;
    ui::UiSystem& system = game.engine.system<ui::UiSystem>();

    Ref<IconAnim> icon() {
        auto i = IconAnim::take();
        system.root()->addChild(i);
        return i;
    }
    /// Runs frame by frame until `done` holds or `limit` seconds pass; the seconds it took.
    double secondsUntil(const std::function<bool()>& done, double limit = 2) {
        // Time is taken as frames times kFrame, so no rounding error builds up. A condition that
        // already holds gives 0, and one that never holds gives a value at or just past `limit`,
        // which fails the caller's comparison instead of hanging the test.
        int frames = 0;
        while (!done() && frames * HeadlessEngine::kFrame < limit) {
            game.frames(1);
            ++frames;
        }
        return frames * HeadlessEngine::kFrame;
    }
};

}  // namespace

TEST_F(Flights, BurstsGoSidewaysOrDownThenArcInTheirJitteredTimeShrinkingToTheirScale) {
    std::vector<Ref<IconAnim>> icons;
    // Minus one marks a flight that has not landed; the lower bound checked at the end would fail
    // on it.
    std::vector<double> finished(20, -1);
    double now = 0;
    for (std::size_t i = 0; i < finished.size(); ++i) {
        icons.push_back(icon());
        // The callback takes `now` by reference and `i` by value, so each flight stamps its own
        // slot with the time of the frame that ended it. The last number is the scale on arrival;
        // the icon starts at one and a half times that, 0.5 * 1.5 = 0.75.
        icons.back()->burstOutAndJumpTo(0.3f, kFrom, kTo, 0.5f, [&, i] { finished[i] = now; });
        EXPECT_EQ(icons.back()->position(), kFrom);
        EXPECT_EQ(icons.back()->scale(), glm::vec2(0.75f));
    }
    game.frames(11);  // within the burst
    for (auto& i : icons) {
        // Sinking is allowed and rising is not, since the target is above and only the arc may
        // climb. The extra hundredth absorbs float rounding.
        EXPECT_GE(i->y(), kFrom.y - 0.01f);
        EXPECT_LE(glm::distance(i->position(), kFrom), 150.01f);
    }
    // Counting goes on from the 11 frames already run, so `now` stays the true game time. At 60
    // frames a second the loop ends at 1 s, well past the latest landing at about 0.7 s.
    for (int frame = 12; frame <= 60; ++frame) {
        now = frame * HeadlessEngine::kFrame;  // the time at the end of the frame about to run
        game.frames(1);
    }
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // 0.2 s of burst and 0.3 +- 0.2 s of arc, give or take the frame that ends it.
        EXPECT_GE(finished[i], 0.3 - HeadlessEngine::kFrame);
        EXPECT_LE(finished[i], 0.7 + HeadlessEngine::kFrame);
        EXPECT_EQ(icons[i]->position(), kTo);
        EXPECT_EQ(icons[i]->scale(), glm::vec2(0.5f));
    }
    // One jitter shared by all twenty flights would still satisfy the bounds above but give a
    // spread of zero, so the spread is checked separately.
    auto [first, last] = std::minmax_element(finished.begin(), finished.end());
    EXPECT_GT(*last - *first, 0.1) << "each flight has its own jitter";
}

TEST_F(Flights, TheDelayedBurstWaitsWhereItStarts) {
    auto i = icon();
    // The first number is the delay. After 0.2 s the icon is still inside the 0.25 s wait, already
    // placed and enlarged to 1.5 times its final scale of 1; after 0.4 s it is 0.15 s into its
    // burst.
    i->burstOutAndJumpTo1(0.25f, 0.3f, kFrom, kTo, 1, {});
    game.seconds(0.2);
    EXPECT_EQ(i->position(), kFrom);
    EXPECT_EQ(i->scale(), glm::vec2(1.5f));
    game.seconds(0.2);
    EXPECT_NE(i->position(), kFrom);
}

TEST_F(Flights, AStraightFlightArrivesHalfASecondAfterItsDelayHoweverShortItsShrink) {
    for (int run = 0; run < 5; ++run) {
        auto i = icon();
        bool done = false;
        // Delay 0.1 s, then a shrink of 0.2 s. The flight itself lasts 0.5 s whatever the shrink,
        // so arrival is due at 0.1 + 0.5 = 0.6 s and not at 0.3 s.
        i->burstOutAndJumpTo2(0.1f, 0.2f, kFrom, kTo, 0.7f, [&] { done = true; });
        game.seconds(0.09);
        EXPECT_EQ(i->position(), kFrom);
        // secondsUntil counts from its own call, so the 0.09 s already run is added back.
        double took = 0.09 + secondsUntil([&] { return done; });
        EXPECT_NEAR(took, 0.6, 1.5 * HeadlessEngine::kFrame);
        EXPECT_EQ(i->position(), kTo);
        EXPECT_EQ(i->scale(), glm::vec2(0.7f));
        IconAnim::giveBack(i);
    }
}

TEST_F(Flights, AnArcEndsOnItsTargetAndADisposedIconIsMovedNoMore) {
    auto i = icon();
    int arrived = 0;
    i->bezierTo(0.5f, {kFrom, 0}, {kTo, 0}, [&] { ++arrived; });
    EXPECT_NEAR(secondsUntil([&] { return arrived > 0; }), 0.5, 1.5 * HeadlessEngine::kFrame);
    EXPECT_EQ(i->position(), kTo);

    auto lost = icon();
    lost->bezierTo(0.5f, {kFrom, 0}, {kTo, 0}, [&] { ++arrived; });
    game.seconds(0.2);
    lost->dispose();
    game.seconds(0.5);
    // One arrival comes from the first flight and one from the disposed icon: disposal stops the
    // movement but not the callback, so a caller that does its work on arrival still gets to do
    // it.
    EXPECT_EQ(arrived, 2);
    IconAnim::giveBack(lost);  // what its user does on arrival; nothing for a disposed icon
}

namespace {

constexpr const char* kSparkle = "Assets/Game/res/effect/sparkle.prefab";

platform::ObjectTemplate emitterObject(std::string name, bool active) {
    platform::ObjectTemplate t;
    t.name = std::move(name);
    t.active = active;
    // With playOnAwake off, an emitter seen running was started by play(). With loop on it does
    // not run out by itself, so its end comes from stop() or disposal.
    t.components.push_back({"ParticleEmitter", std::make_shared<const platform::Json>(
                                                   platform::Json{{"playOnAwake", false}, {"loop", true}})});
    return t;
}

struct Effects : ::testing::Test {
    // The prefab has three emitters, two on active objects and one on an inactive child. The
    // offset of 1 in y lets a test tell a kept pose from one reset to zero. Content put here
    // reaches a waiting effect when answerAll() is called.
    void SetUp() override {
        auto prefab = std::make_shared<PrefabAsset>();
        prefab->prefab = emitterObject("sparkle", true);
        prefab->prefab.position = {0, 1, 0};
        prefab->prefab.children = {emitterObject("glow", true), emitterObject("unused", false)};
        source->put(kSparkle, prefab);
    }
    static bool emitting(const GEffect& e) {
        // The emptiness check is needed because all_of is true for an empty range, and an effect
        // that has not loaded would then count as emitting.
        return !e.ps.empty() && std::all_of(e.ps.begin(), e.ps.end(), [](auto& p) { return p->isEmitting(); });
    }

    // Members are built in order, so the asset source is installed once the engine exists, and the
    // fixture lets go of it before the engine is destroyed.
    HeadlessEngine game;
    std::shared_ptr<FakeAssetSource> source = FakeAssetSource::install();
};

}  // namespace

TEST_F(Effects, PlayingBeforeTheLoadDoesNothingAndALifeDisposesAfterItsSeconds) {
    int loads = 0;
    auto effect = GEffect::create(kSparkle, [&](GEffect&) { ++loads; });
    // The effect's own object exists before any content arrives. Nothing has been answered yet, so
    // its name can only come from the path.
    ASSERT_TRUE(effect->gameObject);
    EXPECT_EQ(effect->gameObject->name(), "sparkle");
    effect->play(1);
    // Before the load this call is dropped as play() is: the order stays 0 and is not kept for
    // later.
    effect->setOrderInLayer(3000);
    EXPECT_EQ(effect->orderInLayer, 0);
    source->answerAll();
    ASSERT_EQ(loads, 1);
    EXPECT_EQ(effect->ps.size(), 2u) << "the active objects' systems only";
    EXPECT_FALSE(emitting(*effect)) << "the early play is not remembered";
    auto copy = effect->gameObject->children().at(0);
    EXPECT_EQ(copy->localPosition(), glm::vec3(0, 1, 0)) << "its authored pose, under the effect";
    // Two seconds is twice the life given to the early play, so this shows that no life clock was
    // started by it.
    game.seconds(2);
    EXPECT_TRUE(effect->gameObject);

    // This play counts because the systems are there. Its life of 1 s is checked from both sides,
    // at 0.9 s and at 1.1 s.
    effect->play(1);
    EXPECT_TRUE(emitting(*effect));
    game.seconds(0.9);
    EXPECT_TRUE(effect->gameObject);
    EXPECT_FALSE(effect->isDisposed);
    game.seconds(0.2);
    EXPECT_TRUE(effect->isDisposed);
    EXPECT_FALSE(effect->gameObject);
    EXPECT_TRUE(effect->ps.empty());

    auto forever = GEffect::create(kSparkle);
    // No answerAll() is needed this time: the path was answered before, so the new effect has its
    // systems as soon as it is created. A life of 0 sets no end, and the effect runs until it is
    // stopped.
    forever->play(0);
    EXPECT_TRUE(emitting(*forever));
    game.seconds(3);
    EXPECT_TRUE(forever->gameObject);
    forever->stop();
    EXPECT_FALSE(forever->ps.front()->isEmitting());
}

TEST_F(Effects, ALoadAfterDisposalIsDroppedAndMissingOrEmptyContentLeavesNothingBehind) {
    int loads = 0;
    auto early = GEffect::create(kSparkle, [&](GEffect&) { ++loads; });
    auto object = early->gameObject;
    early->dispose();
    // `object` was copied before the disposal and still turns false, so a held Ref reports that
    // its object is gone.
    EXPECT_FALSE(object);
    source->answerAll();
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(early->ps.empty());

    auto missing = GEffect::create("Assets/Game/res/effect/none.prefab", [&](GEffect&) { ++loads; });
    source->answerAll();
    EXPECT_EQ(loads, 0);
    // A failed load disposes the effect without calling back, so a caller that acts only in its
    // callback is never told of the failure.
    EXPECT_TRUE(missing->isDisposed);
    EXPECT_FALSE(missing->gameObject);

    std::size_t asked = source->requests.size();
    auto empty = GEffect::create("", [&](GEffect&) { ++loads; });
    EXPECT_EQ(source->requests.size(), asked);
    empty->play(1);
    game.seconds(1.5);
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(empty->gameObject) << "never loaded, never played, so never disposed";
}

TEST_F(Effects, OnAUiLayerTheOrderInLayerSortsTheGraphsShowingTheEffects) {
    auto& ui = game.engine.system<ui::UiSystem>();
    auto layer = ui.create<ui::Component>();
    ui.root()->addChild(layer);
    std::vector<std::shared_ptr<GEffect>> effects;
    // The graphs are made in the load callbacks, so the layer stays empty until answerAll().
    // Effect 0 then gets child 0 and effect 1 gets child 1, which is the order the sorting below
    // has to turn round.
    for (int i = 0; i < 2; ++i)
        effects.push_back(GEffect::create(kSparkle, [&](GEffect& e) {
            auto holder = ui.create<ui::Graph>();
            layer->addChild(holder);
            holder->hostObject(e.gameObject);
        }));
    source->answerAll();
    auto first = ui::Graph::hostOf(*effects[0]->gameObject);
    ASSERT_TRUE(first);
    effects[0]->setOrderInLayer(3000);
    EXPECT_EQ(first->hostOrder(), 3000);
    EXPECT_EQ(layer->childAt(1), Ref<ui::Node>(first)) << "drawn over the other effect now";
    effects[0]->dispose();
    EXPECT_FALSE(first) << "its graph goes with it";
    EXPECT_EQ(layer->numChildren(), 1u);
}

namespace {
struct EffectPanel : PanelBase {
    std::string PANEL_NAME() override { return "effects"; }
};
}  // namespace

TEST_F(Effects, APanelsEffectStandsOverItsHolderAndLeavesTheHolderWhenRemoved) {
    auto& ui = game.engine.system<ui::UiSystem>();
    auto panel = ui.create<EffectPanel>();
    ui.root()->addChild(panel);
    auto holder = ui.create<ui::Graph>();
    holder->setPosition({40, 60});
    holder->setSize({100, 50});
    // A second sibling stands above the holder, so finding the effect at index 1 shows that it was
    // inserted right after the holder and not appended at the end.
    auto after = ui.create<ui::Graph>();
    panel->addChild(holder);
    panel->addChild(after);
    Ref<platform::GameObject> shown;
    panel->addEffect(kSparkle, holder, 0, 1, [&](Ref<platform::GameObject> e) { shown = e; });
    source->answerAll();
    ASSERT_TRUE(shown);
    auto spot = ui::Graph::hostOf(*shown);
    ASSERT_TRUE(spot);
    EXPECT_EQ(panel->childAt(1), Ref<ui::Node>(spot)) << "drawn just above its holder";
    EXPECT_EQ(spot->position(), holder->position());
    EXPECT_EQ(spot->size(), holder->size());
    // The effect's graph covers the holder exactly, so a touchable one would take the touches
    // meant for the holder.
    EXPECT_FALSE(spot->touchable());
    EXPECT_FALSE(holder->hostedObject());

    panel->removeEffect(kSparkle, holder);
    // The checks come one frame later, so the removal need not be complete when the call returns.
    game.frames(1);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(spot);
    EXPECT_TRUE(holder) << "the holder belongs to the screen";
    EXPECT_EQ(panel->numChildren(), 2u);
}
