/*
 * Bakes navigation meshes from small sample worlds and checks the mesh queries and the agents that
 * walk on them. Most tests start from two rooms joined by one doorway, set a destination, step
 * frames until the path is used up and then compare the final position exactly. Each new agent
 * gets at least one frame before its first destination.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation_system.h"
#include "support/headless_engine.h"
#include "support/sample_world.h"

using namespace platform;

namespace {

// The engine with the two rooms already built. The door width is a parameter so that a test can
// make the opening too narrow for an agent.
struct NavScene : HeadlessEngine {
    NavScene(float doorWidth = sample::kDoorWidth) { sample::twoRooms(engine.scene(), doorWidth); }
    NavigationSystem& navigation() { return engine.system<NavigationSystem>(); }
    Ref<NavAgent> agentAt(glm::vec3 at) { return sample::walker(engine.scene(), at)->getComponent<NavAgent>(); }
    /// Steps until the agent has no path (or the time runs out); returns the seconds it took.
    double walk(const Ref<NavAgent>& agent, double limit = 20) {
        // Time is counted in whole frames. At the limit this returns with the path still set, so a
        // caller has to check the position to know that the agent arrived.
        double t = 0;
        while (agent->hasPath() && t < limit) {
            frames(1);
            t += kFrame;
        }
        return t;
    }
};

TEST(NavMeshBake, TheTwoRoomsConnectOnlyThroughTheDoorway) {
    NavScene s;
    const NavMesh& mesh = s.navigation().mesh();
    EXPECT_GT(mesh.tileCount(), 0);
    EXPECT_GT(mesh.polygonCount(), 0);

    // Inside the middle wall there is no floor; the nearest floor is a radius off its face.
    auto inWall = mesh.nearestPoint({6, 0, 0}, 2, 2);
    ASSERT_TRUE(inWall);
    // The query lies on the wall's middle line, so the nearest floor may be on either side; abs
    // accepts both.
    EXPECT_NEAR(std::abs(inWall->z), sample::kWallThickness / 2 + mesh.settings().agentRadius, 0.25f);
    // The floor's own height, exactly.
    auto open = mesh.nearestPoint({5, 0.3f, 5}, 1, 1);
    ASSERT_TRUE(open);
    // The query was 0.3 above the floor, so an exact 0 shows that the height is neither the
    // query's own nor a rounded one.
    EXPECT_EQ(open->y, 0.0f);

    // From one room to the other straight through the wall is 8; the way round by the doorway is longer.
    auto length = mesh.pathLength({6, 0, -4}, {6, 0, 4});
    ASSERT_TRUE(length);
    // A route through the origin would have two legs of about 7.2 (6 across, 4 along), or 14.4 in
    // all, which lies between these bounds.
    EXPECT_GT(*length, 13.0f);
    EXPECT_LT(*length, 16.0f);
}

TEST(NavMeshBake, ClosingTheDoorwaySplitsTheRoomsAndASavedMeshLoadsTheSame) {
    NavScene closed(0.4f);  // narrower than an agent
    // The length is optional, and it is empty when no route joins the two points.
    EXPECT_FALSE(closed.navigation().mesh().pathLength({6, 0, -4}, {6, 0, 4}));

    NavScene open;
    auto bytes = open.navigation().mesh().save();
    NavMesh copy;
    ASSERT_TRUE(copy.load(bytes));
    EXPECT_EQ(copy.polygonCount(), open.navigation().mesh().polygonCount());
    // The lengths are compared without a tolerance: the loaded copy has to give the very same
    // route length.
    EXPECT_EQ(copy.pathLength({6, 0, -4}, {6, 0, 4}), open.navigation().mesh().pathLength({6, 0, -4}, {6, 0, 4}));
    // Bytes that are no saved mesh are reported by a false result.
    EXPECT_FALSE(copy.load({1, 2, 3}));
}

TEST(NavAgentWalk, ReachesTheExactPointAndStandsStillThere) {
    NavScene s;
    auto agent = s.agentAt({-6, 0, -6});
    s.frames(1);
    ASSERT_TRUE(agent->isOnNavMesh());
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));

    const glm::vec3 goal(5.3f, 0, 7.7f);  // in the other room
    ASSERT_TRUE(agent->setDestination(goal));
    // setDestination accepts the target, but the path stays pending until the next frame has run.
    EXPECT_TRUE(agent->pathPending());
    s.frames(1);
    EXPECT_FALSE(agent->pathPending());
    // Clearly walking from the first step, so an arrival test does not pass at the start.
    EXPECT_GT(glm::length(agent->velocity()) / agent->speed, 0.15f);
    float before = agent->remainingDistance();
    // The straight line from the start is about 17.8 (11.3 across and 13.7 along), and the wall
    // makes the walk longer.
    EXPECT_GT(before, glm::distance(agent->gameObject().position(), goal));  // round by the doorway
    s.frames(30);
    EXPECT_LT(agent->remainingDistance(), before);
    EXPECT_GT(glm::length(agent->velocity()), 0.8f * agent->speed);

    double took = s.walk(agent);
    EXPECT_LT(took, 12.0);
    // Exact equality is meant: the agent has to end on the goal itself, not just near it. The ten
    // further frames below show that it does not drift off again.
    EXPECT_EQ(agent->gameObject().position(), goal);
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_FALSE(agent->pathPending());
    s.frames(10);
    EXPECT_EQ(agent->gameObject().position(), goal);
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
}

TEST(NavAgentWalk, ATargetOffTheMeshIsClampedToItsNearestPoint) {
    NavScene s;
    auto agent = s.agentAt({0, 0, -6});
    s.frames(1);
    ASSERT_TRUE(agent->setDestination({0, 0, -40}));  // beyond the south wall
    // An agent's centre can come no nearer to the wall than its radius, so the walkable floor ends
    // that much short of the room's half size.
    float edge = -(sample::kRoomHalf - s.navigation().mesh().settings().agentRadius);
    EXPECT_NEAR(agent->destination().z, edge, 0.25f);
    s.walk(agent);
    // Compared with destination(), which holds the clamped point and not the one that was asked
    // for.
    EXPECT_EQ(agent->gameObject().position(), agent->destination());
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
}

TEST(NavAgentWalk, StoppingHaltsAtOnceAndANewDestinationRestarts) {
    NavScene s;
    auto agent = s.agentAt({-6, 0, -6});
    s.frames(1);
    agent->setDestination({6, 0, -6});
    s.frames(20);
    agent->setStopped(true);
    // Read before any frame runs, so setStopped has to clear the velocity itself.
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
    glm::vec3 held = agent->gameObject().position();
    s.frames(20);
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
    EXPECT_LT(glm::distance(agent->gameObject().position(), held), 0.01f);
    EXPECT_TRUE(agent->isStopped());

    ASSERT_TRUE(agent->setDestination({-6, 0, -2}));
    // An accepted destination also lifts the stop; no setStopped(false) is needed.
    EXPECT_FALSE(agent->isStopped());
    s.walk(agent);
    EXPECT_EQ(agent->gameObject().position(), glm::vec3(-6, 0, -2));

    agent->setDestination({6, 0, -6});
    s.frames(10);
    agent->resetPath();
    // The path is gone at once, while the velocity is checked only after two more frames.
    EXPECT_FALSE(agent->hasPath());
    s.frames(2);
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
}

TEST(NavAgentWalk, ADisabledAgentIgnoresDestinationsAndEnablingSnapsOntoTheMesh) {
    NavScene s;
    auto agent = s.agentAt({-6, 0, -6});
    s.frames(1);
    agent->setEnabled(false);
    // A disabled agent refuses the destination with false, and in the frames that follow its
    // position stays untouched.
    EXPECT_FALSE(agent->setDestination({6, 0, -6}));
    EXPECT_FALSE(agent->isOnNavMesh());
    s.frames(10);
    EXPECT_EQ(agent->gameObject().position(), glm::vec3(-6, 0, -6));

    // Put somewhere a little off the floor (inside the middle wall), then enabled: it stands on the mesh.
    agent->gameObject().setPosition({4, 0.3f, 0.1f});
    agent->setEnabled(true);
    // No frame runs between enabling and these checks, so the snap happens inside setEnabled. It
    // moves the agent out of the wall from z 0.1 to beyond 0.5 and down from y 0.3 to 0.
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_GT(std::abs(agent->gameObject().position().z), 0.5f);
    EXPECT_EQ(agent->gameObject().position().y, 0.0f);
    EXPECT_TRUE(agent->setDestination({4, 0, 6}));
    s.walk(agent);
    EXPECT_EQ(agent->gameObject().position(), glm::vec3(4, 0, 6));
}

TEST(NavAgentWalk, AnAgentEnabledFarOffTheMeshDoesNoHarmUntilWarpedBack) {
    NavScene s;
    auto far = sample::walker(s.engine.scene(), {1000, 0, 0});
    auto agent = far->getComponent<NavAgent>();
    s.frames(5);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->setDestination({0, 0, 5}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    // With no mesh under the agent these calls have nothing to act on, and they must leave the
    // object where it is.
    agent->setStopped(true);
    agent->resetPath();
    EXPECT_EQ(far->position(), glm::vec3(1000, 0, 0));

    // A warp needs mesh near its target: 500 is far outside the rooms, so it fails with false,
    // while the next one lands exactly on its point.
    EXPECT_FALSE(agent->warp({500, 0, 0}));
    ASSERT_TRUE(agent->warp({3, 0, 5}));
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_EQ(far->position(), glm::vec3(3, 0, 5));
    // A teleport by transform works as well: the agent walks on from where it was put.
    agent->setDestination({-3, 0, 5});
    s.frames(5);
    // Written in the middle of a walk. The destination is kept, and the agent goes on to it from
    // the new place.
    far->setPosition({8, 0, 8});
    s.walk(agent);
    EXPECT_EQ(far->position(), glm::vec3(-3, 0, 5));
}

TEST(NavAgentWalk, AnObstacleSwitchedOnAtRunTimeIsWalkedAround) {
    NavScene s;
    auto block = s.engine.scene().create("cart");
    block->setPosition({0, 1, -6});
    auto obstacle = block->addComponent<NavObstacle>();
    // Around its centre at x 0, z -6 the block covers x -2 to 2 and z -8 to -4, right across the
    // straight way.
    obstacle->size = {4, 2, 4};
    obstacle->setEnabled(false);
    auto agent = s.agentAt({-6, 0, -6});
    s.frames(1);
    auto direct = s.navigation().mesh().pathLength({-6, 0, -6}, {6, 0, -6});
    ASSERT_TRUE(direct);
    // While switched off, the obstacle cuts nothing out of the mesh, so the route is the plain 12
    // from x -6 to 6.
    EXPECT_NEAR(*direct, 12.0f, 0.01f);

    obstacle->setEnabled(true);
    s.frames(1);
    auto around = s.navigation().mesh().pathLength({-6, 0, -6}, {6, 0, -6});
    ASSERT_TRUE(around);
    // Even a path touching the bare corners of the block would be about 12.9 long (4.5, 4 and
    // 4.5), so 12.3 tells a detour from the straight line.
    EXPECT_GT(*around, 12.3f);
    agent->setDestination({6, 0, -6});
    float closest = 1e9f;
    while (agent->hasPath()) {
        s.frames(1);
        glm::vec3 p = agent->gameObject().position();
        // The larger of the two axis distances from the block's centre; above 2 means outside the
        // square. At x -1, z -3.5 it is max(1, 2.5), or 2.5.
        closest = std::min(closest, std::max(std::abs(p.x), std::abs(p.z + 6)));
    }
    EXPECT_GT(closest, 2.0f);  // never inside the cart's footprint
    EXPECT_EQ(agent->gameObject().position(), glm::vec3(6, 0, -6));
}

TEST(NavAgentWalk, TheMeshFollowsTheMapWhenItGrows) {
    NavScene s;
    auto agent = s.agentAt({6, 0, 6});
    s.frames(1);
    ASSERT_TRUE(agent->setDestination({30, 0, 6}));
    EXPECT_LT(agent->destination().x, sample::kRoomHalf);  // clamped: there is nothing out there yet
    agent->resetPath();

    // A new wing to the east and an opening in the east wall.
    sample::floorTile(s.engine.scene(), {24, 0, 0}, {24, 1, 24});
    s.engine.scene().find("wall_east")->setActive(false);
    // Gives the navigation system frames to take in the new floor and the missing wall before the
    // same destination is asked for again.
    s.frames(2);
    ASSERT_TRUE(agent->setDestination({30, 0, 6}));
    EXPECT_EQ(agent->destination(), glm::vec3(30, 0, 6));
    s.walk(agent);
    EXPECT_EQ(agent->gameObject().position(), glm::vec3(30, 0, 6));
}

TEST(NavAgentCrowd, ManyAgentsPassOneDoorwayBothWaysWithoutJamming) {
    NavScene s;
    std::vector<Ref<NavAgent>> agents;
    std::vector<glm::vec3> goals;
    // Eight columns 2 apart and five rows 1.5 apart, with even numbers starting north and odd ones
    // south. Each goal mirrors its start across z 0, so everyone has to use the doorway. Agent 9
    // starts at x -5, z -4.5 and goes to z 4.5.
    for (int i = 0; i < 40; ++i) {
        float x = -7.0f + 2.0f * (i % 8);
        float z = 3.0f + 1.5f * ((i / 8) % 5);
        bool north = i % 2 == 0;
        agents.push_back(s.agentAt({x, 0, north ? z : -z}));
        goals.push_back({x, 0, north ? -z : z});
    }
    s.frames(1);
    for (std::size_t i = 0; i < agents.size(); ++i) ASSERT_TRUE(agents[i]->setDestination(goals[i]));
    double t = 0;
    auto anyWalking = [&] {
        for (auto& a : agents)
            if (a->hasPath()) return true;
        return false;
    };
    // The limit of 60 seconds only ends the loop if the agents jam; the bound checked at the end
    // is the tighter 30.
    while (anyWalking() && t < 60) {
        s.frames(1);
        t += HeadlessEngine::kFrame;
    }
    int arrived = 0;
    for (std::size_t i = 0; i < agents.size(); ++i) {
        arrived += agents[i]->gameObject().position() == goals[i];
        EXPECT_EQ(agents[i]->velocity(), glm::vec3(0.0f));
    }
    EXPECT_EQ(arrived, 40);
    EXPECT_LT(t, 30.0);
}

// Two agents that meet at a table's corner, one going round it into the gap beside it and the other coming out
// of that gap: each gets where it goes, whichever way they first meet.
TEST(NavAgentCrowd, TwoAgentsMeetingAtACornerBothGetRoundIt) {
    const std::vector<std::pair<glm::vec3, glm::vec3>> starts = {
        {{-6, 0, 4.6f}, {-7.4f, 0, 3.8f}}, {{-5, 0, 5}, {-7.0f, 0, 2}},    {{-5, 0, 5}, {-7.4f, 0, 2}},
        {{-5, 0, 5}, {-7.8f, 0, 2}},       {{-6, 0, 4.6f}, {-7.0f, 0, 2}}, {{-4, 0, 6}, {-7.4f, 0, 3.2f}},
    };
    for (auto& [inFrom, outFrom] : starts) {
        // A fresh engine for each pair of starts, so no agent from an earlier round stands in the
        // way.
        HeadlessEngine s;
        auto& scene = s.engine.scene();
        sample::floorTile(scene, {0, 0, 0}, {40, 1, 40});
        // Taking the vectors as centre and size, the table covers x -6.4 to -3.6 and the desk x
        // -11 to -9. That leaves a gap 2.6 wide, in which the first agent's goal at x -7.3 lies.
        sample::solidBox(scene, "table", {-5, 0.5f, 3}, {2.8f, 1, 1.7f});
        sample::solidBox(scene, "desk", {-10, 0.5f, 4}, {2, 1, 2});
        auto in = sample::walker(scene, inFrom)->getComponent<NavAgent>();
        auto out = sample::walker(scene, outFrom)->getComponent<NavAgent>();
        s.frames(1);
        ASSERT_TRUE(in->setDestination({-7.3f, 0, 3}));
        ASSERT_TRUE(out->setDestination({2.7f, 0, 9}));
        double t = 0;
        while ((in->hasPath() || out->hasPath()) && t < 20) {
            s.frames(1);
            t += HeadlessEngine::kFrame;
        }
        EXPECT_EQ(in->gameObject().position(), glm::vec3(-7.3f, 0, 3)) << "from " << inFrom.x << ", " << inFrom.z;
        EXPECT_EQ(out->gameObject().position(), glm::vec3(2.7f, 0, 9)) << "from " << outFrom.x << ", " << outFrom.z;
    }
}

}  // namespace
