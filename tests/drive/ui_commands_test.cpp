// The driver's UI commands against nodes the test lays out: they act only through the real hit test.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <unistd.h>
#include <filesystem>
#include <sstream>

#include "drive/session.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/graph.h"
#include "platform/ui/text_input.h"
#include "platform/ui/ui_system.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using platform::Ref;
using namespace platform::ui;

namespace {

// A started game with a hand-built screen on top, so the tests know each node's exact place.
// Destroying it stops the game before its data folder is removed.
struct DrivenUi {
    // Has to stay declared before game: members are initialised in declaration order, and the
    // options for game read this path.
    fs::path data = fs::path(::testing::TempDir()) / ("eatery-drive-ui-" + std::to_string(::getpid()));
    host::GameHost game{[this] {
        host::GameOptions options;
        options.dataFolder = data;
        options.contentFolder = EATERY_CONTENT_DIR;
        options.startTime = "2026-01-05T09:00:00";
        return options;
    }()};
    int clicks = 0;

    DrivenUi() {
        fs::remove_all(data);
        game.start();
        auto& ui = game.engine().system<UiSystem>();
        auto layer = ui.create<Component>();
        // The names of the layer and the screen become the start of each node's path, as in
        // layer2/PanelShop/buttonOk, which the tests compare in full.
        layer->setName("layer2");
        ui.root()->addChild(layer);
        auto screen = ui.create<Component>();
        screen->setName("PanelShop");
        screen->setSize({576, 1024});
        layer->addChild(screen);
        auto ok = add<Button>(*screen, "buttonOk", {100, 100, 200, 80});
        // The handler keeps a pointer to this object, so a DrivenUi must stay where it was built
        // for as long as its game runs.
        ok->onClick().add([this](EventContext&) { ++clicks; });
        add<Button>(*screen, "buttonHidden", {100, 300, 200, 80})->setVisible(false);
        add<Button>(*screen, "buttonUnder", {100, 500, 200, 80});
        // Added after the buttons, so it lies on top of them. It spans y 450 to 650 and hides
        // buttonUnder at 500 to 580 from touches, but leaves buttonOk and inputCode free. Alpha 0
        // makes it invisible, yet it still has to block the tap.
        auto cover = add<Graph>(*screen, "cover", {0, 450, 576, 200});
        cover->setShape(Graph::Shape::Rect);
        cover->setAlpha(0);
        add<TextInput>(*screen, "inputCode", {100, 800, 300, 60});
    }
    ~DrivenUi() {
        game.stop();
        fs::remove_all(data);
    }
    // The rect is x, y, width and height in the parent's space. The node is added last, so the
    // order of calls is also the stacking order.
    template <class T>
    Ref<T> add(Component& parent, const std::string& name, glm::vec4 rect) {
        auto n = game.engine().system<UiSystem>().create<T>();
        n->setName(name);
        n->setPosition({rect.x, rect.y});
        n->setSize({rect.z, rect.w});
        parent.addChild(n);
        return n;
    }
    // Good for one script per object: serving ends by quitting the game, so a second call would
    // meet a game that has exited.
    std::vector<Json> serve(const std::string& script) {
        drive::Session session(game);
        std::istringstream in(script);
        std::ostringstream out;
        session.serve(in, out);
        std::vector<Json> replies;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) replies.push_back(Json::parse(line));
        return replies;
    }
};

}  // namespace

TEST(DriveUi, TapGoesThroughTheHitTestAndSaysWhyItCannot) {
    DrivenUi d;
    auto r = d.serve(R"({"do":"tap","screen":"PanelShop","node":"buttonOk"}
{"do":"tap","screen":"PanelShop","node":"buttonHidden"}
{"do":"tap","screen":"PanelShop","node":"buttonUnder"}
{"do":"tap","screen":"PanelShop","node":"buttonGone"}
{"do":"tap","node":"PanelShop/buttonOk"}
{"do":"tap","x":200,"y":140}
)");
    ASSERT_EQ(r.size(), 6u);
    EXPECT_TRUE(r[0]["ok"]) << r[0].dump();
    EXPECT_EQ(r[1]["error"], "tap: node \"layer2/PanelShop/buttonHidden\" is hidden");
    EXPECT_EQ(r[2]["error"], "tap: node \"layer2/PanelShop/buttonUnder\" is covered by layer2/PanelShop/cover");
    EXPECT_EQ(r[3]["error"], "tap: no node \"buttonGone\"");
    EXPECT_TRUE(r[4]["ok"]) << "a path's unique tail";
    // The point (200, 140) is the centre of buttonOk: 100 + 200 / 2 and 100 + 80 / 2.
    EXPECT_EQ(r[5]["hit"], "layer2/PanelShop/buttonOk");
    // Replies 0, 4 and 5 each clicked buttonOk once; the three refused taps added nothing.
    EXPECT_EQ(d.clicks, 3);
}

TEST(DriveUi, ListsNodesAndTypesIntoTheFocusedInput) {
    DrivenUi d;
    auto r = d.serve(R"({"do":"type","text":"x"}
{"do":"tap","screen":"PanelShop","node":"inputCode"}
{"do":"type","text":"烧烤2026"}
{"do":"ui","screen":"PanelShop"}
{"do":"stats"}
)");
    ASSERT_EQ(r.size(), 5u);
    // Typing needs a focused input. The tap on inputCode gives the focus, so the same command
    // works two lines later.
    EXPECT_EQ(r[0]["error"], "type: no text input has focus");
    EXPECT_EQ(r[2]["text"], "烧烤2026");
    Json input;
    for (auto& n : r[3]["nodes"])
        if (n["path"] == "layer2/PanelShop/inputCode") input = n;
    ASSERT_FALSE(input.is_null()) << r[3].dump();
    EXPECT_EQ(input["kind"], "input");
    EXPECT_EQ(input["text"], "烧烤2026");
    // JSON numbers compare by value, so it does not matter whether the reply writes 100 or 100.0.
    EXPECT_EQ(input["rect"], Json::parse("[100, 800, 300, 60]"));
    EXPECT_EQ(input["shown"], true);
    // The test alone adds seven nodes: the layer, the screen, three buttons, the cover and the
    // input.
    EXPECT_GE(r[4]["ui_nodes"].get<int>(), 7);
}
