#include <gtest/gtest.h>

#include "support/headless_engine.h"
#include "support/sample_world.h"

using namespace platform;

namespace {

/// Counts who is inside a volume by its enters and exits, as the game's areas keep their lists.
struct Occupancy : Component {
    int inside = 0;
    int enters = 0;
    bool wentNegative = false;
    void onTriggerEnter(Collider& other) override {
        if (other.gameObject().name() != "walker") return;  // coins fall into some volumes too
        ++inside;
        ++enters;
    }
    void onTriggerExit(Collider& other) override {
        if (other.gameObject().name() == "walker") wentNegative |= --inside < 0;
    }
};

TEST(SampleWorld, SixtyWanderersThroughTwoHundredVolumesKeepEveryCountTrue) {
    HeadlessEngine h;
    auto world = sample::sampleScene(h.engine);
    std::vector<Ref<Occupancy>> counts;
    for (auto& v : world.volumes) counts.push_back(v->addComponent<Occupancy>());
    h.seconds(20);

    int arrivals = 0, enters = 0;
    for (auto& w : world.walkers) {
        int own = w->getComponent<sample::Wanderer>()->arrivals;
        EXPECT_GE(own, 1);
        arrivals += own;
        glm::vec3 p = w->position();
        EXPECT_LE(std::abs(p.x), sample::kRoomHalf);
        EXPECT_LE(std::abs(p.z), sample::kRoomHalf);
        EXPECT_EQ(p.y, 0.0f);
    }
    EXPECT_GT(arrivals, 150);  // a walk across takes up to 10 s: the doorway does not hold them up
    for (auto& c : world.coins) {
        EXPECT_TRUE(c->getComponent<Rigidbody>()->isSleeping());
        EXPECT_GT(c->position().y, 0.0f);
    }

    // The counts never went wrong, and come back to zero once every walker is gone, however it went.
    for (auto& c : counts) {
        EXPECT_FALSE(c->wentNegative);
        enters += c->enters;
    }
    EXPECT_GT(enters, 200);
    for (std::size_t i = 0; i < world.walkers.size(); ++i) {
        if (i % 2)
            world.walkers[i]->setActive(false);
        else
            h.engine.scene().destroy(world.walkers[i]);
    }
    h.frames(1);
    for (auto& c : counts) EXPECT_EQ(c->inside, 0);
}

}  // namespace
