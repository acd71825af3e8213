// Twelve eating tables and twelve stoves in full service, with their pick-up, drop and chef areas busy: the
// cost per frame of the buildings' own ticks (the areas' 80 ms ticks, the tables' and stoves' 100 ms ticks
// and the bars' 16 ms ticks, all on the stage's millisecond loop), at 60 frames a second.

#include <benchmark/benchmark.h>

#include <chrono>

#include "buildings/areas/carry_food_object.h"
#include "buildings/production/chef_area.h"
#include "buildings/production/stove.h"
#include "buildings/production/timed_bar.h"
#include "buildings/table/eat_table.h"
#include "characters/base_role_script.h"
#include "characters/customers/customer_script.h"
#include "framework/data/cfg_loader.h"
#include "framework/input/joy_stick.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene.h"
#include "stage/game/mgr_game.h"
#include "stage/staff/chef_manager.h"

using platform::GameObject;
using platform::Ref;

namespace {

// The ids below are the ones setBuildingId() and setFoodId() are given later: 8101 is a table and
// 8102 a stove that takes food 1001 and gives 1101. Changing an id here means changing it in
// table(), stove() and feed() too. The table's maxCustomerCount of 4 matches the four
// customerHolder children that table() makes.
const char* kTables = R"({
  "food_db": {"1001": {"id": "1001", "carryHeight": 0.25},
              "1101": {"id": "1101", "price": 10, "carryHeight": 0.22, "bMainFood": true}},
  "building_db": {"8101": {"id": "8101", "buildingType": 1, "maxCustomerCount": 4},
                  "8102": {"id": "8102", "buildingType": 12, "dropFoodId1": 1001, "carryFoodId": 1101}},
  "chef_ablity_level_db": {"1": {"1": {"id": "1", "level": "1", "value": 2500}},
                           "2": {"1": {"id": "2", "level": "1", "value": 4}}}
})";

class BenchRole : public baseRoleScript {
public:
    // Read by start(), so role() must set it before the first engine step runs that hook.
    int kind = ROLE_TYPE::MAIN_ROLE;
    // Practically unlimited, because the loops in feed() end only once a role holds its quota, up
    // to 20 items; a limit that refused items earlier would keep them spinning.
    int getMaxCarryCount() override { return 1000000; }
    void start() override {
        // The base goes first, so the kind chosen for the bench replaces any roleType it sets.
        baseRoleScript::start();
        roleType = kind;
    }
};

struct Street {
    platform::Engine engine;
    explicit Street(platform::HostServices s) : engine(std::move(s)) {}

    Ref<GameObject> child(Ref<GameObject> parent, const std::string& name, glm::vec3 at = glm::vec3(0)) {
        auto o = engine.scene().create(name, parent);
        o->setLocalPosition(at);
        return o;
    }
    template <class A>
    Ref<GameObject> area(Ref<GameObject> building, const std::string& name, glm::vec3 at) {
        auto o = child(building, name, at);
        auto box = o->addComponent<platform::BoxCollider>();
        // Roles are placed at the very centre of an area, so the box has to register them without
        // pushing them out.
        box->isTrigger = true;
        box->size = {1.6f, 2, 1.6f};
        o->addComponent<A>();
        return o;
    }
    Ref<GameObject> item(int food) {
        auto o = engine.scene().create("carryFoodObject");
        o->addComponent<carryFoodObjectScript>()->setFoodId(food);
        return o;
    }
    Ref<BenchRole> role(glm::vec3 at, int kind) {
        auto b = engine.scene().create("role");
        b->setPosition(at);
        auto mount = child(b, "BaseGuandian_carry", {0, 2, 0});
        child(mount, "Guadian_carray");
        child(b, "Guadian_full")->setActive(false);
        auto capsule = b->addComponent<platform::CapsuleCollider>();
        capsule->radius = 0.3f;
        capsule->height = 1.8f;
        // The scene has no ground, so with gravity on the roles would fall out of their areas.
        b->addComponent<platform::Rigidbody>()->useGravity = false;
        auto r = b->addComponent<BenchRole>();
        r->kind = kind;
        return r;
    }

    void table(glm::vec3 at, std::vector<Ref<BenchRole>>& carriers) {
        auto o = engine.scene().create("table");
        o->setPosition(at);
        // The seats stand 0.6 apart and centred on the table: n = 1 to 4 gives x = -0.9, -0.3, 0.3
        // and 0.9.
        for (int n = 1; n <= 4; ++n) child(o, "customerHolder" + std::to_string(n), {n * 0.6f - 1.5f, 0, 1.1f});
        for (const char* h : {"holder1", "beerHolder", "peiCaiHolder", "holderBuildingNeed"}) child(o, h);
        child(child(o, "receiveMoneyArea", {2.3f, 0, 0}), "qianHolder");
        auto drop = area<table3DropAreaScript>(o, "dropArea", {-2.3f, 0, 0});
        auto t = o->addComponent<table3Script>();
        // One frame lets the first-frame hooks of the table and its drop area run before the
        // building id is set.
        engine.step(1.0 / 60);
        t->setBuildingId(8101);
        t->buildingStatus = BUILDING_STATUS::SERVICING;
        auto seats = t->getCustomerStayValidHolderList();
        for (auto& seat : *seats) {
            auto b = engine.scene().create("customer");
            child(b, "Guadian_carray");
            b->setPosition(seat.holder->position());
            auto c = b->addComponent<customerScript>();
            // Far more than can be eaten: feed() runs 31 times and tops a table up to 2 skewers,
            // so at most 62 reach it and no guest finishes.
            c->addNeedFood(1101, 100000);
            c->customerBuildingHolderIndex = seat.holderIndex;
            t->addCustomer(b);
        }
        engine.step(1.0 / 60);
        // The guests have had their first frame by now. Each is marked as arrived before the table
        // is told, so the table is handed a customer that is already seated.
        for (auto& object : t->customerObjectList) {
            auto c = object->getComponent<customerScript>();
            c->onCustomerArrivedStay();
            t->onCustomerArrivedStay(*c);
        }
        auto carrier = role(drop->position(), ROLE_TYPE::MAIN_ROLE);
        carriers.push_back(carrier);
    }

    void stove(glm::vec3 at, std::vector<Ref<BenchRole>>& cooks, std::vector<Ref<BenchRole>>& rawCarriers,
               std::vector<Ref<BenchRole>>& takers) {
        auto o = engine.scene().create("stove");
        o->setPosition(at);
        for (const char* h : {"dropHolder1", "dropHolder2", "carryHolder"}) child(o, h);
        child(o, "makeHolder", {0, 1, 0});
        auto barObject = child(o, "ProgressObject", {0, 2.5f, 0});
        auto bar = barObject->addComponent<progressHorObjectScript>();
        bar->fillObject = child(barObject, "fill");
        auto pickUp = area<zaotai01CarryAreaScript>(o, "carryArea", {0, 0, -2});
        auto rawDrop = area<zaotai01DropArea1Script>(o, "dropArea1", {-3, 0, 0});
        auto chef = area<chefAreaScript>(o, "chefArea", {0, 0, 2.5f});
        auto s = o->addComponent<zaotai01Script>();
        s->chefMakeProgressScript = bar;
        engine.step(1.0 / 60);
        s->setBuildingId(8102);
        s->buildingStatus = BUILDING_STATUS::IDLE;
        cooks.push_back(role(chef->position(), ROLE_TYPE::MAIN_ROLE));
        rawCarriers.push_back(role(rawDrop->position(), ROLE_TYPE::MAIN_ROLE));
        // The taker starts 5 units from the centre of its pick-up box, which reaches only 0.8, so
        // it cannot touch that area before its task is filled in.
        auto taker = role(pickUp->position() + glm::vec3(0, 0, -5), ROLE_TYPE::FRONT_ASSISTANT);
        engine.step(1.0 / 60);
        taker->assistantStep = ASSISTANT_STEP::TO_CARRY;
        taker->assistantAutoCarryBuildingScript = s;
        taker->assistantRelateFoodId = 1101;
        // Moved in last: when contact begins, the step, the building and the food id 1101, which
        // is the stove's product, are already in place.
        taker->gameObject().setPosition(pickUp->position());
        takers.push_back(taker);
    }
};

void BuildingsInService(benchmark::State& state) {
    platform::HostServices services;
    services.clock = std::make_shared<platform::VirtualClock>(63900000000000LL);
    Street street{services};
    street.engine.log().setEnabled(false);
    CfgLoader::loadFromText(kTables);
    street.engine.scene().create("managers")->addComponent<mgrChef>();
    JoyStick::activeDir() = false;
    std::vector<Ref<BenchRole>> carriers, cooks, rawCarriers, takers;
    // Four columns by three rows: i = 5 gives column 1 and row 1, so x = -5 and z = 8.
    for (int i = 0; i < 12; ++i) street.table({(i % 4) * 10.0f - 15, 0, (i / 4) * 8.0f}, carriers);
    // Six columns by two rows, beyond the last row of tables at z = 16: i = 7 gives x = -13 and z
    // = 50.
    for (int i = 0; i < 12; ++i)
        street.stove({(i % 6) * 9.0f - 22, 0, 40 + (i / 6) * 10.0f}, cooks, rawCarriers, takers);
    constexpr double kFrame = 1.0 / 60;
    constexpr int kFramesPerSecond = 60;
    auto feed = [&] {
        // Keep everybody supplied so that every area keeps working.
        // Two skewers a second for each table, a little less than its four guests eat.
        for (auto& c : carriers)
            while (c->hasCarryedFoodCount(1101) < 2) c->tryDoHitCarryObject(street.item(1101));
        for (auto& c : rawCarriers)
            while (c->hasCarryedFoodCount(1001) < 20) c->tryDoHitCarryObject(street.item(1001));
        // Emptied every second, so the takers' stacks stay short and the cost does not grow with
        // the length of the run.
        for (auto& t : takers) t->cleanCarryedFoodObject();
    };
    feed();
    // Play time since the last loop call. It carries over from settling into the measured frames,
    // so the rhythm is not broken between them.
    double sinceLoop = 0;
    // Settle: contacts, first ticks, the first products under way.
    for (int i = 0; i < 5 * kFramesPerSecond; ++i) {
        street.engine.step(kFrame);
        sinceLoop += kFrame;
        // One frame is 0.0167 s and two are 0.0333 s, so the loop runs on every second frame.
        // Resetting to zero instead of subtracting 0.03 drops the remainder, which would otherwise
        // build up until a call came after a single frame.
        if (sinceLoop >= 0.03) {
            sinceLoop = 0;
            mgrGame::onCustomTimerLoopCall();
        }
    }
    for (auto _ : state) {
        // Supplying happens before the clock is read, so making items is not part of the result.
        feed();
        std::chrono::duration<double> inLoop{0};
        for (int i = 0; i < kFramesPerSecond; ++i) {
            // The engine's own frame, physics included, stays untimed; only the millisecond loop
            // below is measured.
            street.engine.step(kFrame);
            sinceLoop += kFrame;
            if (sinceLoop < 0.03) continue;
            sinceLoop = 0;
            auto t0 = std::chrono::steady_clock::now();
            mgrGame::onCustomTimerLoopCall();
            inLoop += std::chrono::steady_clock::now() - t0;
        }
        // An iteration plays 60 frames but reports the average of one. If the 30 loop calls took
        // 20 microseconds each, the 600 in total would be reported as 10.
        state.SetIterationTime(inLoop.count() / kFramesPerSecond);
    }
}
// The count is fixed at 30 seconds of play. Left to itself the library would aim for a total of
// the small manual times, and the untimed frames would make the run very long.
BENCHMARK(BuildingsInService)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(30);

}  // namespace
