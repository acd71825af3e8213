// The content builder's refusals for sounds, animations and the animators that use them.

#include <gtest/gtest.h>

#include <map>

#include "content/content_test_support.h"

namespace {

// The clip also gives the controller its state "wave", and its limb "arm" must be a child of the
// prefab that plays it. Several cases below depend on these two names.
constexpr const char* kWave = R"(clips:
  wave:
    length: 1
    limbs:
      arm:
        - {t: 0, rot: [0, 0, 0]}
        - {t: 1, rot: [0, 0, 90]}
)";

}  // namespace

TEST(MotionContent, GoodScoresAndClipsBuild) {
    // The source animations/hand.yaml is addressed by its built name,
    // Assets/Game/res/anim/hand.anim, so the prefab refers to what the build produces.
    EXPECT_EQ(content_test::buildErrors(
                  {{"sounds/coin.score", "tempo 200\nvoice wave=bell decay=0.3 sustain=0\n  E6:0.5 B6:1\n"},
                   {"animations/hand.yaml", kWave},
                   {"prefabs/prefab/hand.yaml",
                    "name: hand\nchildren:\n  - name: arm\ncomponents:\n  - type: Animator\n"
                    "    controller: Assets/Game/res/anim/hand.anim\n    defaultState: wave\n"}}),
              std::vector<std::string>{});
}

TEST(MotionContent, MistakesAreRefusedNamingFileAndLine) {
    struct Case {
        std::map<std::string, std::string> files;
        std::string error;
    };
    // Ends right after the component's type line, so each case can append further fields indented
    // by four spaces.
    const std::string animator = "name: hand\nchildren:\n  - name: arm\ncomponents:\n  - type: Animator\n";
    const Case cases[] = {
        {{{"sounds/coin.score", "tempo 200\nvoice wave=bell\n  E6:0.5 Q6:1\n"}},
         "sounds/coin.score:3: 'Q6:1' is not a note"},
        {{{"animations/hand.yaml", "clips:\n  wave:\n    length: 0\n"}},
         "animations/hand.yaml:2: clip wave: \"length\" must be a positive number"},
        {{{"animations/hand.yaml", "clips:\n  wave:\n    length: 1\n    speed: 2\n"}},
         "animations/hand.yaml:4: clip wave: unknown field \"speed\""},
        {{{"prefabs/prefab/hand.yaml", animator + "    controller: Assets/Game/res/anim/none.anim\n"}},
         "prefabs/prefab/hand.yaml: Animator: the animation Assets/Game/res/anim/none.anim leads nowhere"},
        {{{"animations/hand.yaml", kWave},
          {"prefabs/prefab/hand.yaml",
           animator + "    controller: Assets/Game/res/anim/hand.anim\n    defaultState: run\n"}},
         "prefabs/prefab/hand.yaml: Animator: Assets/Game/res/anim/hand.anim has no state \"run\""},
        {{{"animations/hand.yaml", kWave},
          {"prefabs/prefab/hand.yaml",
           "name: hand\ncomponents:\n  - type: Animator\n    controller: Assets/Game/res/anim/hand.anim\n"}},
         "prefabs/prefab/hand.yaml: Animator: Assets/Game/res/anim/hand.anim moves the limb \"arm\", which hand does "
         "not hold"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.error);
        const auto errors = content_test::buildErrors(c.files);
        ASSERT_FALSE(errors.empty());
        // Compares the whole text of the first error, so a change of wording in the builder has to
        // be repeated here.
        EXPECT_EQ(errors.front(), c.error);
    }
}
