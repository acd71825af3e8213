/*
 * Handles each change of item "5" in a fixed order: send the total to the ranking, fly icons for a
 * gain, then redraw, update the recorded level and try for a story event. The last three steps
 * form one callback, run at once or after the icons' delay. refreshRep reads level and amounts
 * from mgrGame, so it needs nothing from the change itself; curRepId remembers the level last
 * drawn.
 */
#include "screens/widgets/hud/custom_rep_main.h"

#include <algorithm>

#include "channel/mgr_sdk.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/obj_extentions.h"
#include "framework/core/timer.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "framework/ui/director.h"
#include "framework/ui/export_view_tool.h"
#include "framework/ui/widget_classes.h"
#include "platform/ui/loader.h"
#include "screens/panels/panel_parlour_dialog.h"
#include "screens/widgets/hud/hud_fly_in.h"
#include "stage/game/mgr_game.h"
#include "stage/items/item_store.h"
#include "stage/story_events.h"

REGISTER_WIDGET(CustomRepMain::kAddress, CustomRepMain)

namespace ui = platform::ui;

namespace {
constexpr const char* kReputationItem = "5";
constexpr const char* kParlourFunc = "4";
constexpr int kFullBand = 100;
constexpr float kRingStartPercent = 16;
}  // namespace

void CustomRepMain::getExportNodeNames() {
    nodeIcon = bindNode<ui::Image>("cc_nodeIcon");
    labelName = bindNode<ui::TextField>("CC_labelName");
    labelCurrGold = bindNode<ui::TextField>("CC_labelCurrGold");
    progressBar2 = bindNode<ui::ProgressBar>("cc_progressBar2");
    progressBar = bindNode<ui::ProgressBar>("cc_progressBar");
    buttonLvup = bindNode<ui::Button>("CC_buttonLvup");
    graphEffect = bindNode<ui::Graph>("cc_graphEffect");
    if (buttonLvup) {
        platform::Ref<CustomRepMain> self(this);
        ExportViewTool::bindClickFunc(buttonLvup, [self] {
            if (self) self->on_click_buttonLvup();
        });
    }
}

void CustomRepMain::onCreate() {
    QZEventDispatcher::RegisterEvent(BASE_MSG::ITEM_CHANGE, *this, [](CustomRepMain& self, const EventData& d) {
        if (auto* e = d.as<ItemChangeEvent>()) self.onMsgItemChange(*e);
    });
    refreshRep(true);
}

void CustomRepMain::refreshRep(bool bFirst) {
    int level = mgrGame::getCurrRepId();
    auto* row = db::get_bbq_reputation_db(std::to_string(level));
    // The top level is the one whose successor has no row. There the amount is capped, so 1200 of
    // 1000 shows as 1000/1000; on lower levels it is shown as it comes.
    bool last = db::get_bbq_reputation_db(std::to_string(level + 1)) == nullptr;
    auto [amount, max] = mgrGame::getRealRepProgressCurrMax();
    int shown = last ? std::min(amount, max) : amount;
    if (labelCurrGold) labelCurrGold->setText(std::to_string(shown) + "/" + std::to_string(max));
    if (labelName) labelName->setText(row ? row->repuName : std::string());
    if (!bFirst && level == curRepId) return;
    // A level without a row sets both bars to 0 and leaves the earlier badge in place.
    int progress = row ? row->iconProgress : 0;
    // The badge is taken as the first child of progressBar, so the child order in the UI layout
    // matters.
    if (progressBar && !progressBar->children().empty())
        if (auto badge = platform::refCast<ui::Loader>(progressBar->children().front()); badge && row)
            badge->setUrl(row->icon);
    for (auto& bar : {progressBar, progressBar2})
        if (bar) bar->setValue(progress);
    // setAddEffectFunc only stores the function. If it is set after onCreate, the ring first
    // appears at a later refreshRep(true) or level change.
    if (adddEffectFunc) {
        // The rotation is 0 at progress 16 and falls 3.6 degrees per point: 41 gives -90, 66 gives
        // -180.
        float rotation = (kRingStartPercent - static_cast<float>(progress)) * 360.0f / kFullBand;
        adddEffectFunc(progress < kFullBand ? kRingEffect : kFullRingEffect, rotation, graphEffect);
    }
    curRepId = level;
}

void CustomRepMain::onMsgItemChange(const ItemChangeEvent& e) {
    if (e.itemId != kReputationItem) return;
    auto items = mItem::Inst();
    // Sent for losses and during the guide too, and ahead of the icons, so it does not wait for
    // their delay.
    mgrSdk::setHeadlineIMRankData(std::to_string(items ? items->getItemAmount(kReputationItem, true) : 0), 0, 0,
                                  "none");
    platform::Ref<CustomRepMain> self(this);
    // Only the redraw needs the counter. Two gains within 0.5 s both redraw from the current
    // totals, so neither brings back an older amount.
    auto then = [self] {
        if (self) self->refreshRep(false);
        mgrGame::tryUpdateLastStaticsReputationLv();
        tryTriggerEvent();
    };
    if (e.changeCount > 0 && mgrGame::isAllStageGuideCompleted())
        showAddCoinEffect(hud::screenCentre(), e.changeCount, then);
    else
        then();
}

// A gain of 1 sends 3 icons, 4 sends 4 and 50 sends 5. The callback runs on a timer and not from
// onArrive, which flyIcons calls once per icon, and not at all when it cannot start.
void CustomRepMain::showAddCoinEffect(glm::vec2 from, int addNum, std::function<void()> callback) {
    platform::Ref<CustomRepMain> self(this);
    auto* row = db::get_item_db(kReputationItem);
    hud::flyIcons({.iconUrl = row ? row->icon : std::string(),
                   .count = std::clamp(addNum, kFewestIcons, kMostIcons),
                   .from = from,
                   .to = nodeIcon ? platform::Ref<ui::Node>(nodeIcon) : platform::Ref<ui::Node>(this),
                   .iconScale = 1,
                   .arrivalScale = 0.7f,
                   .path = hud::FlyPath::Straight,
                   .onArrive = [self] {
                       if (!self) return;
                       hud::pulse(self->nodeIcon);
                       hud::pulse(self->labelCurrGold);
                   }});
    // Not bound to the counter: the ranking level and the event chance belong to the change, not to the
    // screen that happened to show it.
    Timer::callLater(kThenDelay, std::move(callback));
}

void CustomRepMain::tryTriggerEvent() {
    if (mgrEvent::isRandomEventFulled()) return;
    auto valid = mgrEvent::getValidEventList(EVENT_TRIGGER_TYPE::REP_CHANGED);
    // An empty list must not reach randomFromArr, whose result is dereferenced directly.
    if (!valid.empty()) mgrEvent::addRandomEvent(Tools::randomFromArr(valid)->eventId);
}

glm::vec2 CustomRepMain::getIconGlobalPos() const {
    return nodeIcon ? ObjExtentions::GetGlobalPosition(*nodeIcon) : ObjExtentions::GetGlobalPosition(*this);
}

void CustomRepMain::on_click_buttonLvup() {
    // A missing row or a building id of 0 means no condition, and the panel opens; a locked
    // building ends the tap without a message.
    if (auto* func = db::get_hub_func_open_db(kParlourFunc);
        func && func->preCheckBuildingId != 0 && !mgrGame::isUnlockedBuildingId(func->preCheckBuildingId))
        return;
    Director::openPanelByWait<PanelParlourDialog>();
}
