#include <gtest/gtest.h>

#include "package_support.h"
#include "platform/core/missing.h"
#include "platform/ui/button.h"
#include "platform/ui/loader.h"
#include "platform/ui/package.h"
#include "platform/ui/text_field.h"
#include "ui_fixture.h"

using namespace platform;
using namespace platform::ui;

namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (auto& l : lines) out += l + "\n";
    return out;
}

// Built on the first call and kept for the rest of the program, so the tests share one output
// folder and must not change it. The default copy folder brings in the kit beside the small probe
// package.
const BuiltPackages& kitOnly() {
    static BuiltPackages built = buildPackages(
        "kit",
        {{"probe/package.yaml", "pictures:\n  dot: {svg: dot.svg}\n"},
         {"probe/dot.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><circle cx="5" cy="5" r="5" fill="#f00"/></svg>)"}});
    return built;
}

struct PackageFixture : UiFixture {
    PackageFixture() {
        // EXPECT and not ASSERT, because ASSERT returns from the function and cannot be used in a
        // constructor. A test therefore goes on after a failed build, with the builder's errors
        // already printed.
        EXPECT_TRUE(kitOnly().ok) << joined(kitOnly().errors);
        ui.packages().setContentFolder(kitOnly().output);
    }
};

/// A widget class the game registers for a package item.
struct RegisteredCell : Component {
    // Filled while the component is being constructed, so a test can tell afterwards what was
    // reachable at that moment.
    std::vector<std::string> seen;
    void onConstructed() override {
        // The children, including the inner widgets, exist by now.
        if (auto b = findChildAs<Button>("buy")) seen.push_back("buy:" + std::string(b->kind()));
    }
};

}  // namespace

TEST(UiPackageBuilder, RefusesBadPackagesNamingFileAndLine) {
    struct Case {
        const char* what;
        std::string yaml;
        std::string error;  // a part of the one error expected
    };
    const Case cases[] = {
        {"unknown field", "size: [10, 10]\nchildren:\n  - {kind: image, name: a, colour: \"#fff\"}\n",
         "bad/Screen.yaml:3: unknown field \"colour\" for a image"},
        {"unknown kind", "size: [10, 10]\nchildren:\n  - {kind: sprite, name: a}\n", "bad/Screen.yaml:3: unknown kind"},
        {"duplicate child", "size: [10, 10]\nchildren:\n  - {kind: graph, name: a}\n  - {kind: graph, name: a}\n",
         "bad/Screen.yaml:4: duplicate child name \"a\""},
        {"address nowhere", "size: [10, 10]\nchildren:\n  - {name: b, item: \"ui://kit/Nothing\"}\n",
         "bad/Screen.yaml:3: no component \"ui://kit/Nothing\""},
        {"picture nowhere", "size: [10, 10]\nchildren:\n  -\n    kind: image\n    picture: nothing\n",
         "bad/Screen.yaml:5: no picture \"ui://bad/nothing\""},
        {"missing glyph", "size: [10, 10]\nchildren:\n  - {kind: text, name: t, text: \"烧烤\U0001D11E\"}\n",
         "bad/Screen.yaml:3: no font has a glyph for U+1D11E"},
        {"contains itself", "size: [10, 10]\nchildren:\n  - {name: me, item: \"ui://bad/Screen\"}\n",
         "bad/Screen.yaml:1: ui://bad/Screen contains itself"},
        {"page nowhere",
         "size: [10, 10]\ncontrollers:\n  - {name: tab, pages: [a, b]}\nchildren:\n  - {kind: graph, name: g, pages: "
         "{controller: tab, show: [c]}}\n",
         "bad/Screen.yaml:5: no page \"c\" in tab"},
    };
    for (auto& c : cases) {
        // No folder is copied, so "bad" is the only package and even the kit's addresses lead
        // nowhere. Reusing the name is fine here because each result is read before the next
        // build.
        auto built = buildPackages("refusal", {{"bad/Screen.yaml", c.yaml}}, {});
        EXPECT_FALSE(built.ok) << c.what;
        // Exactly one error, so that a mistake does not set off others. This has to stop the test
        // on failure, since the next line reads the first element.
        ASSERT_EQ(built.errors.size(), 1u) << c.what << "\n" << joined(built.errors);
        // Searched for as a part of the message, so text before or after it does not matter.
        EXPECT_NE(built.errors[0].find(c.error), std::string::npos) << c.what << ": " << built.errors[0];
    }
}

TEST(UiPackages, BuildsAComponentByAddressWithItsInnerWidgetsAndPictures) {
    PackageFixture f;
    auto cell = f.ui.packages().build("ui://kit/Cell");
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->size(), glm::vec2(480, 128));
    auto buy = cell->findChildAs<Button>("buy");
    ASSERT_TRUE(buy) << "an inner widget of the kit";
    EXPECT_EQ(buy->size(), glm::vec2(148, 72));
    // The face has taken the full 148 width of this button instance.
    EXPECT_EQ(buy->child("face")->width(), 148) << "stretched with the instance";
    auto icon = buy->findChildAs<Loader>("icon");
    ASSERT_TRUE(icon && icon->picture());
    EXPECT_EQ(icon->picture()->name, "ui://kit/coin");
    EXPECT_FALSE(cell->findChild("badge")->visible());
    auto* region = f.ui.packages().region("ui://kit/coin");
    ASSERT_TRUE(region);
    // The region's width is in atlas pixels: 96 for a design width of 48.
    EXPECT_EQ(region->rect.z, 96) << "rasterised at twice its design size";

    // At the root's origin the cell's own coordinates are also the root's, so the touch at 330, 60
    // can be read straight from the cell's layout. The cell must be under the root for touches to
    // reach it.
    cell->setPosition({0, 0});
    f.ui.root()->addChild(cell);
    int clicks = 0;
    buy->onClick().add([&](EventContext&) { ++clicks; });
    // Remembered before the press, so the test needs only the direction of the movement and not
    // the kit's exact offset.
    float faceUp = buy->child("face")->y();
    f.touch(TouchPhase::Down, {330, 60});
    EXPECT_GT(buy->child("face")->y(), faceUp) << "the face sinks while pressed";
    f.touch(TouchPhase::Up, {330, 60});
    EXPECT_EQ(buy->child("face")->y(), faceUp);
    EXPECT_EQ(clicks, 1);
}

// The item supplies its own name and face picture, while the controller called "button" shows that
// the structure of the base is still there.
TEST(UiPackages, AVariantKeepsItsBaseAndChangesItsPictures) {
    PackageFixture f;
    auto blue = refCast<Button>(f.ui.packages().build("ui://kit/ButtonBlue"));
    ASSERT_TRUE(blue);
    EXPECT_EQ(blue->name(), "ButtonBlue");
    EXPECT_EQ(refCast<Image>(blue->child("face"))->picture().name, "ui://kit/btn_blue_face");
    EXPECT_TRUE(blue->controller("button"));
}

TEST(UiPackages, SomethingMissingIsReportedOnceAndTheRestStillBuilds) {
    PackageFixture f;
    // Asked for twice on purpose; the count below must still be 1.
    EXPECT_FALSE(f.ui.packages().build("ui://kit/Nothing"));
    EXPECT_FALSE(f.ui.packages().build("ui://kit/Nothing"));
    // An unknown package is recorded under the package's name, not under the component's address.
    EXPECT_FALSE(f.ui.packages().build("ui://nopackage/Panel"));
    EXPECT_FALSE(f.ui.packages().picture("ui://kit/nothing"));

    // Handed to the store directly, because the builder would refuse a package with dead
    // addresses. In this notation a brace list made up only of pairs that start with a string
    // becomes an object and other lists become arrays, so extra or lost braces change the shape of
    // the data.
    nlohmann::ordered_json pkg = {{"name", "partial"},
                                  {"components",
                                   {{"Panel",
                                     {{"size", {100, 100}},
                                      {"children",
                                       {{{"kind", "image"}, {"name", "gone"}, {"picture", "ui://kit/vanished"}},
                                        {{"name", "inner"}, {"item", "ui://kit/Lost"}},
                                        {{"kind", "text"}, {"name", "label"}, {"text", "还在"}}}}}}}}};
    f.ui.packages().add(pkg);
    auto panel = f.ui.packages().build("ui://partial/Panel");
    ASSERT_TRUE(panel) << "built without what is missing";
    // An image without its picture is still a node, but a child whose component is missing has
    // nothing to be built from and is left out.
    EXPECT_TRUE(panel->child("gone"));
    EXPECT_FALSE(panel->child("inner"));
    EXPECT_EQ(refCast<TextField>(panel->child("label"))->text(), "还在");

    auto missing = missingList();
    // Counts exact lines and not the length of the list, so other entries do not disturb the
    // result.
    auto count = [&](const std::string& t) { return std::count(missing.begin(), missing.end(), t); };
    EXPECT_EQ(count("ui component ui://kit/Nothing"), 1);
    EXPECT_EQ(count("ui package nopackage"), 1);
    EXPECT_EQ(count("ui picture ui://kit/nothing"), 1);
    EXPECT_EQ(count("ui picture ui://kit/vanished"), 1);
    EXPECT_EQ(count("ui component ui://kit/Lost"), 1);
}

TEST(UiPackages, ARegisteredClassIsCreatedWhereverItsItemIsBuilt) {
    PackageFixture f;
    // Registered before the build, as the class is chosen when the item is created.
    f.ui.packages().registerClass("ui://kit/Cell", [] { return std::make_unique<RegisteredCell>(); });
    auto cell = refCast<RegisteredCell>(f.ui.packages().build("ui://kit/Cell"));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->seen, (std::vector<std::string>{"buy:button"}));
}
