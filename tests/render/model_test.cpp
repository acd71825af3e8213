// Models are read the same way by the builder and the game: sound parts become meshes, named parts become
// nodes the game can find, and every fault in a description is named with the part it is in.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/render/model.h"

namespace platform::render {
namespace {

// Every test here reads through this. The caller's list is replaced, not added to, and the model
// comes back whether or not faults were found, so a test has to look at problems itself. The
// default palette knows only "wood"; any other colour has to be written as hex.
std::shared_ptr<Model> read(const char* text, std::vector<std::string>& problems,
                            const Palette& palette = {{"wood", "#B9783F"}}) {
    ReadContext ctx;
    auto model = buildModel("m", Json::parse(text), palette, ctx);
    problems = ctx.problems;
    return model;
}

TEST(Model, NamedPartsBecomeNodesAndTheRestMergesIntoTheirParent) {
    std::vector<std::string> problems;
    auto m = read(R"({"parts": [
        {"shape": "box", "size": [2, 0.2, 1], "color": "wood", "position": [0, 1, 0]},
        {"shape": "cylinder", "radius": 0.1, "height": 1, "color": "#4A2C17", "position": [0.9, 0.5, 0]},
        {"name": "carryArea", "position": [0, 1.2, 0]},
        {"name": "lid", "position": [0, 2, 0], "rotation": [0, 90, 0], "children": [
            {"shape": "sphere", "radius": 0.3, "color": "wood"},
            {"name": "knob", "children": [{"shape": "cone", "radius": 0.1, "height": 0.2, "color": "wood"}]}]}
    ]})",
                  problems);
    // The message is streamed only when the expectation fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    ASSERT_TRUE(m->root.mesh);
    // The cylinder gives no segment count, so this also fixes the default of 16. Each segment
    // takes two triangles on the side and one in each cap: 12 + 64 = 76.
    EXPECT_EQ(m->root.mesh->triangles(), 12u + 16u * 4u);  // the box, and the cylinder's side and caps
    ASSERT_NE(m->root.find("carryArea"), nullptr);
    EXPECT_EQ(m->root.find("carryArea")->position, glm::vec3(0, 1.2f, 0));
    EXPECT_FALSE(m->root.find("carryArea")->mesh);
    // A path steps down one name at a time, so the knob is reached through its parent.
    ASSERT_NE(m->root.find("lid/knob"), nullptr);
    EXPECT_EQ(m->root.find("lid")->euler, glm::vec3(0, 90, 0));
    EXPECT_EQ(m->root.find("nothing"), nullptr);
    // The palette colour reached the vertices.
    EXPECT_EQ(m->root.mesh->vertices.front().color[0], 0xB9);
    // The lid's sphere and the knob's cone belong to their own nodes, so only the total over the
    // whole model counts them.
    EXPECT_GT(m->triangles(), m->root.mesh->triangles());
}

TEST(Model, EachFaultIsNamedWithItsPart) {
    // The problem is a piece of the expected message, not all of it. It begins with the path to
    // the part, counted from zero; faults in the model as a whole have no path.
    struct Case {
        const char* description;
        const char* problem;
    };
    const Case cases[] = {
        {R"({"parts": [{"shape": "cube"}]})", "parts[0]: unknown shape \"cube\""},
        {R"({"parts": [{"shape": "box", "colour": "wood"}]})", "parts[0]: unknown field \"colour\""},
        {R"({"parts": [{"shape": "box", "color": "teal"}]})", "parts[0]: colour \"teal\" is neither"},
        {R"({"parts": [{"shape": "box", "size": [1, 2]}]})", "parts[0]: \"size\" must be three numbers"},
        {R"({"parts": [{"shape": "lathe", "points": [[1, 0]]}]})", "parts[0]: a lathe needs"},
        {R"({"parts": [{"name": "a"}, {"name": "b", "children": [{"shape": "box", "radius": "big"}]}]})",
         "parts[1].children[0]: \"radius\" must be a number"},
        {R"({"parts": [{"name": "seat"}, {"name": "seat"}]})", "parts[1]: a second child named \"seat\""},
        {R"({"parts": [], "scale": 2})", "unknown field \"scale\""},
        {R"([1, 2])", "a model must be a map"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        read(c.description, problems);
        // An assertion, since front() below needs an entry. A case that reports nothing therefore
        // ends the test, while a wrong message lets the later cases run.
        ASSERT_FALSE(problems.empty()) << c.description;
        EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
    }
}

TEST(Model, ShapesAreClosedAndFaceOutwards) {
    const glm::vec4 white(1);
    // The check below holds only for convex shapes, so a hollow or dented one can't join this
    // list.
    const MeshData meshes[] = {shapes::box({1, 2, 3}, white),
                               shapes::roundedBox({1, 1, 1}, 0.2f, 2, white),
                               shapes::cylinder(0.5f, 0.5f, 1, 12, white),
                               shapes::cylinder(0.5f, 0, 1, 12, white),
                               shapes::sphere(0.5f, 12, white),
                               shapes::lathe({{0.2f, -0.5f}, {0.5f, 0}, {0.2f, 0.5f}}, 12, white)};
    for (const MeshData& m : meshes) {
        ASSERT_FALSE(m.empty());
        glm::vec3 centre = (m.boundsMin + m.boundsMax) * 0.5f;
        for (size_t t = 0; t < m.indices.size(); t += 3) {
            glm::vec3 a = m.vertices[m.indices[t]].position, b = m.vertices[m.indices[t + 1]].position,
                      c = m.vertices[m.indices[t + 2]].position;
            glm::vec3 face = glm::cross(b - a, c - a);
            // The cross product is twice the triangle's area in length. Where a radius is 0 a
            // triangle can shrink to a line, and its direction then means nothing.
            if (glm::length(face) < 1e-9f) continue;
            // Convex shapes: every face turns away from the middle.
            EXPECT_GE(glm::dot(face, (a + b + c) / 3.0f - centre), -1e-5f);
        }
    }
    EXPECT_EQ(shapes::box({1, 1, 1}, white).triangles(), 12u);
    // The rounding is cut out of the box, not added to it: a width of 2 still ends at x = 1.
    MeshData r = shapes::roundedBox({2, 1, 1}, 0.25f, 3, white);
    EXPECT_NEAR(r.boundsMax.x, 1, 1e-5f);
    EXPECT_NEAR(r.boundsMin.y, -0.5f, 1e-5f);
}

TEST(Model, GlowIsCarriedInTheVertexAlpha) {
    std::vector<std::string> problems;
    auto m = read(R"({"parts": [{"shape": "box", "color": "#FF7A2F", "glow": 0.75}, {"shape": "box"}]})", problems);
    ASSERT_TRUE(problems.empty());
    // Alpha holds what the glow leaves over: 255 * (1 - 0.75) = 63.75, rounded to 64. The parts
    // are merged in order, so the first vertex is the glowing box's and the last the plain one's.
    EXPECT_EQ(m->root.mesh->vertices.front().color[3], 64);  // glows
    EXPECT_EQ(m->root.mesh->vertices.back().color[3], 255);  // does not
}

TEST(Model, HexColoursParseAndOthersDoNot) {
    glm::vec4 c;
    EXPECT_TRUE(parseHexColor("#E4572E", c));
    EXPECT_NEAR(c.r, 0xE4 / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(c.a, 1);
    EXPECT_TRUE(parseHexColor("#00000080", c));
    EXPECT_NEAR(c.a, 0x80 / 255.0f, 1e-6f);
    // In turn: no hash, five digits, letters that are not hex, nothing at all, and seven digits.
    for (const char* bad : {"E4572E", "#E4572", "#GG0000", "", "#E4572E0"}) EXPECT_FALSE(parseHexColor(bad, c)) << bad;
}

}  // namespace
}  // namespace platform::render
