// The main screen's buttons and badges: which feature rows are open, the platform buttons, and the
// once-a-second refresh of the boosts' countdowns and the badges.

#include "screens/panels/main_screen.h"

#include "buildings/base/building_types.h"
#include "channel/mgr_sdk.h"
#include "channel/recording/video_recorder.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "platform/ui/ui_tween.h"
#include "screens/widgets/hud/custom_gold_bar_main.h"
#include "screens/widgets/hud/custom_hub_event_tip.h"
#include "screens/widgets/hud/custom_rep_main.h"
#include "stage/game/mgr_game.h"
#include "stage/items/auto_increase.h"
#include "stage/items/item_ids.h"
#include "stage/items/item_store.h"
#include "stage/quests.h"
#include "stage/sign_in.h"
#include "stage/staff/back_assistant_manager.h"
#include "stage/staff/chef_manager.h"
#include "stage/staff/front_assistant_manager.h"
#include "stage/story_events.h"
#include "stage/takeaway.h"

namespace ui = platform::ui;

namespace {

// A role type other than these two is handled as a back assistant by abilityStep and canRecruit.
constexpr int kStaffChef = 4;   // roleType of a chef
constexpr int kStaffFront = 3;  // roleType of a waiter
// A new event's tip starts this far along y from its resting place and tweens back to it.
constexpr float kRisingTipFrom = 800;
constexpr float kRisingTipSeconds = 0.6f;

// Does nothing when the ref yields no node, so callers need not check that a button was bound.
template <class N>
void setShown(const platform::Ref<N>& node, bool visible) {
    if (auto* n = node.tryGet()) n->setVisible(visible);
}
// A missing node counts as hidden.
template <class N>
bool visibleNow(const platform::Ref<N>& node) {
    return node && node->visible();
}
// A null parent or an absent child passes silently, which is why callers hand over tryGet()
// unchecked.
void showChild(ui::Component* parent, const char* name, bool visible) {
    if (!parent) return;
    if (auto child = parent->findChild(name)) child->setVisible(visible);
}
void setChildText(ui::Component* parent, const char* name, const std::string& text) {
    if (!parent) return;
    if (auto child = platform::refCast<ui::TextField>(parent->findChild(name))) child->setText(text);
}

// The flag is inverted on the way: refresh = true reaches getItemAmount as false in its second
// argument. Without a store the amount is 0, which the boost checks below read as a spent item.
int amountOf(const std::string& itemId, bool refresh = true) {
    auto store = mItem::Inst();
    return store ? store->getItemAmount(itemId, !refresh) : 0;
}

/// Seconds until the item's refill, as the countdown buttons write them.
std::string secondsToRefill(const std::string& itemId) {
    // getNextTime is measured against the clock's absolute second, so a refill at 1000 seen at 955
    // is written as "45s".
    auto refill = mAutoIncreaseItem::Inst();
    int64_t next = refill ? refill->getNextTime(itemId) : 0;
    return std::to_string(next - Tools::nowSecond()) + "s";
}

/// The next day of the seven-day sign-in can be claimed: fewer than seven days taken, and none today.
bool canSignIn() { return mgrSign::get7Signin().count <= 6 && !mgrSign::signedToday(); }

// These ids are the first key of the ability tables; the level is the second.
constexpr int kAbilitySpeed = 1;
constexpr int kAbilityStack = 2;

/// Where a staff kind's ability stands: whether it is at its top level, and the price of the next one.
struct AbilityStep {
    bool last = false;
    int cost = 0;
};

// One template serves the three level tables, whose rows share bLast and upgradeCostAmount. A null
// row becomes an empty optional, which canRecruit treats as no upgrade to offer.
template <class Row>
std::optional<AbilityStep> stepOf(const Row* row) {
    if (!row) return std::nullopt;
    return AbilityStep{row->bLast, row->upgradeCostAmount};
}

// Looks up the row of the level the staff kind has now, because that row holds the price of the
// step to the next level. Ability 1 at level 3 reads the row with keys "1" and "3".
std::optional<AbilityStep> abilityStep(int roleType, int ability) {
    auto id = std::to_string(ability);
    if (roleType == kStaffChef)
        return stepOf(db::get_chef_ablity_level_db(id, std::to_string(mgrChef::getAblityLevelByType(ability))));
    if (roleType == kStaffFront)
        return stepOf(db::get_front_assistant_ablity_level_db(
            id, std::to_string(mgrFrontAssistant::getAblityLevelByType(ability))));
    return stepOf(
        db::get_back_assistant_ablity_level_db(id, std::to_string(mgrBackAssistant::getAblityLevelByType(ability))));
}

}  // namespace

// A feature is open unless its row names a building that is still locked: a missing row or a
// preCheckBuildingId of 0 leaves it open.
bool PanelGame::isHubFuncOpen(int row) {
    auto* config = db::get_hub_func_open_db(std::to_string(row));
    return !config || config->preCheckBuildingId == 0 || mgrGame::isUnlockedBuildingId(config->preCheckBuildingId);
}

// Safe to repeat after a building is unlocked, since each flag is worked out afresh from
// isHubFuncOpen.
void PanelGame::adaptHubFunc() {
    bool recruit = isHubFuncOpen(HUB_FUNC::recruit);
    setShown(buttonRecruit, recruit);
    setShown(groupBtnLeft, recruit);
    // The visitor group has no row of its own and follows the recruit button, so this must come
    // after that button's visibility is set. Read earlier, it would copy the previous state.
    setShown(buttonVisitorGroup, visibleNow(buttonRecruit));
    setShown(buttonSign, isHubFuncOpen(HUB_FUNC::sign));
    setShown(buttonQuest, isHubFuncOpen(HUB_FUNC::quest));
    setShown(buttonDeco, isHubFuncOpen(HUB_FUNC::deco));
    setShown(buttonTakeaway, isHubFuncOpen(HUB_FUNC::takeaway));
    setShown(buttonSkin, isHubFuncOpen(HUB_FUNC::skin));
}

// Sets the buttons that depend on remote config, the SDK and the recorder, while adaptHubFunc
// handles those tied to buildings. The visitor button is touched by both and follows the recruit
// button in each.
void PanelGame::updateButtonState() {
    auto& rcf = db::rcf_db();
    setShown(buttonRanking, rcf.isSupportHeadlineImRank);
    adaptAddDesktop();
    setShown(buttonShare, rcf.isShareEnabled);
    setShown(buttonRewardJump, mgrSdk::canRewardJumpOtherGame());
    setShown(buttonPrivacy, rcf.b_advanced_setting == 1);
    setShown(buttonLeisure, rcf.isJumpLeisureEnabled);
    setShown(buttonVideoShare, mgrVideoRecorder::isSupportRecord());
    updateVideoShareStatus();
    // Once the game has been added to favorites the guide has nothing left to ask for, so the
    // button goes even with the switch on.
    setShown(buttonFavorite, rcf.isSupportFavoriteGuide && !mgrGame::isAddFavoriteSuccess());
    setShown(buttonVisitorGroup, visibleNow(buttonRecruit));
    setShown(buttonShop, false);
}

void PanelGame::adaptAddDesktop() {
    // Kept apart from updateButtonState so the one button can be brought up to date without
    // running through the others.
    setShown(buttonAddDesktop, db::rcf_db().isSupportInstallShortcut && !mgrSdk::isInstallShortcut());
}

void PanelGame::updateVideoShareStatus() {
    auto* button = buttonVideoShare.tryGet();
    // Hiding the three pictures first means at most one shows afterwards, and a status without a
    // case below leaves them hidden.
    for (const char* child : {"publish", "videoing", "start"}) showChild(button, child, false);
    switch (mgrVideoRecorder::recordStatus()) {
        case mgrVideoRecorder::RECORD_STATUS::PRE_RECORD:
            showChild(button, "start", true);
            break;
        case mgrVideoRecorder::RECORD_STATUS::RECORDING:
            showChild(button, "videoing", true);
            break;
        case mgrVideoRecorder::RECORD_STATUS::RECORD_FINISH:
            showChild(button, "publish", true);
            break;
    }
}

// Apart from the word tip, this is recomputed from current state on every call, so a change made
// elsewhere shows at the next refresh without a message.
void PanelGame::refreshTimer() {
    refreshRideBoost();
    // Unlimited stacking runs while its item is spent and refilling.
    bool stacking = amountOf(ITEM_ID::AD_LIMITLESS) <= 0;
    // The button and its countdown hang on the same amount, so the text is written only while the
    // button is shown.
    setShown(buttonLimitlessStack, stacking);
    if (stacking) setChildText(buttonLimitlessStack.tryGet(), "text", secondsToRefill(ITEM_ID::AD_LIMITLESS));
    showChild(buttonSign.tryGet(), "badge", canSignIn());
    showChild(buttonQuest.tryGet(), "badge", mgrQuest::containCanRewardQuest());
    bool recruit = canRecruit();
    // The badge follows canRecruit on every refresh, unlike the word tip below, which is limited
    // by its flag.
    showChild(buttonRecruit.tryGet(), "badge", recruit);
    // The word tip pops once, on a button the player can see: an upgrade can be affordable before the
    // recruit desk opens, and a tip spent on a hidden button would never show in this run.
    auto* recruitButton = buttonRecruit.tryGet();
    if (recruit && !bPopedRecruitGuideTip && recruitButton && recruitButton->shown()) {
        // The flag is set before the child is looked up, so a button without a wordTip is not
        // searched again on later refreshes.
        bPopedRecruitGuideTip = true;
        if (auto tip = recruitButton->findChild("wordTip")) popAndHold(tip);
    }
    showChild(buttonDeco.tryGet(), "badge", canDeco());
    showChild(buttonTakeaway.tryGet(), "badge", !mgrTakeaway::waitTakeawayCustomerScriptList().empty());
}

// Works through the ride's states: no ride or one without a refill row hides the button, a spent
// item shows the countdown, and a refilled item ends the boost.
void PanelGame::refreshRideBoost() {
    int id = mgrGame::getSpecialTypeUsingItemId(SPECIAL_ITEM_TYPE::DRIVE);
    if (id <= 0) return setShown(buttonAddSpeed, false);
    auto itemId = std::to_string(id);
    // A vehicle bought in the shop is owned for good: only a ride whose item refills is a timed boost.
    if (!db::get_auto_increase_db(itemId)) return setShown(buttonAddSpeed, false);
    // The item is spent when the boost starts, so an amount of 0 means the ride is still running.
    if (amountOf(itemId) <= 0) {
        setShown(buttonAddSpeed, true);
        setChildText(buttonAddSpeed.tryGet(), "text", secondsToRefill(itemId));
        return;
    }
    // The ride's item has refilled: its boost is over.
    mgrGame::unuseSpecialItem(SPECIAL_ITEM_TYPE::DRIVE);
    // The message comes from the ride's own row and goes out after the ride was taken out of use.
    // A ride without a row still ends, just without a message.
    if (auto* row = db::get_drive_template_db(itemId)) QZEventDispatcher::DispatchEvent(row->unuseMsg, itemId);
    setShown(buttonAddSpeed, false);
}

// True as soon as one role can be hired or has an affordable ability upgrade. Coins are read once,
// so the ability prices are compared with the same figure.
bool PanelGame::canRecruit() {
    int coins = amountOf(ITEM_ID::COIN);
    for (auto& [roleId, role] : db::get_role_db_map()) {
        auto* counts = db::get_role_count_icon_db_map().get(roleId);
        int owned = amountOf(roleId);
        // The next hire needs a row for its head count: with 2 owned, the row "3" must exist or
        // the role is passed over.
        if (!counts || !counts->get(std::to_string(owned + 1))) continue;
        int cap = 0;
        if (role.roleType == kStaffChef) {
            auto* chef = db::get_chef_db(roleId);
            if (!chef) continue;
            // Chefs are also limited by the unlocked buildings of type ZAO_TAI: a maxRecruitCount
            // of 5 with 3 such buildings gives a cap of 3.
            int stoves = 0;
            for (auto& [buildingId, building] : db::get_building_db_map())
                if (building.buildingType == BUILDING_TYPE::ZAO_TAI &&
                    mgrGame::isUnlockedBuildingId(Tools::safeParseInt(buildingId, 0)))
                    ++stoves;
            cap = std::min(chef->maxRecruitCount, stoves);
        } else {
            auto* assistant = db::get_assistant_db(roleId);
            if (!assistant) continue;
            cap = assistant->maxRecruitCount;
        }
        // A role at its cap is left here, before the hiring check and the ability prices are
        // reached.
        if (owned >= cap) continue;
        int id = Tools::safeParseInt(roleId, 0);
        // The manager of the role's kind decides whether one more can be hired, and the three are
        // called with the same flags.
        bool hireable = role.roleType == kStaffFront  ? mgrFrontAssistant::tryAddAssistant(id, false, true)
                        : role.roleType == kStaffChef ? mgrChef::tryAddChef(id, false, true)
                                                      : mgrBackAssistant::tryAddAssistant(id, false, true);
        if (hireable) return true;
        auto speed = abilityStep(role.roleType, kAbilitySpeed);
        // The top level is tested before the price, because the last row has no further step to
        // buy.
        if (speed && !speed->last && coins >= speed->cost) return true;
        auto stack = abilityStep(role.roleType, kAbilityStack);
        if (!stack || stack->last) continue;
        if (coins >= stack->cost) return true;
    }
    return false;
}

// Decorations of one type have consecutive ids, so the next upgrade is the current id plus one.
bool PanelGame::canDeco() {
    int coins = amountOf(ITEM_ID::COIN, false);
    for (auto& [type, currentId] : mgrGame::getDecoTypeIdDict()) {
        auto* next = db::get_deco_template_db(std::to_string(Tools::safeParseInt(currentId, 0) + 1));
        // Stepping past a type's last id can land on another type's row. If 104 follows 103 but
        // has a different decoType, the type of 103 has nothing left to buy and is passed over.
        if (!next || std::to_string(next->decoType) != type) continue;
        if (coins >= next->upgradeCost) return true;
    }
    return false;
}

// Refills the tips from the waiting list and animates the one whose event has just arrived. An id
// that matches no shown event refreshes the tips without movement.
void PanelGame::refreshEvent(const std::string& newEventId) {
    auto& waiting = mgrEvent::getRandomEventInfoList();
    // Both limits are needed: the first caps how many events show, the second keeps the index
    // inside the bound tips.
    for (int i = 0; i < mgrEvent::MAX_EVENT_SHOW_COUNT && i < static_cast<int>(listEventTip.size()); ++i) {
        auto& tip = listEventTip[static_cast<std::size_t>(i)];
        // Tips beyond the end of the waiting list are hidden, and the check below keeps their
        // index from reaching into that list.
        bool shown = i < static_cast<int>(waiting.size());
        setShown(tip, shown);
        if (!shown || !tip) continue;
        auto& eventId = waiting[static_cast<std::size_t>(i)].eventId;
        tip->setEventId(eventId);
        if (eventId != newEventId) continue;
        // The stored position dates from when the group stood at eventGroupOrigin_, so the group's
        // movement since then is added. With a home of (40, 300) and a group moved by (-20, 0),
        // the tip starts at (20, 1100) and ends at (20, 300).
        auto home = listEventTipPos[static_cast<std::size_t>(i)];
        if (groupEvent) home += groupEvent->position() - eventGroupOrigin_;
        tip->setPosition({home.x, home.y + kRisingTipFrom});
        ui::tweenMove(tip, home, kRisingTipSeconds);
    }
}

// The right-hand group's flag is the state of the whole toggle. The other nodes are set from it
// rather than flipped one by one, so they cannot drift out of step.
void PanelGame::onShowHideHubButton() {
    auto* right = groupBtnRight.tryGet();
    if (!right) return;
    bool visible = !right->visible();
    right->setVisible(visible);
    setShown(groupBtnLeft, visible);
    setShown(groupPlatFunc, visible);
    setShown(grouopSetting, visible);
    setShown(customRepMain, visible);
    setShown(customGoldBar, visible);
    setShown(sliderCamera, visible);
    setShown(labelSilderCamra, visible);
    setShown(customAdPoint, visible);
    setShown(groupEvent, visible);
    // Shown exactly when the rest is hidden.
    setShown(buttonDebugShow, !visible);
}
