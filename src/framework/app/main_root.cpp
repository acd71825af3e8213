/*
 * Brings the game from the root object to the splash scene in a chain of delayed steps. start
 * launches the channel services and the bundle manager, whose completion callback begins the
 * orientation poll. An upright screen leads, after a short delay, to startGame, which prepares the
 * UI and loads the package of the loading screen. When that load calls back, the counting
 * percentage is stopped and hidden and the Director takes over. The delayed callbacks hold a Ref
 * to the component and test it with tryGet, since the object may be gone by the time they run.
 */
#include "framework/app/main_root.h"

#include "channel/mgr_sdk.h"
#include "channel/sdk_bridge.h"
#include "framework/app/loading_screen.h"
#include "framework/app/splash_scene.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/timer.h"
#include "framework/loading/asset_bundle_manager.h"
#include "framework/loading/res_loader.h"
#include "framework/ui/director.h"
#include "framework/ui/web_image_loader.h"
#include "framework/ui/widget_classes.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/ui/graph.h"
#include "platform/ui/ui_system.h"

namespace ui = platform::ui;

namespace {

struct RootState {
    bool isInited = false;
    platform::Ref<Main> inst;
};

platform::RunLocal<RootState> root;

// The count follows a timer and measures no loading, so it stops short of 100. Starting from 1
// with a step of 0.1 seconds, it gets here after 98 ticks, about 9.8 seconds.
constexpr int kFakePercentEnd = 99;
const glm::vec4 kPanelCream{1.0f, 0.957f, 0.871f, 1.0f};
const glm::vec4 kInk{0.29f, 0.17f, 0.09f, 1.0f};

}  // namespace

platform::Ref<Main> Main::Inst() { return root->inst; }

bool Main::isInited() { return root->isInited; }

void Main::start() {
    engine().log().setEnabled(false);
    auto& r = *root;
    if (r.isInited) return;
    // Set before the services start, so a Main that starts later returns above and adds no second
    // set of managers.
    r.isInited = true;
    r.inst = platform::Ref<Main>(this);
    gameObject().setPersistent(true);
    // The bus drains with the phone side's replies, before anything else of the frame.
    drainHook = engine().onPhase(platform::Phase::NativeReplies, [] { QZEventDispatcher::Update(); });

    SdkBridge::init();
    gameObject().addComponent<mgrSdk>();
    mgrSdk::getBaseChannelInfo();
    platform::logInfo("time:{}", engine().time());
    gameObject().addComponent<AssetBundleManager>();
    // The background goes up before the bundle manager is initialized, so it covers the screen
    // during that wait and the orientation poll.
    showSplashBackground();
    platform::Ref<Main> self(this);
    AssetBundleManager::Initialize(AssetBundleManager::PublishAssetDirName, [self] {
        if (auto* main = self.tryGet()) main->checkOrientation();
    });
}

void Main::onDestroy() {
    // The hook is 0 on a Main that returned early from start, so destroying that one leaves the
    // root's event pump running.
    if (drainHook) engine().removePhaseHook(drainHook);
}

void Main::showSplashBackground() {
    auto& system = ui::UiSystem::current();
    mainBg = ui::make<ui::Component>();
    mainBg->setName("mainBg");
    mainBg->setSize(system.rootSize());
    mainBg->setRelations(ui::RelateWidth | ui::RelateHeight);
    auto background = ui::make<ui::Graph>();
    background->setName("background");
    background->setShape(ui::Graph::Shape::Rect);
    background->setFillColor(kPanelCream);
    background->setSize(system.rootSize());
    background->setRelations(ui::RelateWidth | ui::RelateHeight);
    mainBg->addChild(background);
    fakePercent = ui::make<ui::TextField>();
    fakePercent->setName("percent");
    fakePercent->setFontSize(36);
    fakePercent->setColor(kInk);
    fakePercent->setText("1%");
    // On a root of 576 by 1024 this gives x = 288 - 30 = 258 and y = 768.
    fakePercent->setPosition({system.rootSize().x * 0.5f - 30, system.rootSize().y * 0.75f});
    // A phone turned upright while the splash shows rescales the root; the figure keeps its place on the screen.
    fakePercent->setRelations(ui::RelateCenter | ui::RelateMiddle);
    mainBg->addChild(fakePercent);
    system.root()->addChild(mainBg);
}

// Each check is a one-shot timer that arms the next, so the poll repeats every 0.1 seconds,
// without a limit, until the screen reports Portrait.
void Main::checkOrientation() {
    platform::Ref<Main> self(this);
    Timer::callLater(
        static_cast<float>(kOrientationPoll),
        [self] {
            auto* main = self.tryGet();
            if (!main) return;
            if (main->engine().screen().orientation() == platform::Orientation::Portrait)
                main->startLater(kStartDelay);
            else
                main->checkOrientation();
        },
        object());
}

void Main::startLater(double delay) {
    platform::logInfo("--------------startLater");
    platform::Ref<Main> self(this);
    Timer::callLater(
        static_cast<float>(delay),
        [self] {
            if (auto* main = self.tryGet()) main->startGame();
        },
        object());
}

void Main::startGame() {
    platform::logInfo("------------------ startGame ------------------");
    // The UI scales its 576 x 1024 design to the screen by the smaller ratio.
    ui::UiSystem::current().updateScale();
    Director::init();
    RegisterPak::registerClass();
    QZGLoader::install();
    enterScene();
}

void Main::enterScene() {
    platform::logInfo("--------------enterScene");
    if (fakePercent) {
        auto counter = std::make_shared<int>(1);
        platform::Ref<ui::TextField> label = fakePercent;
        platform::Ref<Main> self(this);
        currFontFakeTimer = Timer::callLoop(
            kFakePercentStep,
            [counter, label, self](Timer& timer) {
                ++*counter;
                if (auto* text = label.tryGet()) text->setText(std::to_string(*counter) + "%");
                if (*counter >= kFakePercentEnd) {
                    timer.stop();
                    if (auto* main = self.tryGet()) main->currFontFakeTimer.reset();
                }
            },
            object());
    }
    platform::Ref<Main> self(this);
    ResLoader::loadPakPackageAsync(kLoadPackage, [self](bool) {
        auto* main = self.tryGet();
        if (!main) return;
        // The package can arrive before the count reaches its end, and a timer still running would
        // go on writing to the hidden label. After the end the member is already empty, hence the
        // test.
        if (main->currFontFakeTimer) main->currFontFakeTimer->stop();
        main->currFontFakeTimer.reset();
        if (main->mainBg)
            for (auto& child : main->mainBg->children())
                if (child) child->setVisible(false);
        Director::runScene<SceneSplash, PanelLoading>();
    });
}
