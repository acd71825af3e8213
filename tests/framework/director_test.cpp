/*
 * Checks the director's handling of screens and scenes: stacking by layer, focus, visibility,
 * closing, the wait overlay, clicks and scene changes. Opening a panel stacks it, loads its
 * package if needed, binds the named nodes to fields and then reports success through a callback.
 * With the package already loaded all of this happens inside openPanel; otherwise it waits for the
 * asset source. The fixture adds the package and initialises the director first, and its panels
 * write focus changes to a shared log that the tests compare.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/data/db.h"
#include "framework/loading/task_manager.h"
#include "framework/ui/director.h"
#include "platform/audio/audio_system.h"
#include "platform/core/missing.h"
#include "platform/ui/button.h"
#include "platform/ui/package.h"
#include "platform/ui/text_field.h"
#include "support/fake_asset_source.h"
#include "support/headless_engine.h"

namespace ui = platform::ui;
using platform::Ref;

namespace {

// The component the test panels are built from. The child names must match those bound in
// getExportNodeNames, and the labels there decide which fields get filled.
const char* kPackage = R"({
  "name": "test",
  "components": {
    "Btn": {"type": "button", "size": [100, 50], "opaque": true},
    "PanelA": {"size": [400, 300], "children": [
      {"kind": "component", "item": "ui://test/Btn", "name": "CC_buttonOk", "at": [10, 10]},
      {"kind": "text", "name": "CC_labelTitle", "text": "hello"}
    ]}
  }
})";

// A screen whose events are logged, so a test reads like what a player would see.
struct LoggedPanel : PanelBase {
    std::string source = "ui://test/PanelA";
    // Null until the fixture's open sets it after openPanel has returned, so events raised while a
    // panel is built inside that call are not logged.
    std::vector<std::string>* log = nullptr;
    std::string tag;
    Ref<ui::Button> buttonOk;
    Ref<ui::TextField> labelTitle;
    Ref<ui::Node> nothing;
    bool bindMissing = false;
    int clicks = 0;

    std::string PANEL_NAME() override { return "测试"; }
    std::string getSourceName() override { return source; }
    // Runs while the panel is being built. The button has to be bound before bindClick, which
    // takes the bound reference.
    void getExportNodeNames() override {
        buttonOk = bindNode<ui::Button>("CC_buttonOk");
        labelTitle = bindNode<ui::TextField>("CC_labelTitle");
        if (bindMissing) nothing = bindNode<ui::Node>("CC_nothing");
        bindClick(buttonOk, &LoggedPanel::on_click_buttonOk);
    }
    void on_click_buttonOk() {
        ExportViewTool::logClick("buttonOk");
        ++clicks;
        // Closing comes last, so the handler touches no member after the panel has been closed.
        if (closeOnClick) close(false);
    }
    void onFocus(bool focus) override {
        PanelBase::onFocus(focus);
        if (log) log->push_back(tag + (focus ? " focus" : " blur"));
    }
    void onLoaded() override {
        if (log) log->push_back(tag + " loaded");
    }
    bool closeOnClick = false;
};
// Two types with no difference in behaviour, needed because the director looks panels up by type,
// as findPanel and openPanelWithSingleton do.
struct DialogA : LoggedPanel {};
struct DialogB : LoggedPanel {};
struct FullPanel : LoggedPanel {
    // Style and layer are set in the constructors because openPanel stacks the panel before a test
    // can reach it.
    FullPanel() { panelStyle = PANEL_STYLE::FULL; }
};
struct SpecialPanel : LoggedPanel {
    SpecialPanel() { panelStyle = PANEL_STYLE::SPECIAL; }
};
struct CustomPanel : LoggedPanel {
    CustomPanel() { panelStyle = PANEL_STYLE::CUSTOM; }
};
struct TopDialog : LoggedPanel {
    TopDialog() { panelLayer = PANEL_LAYER::UI_TOP; }
};
struct LatePanel : LoggedPanel {
    LatePanel() { source = "ui://late/PanelA"; }
};

// The engine is declared first because the next two members depend on it: one refers to its UI
// system, the other installs a source for it.
struct Screens : ::testing::Test {
    HeadlessEngine game;
    ui::UiSystem& system = game.engine.system<ui::UiSystem>();
    std::shared_ptr<FakeAssetSource> source = FakeAssetSource::install();
    std::vector<std::string> log;

    void SetUp() override {
        system.packages().add(platform::Json::parse(kPackage));
        Director::init();
    }
    // Opens a panel and then attaches the log and tag. The callback may fire long after this
    // returns, when a package is still loading, so a results vector has to outlive the load.
    template <class T>
    Ref<T> open(const std::string& tag, std::vector<bool>* results = nullptr) {
        auto panel = Director::openPanel<T>({}, [results](bool ok) {
            if (results) results->push_back(ok);
        });
        panel->log = &log;
        panel->tag = tag;
        return panel;
    }
    // Gives the tags of a layer from bottom to top. The cast expects test panels, so this suits
    // only layers that hold nothing else.
    std::vector<std::string> stack(int layer) {
        std::vector<std::string> out;
        for (auto& p : Director::panels(layer)) out.push_back(refCast<LoggedPanel>(p)->tag);
        return out;
    }
};

}  // namespace

TEST_F(Screens, OpeningFocusesTheNewTopOfItsOwnLayerOnly) {
    std::vector<bool> built;
    auto a = Director::openPanel<DialogA>({}, [&](bool ok) { built.push_back(ok); });
    a->log = &log, a->tag = "A";
    EXPECT_EQ(built, (std::vector<bool>{true}));  // package loaded, nothing to preload: built inside the call
    EXPECT_TRUE(a->isLoaded());
    EXPECT_EQ(a->labelTitle->text(), "hello");
    auto b = open<DialogB>("B");
    auto top = open<TopDialog>("T");
    EXPECT_TRUE(b->isFocus);
    EXPECT_TRUE(top->isFocus);  // one focused screen per layer
    EXPECT_FALSE(a->isFocus);
    log.clear();

    top->close(false);
    EXPECT_EQ(log, (std::vector<std::string>{"T blur", "B focus"}));  // focus falls back to the layer below
    log.clear();
    auto c = open<DialogA>("C");
    // Opening C took focus from B and logged it; clearing here leaves only what the two closes
    // cause. The stack is now A, B, C.
    log.clear();
    b->close(false);  // in the middle of its stack: no focus changes
    EXPECT_TRUE(log.empty());
    a->close(false);  // the bottom of its stack: the top is told again that it has focus
    EXPECT_EQ(log, (std::vector<std::string>{"C focus"}));
    EXPECT_EQ(stack(PANEL_LAYER::UI), (std::vector<std::string>{"C"}));
    // The reference turns false once its panel is gone, which the tests use to tell a closed panel
    // from one still alive.
    EXPECT_FALSE(a);
}

TEST_F(Screens, AFullScreenHidesWhatLiesUnderItButSpecialScreensAndCustomOnesKeepTheirs) {
    auto special = open<SpecialPanel>("S");
    auto custom = open<CustomPanel>("C");
    // Hidden by hand before the full screen opens, to show that a custom screen's own visibility
    // is left alone.
    custom->setVisible(false);
    auto d1 = open<DialogA>("D1");
    auto d2 = open<DialogB>("D2");
    EXPECT_TRUE(d1->visible() && d2->visible());
    auto full = open<FullPanel>("F");
    EXPECT_FALSE(d1->visible());
    EXPECT_FALSE(d2->visible());
    EXPECT_TRUE(special->visible());
    EXPECT_FALSE(custom->visible());
    auto over = open<DialogA>("D3");
    // An ordinary dialog on top does not hide the full screen beneath it; only a full screen hides
    // others.
    EXPECT_TRUE(full->visible() && over->visible());

    over->close(false);
    full->close(false);
    // Closing the full screen shows again the dialogs it had hidden.
    EXPECT_TRUE(d1->visible() && d2->visible());
    EXPECT_TRUE(d2->isFocus);
}

TEST_F(Screens, AScreenClosedInsideItsOwnClickHandlerGoesAtOnce) {
    auto a = open<DialogA>("A");
    auto b = open<DialogB>("B");
    b->closeOnClick = true;
    // The click comes from a button that belongs to the panel being closed, so the close happens
    // while that button's handler is still running. It must end without a fault.
    b->buttonOk->fireClick();
    game.frames(1);
    EXPECT_FALSE(b);
    EXPECT_TRUE(a->isFocus);
    EXPECT_TRUE(game.logged("---> on_click_buttonOk"));
    EXPECT_EQ(game.engine.faults().count(), 0u);
}

TEST_F(Screens, AnAnimatedScreenStaysStackedForItsPopOut) {
    auto a = open<DialogA>("A");
    // Switched on after opening, so only the close is animated here.
    a->bOpenAndCloseAnim = true;
    a->close(false);
    // close returns while the pop-out is still to be played, so the panel stays alive and stacked
    // until time has passed.
    EXPECT_TRUE(a);
    EXPECT_EQ(stack(PANEL_LAYER::UI).size(), 1u);
    game.seconds(0.25);
    EXPECT_FALSE(a);
    EXPECT_TRUE(stack(PANEL_LAYER::UI).empty());
}

TEST_F(Screens, AScreenClosedWhileItsPackageLoadsReportsFalse) {
    auto a = open<DialogA>("A");
    std::vector<bool> results;
    auto late = open<LatePanel>("L", &results);
    EXPECT_TRUE(late->isFocus);  // stacked and focused before it is built
    late->close(false);
    EXPECT_TRUE(a->isFocus);
    platform::Json package = platform::Json::parse(kPackage);
    package["name"] = "late";
    // The path is built from the package name, so the copy is renamed to "late" to fit what
    // LatePanel asks for. It is supplied after the close, so the load completes for a screen that
    // is already gone: one callback, with false, and nothing put back on the stack.
    source->putText("Assets/Game/pane/late/late", package.dump());
    source->answerAll();
    EXPECT_EQ(results, (std::vector<bool>{false}));
    EXPECT_EQ(stack(PANEL_LAYER::UI), (std::vector<std::string>{"A"}));
}

TEST_F(Screens, AScreenWhoseNodeIsMissingStillBuildsAndTheNodeIsReported) {
    std::vector<bool> results;
    auto panel = Director::openPanel<DialogA>({}, [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, (std::vector<bool>{true}));
    // The flag is set in the constructor because binding takes place inside openPanel, before the
    // test could set it. A node that is not found leaves its field empty and is recorded under the
    // source and node name, and the screen still counts as built.
    struct Missing : LoggedPanel {
        Missing() { bindMissing = true; }
    };
    std::vector<bool> second;
    auto m = Director::openPanel<Missing>({}, [&](bool ok) { second.push_back(ok); });
    EXPECT_EQ(second, (std::vector<bool>{true}));
    EXPECT_FALSE(m->nothing);
    EXPECT_TRUE(m->buttonOk);
    EXPECT_TRUE(platform::isMissing("node ui://test/PanelA CC_nothing"));
}

TEST_F(Screens, ASingletonIsReusedAndCalledBackAtOnce) {
    auto first = open<DialogA>("A");
    open<DialogB>("B");
    bool called = false;
    Director::openPanelWithSingleton<DialogA>({}, [&](bool ok) { called = ok; });
    EXPECT_TRUE(called);
    // The existing A was moved from the bottom to the top, and no second one was created.
    EXPECT_EQ(stack(PANEL_LAYER::UI), (std::vector<std::string>{"B", "A"}));
    EXPECT_TRUE(first->isFocus);
}

TEST_F(Screens, WaitRoutersKeepTheOverlayUntilTheLastIsHidden) {
    Director::showWait("a");
    Director::showWait("b");
    game.frames(1);
    Director::hideWait("a");
    Director::hideWait("nothing");
    // Both names share a single overlay. Hiding "a" leaves "b" waiting, and hiding a name that was
    // never shown changes nothing.
    EXPECT_EQ(Director::panels(PANEL_LAYER::TOP).size(), 1u);
    Director::hideWait("b");
    EXPECT_TRUE(Director::panels(PANEL_LAYER::TOP).empty());
}

TEST_F(Screens, ClicksAreDebouncedAndPlayTheirSound) {
    // No click sound resolves with this clip source, so a request for one leaves a missing-sound
    // record. The test reads those records to learn which sound was asked for.
    platform::audio::audio().setClipSource([](const std::string& name, std::string&) { return name == "x"; });
    ExportViewTool::setDefaultClickSound("click.wav");
    auto a = open<DialogA>("A");
    a->buttonOk->clickDeltaTime = 0.5f;
    a->buttonOk->fireClick();
    game.seconds(0.3);
    a->buttonOk->fireClick();
    EXPECT_EQ(a->clicks, 1);
    // 0.6 seconds have now passed since the accepted click but only 0.3 since the ignored one. The
    // click counts, so an ignored click does not restart the 0.5 second interval.
    game.seconds(0.3);
    a->buttonOk->fireClick();
    EXPECT_EQ(a->clicks, 2);
    EXPECT_TRUE(platform::isMissing("sound Assets/Game/sound/click.wav"));  // the default sound was asked for

    a->buttonOk->clickSound = ExportViewTool::NO_CLICK_SOUND;
    // A new name is needed because the record for click.wav already exists and would hide a second
    // request.
    ExportViewTool::setDefaultClickSound("other.wav");
    game.seconds(0.6);
    a->buttonOk->fireClick();
    EXPECT_EQ(a->clicks, 3);
    EXPECT_FALSE(platform::isMissing("sound Assets/Game/sound/other.wav"));
}

TEST_F(Screens, TheBannerButtonReadsTheRemoteListsWithinTheirBounds) {
    auto& rcf = db::rcf_db();
    // The two lists are matched by position: 3 is at position 0 and gets ratio 10, while 5 is at
    // position 1, where no ratio exists.
    rcf.ad_banner_switchs = {3, 5};
    rcf.ad_banner_ratios = {10};
    EXPECT_TRUE(PanelBase::bannerButtonAllowed(3));
    EXPECT_FALSE(PanelBase::bannerButtonAllowed(5));  // no ratio at its position: hidden
    EXPECT_FALSE(PanelBase::bannerButtonAllowed(4));  // not switched on
    rcf.ad_banner_ratios = {0, 10};
    // A ratio of 0 hides the button even though 3 is switched on.
    EXPECT_FALSE(PanelBase::bannerButtonAllowed(3));
    EXPECT_TRUE(PanelBase::bannerButtonAllowed(5));
}

namespace {

struct FailingScene : SceneBase {
    // Static because the director creates the scene itself and the test holds no instance to ask.
    static inline int entered = 0;
    std::shared_ptr<TaskManager> getTaskManager() override {
        auto task = std::make_shared<TaskManager>();
        // The step throws instead of calling its success callback, so the task never completes.
        task->addCall([](SuccessCallback) { throw std::runtime_error("step broke"); }, 1);
        return task;
    }
    void onEnter(const std::any&) override { ++entered; }
    void onExit() override {}
};
struct QuickScene : SceneBase {
    static inline std::any param;
    void onEnter(const std::any& p) override { param = p; }
    void onExit() override {}
};

}  // namespace

TEST_F(Screens, AScenesTaskThatFailsKeepsTheDirectorOpeningAndRefusesTheNext) {
    std::vector<int> ends;
    QZEventDispatcher::RegisterCommonEvent(BASE_MSG::RES_LOAD_END,
                                           [&](const EventData& d) { ends.push_back(d.value<int>(-1)); });
    Director::runScene<QuickScene, DialogA>(std::string("first"));
    EXPECT_EQ(std::any_cast<std::string>(QuickScene::param), "first");
    EXPECT_EQ(ends, (std::vector<int>{1}));
    // The string went to the scene's onEnter, while the panel opened with the scene has the int 1
    // as its context.
    EXPECT_EQ(std::any_cast<int>(Director::findPanel<DialogA>()->context), 1);

    Director::runScene<FailingScene>();
    // The failed task stops the change before onEnter. The scene stays marked as opening, which is
    // why the next runScene is turned away as busy, and no further RES_LOAD_END is sent.
    EXPECT_EQ(FailingScene::entered, 0);
    EXPECT_TRUE(Director::isSceneOpening());
    EXPECT_TRUE(game.logged("mgrSceen.onResComplete error."));
    EXPECT_EQ(game.takeFaults().size(), 1u);
    Director::runScene<QuickScene>();
    EXPECT_TRUE(game.logged("mgr scene is busy"));
    EXPECT_EQ(ends, (std::vector<int>{1}));
}
