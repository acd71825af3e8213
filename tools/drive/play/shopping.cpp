#include "drive/play/shopping.h"

#include <string>

#include "drive/drive_context.h"
#include "drive/play/hand.h"
#include "drive/play/purse.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "framework/ui/director.h"
#include "platform/ui/node_query.h"
#include "platform/ui/ui_system.h"
#include "screens/panels/recruit_screen.h"
#include "screens/panels/upgrade_screen.h"
#include "screens/widgets/custom_item_upgrade.h"
#include "stage/items/item_ids.h"
#include "stage/items/item_store.h"

namespace drive::play {

namespace {

// The staff tabs, chefs first: a player alone is short of cooks before anything else.
struct Tab {
    int roleType;
    platform::Ref<platform::ui::Button> PanelRecruit::*normal;
};
const Tab kTabs[] = {{4, &PanelRecruit::buttonTab03Normal},
                     {3, &PanelRecruit::buttonTab01Normal},
                     {6, &PanelRecruit::buttonTab02Normal}};
constexpr int kPatience = 30;  // answers (three seconds) for a screen that is still coming in

template <class Panel>
Panel* openPanel() {
    auto panel = Director::findPanel<Panel>();
    auto* p = panel.tryGet();
    return p && p->isLoaded() && p->shown() ? p : nullptr;
}

int coins() {
    auto items = mItem::Inst();
    return items ? items->getItemAmount(ITEM_ID::COIN, true) : 0;
}

bool tappable(DriveContext& context, const platform::Ref<platform::ui::Button>& button) {
    auto* b = button.tryGet();
    return b && platform::ui::checkTap(context.engine().system<platform::ui::UiSystem>(), *b).ok;
}

}  // namespace

bool Shopping::answer() {
    if (openPanel<PanelRecruit>()) return recruit();
    tab_ = 0;
    if (openPanel<PanelUpgrade>()) return upgrade();
    waited_ = 0;
    return false;
}

bool Shopping::recruit() {
    auto* panel = openPanel<PanelRecruit>();
    while (tab_ < static_cast<int>(std::size(kTabs))) {
        const Tab& tab = kTabs[tab_];
        if (panel->currAssistantType != tab.roleType) {
            if (!tappable(context_, panel->*tab.normal)) {
                ++tab_;  // a tab this street does not show
                continue;
            }
            hand_.tap(*(panel->*tab.normal).tryGet());
            return true;
        }
        auto* role = panel->getCurrTypeRoleData();
        auto affordable = [&](std::optional<int> cost) { return cost && *cost <= purse_.aside() && *cost <= coins(); };
        auto cost = role ? Purse::hireCost(Tools::safeParseInt(role->id)) : std::nullopt;
        if (affordable(cost) && panel->canRecruit() && tappable(context_, panel->buttonRecruit)) {
            hand_.tap(*panel->buttonRecruit.tryGet());
            purse_.spentAside(*cost);
            return true;
        }
        // Then the kind's speed and stack, the cheaper first.
        auto speed = Purse::staffUpgradeCost(tab.roleType, 1), stack = Purse::staffUpgradeCost(tab.roleType, 2);
        std::pair<std::optional<int>, platform::Ref<platform::ui::Button>*> upgrades[] = {
            {speed, &panel->buttonUpgradeSpeed}, {stack, &panel->buttonUpgradeStack}};
        if (stack && (!speed || *stack < *speed)) std::swap(upgrades[0], upgrades[1]);
        for (auto& [price, button] : upgrades) {
            if (!affordable(price) || !tappable(context_, *button)) continue;
            hand_.tap(*button->tryGet());
            purse_.spentAside(*price);
            return true;
        }
        ++tab_;
    }
    if (tappable(context_, panel->buttonBack)) {
        hand_.tap(*panel->buttonBack.tryGet());
        tab_ = 0;
        waited_ = 0;
        return true;
    }
    if (++waited_ > kPatience) return false;
    hand_.letGo();
    context_.runFrames(6);
    return true;
}

bool Shopping::upgrade() {
    auto* panel = openPanel<PanelUpgrade>();
    for (auto& node : platform::ui::descendants(*panel)) {
        auto* row = dynamic_cast<CustomItemUpgrade*>(node.tryGet());
        if (!row || row->id <= 0) continue;
        auto cost = Purse::upgradeCost(row->id);
        if (!cost || *cost > purse_.aside() || *cost > coins() || !tappable(context_, row->buttonUpgrade)) continue;
        hand_.tap(*row->buttonUpgrade.tryGet());
        purse_.spentAside(*cost);
        return true;
    }
    if (tappable(context_, panel->buttonBack)) {
        hand_.tap(*panel->buttonBack.tryGet());
        waited_ = 0;
        return true;
    }
    if (++waited_ > kPatience) return false;
    hand_.letGo();
    context_.runFrames(6);
    return true;
}

}  // namespace drive::play
