/*
 * Presses buttons on an open staff or upgrade screen, at most one tap per call. answer() picks the
 * screen, and its handler tries a purchase first, then the back button, then a short wait. A
 * purchase must fit both the money set aside and the coins held, and is reported to the purse
 * right after the tap.
 */
#include "drive/play/shopping.h"

#include <string>

#include "drive/drive_context.h"
#include "drive/play/hand.h"
#include "drive/play/purse.h"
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

// The staff tabs, by the kind of staff each sells.
struct Tab {
    int roleType;
    platform::Ref<platform::ui::Button> PanelRecruit::*normal;
};
const Tab kTabs[] = {{4, &PanelRecruit::buttonTab03Normal},
                     {3, &PanelRecruit::buttonTab01Normal},
                     {6, &PanelRecruit::buttonTab02Normal}};
constexpr int kPatience = 30;  // answers (three seconds) for a screen that is still coming in

// Null unless the panel is found, loaded and shown, so a screen still loading counts as closed.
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

// A missing button gives false, so callers may dereference tryGet() once this has returned true.
bool tappable(DriveContext& context, const platform::Ref<platform::ui::Button>& button) {
    auto* b = button.tryGet();
    return b && platform::ui::checkTap(context.engine().system<platform::ui::UiSystem>(), *b).ok;
}

}  // namespace

bool Shopping::answer() {
    if (openPanel<PanelRecruit>()) return recruit();
    if (openPanel<PanelUpgrade>()) return upgrade();
    waited_ = 0;
    return false;
}

bool Shopping::recruit() {
    auto* panel = openPanel<PanelRecruit>();
    // Only what the purse picks next is bought, one press at a time, while the money set aside pays for it.
    auto want = Purse::next();
    if (want && want->desk == Purchase::Recruit && want->cost <= purse_.aside() && want->cost <= coins()) {
        // A role type of 0 marks a hire, whose id is a key of the role table. Otherwise the role
        // type is the staff kind and the id picks the button: 1 for speed, anything else for
        // stack.
        bool hire = want->roleType == 0;
        auto* role = hire ? db::get_role_db(std::to_string(want->id)) : nullptr;
        int kind = hire ? (role ? role->roleType : 0) : want->roleType;
        const Tab* tab = nullptr;
        for (auto& t : kTabs)
            if (t.roleType == kind) tab = &t;
        // Switching tabs uses up this call; the purchase waits for a later one, when the panel
        // reports the wanted kind.
        if (tab && panel->currAssistantType != kind && tappable(context_, panel->*tab->normal)) {
            hand_.tap(*(panel->*tab->normal).tryGet());
            return true;
        }
        if (tab && panel->currAssistantType == kind) {
            auto& button = hire            ? panel->buttonRecruit
                           : want->id == 1 ? panel->buttonUpgradeSpeed
                                           : panel->buttonUpgradeStack;
            if ((!hire || panel->canRecruit()) && tappable(context_, button)) {
                hand_.tap(*button.tryGet());
                purse_.spentAside(want->cost);
                return true;
            }
        }
    }
    if (tappable(context_, panel->buttonBack)) {
        hand_.tap(*panel->buttonBack.tryGet());
        waited_ = 0;
        return true;
    }
    // Counting before comparing allows 30 waits of 6 frames, and the 31st returns false. Only a
    // back tap, or answer() finding neither screen open, resets the count.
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
        // The empty cost is ruled out before it is dereferenced. At a cost of 50 with 80 set aside
        // but 40 coins, the row is skipped.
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
