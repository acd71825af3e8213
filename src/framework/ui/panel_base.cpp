/*
 * Carries a screen from creation to disposal and ties adverts and duration statistics to it.
 * create lays the mask and registers with Director before the view is built; onCreate then centres
 * it, sets up adverts, runs the hooks and plays the pop-in. close goes through an optional pop-out
 * and ends in _close, which leaves removal to Director. Focus changes drive the banner and the
 * statistics, and the banner's state is shared between screens. Effects load later, so their
 * callbacks first check that the screen still exists.
 */
#include "framework/ui/panel_base.h"

#include <algorithm>

#include "channel/ads/ad_points.h"
#include "channel/screens/jump_game_single.h"
#include "channel/screens/native_banner.h"
#include "channel/statistics/game_statistics.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/timer.h"
#include "framework/data/db.h"
#include "framework/loading/res_loader.h"
#include "framework/ui/director.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_tween.h"
#include "stage/tutorial/guide_manager.h"

using platform::Ref;
namespace ui = platform::ui;

namespace {

constexpr float kMaskFadeIn = 0.3f;
constexpr float kMaskFadeOut = 0.15f;
// Once centred, the mask reaches 30 units past the top and bottom edges of the screen.
constexpr float kMaskExtraHeight = 60;
constexpr float kPopInDelay = 0.05f;
constexpr float kPopInScale = 0.4f;
constexpr float kPopInFade = 0.35f;
// Must stay longer than the slower tween: 0.05 delay + 0.4 scale = 0.45, so the pop-in has ended
// when the completion runs.
constexpr float kPopInDone = 0.46f;
constexpr float kPopOut = 0.2f;

// An empty showingBannerAdvId means no banner is up; the time counts only while the id is set.
struct BannerState {
    std::string showingBannerAdvId;
    double lastShowingNativeBannerTime = 0;
    float refreshInterval = 0;
};

platform::RunLocal<BannerState> banner;

// Screens can open before the tables are loaded; the advert and statistics steps then do nothing.
bool tablesLoaded() { return db::_allDbs() != nullptr; }

bool contains(const std::vector<int32_t>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool tutorialOver() { return mgrGuide::isAllGuideFinished() && !mgrGuide::isGuiding(); }

// The first direct child whose name contains the text.
Ref<ui::Node> childNamed(const Ref<ui::Component>& node, const std::string& part) {
    if (!node) return {};
    for (auto& child : node->children())
        if (child && child->name().find(part) != std::string::npos) return child;
    return {};
}

}  // namespace

std::string& PanelBase::showingBannerAdvId() { return banner->showingBannerAdvId; }
double& PanelBase::lastShowingNativeBannerTime() { return banner->lastShowingNativeBannerTime; }
float& PanelBase::NATIVE_BANNER_REFRESH_INTERVALE() { return banner->refreshInterval; }

PanelBase::PanelBase() = default;

void PanelBase::create(SuccessCallback callback) {
    auto screen = ui::UiSystem::current().rootSize();
    setSize(screen);
    if (bShowMask) {
        panelMask = ui::make<ui::Graph>();
        panelMask->setName("panelMask");
        panelMask->setShape(ui::Graph::Shape::Rect);
        panelMask->setFillColor({0, 0, 0, 1});
        panelMask->setSize({screen.x, screen.y + kMaskExtraHeight});
        panelMask->setAlpha(0);
        // Index 0 keeps the mask behind whatever the build adds later.
        addChildAt(panelMask, 0);
        ui::tweenFade(panelMask, panelMaskAlpha, kMaskFadeIn);
    }
    Ref<PanelBase> self(this);
    // Registering before the build lets Director stack and focus the screen while it loads, so
    // code reached from onFocus cannot assume that resNode exists yet.
    Director::addPanel(self);
    // The screen may be gone by the time the build ends; the caller is then told false straight
    // away, without touching any member.
    ViewBase::create([self, callback](bool suc) {
        auto* panel = self.tryGet();
        if (!panel) {
            if (callback) callback(false);
            return;
        }
        // A screen that could not be built leaves at once, so no empty mask stays over the game.
        if (!suc) panel->close(true);
        panel->CustomDely([callback, suc] {
            if (callback) callback(suc);
        });
    });
}

// Does nothing until resNode exists. Pivots act as anchors here, so a position names the middle:
// in a 1000 x 2000 layer the screen sits at (500, 1000).
void PanelBase::centre() {
    auto node = resNode();
    if (!bResetRootNode || !node) return;
    auto layerSize = parent() ? parent()->size() : ui::UiSystem::current().rootSize();
    setPivot({0.5f, 0.5f}, true);
    setPosition(layerSize * 0.5f);
    node->setPivot({0.5f, 0.5f}, true);
    node->setPosition(size() * 0.5f);
    if (panelMask) {
        panelMask->setPivot({0.5f, 0.5f}, true);
        panelMask->setPosition(size() * 0.5f);
    }
}

void PanelBase::fitToScreen() {
    auto screen = ui::UiSystem::current().rootSize();
    setSize(screen);
    if (panelMask) panelMask->setSize({screen.x, screen.y + kMaskExtraHeight});
    centre();
}

void PanelBase::onCreate() {
    centre();
    adaptJumpOtherGame();
    adaptInsertAdv();
    // onWeight and onLoaded may close this screen, so self is tested after each one before any
    // member is used again.
    Ref<PanelBase> self(this);
    onWeight();
    if (!self) return;
    onLoaded();
    if (!self) return;
    if (bOpenAndCloseAnim)
        onPanelOpenAnim([self] {
            // The pop-in timer outlives the screen, so a screen closed meanwhile must be skipped
            // here.
            if (auto* panel = self.tryGet()) panel->onOpenComplete();
        });
    else
        onOpenComplete();
}

void PanelBase::onPanelOpenAnim(EmptyCallback onComplete) {
    if (auto node = resNode()) {
        // Set before the tweens because of their delay; otherwise the screen would show at full
        // size for 0.05 seconds first.
        node->setScale({0, 0});
        node->setAlpha(0);
        ui::tweenScale(node, {1, 1}, kPopInScale).ease(platform::tween::Ease::OutBack).delay(kPopInDelay);
        ui::tweenFade(node, 1, kPopInFade).delay(kPopInDelay);
    }
    // Not bound to the screen: the completion runs even when it closes during the pop-in.
    Timer::callLater(kPopInDone, std::move(onComplete));
}

void PanelBase::onPanelCloseAnim(EmptyCallback onComplete) {
    if (auto node = resNode()) {
        ui::tweenScale(node, {0, 0}, kPopOut);
        ui::tweenFade(node, 0, kPopOut);
    }
    // Unlike the opening timer, this one is bound to the screen: if it is disposed of by another
    // path during the pop-out, there is nothing left to close.
    Timer::callLater(kPopOut, std::move(onComplete), Ref<platform::Handled>(this));
}

void PanelBase::close(bool imm) {
    if (imm || !bOpenAndCloseAnim) {
        _close();
        return;
    }
    // The mask fades in 0.15 seconds, within the 0.2 of the pop-out, so it is clear before the
    // screen is removed.
    if (panelMask) ui::tweenFade(panelMask, 0, kMaskFadeOut);
    Ref<PanelBase> self(this);
    onPanelCloseAnim([self] {
        if (auto* panel = self.tryGet()) panel->_close();
    });
}

void PanelBase::_close() {
    Ref<PanelBase> self(this);
    if (!isDisposed()) Director::closePanel(self);
    // Sent after Director has finished, and also when the screen was already disposed of, so
    // listeners must not assume that the Ref still leads to a usable screen.
    QZEventDispatcher::DispatchEventImm(BASE_MSG::UI_PANEL_CLOSED, self);
}

void PanelBase::setTop() {
    ViewBase::setTop();
    // Director's stack has to follow the node's move, since focus is given by stack order.
    Director::setPanelToTop(Ref<PanelBase>(this));
}

void PanelBase::setBottom() {
    ViewBase::setBottom();
    Director::setPanelToBottom(Ref<PanelBase>(this));
}

void PanelBase::Dispose() {
    // Effects are instantiated into the scene, so they are destroyed here explicitly, while the
    // list of them still exists.
    removeAllEffects();
    ViewBase::Dispose();
}

void PanelBase::onFocus(bool focus) {
    // Must be set first: both calls below read isFocus to choose between start and stop.
    isFocus = focus;
    adaptBannerAdv();
    adaptStatisDuration();
}

// Starts on gaining focus and ends on losing it, so time spent under another focused screen is not
// counted. Screens without a row are not measured.
void PanelBase::adaptStatisDuration() {
    if (!tablesLoaded()) return;
    std::string view = itemOf(getSourceName());
    auto* row = db::get_ui_statis_duration_db(view);
    if (!row) return;
    if (isFocus)
        GameStatistics::statisOnStageStart(std::to_string(row->index), "0");
    else
        GameStatistics::statisOnStageEnd(std::to_string(row->index), "0", "0");
}

void PanelBase::adaptBannerAdv() {
    if (!tablesLoaded()) return;
    // Kept in a member because checkBannerButton looks up its row by this name on later frames.
    viewName = itemOf(getSourceName());
    auto& rcf = db::rcf_db();
    NATIVE_BANNER_REFRESH_INTERVALE() = static_cast<float>(rcf.ad_banner_refresh_cd);
    startBannerButtonCheck();
    auto* row = db::get_ad_banner_int_ui_db(viewName);
    // Losing focus, or focusing a screen with no row or on another layer, leaves the current
    // banner as it is; only a focused screen with a row replaces or closes it.
    if (!isFocus || (panelLayer != PANEL_LAYER::UI && panelLayer != PANEL_LAYER::UI_TOP) || !row) return;
    bool wanted = (rcf.b_banner_in_guide != 0 || tutorialOver()) && mgrAdv::checkActive(row->bannerEventId, false);
    auto& shown = showingBannerAdvId();
    double now = platform::Engine::current().time();
    if (wanted) {
        // With an interval of 30 and a banner shown at 100, a focus at 120 keeps it, while one at
        // 131 closes it and asks for a new one.
        if (!shown.empty() && now - lastShowingNativeBannerTime() < NATIVE_BANNER_REFRESH_INTERVALE()) return;
        if (!shown.empty()) mgrAdv::closeAdv(shown);
        shown.clear();
        // The id and time are stored only on success, so after a failure the next focus tries
        // again without waiting for the interval.
        if (mgrAdv::dispatchAdv(row->bannerEventId, {}, true, false, false)) {
            shown = row->bannerEventId;
            lastShowingNativeBannerTime() = now;
        }
        return;
    }
    if (!shown.empty()) mgrAdv::closeAdv(shown);
    shown.clear();
}

// The two lists are paired by position: with switches {3, 7} and ratios {0, 50}, 7 is allowed and
// 3 is not. An index with no matching ratio is refused; the ratio's size beyond zero does not
// matter.
bool PanelBase::bannerButtonAllowed(int index) {
    auto& rcf = db::rcf_db();
    auto at = std::find(rcf.ad_banner_switchs.begin(), rcf.ad_banner_switchs.end(), index);
    if (at == rcf.ad_banner_switchs.end()) return false;
    auto position = static_cast<std::size_t>(at - rcf.ad_banner_switchs.begin());
    return position < rcf.ad_banner_ratios.size() && rcf.ad_banner_ratios[position] > 0;
}

void PanelBase::startBannerButtonCheck() {
    // Focus changes call this repeatedly; the flag keeps it to one frame loop a screen.
    if (bannerCheckRunning) return;
    bannerCheckRunning = true;
    Ref<PanelBase> self(this);
    Timer::callLoopFrame(
        [self](Timer& timer) {
            auto* panel = self.tryGet();
            if (!panel) return timer.stop();
            if (!panel->isLoaded()) return;
            // Marks that the search was made, not that it succeeded. Without a button the loop
            // stops with bannerCheckRunning still true, so later focus changes do not start it
            // again.
            if (!panel->bannerButtonFound) {
                panel->bannerButtonFound = true;
                panel->bannerButton = childNamed(panel->resNode(), "buttonNativeBannerGo");
                if (!platform::refCast<ui::Button>(panel->bannerButton)) return timer.stop();
            }
            if (!panel->bannerButton) return timer.stop();
            panel->checkBannerButton();
            if (!panel->bannerCheckRunning) timer.stop();
        },
        Ref<platform::Handled>(this));
}

void PanelBase::checkBannerButton() {
    auto* row = db::get_ad_banner_int_ui_db(viewName);
    if (!row || !bannerButtonAllowed(row->index)) {
        bannerButton->setVisible(false);
        // Clearing the flag ends the loop in the caller, and a later focus can start it afresh
        // with the button already found.
        bannerCheckRunning = false;
        return;
    }
    auto localBanner = Director::findPanel<PanelLocalBanner>(-1);
    // The banner screen may open later, so this only hides the button and keeps checking each
    // frame.
    if (!localBanner) {
        bannerButton->setVisible(false);
        return;
    }
    // bindClickFunc adds a handler on each call, so binding every frame would report one click
    // many times.
    if (!bannerClickBound) {
        bannerClickBound = true;
        ExportViewTool::bindClickFunc(bannerButton, [] {
            // Looked up again at click time, as the banner screen seen when binding may have been
            // replaced.
            if (auto shownBanner = Director::findPanel<PanelLocalBanner>(-1))
                mgrAdv::onNativeAdvClick(showingBannerAdvId(), shownBanner->userData);
        });
    }
    auto bannerNode = localBanner->resNode();
    bannerButton->setVisible(localBanner->visible() && bannerNode && bannerNode->visible() &&
                             contains(db::rcf_db().ad_banner_go_switchs, row->index));
}

// Runs from onCreate, so the interstitial is requested once for each build and not on every focus.
void PanelBase::adaptInsertAdv() {
    if (!tablesLoaded()) return;
    auto* row = db::get_ad_banner_int_ui_db(itemOf(getSourceName()));
    if (!row) return;
    if (db::rcf_db().b_inst_in_guide != 0 || tutorialOver())
        mgrAdv::dispatchAdv(row->intEventId, {}, false, false, false);
}

void PanelBase::adaptJumpOtherGame() {
    if (!tablesLoaded()) return;
    auto* row = db::get_jump_point_event_db(itemOf(getSourceName()));
    if (!row || !mgrGuide::isAllGuideFinished()) return;
    auto slot = childNamed(resNode(), "comJumpSingle");
    if (!slot) return;
    // The slot must be a component to take a child; another kind of node with that name is left
    // alone.
    auto holder = platform::refCast<ui::Component>(slot);
    if (!contains(db::rcf_db().jump_single_switchs, row->index) || !holder) return;
    auto view = ui::make<ViewJumpGameSingle>();
    view->create({});
    holder->addChild(view);
    view->setPosition(holder->size() * 0.5f);
}

void PanelBase::addEffect(const std::string& url, Ref<ui::Graph> holder, float duration, float scale,
                          std::function<void(Ref<platform::GameObject>)> callback) {
    placeEffect(url, std::move(holder), duration, scale, 0, std::move(callback));
}

void PanelBase::addEffect2(const std::string& url, Ref<ui::Graph> holder, float duration, float scale, float rotation,
                           std::function<void(Ref<platform::GameObject>)> callback) {
    placeEffect(url, std::move(holder), duration, scale, rotation, std::move(callback));
}

namespace {

// The effect is drawn at the holder's centre, just above it in the UI's order, by a graph laid over the
// holder; that graph goes with the effect, so the holder itself stays as it is.
void showOverHolder(ui::Graph& holder, const Ref<platform::GameObject>& effect) {
    auto parent = holder.parent();
    // Without a parent there is nowhere to lay the graph, so the effect stays unhosted, though
    // placeEffect still records it for removal.
    if (!parent) return;
    auto spot = ui::make<ui::Graph>();
    spot->setName("effect");
    spot->setTouchable(false);
    spot->setSize(holder.size());
    // The pivot and its anchor flag are copied along with the position, which would otherwise mean
    // a different point than it does for the holder.
    spot->setPivot(holder.pivot(), holder.pivotAsAnchor());
    spot->setPosition(holder.position());
    spot->setScale(holder.scale());
    const auto& siblings = parent->children();
    auto index = std::find(siblings.begin(), siblings.end(), Ref<ui::Node>(&holder)) - siblings.begin();
    // A holder at index 2 puts the graph at 3, above the holder but below the siblings that
    // followed it.
    parent->addChildAt(spot, static_cast<std::size_t>(index) + 1);
    spot->hostObject(effect, holder.size() * 0.5f);
}

}  // namespace

void PanelBase::placeEffect(const std::string& url, Ref<ui::Graph> holder, float duration, float scale, float rotation,
                            std::function<void(Ref<platform::GameObject>)> callback) {
    Ref<PanelBase> self(this);
    ResLoader::loadRes<PrefabAsset>(
        url, [self, url, holder, duration, scale, rotation, callback](std::shared_ptr<PrefabAsset> prefab) {
            auto* panel = self.tryGet();
            // The load may end after the screen or holder has gone, or fail; the callback still
            // runs, with an empty object, so callers must test it.
            if (!panel || !prefab || !holder) {
                if (callback) callback({});
                return;
            }
            auto effect = platform::Engine::current().scene().instantiate(prefab->prefab);
            effect->setLocalScale(glm::vec3(scale));
            effect->setLocalEulerAngles({0, 0, rotation});
            showOverHolder(*holder, effect);
            // A duration of zero or less sets no timer: the effect stays until removeEffect or
            // Dispose.
            if (duration > 0)
                Timer::callLater(
                    duration,
                    [self, url, holder] {
                        if (auto* p = self.tryGet()) p->removeEffect(url, holder);
                    },
                    self);
            panel->effs[url].push_back({holder, effect});
            if (callback) callback(effect);
        });
}

// Matches by url and holder, not by instance, so effects that share both are removed together.
void PanelBase::removeEffect(const std::string& url, const Ref<ui::Graph>& holder) {
    auto found = effs.find(url);
    if (found == effs.end()) return;
    auto& list = found->second;
    for (auto it = list.begin(); it != list.end();) {
        if (it->holder == holder) {
            if (it->eff) platform::Engine::current().scene().destroy(it->eff);
            // erase returns the next entry, so the iterator advances by hand only when nothing was
            // removed.
            it = list.erase(it);
        } else {
            ++it;
        }
    }
}

void PanelBase::removeAllEffects() {
    // Disposal can also happen once the engine has stopped, when there is no running scene to
    // destroy the objects in.
    if (!platform::Engine::running()) return;
    for (auto& [url, list] : effs)
        for (auto& e : list)
            if (e.eff) platform::Engine::current().scene().destroy(e.eff);
    effs.clear();
}
