/*
 * Shows load progress, then plays the intro or passes it by, and hands over to the next screen.
 * RES_LOAD_END leads to startAni, directly or after a touch; the end of the intro and the skip
 * button both go through skip to handOver. The flags failed, bStartedAni and handingOver make each
 * stage run once at most and keep a failed load from going on. The panel closes itself only after
 * the screens opened by WAIT_LOADING_CLOSE have loaded or a frame limit has passed.
 */
#include "framework/app/loading_screen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "channel/mgr_sdk.h"
#include "channel/screens/age_tip.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/timer.h"
#include "framework/data/db.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/director.h"
#include "framework/ui/screen_catalogue.h"
#include "platform/ui/transition.h"
#include "stage/game/mgr_game.h"

using platform::Ref;
namespace ui = platform::ui;

PanelLoading::PanelLoading() { bShowMask = false; }

void PanelLoading::getExportNodeNames() {
    componentAnimation = bindNode<ui::Component>("cc_componentAnimation");
    buttonSkip = bindNode<ui::Button>("CC_buttonSkip");
    progressBardLoading = bindNode<ui::ProgressBar>("CC_progressBardLoading");
    buttonAgeTip = bindNode<ui::Button>("CC_buttonAgeTip");
    labelClickTip = bindNode<ui::TextField>("CC_labelClickTip");
    labelProgress = bindNode<ui::TextField>("CC_labelProgress");
    labelLicenseInfo = bindNode<ui::TextField>("CC_labelLicenseInfo");
    groupNormalContent = bindNode<ui::Group>("CC_groupNormalContent");
    bindClick(buttonSkip, &PanelLoading::on_click_buttonSkip);
    bindClick(buttonAgeTip, &PanelLoading::on_click_buttonAgeTip);
}

void PanelLoading::onLoaded() {
    QZEventDispatcher::RegisterEvent(BASE_MSG::RES_LOAD_END, *this, [](PanelLoading& self, const EventData& data) {
        // Event data of another type gives a null pointer here and the event is ignored.
        if (auto* id = data.as<int>()) self.onLoadEnd(*id);
    });
    QZEventDispatcher::RegisterEvent(BASE_MSG::RES_LOAD_PROGRESS, *this, [](PanelLoading& self, const EventData& data) {
        if (auto* p = data.as<float>()) self.onProgress(*p);
    });
    if (progressBardLoading) progressBardLoading->setValue(0);
    if (labelProgress) labelProgress->setText("0%");
    const auto* info = mgrSdk::baseChannelInfo();
    // Before the channel info is there, the age button follows the game's own config, while the
    // licence text stays hidden.
    if (buttonAgeTip) buttonAgeTip->setVisible(info ? info->isShowAgeLevelInfo : db::rcf_db().isShowAgeLevelInfo);
    if (labelLicenseInfo) {
        labelLicenseInfo->setVisible(info && info->isShowLicenceInfo);
        labelLicenseInfo->setText(info ? info->licenceInfo.value_or(" ") : std::string(" "));
    }
    if (labelClickTip) labelClickTip->setVisible(false);
}

void PanelLoading::onProgress(float progress) {
    if (failed) return;
    float percent = progress * 100;
    if (progressBardLoading) progressBardLoading->setValue(percent);
    // Progress runs from 0 to 1: 0.427 sets the bar to about 42.7 and the label to "42%". Cutting
    // off rather than rounding keeps 100% from showing before the load is complete.
    if (labelProgress) labelProgress->setText(std::to_string(static_cast<int>(std::trunc(percent))) + "%");
}

void PanelLoading::onLoadEnd(int openId) {
    // The panel's context must hold the open id as an int. An end event with another id belongs to
    // a different load and must not start this screen's intro.
    auto* mine = std::any_cast<int>(&context);
    if (!mine || *mine != openId || failed) return;
    const auto* info = mgrSdk::baseChannelInfo();
    if (!info || !info->isStartGameByTouch) {
        startAni();
        return;
    }
    if (labelClickTip) labelClickTip->setVisible(true);
    auto node = resNode();
    if (!node) return;
    node->setOpaque(true);
    Ref<PanelLoading> self(this);
    node->onClick().add(node, [self](ui::EventContext&) {
        if (auto* panel = self.tryGet()) panel->startAni();
    });
}

void PanelLoading::startAni() {
    // In touch mode the click handler stays on the node, so further taps arrive here and have to
    // be dropped.
    if (bStartedAni) return;
    bStartedAni = true;
    if (labelClickTip) labelClickTip->setVisible(false);
    if (mgrGame::isShowedStartAni()) {
        handOver();
        return;
    }
    mgrSound::playMusicById(kIntroMusicRow, true);
    if (groupNormalContent) groupNormalContent->setVisible(false);
    if (buttonSkip) buttonSkip->setVisible(true);
    auto intro = componentAnimation ? componentAnimation->transition("in") : Ref<ui::Transition>();
    if (!intro) {
        // Without an intro to play the screen would wait for ever; it counts as seen.
        mgrGame::markShowStartAni();
        handOver();
        return;
    }
    componentAnimation->setVisible(true);
    Ref<PanelLoading> self(this);
    intro->play([self] {
        if (auto* panel = self.tryGet()) panel->skip();
    });
}

void PanelLoading::on_click_buttonSkip() {
    ExportViewTool::logClick("buttonSkip");
    skip();
}

void PanelLoading::skip() {
    // Counts only while the intro is visible, so the intro cannot be marked as seen before it was
    // shown.
    if (!componentAnimation || !componentAnimation->visible()) return;
    mgrGame::markShowStartAni();
    handOver();
}

void PanelLoading::handOver() {
    if (handingOver) return;
    handingOver = true;
    // The panels open before and after the event are compared to find the screens that its
    // listeners opened. This relies on DispatchEventImm running them during the call; panels
    // opened later are not waited for.
    auto before = Director::panels(-1);
    QZEventDispatcher::DispatchEventImm(WAIT_LOADING_CLOSE);
    // The screen that follows takes a frame or more to build; until it can draw, this one stays, so that no
    // empty frame shows between the two.
    std::vector<Ref<PanelBase>> next;
    for (auto& panel : Director::panels(-1))
        if (std::find(before.begin(), before.end(), panel) == before.end()) next.push_back(panel);
    int framesLeft = kHandOverFrames;
    Ref<PanelLoading> self(this);
    Timer::callLoopFrame(
        [self, next, framesLeft](Timer& timer) mutable {
            auto* panel = self.tryGet();
            if (!panel) return timer.stop();
            bool waiting = false;
            // A new panel that has already gone again does not hold up the close.
            for (auto& other : next)
                if (other && !other->isLoaded()) waiting = true;
            // The countdown keeps a screen that never loads from blocking the close: with a count
            // of 3, two waiting frames return and the third closes. With no new panels, the first
            // pass closes at once.
            if (waiting && --framesLeft > 0) return;
            timer.stop();
            panel->close(true);
        },
        self);
}

void PanelLoading::on_click_buttonAgeTip() {
    ExportViewTool::logClick("buttonAgeTip");
    Director::openPanel<PanelAgeTip>();
}

void PanelLoading::showFailure(const std::string& message) {
    // Later progress and end events are ignored from here on, so the message stays and the intro
    // cannot start. The click tip's label is reused to show it.
    failed = true;
    if (labelProgress) labelProgress->setVisible(false);
    if (labelClickTip) {
        labelClickTip->setText(message);
        labelClickTip->setVisible(true);
    }
}

void PanelLoading::Dispose() { PanelBase::Dispose(); }

namespace {
// Registered during static initialization under the panel's name; it passes the scene's open id as
// context, which onLoadEnd compares.
const ScreenCatalogue::Registration sample{
    "PanelLoading", [] { Director::openPanel<PanelLoading>(std::any(Director::sceneOpenId())); }};
}  // namespace
