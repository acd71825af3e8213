/*
 * Shows a change of the counter's item in one of three ways: a large enough gain flies icons and
 * counts the label up, a smaller gain pops a toast and rewrites the label, and a loss, or a change
 * before the guide is done, just rewrites it. setAmount keeps the stored number and the label in
 * step, and the count-up starts from that number. The subclasses supply the item and the toast
 * limit.
 */
#include "screens/widgets/hud/custom_gold_bar_main.h"

#include <algorithm>

#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/obj_extentions.h"
#include "framework/data/db.h"
#include "framework/ui/widget_classes.h"
#include "platform/tween/value_tweens.h"
#include "screens/widgets/hud/hud_fly_in.h"
#include "stage/game/mgr_game.h"
#include "stage/items/item_store.h"
#include "stage/notices/mgr_alert.h"

REGISTER_WIDGET(CustomGoldBarMain::kAddress, CustomGoldBarMain)
REGISTER_WIDGET(CustomAdPointBarMain::kAddress, CustomAdPointBarMain)

namespace tween = platform::tween;

void CurrencyCounter::getExportNodeNames() {
    nodeIcon = bindNode<platform::ui::Image>("CC_nodeIcon");
    labelCurrGold = bindNode<platform::ui::TextField>("CC_labelCurrGold");
}

void CurrencyCounter::onCreate() {
    QZEventDispatcher::RegisterEvent(BASE_MSG::ITEM_CHANGE, *this, [](CurrencyCounter& self, const EventData& d) {
        if (auto* e = d.as<ItemChangeEvent>()) self.onMsgItemChange(*e);
    });
    // itemId() is pure virtual here, so the first fill belongs in onCreate: a call from this
    // class's constructor could not reach the subclass.
    fillData(-1);
}

void CurrencyCounter::fillData(int n) {
    if (n < 0) {
        auto items = mItem::Inst();
        n = items ? items->getItemAmount(itemId()) : 0;
    }
    // What is shown is where the next count-up starts, so a fly-in never drops the label to an old value.
    setAmount(n);
}

void CurrencyCounter::setAmount(int value) {
    amount = value;
    if (labelCurrGold) labelCurrGold->setText(std::to_string(value));
}

glm::vec2 CurrencyCounter::getIconGlobalPos() const {
    return nodeIcon ? ObjExtentions::GetGlobalPosition(*nodeIcon) : ObjExtentions::GetGlobalPosition(*this);
}

void CurrencyCounter::onMsgItemChange(const ItemChangeEvent& e) {
    if (e.itemId != itemId()) return;
    if (e.changeCount > 0 && mgrGame::isAllStageGuideCompleted()) {
        // A gain of 10 coins toasts and 11 flies; for vouchers the limit is 0, so a gain of 1
        // already flies.
        if (e.changeCount > largestToastGain()) {
            showAddCoinEffect(hud::screenCentre(), e.changeCount, e.count, e.param1);
            // Returns without fillData, which would write the held amount at once and spoil the
            // count-up to e.count.
            return;
        }
        auto at = getIconGlobalPos();
        mgrAlert::alertIconAmount("", "+" + std::to_string(e.changeCount), std::to_string(at.x), std::to_string(at.y));
    }
    fillData(-1);
}

void CurrencyCounter::showAddCoinEffect(glm::vec2 from, int addNum, int allCoin, int effectType) {
    platform::Ref<CurrencyCounter> self(this);
    // The clamp below bounds the burst: 1 voucher still sends 6 icons, 7 send 7, and 500 coins
    // send 8.
    auto* row = db::get_item_db(itemId());
    hud::flyIcons(
        {.iconUrl = row ? row->icon : std::string(),
         .count = std::clamp(addNum, kFewestIcons, kMostIcons),
         .from = from,
         .to = nodeIcon ? platform::Ref<platform::ui::Node>(nodeIcon) : platform::Ref<platform::ui::Node>(this),
         .iconScale = 0.8f,
         .arrivalScale = effectType != 0 ? 0.7f : 1.0f,
         .path = effectType != 0 ? hud::FlyPath::Straight : hud::FlyPath::Ring,
         .onArrive = [self] {
             if (!self) return;
             hud::pulse(self->nodeIcon);
             hud::pulse(self->labelCurrGold);
         }});
    // Runs on its own clock, from 0.5 s to 0.8 s after the call, so the label reaches allCoin even
    // if no icon flies.
    tween::to(
        self, [self] { return self ? self->amount : 0; },
        [self](int v) {
            if (self) self->setAmount(v);
        },
        allCoin, kCountUpSeconds)
        .delay(kCountUpDelay);
}
