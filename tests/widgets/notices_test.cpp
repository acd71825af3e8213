// What the player sees of the notices: the toasts' queue and places, the yes/no dialog's single decision,
// the tip dialog's pages, the item texts, and anchoring at the three screen shapes.

#include <gtest/gtest.h>

#include <limits>
#include <tuple>

#include "framework/core/obj_extentions.h"
#include "framework/core/pool.h"
#include "framework/fx/icon_anim.h"
#include "framework/input/layer_mask_value.h"
#include "framework/loading/asset_bundle_manager.h"
#include "framework/ui/dialogs/panel_common_tip_dialog.h"
#include "framework/ui/dialogs/panel_dialog.h"
#include "framework/ui/dialogs/placeholder_panels.h"
#include "framework/ui/tools_ui.h"
#include "platform/core/missing.h"
#include "platform/scene/scene.h"
#include "platform/ui/controller.h"
#include "platform/ui/graph.h"
#include "platform/ui/image.h"
#include "screens/widgets/custom_score_bar.h"
#include "screens/widgets/icon_toast.h"
#include "screens/widgets/text_toast.h"
#include "screens/widgets/view_tip_icon.h"
#include "stage/notices/mgr_alert.h"
#include "widget_fixture.h"

using platform::Ref;
namespace ui = platform::ui;

namespace {

// Keeps list order, newest toast first. Index i here and index i in shownTexts speak of the same
// toast, as both walk the same list with the same filter.
std::vector<float> shownTextToastPlaces() {
    std::vector<float> ys;
    for (auto& t : ViewTipItem::itemList())
        if (t && !t->isDone()) ys.push_back(t->y());
    return ys;
}

std::vector<std::string> shownTexts() {
    std::vector<std::string> texts;
    for (auto& t : ViewTipItem::itemList())
        if (t && !t->isDone()) texts.push_back(t->m_text);
    return texts;
}

// Looks at the layer's direct children only, in child order. A child of another type casts to an
// empty Ref and is left out, so a count of the result counts shown nodes of type T alone.
template <class T>
std::vector<Ref<T>> onLayer(int layer) {
    std::vector<Ref<T>> found;
    for (auto& node : Director::getLayer(layer)->children())
        if (auto typed = platform::refCast<T>(node)) found.push_back(typed);
    return found;
}

}  // namespace

// Tests here compare whole lists and exact sizes, so both toast lists are set up anew for each
// test, after the base has put the director's layers in place.
struct Toasts : WidgetScreens {
    void SetUp() override {
        WidgetScreens::SetUp();
        ViewTipItem::init();
        IconAmountTipItem::init();
    }
};

TEST_F(Toasts, FiveTextsKeepFourStackedUpwardsAndReuseTheOldest) {
    for (const char* text : {"一", "二", "三", "四"}) mgrAlert::alertText(text);
    // New toasts enter at the front, so after four alerts the back is the one saying "一". The
    // reference is kept to prove that the fifth alert moves this very object to the front instead
    // of making another.
    auto oldest = ViewTipItem::itemList().back();
    mgrAlert::alertText("五");
    game.frames(2);
    EXPECT_EQ(ViewTipItem::itemList().size(), 4u);
    EXPECT_EQ(ViewTipItem::itemList().front(), oldest);
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"五", "四", "三", "二"}));
    // The newest toast sits at -150 and each older one 70 further up: -150 - 70 * 3 = -360 for the
    // last. Negative y is upwards.
    EXPECT_EQ(shownTextToastPlaces(), (std::vector<float>{-150, -220, -290, -360}));
    game.seconds(2.5);
    EXPECT_TRUE(shownTexts().empty());
}

TEST_F(Toasts, TheSameTextWhileShownReplaysInPlaceAndAfterItEndedShowsAgain) {
    mgrAlert::alertText("钱不够~");
    game.seconds(1.5);
    // Comes 1.5 s into the first showing, while the toast is still up, so the list must keep a
    // single entry with this text.
    mgrAlert::alertText("钱不够~");
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"钱不够~"}));
    auto toast = ViewTipItem::itemList().front();
    EXPECT_EQ(toast->animNode->scale(), glm::vec2(0, 0));  // replay grows from nothing
    // Now 3 s after the first call but only 1.5 s after the second; a toast still timed from the
    // first call would have ended.
    game.seconds(1.5);
    EXPECT_FALSE(toast->isDone());  // the replay holds a fresh 2 s
    // Makes 2.7 s since the replay, enough for the hold and the way out.
    game.seconds(1.2);
    EXPECT_TRUE(toast->isDone());
    // An ended toast gives up its text, so the same words asked for next count as a new message
    // and not as a replay.
    EXPECT_EQ(toast->m_text, "");
    mgrAlert::alertText("钱不够~");
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"钱不够~"}));
}

TEST_F(Toasts, TheTextsPillFollowsItsWidthAndAWideTextShrinksToTheScreen) {
    // Gives the label's drawn width, the pill's width and the pill's x. The label's scale is
    // multiplied in because a wide text is fitted by scaling, which leaves its plain width
    // unchanged. No frame runs before the reading, so the layout must be right as soon as
    // alertText returns.
    auto shown = [](const char* text) {
        mgrAlert::alertText(text);
        auto toast = ViewTipItem::itemList().front();
        auto pill = toast->findChildAs<ui::Image>("cc_pill");
        float label = toast->textLabel->width() * toast->textLabel->scale().x;
        return std::tuple{label, pill->width(), pill->x()};
    };
    auto [shortLabel, shortPill, shortX] = shown("钱不够~");
    auto [label, pill, x] = shown("已达招募数量上限");
    EXPECT_GT(label, shortLabel);
    EXPECT_FLOAT_EQ(pill - label, shortPill - shortLabel);  // the same margins
    // Centres the pill on the toast's origin: a pill 300 wide would start at -150.
    EXPECT_FLOAT_EQ(x, -pill / 2);
    auto [wideLabel, widePill, wideX] = shown("兑换码兑换失败兑换码兑换失败兑换码兑换失败兑换码兑换失败");
    // 576 is the full width of the default screen. Label and pill both stop there, so at this
    // limit no margin is left between them.
    EXPECT_FLOAT_EQ(wideLabel, 576);
    EXPECT_FLOAT_EQ(widePill, 576);
}

// Unlike text toasts, equal icon toasts are not merged into a replay: two gains of the same item
// are two events. Both stay at (0, 0), without the stacking that text toasts have.
TEST_F(Toasts, TwoEqualIconToastsAreTwoToastsAtTheCentre) {
    mgrAlert::alertIconAmount("ui://base/item_2", "+5", "0", "0");
    mgrAlert::alertIconAmount("ui://base/item_2", "+5", "0", "0");
    game.frames(2);
    auto& list = IconAmountTipItem::itemList();
    ASSERT_EQ(list.size(), 2u);
    for (auto& t : list) {
        EXPECT_FALSE(t->isDone());
        EXPECT_EQ(t->position(), glm::vec2(0, 0));
        EXPECT_EQ(t->textLabel->text(), "+5");
        EXPECT_EQ(t->loaderIcon->url(), "ui://base/item_2");
    }
    game.seconds(1.5);
    EXPECT_TRUE(list[0]->isDone() && list[1]->isDone());
}

TEST_F(Toasts, IconToastsGrowFromNothingAlsoWhenReused) {
    // Samples the scale three frames into a play. The bounds are strict at both ends, so a toast
    // that has not begun to grow fails as surely as one that appears at full size.
    auto growing = [&](const Ref<IconAmountTipItem>& toast) {
        game.frames(3);
        float s = toast->animNode->scale().x;
        return s > 0 && s < 1;
    };
    mgrAlert::alertIconAmount("", "+1", "0", "0");
    auto first = IconAmountTipItem::itemList().front();
    EXPECT_TRUE(growing(first));
    game.seconds(0.5);
    EXPECT_EQ(first->animNode->scale(), glm::vec2(1, 1));
    // With the first toast these make four, the number after which the next alert takes an old
    // toast again. The wait below lets them all end before that happens.
    for (int i = 0; i < 3; ++i) mgrAlert::alertIconAmount("", "+1", "0", "0");
    game.seconds(1.5);
    mgrAlert::alertIconAmount("", "+2", "0", "0");  // a fifth: the first toast again
    ASSERT_EQ(IconAmountTipItem::itemList().front(), first);
    // This object was seen at scale (1, 1) above, so its second play has to start the scale over
    // for the check to hold.
    EXPECT_TRUE(growing(first));
}

TEST_F(Toasts, ItemTextsSkipUnknownIdsAndNeverReadANameAsAFormat) {
    // "701" has a {0} in its name that takes the amount, "not_an_item" is absent from the item
    // table, and "9" has a name full of format marks without a {0}, so its amount of 7 shows
    // nowhere.
    std::vector<ItemInfo> items{{"701", 3, "", "", 0, {}}, {"not_an_item", 1, "", "", 0, {}}, {"9", 7, "", "", 0, {}}};
    mgrAlert::alertItemsByText(&items);
    mgrAlert::alertItemsByText(nullptr);
    mgrAlert::alertNoEnough("not_an_item");
    mgrAlert::alertNoEnough("2");
    // Newest first, so the calls read from right to left. The unknown id in the list, the null
    // list and the unknown id given to alertNoEnough each add no toast.
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"金币不足!", "100%{}{1}%s", "无限堆叠3次"}));
    // The arguments go in during a single pass: {0} becomes the text "{1}", which is not filled
    // again with "3". {2} has no argument, and {x} and the lone brace are no places at all, so
    // these stay as written.
    mgrAlert::alertFmtText("改变[{0}]数量{1}{2}{x}{", {"{1}", "3"});
    EXPECT_EQ(shownTexts().front(), "改变[{1}]数量3{2}{x}{");
}

struct Pops : WidgetScreens {};

TEST_F(Pops, AnItemPopShowsItsSignedAmountWhereAskedAndGoesAway) {
    // Holds the place asked for and the place expected, which differ only when the asked one is
    // (0, 0).
    struct Case {
        int amount;
        glm::vec2 at, shownAt;
        const char* label;
    };
    // (0, 0) stands for the centre of the 576 x 1024 screen, (288, 512), while (0, 5) is taken
    // literally, so one zero coordinate is not enough. Zero carries a plus sign. The lowest int
    // has no positive counterpart, so its text cannot be made by negating the amount.
    for (auto c : {Case{-5, {0, 0}, {288, 512}, "-5"}, Case{0, {0, 5}, {0, 5}, "+0"},
                   Case{std::numeric_limits<int>::min(), {40, 60}, {40, 60}, "-2147483648"}}) {
        mgrAlert::alertItemTipIcon("2", c.amount, c.at);
        game.frames(1);
        auto pops = onLayer<ViewTipIcon>(PANEL_LAYER::TOP);
        // Exactly one pop also shows that the one from the previous case has left the layer.
        ASSERT_EQ(pops.size(), 1u);
        EXPECT_EQ(pops[0]->position(), c.shownAt);
        EXPECT_EQ(pops[0]->labelAmount->text(), c.label);
        EXPECT_EQ(pops[0]->loaderIcon->url(), "ui://base/item_2");
        game.seconds(1.5);
        EXPECT_TRUE(onLayer<ViewTipIcon>(PANEL_LAYER::TOP).empty());
    }
}

TEST_F(Pops, ScoreNumbersRiseFromWhereEachPlayStartsAndGoBackToThePool) {
    mgrAlert::alertNumber({100, 500, 0});
    mgrAlert::alertNumber({200, 600, 0});
    auto bars = onLayer<CustomScoreBar>(PANEL_LAYER::TOP);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(CustomScoreBar::scoreCount(), 2);
    // Drops the sign before reading the digits. The value is not fixed by the call, so only its
    // range of four digits is checked.
    int value = std::stoi(bars[0]->score->text().substr(1));
    EXPECT_TRUE(bars[0]->score->text()[0] == '+' && value >= 1000 && value <= 9999) << bars[0]->score->text();
    // A bar in play must ignore this: its place stays (100, 500) and it is not counted twice, or
    // the count would not return to 0 at the end.
    bars[0]->play(0, 0, 1);  // asked again while playing: only a warning
    EXPECT_EQ(bars[0]->position(), glm::vec2(100, 500));
    EXPECT_EQ(CustomScoreBar::scoreCount(), 2);
    game.seconds(1);
    EXPECT_TRUE(onLayer<CustomScoreBar>(PANEL_LAYER::TOP).empty());
    EXPECT_EQ(CustomScoreBar::scoreCount(), 0);
    EXPECT_EQ(Pool::Inst().countByKey(CustomScoreBar::kPoolKey), 2u);

    mgrAlert::alertNumber({300, 800, 0});  // a pooled bar, at a new place
    auto again = onLayer<CustomScoreBar>(PANEL_LAYER::TOP);
    ASSERT_EQ(again.size(), 1u);
    // Which of the two pooled bars comes back is left open; what matters is that no new one is
    // made.
    EXPECT_TRUE(again[0] == bars[0] || again[0] == bars[1]);
    game.seconds(0.42);  // just into the rise
    EXPECT_EQ(again[0]->x(), 300);
    // y shrinks as the bar rises. A reused bar that still began at its old 500 or 600 would be at
    // or above 600 by now and fail this bound, while one starting at 800 has only just moved.
    EXPECT_GT(again[0]->y(), 600);  // the earlier plays began at 500 and 600
    EXPECT_LT(again[0]->y(), 800);
    game.seconds(0.5);
    // The rise ends at y 0, the top, with the bar still on the layer about 0.92 s after its start.
    EXPECT_EQ(again[0]->y(), 0);
}

TEST_F(Pops, ACaptionCalledAgainStaysOneAndLeaves1Point3SecondsAfterTheLastCall) {
    auto captions = [] { return onLayer<IconAnim>(PANEL_LAYER::UI_TOP); };
    mgrAlert::alertDownText(1);
    game.seconds(1);
    mgrAlert::alertDownText(2);
    // 1.6 s after the first call and 0.6 s after the second, so the caption is still up only if
    // the second call restarted the 1.3 s.
    game.seconds(0.6);  // past the first call's end
    auto shown = captions();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->loader->url(), "ui://main/mark_02");
    EXPECT_EQ(shown[0]->position(), glm::vec2(288, 512 - 200));
    // Brings the time since the last call to 1.4 s, just past the end.
    game.seconds(0.8);
    EXPECT_TRUE(captions().empty());
    mgrAlert::alertDownText(3);  // the same icon again
    ASSERT_EQ(captions().size(), 1u);
    // The caption had left the layer, yet the same object returns, so it is kept for reuse and not
    // built for each call.
    EXPECT_EQ(captions()[0], shown[0]);
}

TEST_F(Pops, AnInterfaceEffectIsShownByAGraphAtItsPointOnTheUpperLayerForOneSecond) {
    // A graph without a hosted object is passed over, so the list stays empty until an effect is
    // really in place.
    auto shownEffects = [] {
        std::vector<Ref<ui::Graph>> hosts;
        for (auto& g : onLayer<ui::Graph>(PANEL_LAYER::UI_TOP))
            if (g->hostedObject()) hosts.push_back(g);
        return hosts;
    };
    // The effect's prefab comes through the bundle manager, which therefore has to exist and have
    // read its manifest before the alert.
    game.engine.scene().create("GameRoot")->addComponent<AssetBundleManager>();
    AssetBundleManager::Initialize(AssetBundleManager::PublishAssetDirName, {});
    game.frames(2);  // the manifest is read
    mgrAlert::alertUiEffect("Assets/Game/res/prefab/fx/coin_burst.prefab", glm::vec2(200, 300));
    // Loading takes a number of frames that the test does not fix, so it polls, for 30 frames at
    // most. Stopping at the first sight of the effect keeps the one-second measurement below close
    // to the effect's start.
    for (int frame = 0; frame < 30 && shownEffects().empty(); ++frame) game.frames(1);
    auto hosts = shownEffects();
    ASSERT_EQ(hosts.size(), 1u);
    auto holder = hosts[0];
    auto effect = holder->hostedObject();
    EXPECT_EQ(holder->position(), glm::vec2(200, 300));
    EXPECT_EQ(holder->hostOrder(), mgrAlert::kUiEffectOrder);
    EXPECT_FALSE(holder->touchable());
    EXPECT_EQ(effect->layer(), LayerMaskValue::UI());
    // The last child is drawn over its siblings, so the effect lies on top of the whole layer.
    EXPECT_EQ(Director::getLayer(PANEL_LAYER::UI_TOP)->children().back(), Ref<ui::Node>(holder));
    // 0.9 s and then 1.1 s bracket the lifetime of one second.
    game.seconds(0.9);
    EXPECT_TRUE(holder);
    game.seconds(0.2);
    // The test still holds both Refs, but a Ref does not keep its object alive: it turns false
    // once the object is destroyed. Graph and effect must both be gone.
    EXPECT_FALSE(holder);
    EXPECT_FALSE(effect);
}

struct Dialogs : WidgetScreens {};

TEST_F(Dialogs, ADoubleTapOnYesRunsTheActionOnceWhileTheDialogPopsOut) {
    int yes = 0, no = 0;
    mgrAlert::alertDialog(
        "要离开游戏了吗？", [&] { ++yes; }, [&] { ++no; });
    // Lets the dialog finish popping in, so that the button centres read below are their resting
    // places.
    game.frames(30);
    auto dialog = Director::findPanel<PanelDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->text_desc->text(), "要离开游戏了吗？");
    // Both centres are read before the first tap, because the buttons shrink once the dialog is
    // closing.
    auto yesAt = centreOf(dialog->button_yes);
    auto noAt = centreOf(dialog->button_no);
    tap(yesAt);
    EXPECT_EQ(yes, 1);
    EXPECT_TRUE(dialog->isClosing());
    EXPECT_TRUE(Director::findPanel<PanelDialog>());  // still stacked during its pop-out
    // Quick taps within the next frame, while the buttons have barely begun to shrink.
    auto& input = game.engine.input();
    // Feeds the input directly, since tap() runs a frame after each touch and would spread these
    // over four frames. Here a second Yes and a No arrive in one frame, and neither may run its
    // action.
    for (auto at : {yesAt, noAt}) {
        input.touch(0, platform::TouchPhase::Down, at);
        input.touch(0, platform::TouchPhase::Up, at);
    }
    game.frames(1);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    game.seconds(0.5);
    EXPECT_FALSE(Director::findPanel<PanelDialog>());
}

TEST_F(Dialogs, NoWithoutAnActionOnlyCloses) {
    mgrAlert::alertDialog("招聘一个灶台帮手?", {}, {});
    game.frames(30);
    auto dialog = Director::findPanel<PanelDialog>();
    ASSERT_TRUE(dialog);
    // Both actions are empty, so the tap must close the dialog without trying to call one.
    tap(centreOf(dialog->button_no));
    game.seconds(0.5);
    EXPECT_FALSE(Director::findPanel<PanelDialog>());
}

TEST_F(Dialogs, TheTipDialogShowsThePageOfItsType) {
    for (int type : {1, 2, 3}) {
        Director::openPanel<PanelCommonTipDialog>(std::any(PanelCommonTipDialogContext{type}));
        game.frames(2);
        auto tip = Director::findPanel<PanelCommonTipDialog>();
        ASSERT_TRUE(tip);
        // The type is used directly as the page index of controller "c1": type 2 shows page 2.
        EXPECT_EQ(tip->resNode()->controller("c1")->selectedIndex(), type);
        tap(centreOf(tip->buttonYes));
        // This dialog is gone within a frame of the tap, where the yes/no dialog needs time for
        // its pop-out.
        game.frames(1);
        EXPECT_FALSE(Director::findPanel<PanelCommonTipDialog>());
    }
}

TEST_F(Dialogs, TheEmptyCoversBuildFromTheirPackagesAndOnlyClose) {
    bool built[2] = {false, false};
    Director::openPanel<PanelWarpWithWhite>(std::any{}, [&](bool ok) { built[0] = ok; });
    Director::openPanel<PanelWarpWithoutAnim>(std::any{}, [&](bool ok) { built[1] = ok; });
    game.frames(2);
    EXPECT_TRUE(built[0] && built[1]);
    // The covers have no buttons to test, so a clean build is judged by the open callbacks and by
    // nothing having been noted as missing.
    EXPECT_TRUE(platform::missingList().empty());
    Director::closePanel<PanelWarpWithWhite>();
    Director::closePanel<PanelWarpWithoutAnim>();
    // No frame runs after the two closes: these panels have to leave the layer at once.
    EXPECT_TRUE(Director::panels(PANEL_LAYER::UI).empty());
}

// Skips the base's start, because the test starts the screen itself, once for each shape.
struct Anchoring : WidgetScreens {
    void SetUp() override {}
};

TEST_F(Anchoring, EveryEdgeAndCornerMovesByTheRootsExtraSizeAndAgainGivesTheSamePlace) {
    // Pairs a screen in pixels with the root size in interface units and the distance an anchored
    // node should move on each axis.
    struct Shape {
        platform::ScreenInfo screen;
        glm::vec2 root, offset;
    };
    struct Anchor {
        const char* name;
        void (*apply)(ui::Node&);
        glm::vec2 direction;  // which way each axis moves; 0 leaves it alone
    };
    const Anchor anchors[] = {
        {"LeftTop", [](ui::Node& n) { ObjExtentions::WidgetLeftTop(n); }, {-1, -1}},
        {"RightTop", [](ui::Node& n) { ObjExtentions::WidgetRightTop(n); }, {1, -1}},
        {"LeftBottom", [](ui::Node& n) { ObjExtentions::WidgetLeftBottom(n); }, {-1, 1}},
        {"RightBottom", [](ui::Node& n) { ObjExtentions::WidgetRightBottom(n); }, {1, 1}},
        {"RightBottom, no horizontal", [](ui::Node& n) { ObjExtentions::WidgetRightBottom(n, true, false); }, {0, 1}},
        {"LeftTop, no vertical", [](ui::Node& n) { ObjExtentions::WidgetLeftTop(n, false, true); }, {-1, 0}},
        {"Left", [](ui::Node& n) { ObjExtentions::WidgetLeft(n); }, {-1, 0}},
        {"Right", [](ui::Node& n) { ObjExtentions::WidgetRight(n); }, {1, 0}},
        {"Top", [](ui::Node& n) { ObjExtentions::WidgetTop(n); }, {0, -1}},
        {"Bottom", [](ui::Node& n) { ObjExtentions::WidgetBottom(n); }, {0, 1}},
    };
    // The shipped shapes, a long phone between them, and one taller than the design allows for.
    for (auto shape : {Shape{{576, 1024}, {576, 1024}, {0, 0}}, Shape{{576, 1248}, {576, 1248}, {0, 64}},
                       Shape{{768, 1024}, {768, 1024}, {96, 0}}, Shape{{576, 1100}, {576, 1100}, {0, 38}},
                       Shape{{1152, 2800}, {576, 1400}, {0, 64}}}) {
        start(shape.screen);
        ASSERT_EQ(ui.rootSize(), shape.root);
        // Each offset is half of what the root has beyond 576 x 1024, with y limited to 64. 768
        // wide gives (768 - 576) / 2 = 96 and 1100 high gives 38. 1248 high would give 112 and is
        // held at 64. 1152 x 2800 scales to a root of 576 x 1400, whose 188 is held at 64 too.
        EXPECT_FLOAT_EQ(ObjExtentions::uiOffsetX(), shape.offset.x);
        EXPECT_FLOAT_EQ(ObjExtentions::uiOffsetY(), shape.offset.y);
        const glm::vec2 designed{100, 900};
        for (auto& anchor : anchors) {
            SCOPED_TRACE(std::string(anchor.name) + " at " + std::to_string(shape.screen.width) + " x " +
                         std::to_string(shape.screen.height));
            auto node = ui::make<ui::Component>();
            node->setPosition(designed);
            ObjExtentions::initOriginPos(*node);
            EXPECT_EQ(node->position(), designed) << "recording the origin moves nothing";
            anchor.apply(*node);
            // At 768 x 1024 the right edge puts the node at 100 + 96 = 196 and leaves y at 900; at
            // 576 x 1100 the top edge gives 900 - 38 = 862.
            glm::vec2 placed = designed + anchor.direction * shape.offset;
            EXPECT_EQ(node->position(), placed);
            anchor.apply(*node);
            EXPECT_EQ(node->position(), placed) << "a second call starts again from the designed place";
            node->dispose();
        }
        // A node moved by hand since its first anchoring goes back to its edge; a disabled axis keeps the
        // hand-set value.
        auto node = ui::make<ui::Component>();
        node->setPosition(designed);
        // No initOriginPos comes first here: the first anchoring call has to record the designed
        // place itself, or the return from (5, 5) below would have nothing to go back to.
        ObjExtentions::WidgetBottom(*node);
        node->setPosition({5, 5});
        ObjExtentions::WidgetRightBottom(*node);
        EXPECT_EQ(node->position(), designed + shape.offset);
        node->setPosition({5, 5});
        ObjExtentions::WidgetLeft(*node);
        EXPECT_EQ(node->position(), glm::vec2(designed.x - shape.offset.x, 5));
        node->dispose();
    }
}

TEST(BezierPaths, SampleFromTheFirstStepToTheEndAndLerpAlongThem) {
    // Ten steps give the samples at 0.1, 0.2 up to 1.0, so the start point itself is not in the
    // path while the end point is.
    auto path = BezierUtil::GetBezier2Path({0, 0, 0}, {50, 100, 0}, {100, 0, 0}, 10);
    ASSERT_EQ(path.size(), 10u);
    EXPECT_EQ(path.front(), BezierUtil::Bezier2({0, 0, 0}, {50, 100, 0}, {100, 0, 0}, 0.1f));
    EXPECT_EQ(path.back(), glm::vec3(100, 0, 0));
    // Ten points have nine gaps: 0.5 * 9 = 4.5, halfway between points 4 and 5.
    EXPECT_EQ(ToolsUI::lerpPath(path, 0.5f), glm::mix(path[4], path[5], 0.5f));
    // Positions outside 0 to 1 are held at the nearest end, and an empty path gives the zero
    // vector instead of an invalid index.
    EXPECT_EQ(ToolsUI::lerpPath(path, -1), path.front());
    EXPECT_EQ(ToolsUI::lerpPath(path, 2), path.back());
    EXPECT_EQ(ToolsUI::lerpPath({}, 0.5f), glm::vec3(0));
    EXPECT_TRUE(BezierUtil::GetBezier2Path({0, 0, 0}, {1, 1, 0}, {2, 0, 0}, 0).empty());
}
