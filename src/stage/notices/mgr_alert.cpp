/*
 * Puts short notices on screen by three routes. Text and icon toasts leave as dispatcher messages,
 * dialogs and item pop-ups open as panels with a context packed in std::any, and the rest builds
 * or borrows a node, adds it to a Director layer and lets a tween, timer or callback end it. The
 * run-local AlertState carries what must outlive a call: the point coins fly to, and the single
 * caption icon with its pending removal. Callbacks reach their nodes through tryGet where the node
 * may have gone before they run.
 */
#include "stage/notices/mgr_alert.h"

#include <algorithm>
#include <string_view>

#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/obj_extentions.h"
#include "framework/core/pool.h"
#include "framework/core/timer.h"
#include "framework/core/tools.h"
#include "framework/core/tools_3d.h"
#include "framework/data/db.h"
#include "framework/fx/g_effect.h"
#include "framework/fx/icon_anim.h"
#include "framework/input/layer_mask_value.h"
#include "framework/ui/dialogs/panel_dialog.h"
#include "framework/ui/director.h"
#include "framework/ui/tools_ui.h"
#include "platform/core/engine.h"
#include "platform/tween/object_tweens.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween_system.h"
#include "platform/tween/value_tweens.h"
#include "platform/ui/graph.h"
#include "platform/ui/package.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_tween.h"
#include "screens/panels/panel_item_get.h"
#include "screens/widgets/custom_score_bar.h"
#include "screens/widgets/view_tip_icon.h"

namespace ui = platform::ui;
namespace tween = platform::tween;

namespace {

// Set through the reference from currencyWorldPos() and by alertDownText; the other notices keep
// their state in their own callbacks.
struct AlertState {
    glm::vec2 currencyWorldPos{0};
    // Taken on the first caption and then kept: the timer detaches it from its parent but leaves
    // this reference, so later captions reuse the same icon.
    platform::Ref<IconAnim> downTextIcon;
    // The pending removal of the caption. It must be stopped before a new caption starts, or the
    // old countdown would take the new picture down early.
    std::shared_ptr<Timer> downTextIconTimer;
};
platform::RunLocal<AlertState> alerts;

constexpr int kScoreMin = 1000, kScoreMax = 9999;
// Added to a scale of 1 this gives 1.5 by 0.6, so the caption is pushed wider and flatter at once.
constexpr glm::vec2 kCaptionPunch{0.5f, -0.4f};
constexpr float kCaptionPunchSeconds = 1;
constexpr int kCaptionVibrato = 5;

// "{0}", "{1}"... replaced as plain text in one pass: a name or a format from a table is never read as a
// format, and an argument that itself holds "{1}" stays as it is. Anything else is kept as written.
std::string fillPlaceholders(const std::string& text, const std::vector<std::string>& args) {
    // Worked example: "{0} x{1}" with the arguments "Tea" and "{0}" gives "Tea x{0}". The inserted
    // "{0}" lands in out, which is never searched, so it is not filled again.
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        auto open = text.find('{', at);
        if (open == std::string::npos) break;
        // The search starts at the opening brace, so a stray "}" before it is copied as plain
        // text. With no closing brace left, the loop ends and the final append copies the rest.
        auto close = text.find('}', open);
        if (close == std::string::npos) break;
        std::string_view digits(text.data() + open + 1, close - open - 1);
        // std::stoul throws on an empty string and on a number too large for it, so only one to
        // three digits count as an index. In "{a{0}}" the first pair found is "{a{0}", which is
        // not all digits and is copied unchanged.
        bool isIndex = !digits.empty() && digits.size() < 4 &&
                       std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
        // args.size() stands for "no such argument", so a non-index and an index past the end,
        // such as "{5}" with two arguments, take the same branch and stay as written.
        std::size_t index = isIndex ? std::stoul(std::string(digits)) : args.size();
        out.append(text, at, open - at);
        if (index < args.size())
            out += args[index];
        else
            out.append(text, open, close - open + 1);
        at = close + 1;
    }
    // Copies what follows the last pair, or the whole text when there was none. When the text ends
    // with a pair, at equals its size and nothing is added.
    out.append(text, std::min(at, text.size()), std::string::npos);
    return out;
}

// Returns an empty reference when the top layer is missing, which callers must check. Otherwise
// the graph is already on the layer, and the caller has to fade it and dispose of it.
platform::Ref<ui::Graph> fullScreenFlash(glm::vec4 colour) {
    auto layer = Director::getLayer(PANEL_LAYER::TOP);
    if (!layer) return {};
    auto graph = ui::make<ui::Graph>();
    graph->setName("flash");
    graph->setShape(ui::Graph::Shape::Rect);
    graph->setSize(ui::UiSystem::current().rootSize());
    graph->setLine(1, colour);
    graph->setFillColor(colour);
    // Starts invisible so that the caller's fade-in has something to rise from; otherwise the full
    // colour would show at once.
    graph->setAlpha(0);
    layer->addChild(graph);
    return graph;
}

// Scale and alpha are set on every use because a reused icon may still carry values from an
// earlier flight; bezierTo, for one, leaves the scale changed.
platform::Ref<IconAnim> flyingIcon(const std::string& url) {
    auto icon = IconAnim::take();
    icon->setUrl(url);
    icon->setScale({1, 1});
    icon->setAlpha(1);
    if (auto layer = Director::getLayer(PANEL_LAYER::UI_TOP)) layer->addChild(icon);
    return icon;
}

}  // namespace

// Hands out the stored point itself, so assigning to the result moves the target of later coins.
// Coins already flying were given a copy and keep their old target.
glm::vec2& mgrAlert::currencyWorldPos() { return alerts->currencyWorldPos; }

void mgrAlert::alertText(const std::string& text) { QZEventDispatcher::DispatchEventImm(BASE_MSG::UI_SHOW_TIP, text); }

void mgrAlert::alertFmtText(const std::string& format, const std::vector<std::string>& args) {
    alertText(fillPlaceholders(format, args));
}

void mgrAlert::alertIconAmount(const std::string& iconUrl, const std::string& text, const std::string& toPosX,
                               const std::string& toPosY) {
    // The strings are told apart by position alone: icon, text, x, y. Changing the order here
    // means changing every listener that reads them.
    auto message =
        std::make_shared<const std::vector<std::string>>(std::vector<std::string>{iconUrl, text, toPosX, toPosY});
    QZEventDispatcher::DispatchEventImm(BASE_MSG::UI_SHOW_ICON_AMOUNT_TIP, message);
}

// std::any matches on the exact type, so the panel has to take the context out as DialogContext.
void mgrAlert::alertDialog(const std::string& text, EmptyCallback onYes, EmptyCallback onNo) {
    DialogContext ctx;
    ctx.desc = text;
    ctx.onYes = std::move(onYes);
    ctx.onNo = std::move(onNo);
    Director::openPanel<PanelDialog>(std::any(std::move(ctx)));
}

void mgrAlert::alertGotItem(const std::string& itemId, int count) {
    ItemInfo info;
    info.itemId = itemId;
    info.count = count;
    Director::openPanel<PanelItemGet>(std::any(std::move(info)));
}

void mgrAlert::alertNoEnough(const std::string& itemId) {
    auto* row = db::get_item_db(itemId);
    if (!row) return;
    alertText(row->name + "不足!");
}

void mgrAlert::alertItemByText(const ItemInfo& info) {
    // The ids can come from a reply of the phone side; an unknown one shows nothing.
    auto* row = db::get_item_db(info.itemId);
    if (!row) return;
    // A name "Tea x{0}" with a count of 3 shows "Tea x3"; a name without "{0}" shows no count.
    alertText(fillPlaceholders(row->name, {std::to_string(info.count)}));
}

// Raises one toast per known entry, in list order; repeated ids are not merged.
void mgrAlert::alertItemsByText(const std::vector<ItemInfo>* infos) {
    if (!infos) return;
    for (auto& info : *infos) alertItemByText(info);
}

// The steps run one after another, so a time of 1 takes 0.3 + 1 + 0.3 = 1.6 s. The callback runs
// once the screen is fully black, which hides any change it makes to the scene. It is part of the
// sequence, so it depends on the flash graph having been made.
void mgrAlert::playBlackFlash(float time, EmptyCallback startDelayCallback) {
    auto graph = fullScreenFlash({0, 0, 0, 1});
    if (!graph) return;
    auto& seq = tween::sequence();
    seq.append(ui::tweenFade(graph, 1, kFlashFade));
    seq.appendCallback([cb = std::move(startDelayCallback)] {
        if (cb) cb();
    });
    seq.appendInterval(time);
    seq.append(ui::tweenFade(graph, 0, kFlashFade));
    // The graph may have been disposed of along with its layer by now, hence tryGet.
    seq.appendCallback([graph] {
        if (auto* g = graph.tryGet()) g->dispose();
    });
}

// There is no hold between the fades: 0.08 s in and 0.5 s out, 0.58 s in all.
void mgrAlert::playPhotoFlash() {
    auto graph = fullScreenFlash({1, 1, 1, 1});
    if (!graph) return;
    auto& seq = tween::sequence();
    seq.append(ui::tweenFade(graph, 1, kPhotoIn));
    seq.append(ui::tweenFade(graph, 0, kPhotoOut));
    seq.appendCallback([graph] {
        if (auto* g = graph.tryGet()) g->dispose();
    });
}

void mgrAlert::alertUiEffect(const std::string& url, glm::vec3 pos) {
    // The layer is looked up when the effect arrives, not when it is requested, and pos is
    // captured by value because the caller's frame may be gone by then.
    GEffect::create(url, [pos](GEffect& effect) {
        auto layer = Director::getLayer(PANEL_LAYER::UI_TOP);
        // Without its layer nothing could ever show the effect or end it.
        if (!effect.gameObject || !layer) {
            effect.dispose();
            return;
        }
        Tools3D::setAllLayer(*effect.gameObject, LayerMaskValue::UI());
        // A graph at the point shows the effect in the layer's order and ends with it.
        auto holder = ui::make<ui::Graph>();
        holder->setName(effect.gameObject->name());
        // The holder is there for placement and drawing order, so it must not take touches meant
        // for the interface beneath it.
        holder->setTouchable(false);
        holder->setPosition(glm::vec2(pos));
        layer->addChild(holder);
        holder->hostObject(effect.gameObject);
        effect.setOrderInLayer(kUiEffectOrder);
        effect.play(kUiEffectLife);
    });
}

void mgrAlert::burstOutAndJumpTo(const std::string& url, float time, glm::vec2 from, glm::vec2 to, float scale,
                                 EmptyCallback callback) {
    auto icon = flyingIcon(url);
    // The icon goes back first, so a callback that starts another flight may already reuse it.
    icon->burstOutAndJumpTo(time, from, to, scale, [icon, callback = std::move(callback)] {
        IconAnim::giveBack(icon);
        if (callback) callback();
    });
}

void mgrAlert::bezierTo(const std::string& url, float time, glm::vec3 from, glm::vec3 to, float scale,
                        EmptyCallback callback) {
    auto icon = flyingIcon(url);
    icon->bezierTo(time, from, to, [icon, callback = std::move(callback)] {
        IconAnim::giveBack(icon);
        if (callback) callback();
    });
    // The flight itself takes no scale here, so a separate tween of the same length brings it from
    // the 1 set by flyingIcon to the wanted value on arrival.
    ui::tweenScale(icon, {scale, scale}, time);
}

// Reads the node's position once, at launch; a node that has gone launches nothing.
void mgrAlert::alertCoinToCurrency(float time, const platform::Ref<ui::Node>& from, int count) {
    if (auto* node = from.tryGet()) alertCoinToCurrency(time, ObjExtentions::GetGlobalPosition(*node), count);
}

// All coins start in the same call from the same point, each with its own icon. A count of zero or
// less launches none, as does a coin row that is missing or has no icon.
void mgrAlert::alertCoinToCurrency(float time, glm::vec2 from, int count) {
    auto* coin = db::get_item_db("2");
    if (!coin || coin->icon.empty()) return;
    for (int i = 0; i < count; ++i) burstOutAndJumpTo(coin->icon, time, from, alerts->currencyWorldPos, kCoinScale, {});
}

void mgrAlert::alertDownText(int textIdx) {
    auto& s = *alerts;
    // The "0" is fixed text, not padding: 3 gives "mark_03" and 12 gives "mark_012".
    std::string url = "ui://main/mark_0" + std::to_string(textIdx);
    if (s.downTextIcon) {
        // The running punch has to end before the scale is reset, or it would go on writing its
        // own values and the new punch would start from a distorted size.
        tween::killTweensOf(*s.downTextIcon);
        s.downTextIcon->setScale({1, 1});
        if (s.downTextIconTimer) s.downTextIconTimer->stop();
    } else {
        s.downTextIcon = IconAnim::take();
        s.downTextIcon->setPosition(ToolsUI::getOffsetCenter(0, kCaptionRise));
        s.downTextIcon->setScale({1, 1});
        s.downTextIcon->setAlpha(1);
    }
    auto icon = s.downTextIcon;
    icon->setUrl(url);
    // Needed on reuse too, since the timer detaches the icon when a caption ends.
    if (auto layer = Director::getLayer(PANEL_LAYER::UI_TOP)) layer->addChild(icon);
    tween::punchValue(
        icon, [icon] { return icon ? icon->scale() : glm::vec2(1); },
        [icon](glm::vec2 v) {
            if (auto* i = icon.tryGet()) i->setScale(v);
        },
        kCaptionPunch, kCaptionPunchSeconds, kCaptionVibrato, 1.0f);
    // The punch lasts 1 s, so the caption rests for 0.3 s before it goes. Calls at 0 s and 1 s
    // remove it at 2.3 s, because the second call stops the first timer.
    s.downTextIconTimer = Timer::callLater(kCaptionSeconds, [] {
        alerts->downTextIconTimer.reset();
        if (auto* i = alerts->downTextIcon.tryGet()) i->removeFromParent();
    });
}

void mgrAlert::alertItemTipIcon(const std::string& itemId, int amount, glm::vec2 gPos) {
    // (0, 0) means "no point given", so a tip cannot be placed at exactly that point. A 1000 by
    // 600 root gives (500, 300).
    if (gPos.x == 0 && gPos.y == 0) gPos = ui::UiSystem::current().rootSize() * 0.5f;
    auto view = ui::make<ViewTipIcon>();
    view->create([view, itemId, amount, gPos](bool ok) {
        // The view may be gone by the time creation answers. A failed creation is disposed of
        // here, as it was never added to a layer.
        auto* v = view.tryGet();
        if (!v) return;
        if (!ok) {
            v->Dispose();
            return;
        }
        if (auto layer = Director::getLayer(PANEL_LAYER::TOP)) layer->addChild(view);
        v->setPosition(gPos);
        v->fillData(itemId, amount);
    });
}

// Tries the pool first and builds from the package when the pool has none. A built node of another
// type is disposed of so that it does not linger without a parent.
void mgrAlert::alertNumber(glm::vec3 screenPos) {
    auto bar = Pool::Inst().getByKey<platform::Ref<CustomScoreBar>>(CustomScoreBar::kPoolKey);
    if (!bar) {
        auto built = ui::UiSystem::current().packages().build(CustomScoreBar::kAddress);
        bar = platform::refCast<CustomScoreBar>(built);
        if (!bar) {
            if (auto* other = built.tryGet()) other->dispose();
            return;
        }
    }
    if (auto layer = Director::getLayer(PANEL_LAYER::TOP)) layer->addChild(bar);
    // The number is drawn at random and stands for no real score; the z of the point is not used.
    bar->play(screenPos.x, screenPos.y, Tools::random(kScoreMin, kScoreMax));
}
