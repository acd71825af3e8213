// The number drawn in the scene from digit sprites: centred, rebuilt only when it changes, and a first
// value of "0" is drawn like any other.

#include <gtest/gtest.h>

#include "framework/fx/custom_number.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "support/headless_engine.h"

using platform::Ref;

namespace {

// Builds the object tree that the number script works on: "originNumber" with one hidden template
// per character, each named after it, and an empty "showNumber" that receives the drawn row.
struct NumberPad {
    HeadlessEngine run;
    Ref<CustomNumberScript> number;

    NumberPad() {
        auto& scene = run.engine.scene();
        auto pad = scene.create("pad");
        auto origin = scene.create("originNumber");
        origin->setParent(pad);
        for (const char* c : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "_", "+"}) {
            auto t = scene.create(c);
            t->addComponent<platform::render::SpriteRenderer>();
            t->setParent(origin);
            t->setActive(false);
        }
        scene.create("showNumber")->setParent(pad);
        // Added last, when the templates and the row's parent are already in place under the pad.
        number = pad->addComponent<CustomNumberScript>();
    }
    // Pairs each drawn character's name with its local x, in row order. Entries whose object no
    // longer exists are skipped.
    std::vector<std::pair<std::string, float>> shown() {
        std::vector<std::pair<std::string, float>> out;
        for (auto& c : number->gameObject().find("showNumber")->children())
            if (c) out.push_back({c->name(), c->localPosition().x});
        return out;
    }
};

}  // namespace

TEST(SceneNumber, AFirstZeroIsDrawnAndTheRowStaysCentred) {
    NumberPad pad;
    pad.run.frames(1);
    // No value has been set yet: the starting "0" must be drawn by itself on the first frame.
    ASSERT_EQ(pad.shown().size(), 1u);
    EXPECT_FLOAT_EQ(pad.shown()[0].second, 0);

    pad.number->setNumberValue("12");
    pad.run.frames(1);
    auto row = pad.shown();
    ASSERT_EQ(row.size(), 2u);
    // Characters stand 0.7 apart around zero, so the one at index i of n sits at (i - (n - 1) / 2)
    // * 0.7. Two of them give -0.35 and 0.35.
    EXPECT_NEAR(row[0].second, -0.35f, 1e-5);
    EXPECT_NEAR(row[1].second, 0.35f, 1e-5);

    auto first = pad.number->gameObject().find("showNumber")->child(0);
    pad.number->setNumberValue("12");
    // A rebuilt row would hold new objects, so finding the same first child proves that an equal
    // value was ignored.
    EXPECT_EQ(pad.number->gameObject().find("showNumber")->child(0), first);  // nothing rebuilt

    pad.number->setNumberValue("0");
    pad.run.frames(1);
    ASSERT_EQ(pad.shown().size(), 1u);
    EXPECT_FLOAT_EQ(pad.shown()[0].second, 0);
}

TEST(SceneNumber, EveryCharacterIsAnActiveTintedCopyAndOneWithoutATemplateKeepsItsPlace) {
    NumberPad pad;
    pad.number->numberColor = {1, 0.5f, 0, 1};
    pad.number->fontScale = 2;
    // Three characters get places -0.7, 0 and 0.7. The "-" makes no object but keeps the middle
    // place, so the row has two entries with a gap. Positions are local, which is why the scale of
    // 2 does not show in them.
    pad.number->setNumberValue("1-2");  // "-" has no template
    auto show = pad.number->gameObject().find("showNumber");
    EXPECT_EQ(show->localScale(), glm::vec3(2));
    auto row = pad.shown();
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(row[0].first, "1");
    EXPECT_NEAR(row[0].second, -0.70f, 1e-5);
    EXPECT_EQ(row[1].first, "2");
    EXPECT_NEAR(row[1].second, 0.70f, 1e-5);
    for (auto& c : show->children()) {
        EXPECT_TRUE(c->activeSelf());
        EXPECT_EQ(c->getComponent<platform::render::SpriteRenderer>()->color, (std::vector<float>{1, 0.5f, 0, 1}));
    }
    // The templates themselves stay hidden and untinted.
    auto template1 = pad.number->gameObject().find("originNumber/1");
    // Tint and activation belong to the copies; a changed template would pass its colour on to
    // later numbers.
    EXPECT_FALSE(template1->activeSelf());
    EXPECT_EQ(template1->getComponent<platform::render::SpriteRenderer>()->color, (std::vector<float>{1, 1, 1, 1}));
}
