/*
 * Runs an amount label that has two writers: an item change writes the held amount of item "2",
 * and a per-frame check overwrites it while unlimited stamina runs. The carried-food display is
 * separate: it changes only when its method is called, and finds its numbered child nodes by name
 * on each call. The ad cell just toggles one image.
 */
#include "screens/widgets/hud/custom_energy_bar.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/timer.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "framework/ui/widget_classes.h"
#include "platform/ui/controller.h"
#include "platform/ui/loader.h"
#include "stage/game/mgr_game.h"
#include "stage/items/item_store.h"

REGISTER_WIDGET(CustomEnergyBar::kAddress, CustomEnergyBar)
REGISTER_WIDGET(CustomEnergyAdCount::kAddress, CustomEnergyAdCount)

namespace ui = platform::ui;

void CustomEnergyBar::getExportNodeNames() {
    labelCurrEnergy = bindNode<ui::TextField>("CC_labelCurrEnergy");
    labelRemainTime = bindNode<ui::TextField>("CC_labelRemainTime");
}

void CustomEnergyBar::onCreate() {
    // A change of any item lands here; the event's data is ignored and the amount is read afresh.
    QZEventDispatcher::RegisterEvent(BASE_MSG::ITEM_CHANGE, *this,
                                     [](CustomEnergyBar& self, const EventData&) { self.fillData(); });
    if (labelRemainTime) labelRemainTime->setText("");
    fillData();
    platform::Ref<CustomEnergyBar> self(this);
    Timer::callLoopFrame(
        [self] {
            if (self) self->refreshRemainTime();
        },
        self);
}

void CustomEnergyBar::fillData() {
    auto items = mItem::Inst();
    int n = items ? items->getItemAmount("2") : 0;
    // 99999 is still written in full; 100000 is the first amount that goes through formatNumber.
    if (labelCurrEnergy) labelCurrEnergy->setText(n > kShortenAbove ? Tools::formatNumber(n) : std::to_string(n));
}

void CustomEnergyBar::refreshRemainTime() {
    if (!labelRemainTime) return;
    if (!mgrGame::isEnergyInfiniteValiding()) {
        labelRemainTime->setText("");
        return;
    }
    // A period that began 3725 s ago has 82675 s left, shown as 22:57:55. The clamp stops the
    // label at 00:00:00 instead of letting it go negative.
    int64_t left = std::max<int64_t>(0, mgrGame::getEnergyInfiniteStartTime() + kInfiniteSeconds - Tools::nowSecond());
    labelRemainTime->setText(fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
    if (labelCurrEnergy) labelCurrEnergy->setText("无限体力");
}

void CustomEnergyBar::onMsgMainRoleCarryedListChange(const std::vector<int>& carriedFoodIds) {
    std::vector<std::pair<int, int>> counts;  // food id, count, in order of first appearance
    // Ids 7, 9, 7 become (7, 2), (9, 1). A std::map would sort by id and lose the carrying order.
    for (int id : carriedFoodIds) {
        auto it = std::find_if(counts.begin(), counts.end(), [id](auto& c) { return c.first == id; });
        if (it == counts.end())
            counts.emplace_back(id, 1);
        else
            ++it->second;
    }
    // The first controller's page is the number of distinct foods: 7, 9, 7 select page 2, an empty
    // list page 0.
    if (!controllers().empty()) controllers().front()->setSelectedIndex(static_cast<int>(counts.size()));
    for (int k = 1; k <= std::min<int>(static_cast<int>(counts.size()), kMostFoods); ++k) {
        auto& [foodId, count] = counts[static_cast<std::size_t>(k - 1)];
        if (auto label = platform::refCast<ui::TextField>(findChild("CC_labelFoodCount" + std::to_string(k))))
            label->setText(std::to_string(count));
        // A food without a row still gets its count, but the slot keeps its earlier icon.
        auto* food = db::get_food_db(std::to_string(foodId));
        if (auto icon = platform::refCast<ui::Loader>(findChild("CC_loaderFoodIcon" + std::to_string(k))); icon && food)
            icon->setUrl(food->iconUi);
    }
}

void CustomEnergyAdCount::getExportNodeNames() { nodeFull = bindNode<ui::Image>("CC_nodeFull"); }

void CustomEnergyAdCount::setFull(bool full) {
    if (nodeFull) nodeFull->setVisible(full);
}
