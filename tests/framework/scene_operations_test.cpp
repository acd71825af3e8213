/*
 * Checks helpers for scene trees and geometry: searching by name or component, destroying at once
 * or later, turning one direction into another, and cutting polygons into triangles. The scene
 * tests share a small tree with repeated names, so the result shows both where a search starts and
 * in which order it walks. The geometry tests need no engine and concentrate on degenerate input.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "framework/core/obj_extentions.h"
#include "framework/core/tools_3d.h"
#include "framework/core/triangulation.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"

using platform::GameObject;
using platform::Ref;

namespace {

struct Marker : platform::Component {};

// Builds root with children a and b; a holds a "dup", and b holds another "dup" followed by a
// second "root". The repeated names reveal whether a search counts its starting object and which
// match it meets first.
struct Branch {
    Branch() : engine(services()) {
        root = engine.scene().create("root");
        a = engine.scene().create("a", root);
        dupInA = engine.scene().create("dup", a);
        auto b = engine.scene().create("b", root);
        engine.scene().create("dup", b);
        rootAgain = engine.scene().create("root", b);
    }
    // Static because it runs while the engine member is being constructed, before the object
    // references exist.
    static platform::HostServices services() {
        platform::HostServices s;
        s.clock = std::make_shared<platform::VirtualClock>(0);
        return s;
    }
    // Declared before the references, so it is built first and destroyed last.
    platform::Engine engine;
    Ref<GameObject> root, a, dupInA, rootAgain;
};

}  // namespace

TEST(SceneSearch, FindChildCountsTheRootAndFindsTheFirstInPreOrder) {
    Branch t;
    EXPECT_EQ(Tools3D::findChild(*t.root, "root"), t.root);
    // This search skips its starting object, so it finds the second "root" deep under b, where the
    // one above returns the start itself.
    EXPECT_EQ(ObjExtentions::FindChild(*t.root, "root"), t.rootAgain);
    EXPECT_EQ(Tools3D::findChild(*t.root, "dup"), t.dupInA);
    EXPECT_EQ(ObjExtentions::FindChild(*t.root, "dup"), t.dupInA);
    EXPECT_FALSE(Tools3D::findChild(*t.root, "nobody"));
    EXPECT_FALSE(ObjExtentions::FindChild(*t.dupInA, "dup"));
}

TEST(SceneSearch, FindComponentsLeavesTheRootOut) {
    Branch t;
    t.root->addComponent<Marker>();
    auto inA = t.a->addComponent<Marker>();
    auto deep = t.rootAgain->addComponent<Marker>();
    std::vector<Ref<Marker>> found;
    // The root carries a marker as well but must not be listed. The others come in walking order,
    // a before the object under b.
    Tools3D::findComponents<Marker>(*t.root, found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], inA);
    EXPECT_EQ(found[1], deep);
    std::vector<Ref<Marker>> none;
    EXPECT_TRUE(Tools3D::findComponents<Marker>(*t.dupInA, none).empty());
}

TEST(SceneSearch, DestroySelfWaitsForTheEndOfTheFrame) {
    Branch t;
    ObjExtentions::DestorySelf(t.a);
    // The reference stays valid until the frame ends, so code later in the same frame can still
    // use the object. The Imm form takes effect before it returns.
    EXPECT_TRUE(t.a);
    t.engine.step(1.0 / 60);
    EXPECT_FALSE(t.a);
    ObjExtentions::DestorySelfImm(t.rootAgain);
    EXPECT_FALSE(t.rootAgain);
}

TEST(RotationFromTo, TurnsOneDirectionIntoTheOtherAlsoWhenParallelOrOpposite) {
    struct Case {
        glm::vec3 from, to;
        float angle;
    };
    // The lengths vary because only direction may matter. Opposite vectors have a zero cross
    // product, so the turn needs another axis, and a zero vector has to give angle 0 without NaN.
    const Case cases[] = {
        {{0, 0, 1}, {1, 0, 0}, 90},   {{0, 0, 2}, {0, 0, 5}, 0},   {{0, 0, 1}, {0, 0, -1}, 180},
        {{0, 1, 0}, {0, -3, 0}, 180}, {{1, 1, 0}, {-1, 1, 0}, 90}, {{0, 0, 0}, {1, 0, 0}, 0},
    };
    for (auto& c : cases) {
        // No case expects -1, so an angle that was never written fails the check.
        float angle = -1;
        glm::quat q = Tools3D::createQuaternionFromTo(c.from, c.to, angle);
        EXPECT_NEAR(angle, c.angle, 1e-3) << c.from.x << c.from.y << c.from.z;
        EXPECT_FALSE(glm::any(glm::isnan(glm::vec4(q.x, q.y, q.z, q.w))));
        // A zero vector has no direction to normalize, so only its angle and the absence of NaN
        // are checked.
        if (glm::length(c.from) > 0) {
            glm::vec3 turned = q * glm::normalize(c.from);
            EXPECT_NEAR(glm::distance(turned, glm::normalize(c.to)), 0, 1e-4);
        }
    }
}

TEST(Triangulation, ClipsEarsOfARightWoundPolygonAndRefusesTheOtherWinding) {
    std::vector<glm::vec3> triangle{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    // The indices start at the last corner but keep the cyclic order 0, 1, 2, and with it the
    // winding.
    EXPECT_EQ(Triangulation(triangle).GetTriangles(), (std::vector<int>{2, 0, 1}));

    std::vector<glm::vec3> square{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    auto ids = Triangulation(square).GetTriangles();
    ASSERT_TRUE(ids);
    // A simple polygon of n corners gives n - 2 triangles: 4 corners make 2 triangles, or 6
    // indices. Reversing the corners gives no result at all.
    EXPECT_EQ(ids->size(), 6u);
    std::reverse(square.begin(), square.end());
    EXPECT_FALSE(Triangulation(square).GetTriangles());

    // An L shape of six corners gives four triangles that cover exactly its area of 3.
    std::vector<glm::vec3> ell{{2, 0, 0}, {2, 0, 1}, {1, 0, 1}, {1, 0, 2}, {0, 0, 2}, {0, 0, 0}};
    auto lIds = Triangulation(ell).GetTriangles();
    ASSERT_TRUE(lIds);
    EXPECT_EQ(lIds->size(), 12u);
    float area = 0;
    for (std::size_t i = 0; i < lIds->size(); i += 3) {
        glm::vec3 a = ell[(*lIds)[i]], b = ell[(*lIds)[i + 1]], c = ell[(*lIds)[i + 2]];
        // All points lie at y = 0, so half the cross product's y is a triangle's area. Overlaps or
        // a triangle across the notch would change the sum.
        area += std::abs(glm::cross(b - a, c - a).y) / 2;
    }
    EXPECT_FLOAT_EQ(area, 3);

    std::vector<glm::vec3> line{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    // Corners on one line still give a triangle, with no area. Fewer than three corners give an
    // empty list, which differs from the missing result of a refused winding.
    EXPECT_EQ(Triangulation(line).GetTriangles(), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(Triangulation({{0, 0, 0}, {1, 0, 0}}).GetTriangles(), std::vector<int>{});
    EXPECT_EQ(Triangulation({}).GetTriangles(), std::vector<int>{});
}
