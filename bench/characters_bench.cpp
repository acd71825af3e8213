// The characters' own cost a frame: fifty people of the street, each with its component, its animation
// player and its bubbles, while they walk, eat and carry. Navigation and physics are measured elsewhere:
// here the agents stand off any mesh, so only the characters' checks of them run.

#include <benchmark/benchmark.h>

#include "buildings/areas/carry_food_object.h"
#include "characters/bubbles/base_role_talk_script.h"
#include "characters/bubbles/emoji_script.h"
#include "characters/customers/customer_script.h"
#include "characters/player_script.h"
#include "framework/data/cfg_loader.h"
#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "stage/game/mgr_game.h"

namespace {

using platform::GameObject;
using platform::Ref;

platform::HostServices headless() {
    platform::HostServices services;
    services.clock =
        std::make_shared<platform::VirtualClock>(platform::VirtualClock::parseLocal("2026-01-05T09:00:00"));
    services.contentFolder = EATERY_CONTENT_DIR;
    return services;
}

// A person's limbs, its animation player, its stack holder, its tips and its speech bubble.
Ref<GameObject> person(platform::Scene& scene, const std::string& state) {
    auto b = scene.create("person");
    auto model = scene.create("model", b);
    for (const char* limb : {"legL", "legR"}) scene.create(limb, model);
    auto torso = scene.create("body", model);
    for (const char* limb : {"head", "armL", "armR"}) scene.create(limb, torso);
    auto animator = model->addComponent<platform::animation::Animator>();
    animator->controller = "Assets/Game/res/anim/person.anim";
    animator->defaultState = state;
    b->addComponent<platform::NavAgent>();
    auto mount = scene.create("BaseGuandian_carry", b);
    scene.create("Guadian_carray", mount);
    auto tip = scene.create("tipGameObject", b);
    auto holder = scene.create("biaoqingHolder", tip);
    auto face = scene.create("emoji", holder);
    auto emoji = face->addComponent<emojiScript>();
    emoji->ViewRenderer = face->addComponent<platform::render::SpriteRenderer>();
    emoji->idleSpriteArr1 = {"a", "b", "c"};
    auto bubble = scene.create("wordTip", b);
    auto talk = b->addComponent<baseRoleTalkScript>();
    talk->roleWordTipContent = bubble;
    talk->wordTextMesh = bubble->addComponent<platform::render::TextMesh>();
    return b;
}

// An item from the pool, as the game takes them; eaten and dropped items go back there.
Ref<GameObject> item(int food) { return mgrGame::genCarryFoodObject(food, {}); }

// A carrier with an unlimited stack.
struct Carrier : baseRoleScript {
    int getMaxCarryCount() override { return 1000; }
};

void FiftyCharactersWalkingEatingCarrying(benchmark::State& state) {
    platform::Engine engine(headless());
    CfgLoader::loadFromText(R"({"food_db": {"1101": {"id": "1101", "carryHeight": 0.22}}})");
    auto& scene = engine.scene();
    scene.create("GameRoot")->addComponent<mgrGame>();
    std::vector<Ref<customerScript>> eaters, walkers;
    std::vector<Ref<Carrier>> carriers;
    std::vector<Ref<GameObject>> counters;  // where each carrier puts down what it carried
    for (int i = 0; i < 20; ++i) {          // seated and eating
        auto c = person(scene, "zuo_chi")->addComponent<customerTable3Script>();
        c->addNeedFood(1101, 1000);
        c->customerActionStep = CUSTOMER_ACTION_STEP::WAIT_SERVICE;
        eaters.push_back(c);
    }
    for (int i = 0; i < 15; ++i) walkers.push_back(person(scene, "run")->addComponent<customerTable3Script>());
    for (int i = 0; i < 15; ++i) {
        carriers.push_back(person(scene, "run2")->addComponent<Carrier>());
        counters.push_back(scene.create("counter"));
    }
    engine.step(1.0 / 60);
    for (auto& w : walkers) {
        w->customerActionStep = CUSTOMER_ACTION_STEP::TO_TARGET;
        w->startMoveToTarget(glm::vec3(30, 0, 30));
    }
    int frame = 0;
    for (auto _ : state) {
        // Each second every eater takes an item, each carrier picks one and drops one, and every speaker
        // says a line; the emoji bubbles play in turn.
        if (frame % 60 == 0) {
            for (auto& e : eaters) {
                auto food = item(1101);
                if (!e->tryShowGotOneFoodEnjoyType1(food, {})) recoverCarryFoodItem(food);
            }
            for (std::size_t i = 0; i < carriers.size(); ++i) {
                auto& c = carriers[i];
                auto food = item(1101);
                if (!c->tryDoHitCarryObject(food)) recoverCarryFoodItem(food);
                if (c->carryedGameObjestList.size() > 8) c->tryDoHitDropObject(counters[i], {}, {}, true);
                // The counter's items are taken away once they have landed.
                auto& counter = counters[i];
                while (counter->childCount() > 2) recoverCarryFoodItem(counter->child(0));
            }
            for (auto& w : walkers) baseRoleTalkScript::of(w->gameObject())->showWordTip("真香！", 2);
        }
        if (frame % 20 == 0) {
            auto& e = eaters[static_cast<std::size_t>(frame / 20) % eaters.size()];
            e->gameObject().findDeep("emoji")->getComponent<emojiScript>()->play(0, {});
        }
        ++frame;
        engine.step(1.0 / 60);
    }
    state.SetLabel("50 characters: 20 eating, 15 walking, 15 carrying");
}
BENCHMARK(FiftyCharactersWalkingEatingCarrying)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void EmptyEngineFrame(benchmark::State& state) {
    platform::Engine engine(headless());
    engine.scene().create("GameRoot")->addComponent<mgrGame>();
    engine.step(1.0 / 60);
    for (auto _ : state) engine.step(1.0 / 60);
    state.SetLabel("the same engine without characters, to subtract");
}
BENCHMARK(EmptyEngineFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
