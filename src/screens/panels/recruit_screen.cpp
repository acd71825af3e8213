/*
 * Draws one staff role at a time, the one whose type is in currAssistantType, and passes hiring
 * and upgrades to the manager of that role. initData collects the role rows, opsOf maps a role
 * type to the functions of its manager, and refreshUi redraws tabs, role block, model and
 * abilities from them. After a hire or a coin upgrade the screen waits for a message before it
 * redraws. Models load through a callback, so a running request number decides which result may
 * still be placed.
 */
#include "screens/panels/recruit_screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "channel/ads/ad_points.h"
#include "channel/ads/ad_reward_owners.h"
#include "channel/ads/adv_user_data.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/obj_extentions.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "framework/loading/download_queue.h"
#include "framework/loading/loaded_asset.h"
#include "framework/ui/director.h"
#include "framework/ui/export_view_tool.h"
#include "framework/ui/screen_catalogue.h"
#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"
#include "screens/panels/shop_screen.h"
#include "screens/widgets/hud/custom_gold_bar_main.h"
#include "screens/widgets/staff_showcase.h"
#include "stage/game/mgr_game.h"
#include "stage/items/item_ids.h"
#include "stage/items/item_store.h"
#include "stage/staff/back_assistant_manager.h"
#include "stage/staff/chef_manager.h"
#include "stage/staff/front_assistant_manager.h"

using platform::Ref;
namespace ui = platform::ui;

namespace {
// These are compared with the roleType column of the role table, so they cannot be renumbered here
// alone. The tab order differs from the numeric one: tabs 1 to 4 are front, back, chef and boss.
constexpr int kBoss = 1, kFront = 3, kChef = 4, kBack = 6;

// What a tab reads and calls, whichever manager keeps its kind of staff.
struct RoleOps {
    AbilityTable table;
    // Takes the ability id, 1 for speed and 2 for stack, and gives its current level.
    std::function<int(int)> level;
    // Ability id, then whether a video pays: the coin buttons pass false, the video grant passes
    // true.
    std::function<bool(int, bool)> upgrade;
    std::function<std::string()> speedText, stackText;
    // Takes the role id first; canRecruit passes true as the last argument where the recruit click
    // passes false. Calling it while empty throws std::bad_function_call, so callers rule the boss
    // out beforehand.
    std::function<bool(int, bool, bool)> recruit;  // none for the boss
    // Number of ad hires, which fill places under the cap beside the owned staff.
    std::function<int()> validHires;
};

// With fmt, {} prints a floating value in the shortest form that reads back the same, so 0.5 gives
// "0.5" where std::to_string would give "0.500000".
template <class V>
std::string shortest(V v) {
    return fmt::format("{}", v);
}

// Builds a fresh table on each call and binds nothing of the panel, which lets a video grant use
// it after the screen has gone. The default branch serves kBack but takes any other type as well,
// so a new role type needs its own case or it will act on the back staff.
RoleOps opsOf(int roleType) {
    switch (roleType) {
        case kBoss:
            return {AbilityTable::mainRole,
                    mgrGame::getCurrAbilityLevel,
                    mgrGame::tryUpgradeAbilityLevel,
                    [] { return shortest(mgrGame::getAblitySpeed()); },
                    [] { return shortest(mgrGame::getAblityStackCount()); },
                    {},
                    [] { return 0; }};
        case kFront:
            return {AbilityTable::front,
                    mgrFrontAssistant::getAblityLevelByType,
                    mgrFrontAssistant::tryUpgradeAblity,
                    [] { return shortest(mgrFrontAssistant::getSpeed()); },
                    [] { return shortest(mgrFrontAssistant::getStackCount()); },
                    mgrFrontAssistant::tryAddAssistant,
                    [] { return static_cast<int>(mgrFrontAssistant::getValidAdAssis().size()); }};
        case kChef:
            return {AbilityTable::chef,
                    mgrChef::getAblityLevelByType,
                    mgrChef::tryUpgradeAblity,
                    [] { return shortest(mgrChef::getSpeed()); },
                    [] { return shortest(mgrChef::getStackCount()); },
                    mgrChef::tryAddChef,
                    [] { return static_cast<int>(mgrChef::getValidAdChef().size()); }};
        default:
            return {AbilityTable::back,
                    mgrBackAssistant::getAblityLevelByType,
                    mgrBackAssistant::tryUpgradeAblity,
                    [] { return shortest(mgrBackAssistant::getSpeed()); },
                    [] { return shortest(mgrBackAssistant::getStackCount()); },
                    mgrBackAssistant::tryAddAssistant,
                    [] { return static_cast<int>(mgrBackAssistant::getValidAdAssis().size()); }};
    }
}

int owned(const std::string& roleId) {
    auto* items = mItem::Inst().tryGet();
    return items ? items->getItemAmount(roleId) : 0;
}

// Highest number of this role that may be held, or nothing when its row is missing. For a chef the
// cap is the smaller of the row's limit and the number of unlocked buildings of type 12, so a
// limit of 5 with 3 such buildings gives 3, and with none gives 0. Assistants use the row's limit
// alone.
std::optional<int> staffCap(int roleType, const std::string& roleId) {
    if (roleType == kChef) {
        auto* row = db::get_chef_db(roleId);
        if (!row) return std::nullopt;
        int stoves = 0;
        for (auto& [id, b] : db::get_building_db_map())
            if (b.buildingType == 12 && mgrGame::isUnlockedBuildingId(Tools::safeParseInt(id))) ++stoves;
        return std::min(row->maxRecruitCount, stoves);
    }
    auto* row = db::get_assistant_db(roleId);
    return row ? std::optional<int>(row->maxRecruitCount) : std::nullopt;
}

void showNode(const Ref<ui::Node>& node, bool shown) {
    if (auto* n = node.tryGet()) n->setVisible(shown);
}
void setText(const Ref<ui::TextField>& field, const std::string& text) {
    if (auto* f = field.tryGet()) f->setText(text);
}
// A child of a button ("amount", "count", "badge"), found below it by name.
Ref<ui::Node> part(const Ref<ui::Button>& button, const std::string& name) {
    // A missing button gives an empty Ref, so callers need no check of their own.
    auto* b = button.tryGet();
    return b ? b->findChild(name) : Ref<ui::Node>();
}
void setPartText(const Ref<ui::Button>& button, const std::string& name, const std::string& text) {
    if (auto field = platform::refCast<ui::TextField>(part(button, name))) field->setText(text);
}
}  // namespace

PanelRecruit::PanelRecruit() { bOpenAndCloseAnim = true; }

void PanelRecruit::getExportNodeNames() {
    imageRoleBgWaiterOut = bindNode<ui::Image>("cc_imageRoleBgWaiterOut");
    imageRoleBgWaiterIn = bindNode<ui::Image>("cc_imageRoleBgWaiterIn");
    imageRoleBgChef = bindNode<ui::Image>("cc_imageRoleBgChef");
    imageRoleBgBoss = bindNode<ui::Image>("cc_imageRoleBgBoss");
    imageMaxStackLevelFlag = bindNode<ui::Image>("cc_imageMaxStackLevelFlag");
    imageChefSpeedIcon = bindNode<ui::Image>("cc_imageChefSpeedIcon");
    imageMaxSpeedLevelFlag = bindNode<ui::Image>("cc_imageMaxSpeedLevelFlag");
    customGoldBar = bindNode<CustomGoldBarMain>("cc_customGoldBar");
    buttonRecruit = bindNode<ui::Button>("CC_buttonRecruit");
    buttonSkin = bindNode<ui::Button>("CC_buttonSkin");
    buttonUpgradeStack = bindNode<ui::Button>("cc_buttonUpgradeStack");
    buttonUpgradeStackAd = bindNode<ui::Button>("cc_buttonUpgradeStackAd");
    buttonUpgradeSpeed = bindNode<ui::Button>("cc_buttonUpgradeSpeed");
    buttonUpgradeSpeedAd = bindNode<ui::Button>("cc_buttonUpgradeSpeedAd");
    buttonTab04Select = bindNode<ui::Button>("cc_buttonTab04Select");
    buttonTab04Normal = bindNode<ui::Button>("cc_buttonTab04Normal");
    buttonTab03Select = bindNode<ui::Button>("cc_buttonTab03Select");
    buttonTab03Normal = bindNode<ui::Button>("cc_buttonTab03Normal");
    buttonTab02Select = bindNode<ui::Button>("cc_buttonTab02Select");
    buttonTab02Normal = bindNode<ui::Button>("cc_buttonTab02Normal");
    buttonTab01Normal = bindNode<ui::Button>("cc_buttonTab01Normal");
    buttonTab01Select = bindNode<ui::Button>("cc_buttonTab01Select");
    buttonBack = bindNode<ui::Button>("cc_buttonBack");
    loaderRoleIcon = bindNode<ui::Loader>("cc_loaderRoleIcon");
    textRoleName = bindNode<ui::TextField>("cc_textRoleName");
    textCarryLvTitle = bindNode<ui::TextField>("cc_textCarryLvTitle");
    textCarryLv = bindNode<ui::TextField>("cc_textCarryLv");
    textCarryTitle = bindNode<ui::TextField>("cc_textCarryTitle");
    textCarryCount = bindNode<ui::TextField>("cc_textCarryCount");
    textNextCarryCountTitle = bindNode<ui::TextField>("cc_textNextCarryCountTitle");
    textNextCarryCountAdd = bindNode<ui::TextField>("cc_textNextCarryCountAdd");
    textSpeedLvTitle = bindNode<ui::TextField>("cc_textSpeedLvTitle");
    textSpeedLv = bindNode<ui::TextField>("cc_textSpeedLv");
    textSpeedTitle = bindNode<ui::TextField>("cc_textSpeedTitle");
    textSpeedCount = bindNode<ui::TextField>("cc_textSpeedCount");
    textNextSpeedCountTitle = bindNode<ui::TextField>("cc_textNextSpeedCountTitle");
    textNextSpeedCountAdd = bindNode<ui::TextField>("cc_textNextSpeedCountAdd");
    textRoleCount = bindNode<ui::TextField>("cc_textRoleCount");
    groupPlayerWish = bindNode<ui::Group>("cc_groupPlayerWish");
    groupAssCount = bindNode<ui::Group>("cc_groupAssCount");
    graphRoleHolder = bindNode<ui::Graph>("cc_graphRoleHolder");

    bindClick(buttonBack, &PanelRecruit::on_click_buttonBack);
    bindClick(buttonTab01Normal, &PanelRecruit::on_click_buttonTab01Normal);
    bindClick(buttonTab02Normal, &PanelRecruit::on_click_buttonTab02Normal);
    bindClick(buttonTab03Normal, &PanelRecruit::on_click_buttonTab03Normal);
    bindClick(buttonTab04Normal, &PanelRecruit::on_click_buttonTab04Normal);
    bindClick(buttonTab01Select, &PanelRecruit::on_click_buttonTab01Select);
    bindClick(buttonTab02Select, &PanelRecruit::on_click_buttonTab02Select);
    bindClick(buttonTab03Select, &PanelRecruit::on_click_buttonTab03Select);
    bindClick(buttonTab04Select, &PanelRecruit::on_click_buttonTab04Select);
    bindClick(buttonUpgradeSpeed, &PanelRecruit::on_click_buttonUpgradeSpeed);
    bindClick(buttonUpgradeStack, &PanelRecruit::on_click_buttonUpgradeStack);
    bindClick(buttonUpgradeSpeedAd, &PanelRecruit::on_click_buttonUpgradeSpeedAd);
    bindClick(buttonUpgradeStackAd, &PanelRecruit::on_click_buttonUpgradeStackAd);
    bindClick(buttonRecruit, &PanelRecruit::on_click_buttonRecruit);
    bindClick(buttonSkin, &PanelRecruit::on_click_buttonSkin);
}

void PanelRecruit::onWeight() {
    if (auto* bar = customGoldBar.tryGet()) ObjExtentions::WidgetRight(*bar);
}

void PanelRecruit::onLoaded() {
    // The rows must be collected first: a refresh finds its role in recruitArr, and with that
    // empty the role block and abilities would be left undrawn.
    initData();
    QZEventDispatcher::RegisterEvent(BASE_MSG::ADV_SHOW_SUC, *this,
                                     [](PanelRecruit& p, const EventData& d) { p.onMsgAdvShow(d); });
    // Hires, upgrades and the coming or going of ad staff can change counts, levels and buttons,
    // so each redraws. They pass false so that a video offer already reported is not reported
    // again.
    for (const char* id :
         {"GOT_EAT_TABLE3_ASSISTANT", "GOT_ZAO_TAI_01_ASSISTANT", "GOT_ZAO_TAI_CHEF", "MSG_CHEF_ABLITY_UPGRADE_SUC",
          "MSG_FRONT_ASSISTANT_ABLITY_UPGRADE_SUC", "MSG_BACK_ASSISTANT_ABLITY_UPGRADE_SUC", "ADD_AD_CHEF",
          "REMOVE_AD_CHEF", "ADD_AD_FRONT_ASSISTANT", "REMOVE_AD_FRONT_ASSISTANT", "ADD_AD_BACK_ASSISTANT",
          "REMOVE_AD_BACK_ASSISTANT", "MSG_ABILITY_LEVEL_UPGRADE_SUC"})
        QZEventDispatcher::RegisterEvent(id, *this, [](PanelRecruit& p, const EventData&) { p.refreshUi(false); });
    QZEventDispatcher::RegisterEvent("MSG_ADD_SPEED_SKIN", *this,
                                     [](PanelRecruit& p, const EventData&) { p.onMsgSkinChanged(); });
    QZEventDispatcher::RegisterEvent("MSG_REMOVE_SPEED_SKIN", *this,
                                     [](PanelRecruit& p, const EventData&) { p.onMsgSkinChanged(); });
    // The holder has to exist before the first refresh, which may start a model load: a model that
    // arrives with no holder is dropped, and adaptRoleShape would not ask for the same one again.
    if (auto* holder = graphRoleHolder.tryGet()) warpper = StaffShowcase::create(*holder);
    refreshUi(true);
}

void PanelRecruit::Dispose() {
    PanelBase::Dispose();
    QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_RESUME_STAGE, std::string(kPauseReason));
    ++modelRequestId_;  // a model still on its way is dropped when it arrives
    // bossItem holds whichever role's model is on show, not only the boss's. It was placed under
    // the holder, so it is destroyed before it.
    if (auto* model = bossItem.tryGet()) model->scene().destroy(bossItem);
    if (auto* holder = warpper.tryGet()) holder->scene().destroy(warpper);
}

// ---- Roles ----

void PanelRecruit::initData() {
    recruitArr.clear();
    // Pointers to the table's rows are kept, not copies, so the role table must stay in place
    // while the screen lives. Rows marked bAd and other role types are left out.
    for (auto& [id, row] : db::get_role_db_map())
        if (!row.bAd &&
            (row.roleType == kBoss || row.roleType == kFront || row.roleType == kChef || row.roleType == kBack))
            recruitArr.push_back(&row);
    // Strictly by descending sortId, the id breaking ties, so equal keys keep one order.
    std::sort(recruitArr.begin(), recruitArr.end(), [](const db_d::role_db* a, const db_d::role_db* b) {
        // Since getCurrTypeRoleData takes the first row of a type, this order decides which role a
        // tab shows when several share the type: the highest sortId wins. Ids are compared as
        // numbers, so at equal sortId "9" comes before "10", which text order would reverse.
        if (a->sortId != b->sortId) return a->sortId > b->sortId;
        return Tools::safeParseInt(a->id) < Tools::safeParseInt(b->id);
    });
}

const db_d::role_db* PanelRecruit::getCurrTypeRoleData() const {
    for (auto* row : recruitArr)
        if (row->roleType == currAssistantType) return row;
    return nullptr;
}

// Tells whether the next hire could be made, for the badge on the recruit button. With 2 owned,
// the count table must have a row for 3 and the cap must be above 2; then the manager is asked and
// has the final word. The boss is ruled out at the start, before his empty recruit function could
// be reached.
bool PanelRecruit::canRecruit() const {
    auto* role = getCurrTypeRoleData();
    if (!role || role->roleType == kBoss) return false;
    int have = owned(role->id);
    if (!db::get_role_count_icon_db(role->id, std::to_string(have + 1))) return false;
    auto cap = staffCap(role->roleType, role->id);
    if (!cap || have >= *cap) return false;
    return opsOf(role->roleType).recruit(Tools::safeParseInt(role->id), false, true);
}

// ---- Refresh ----

void PanelRecruit::refreshUi(bool bAdStatics) {
    // All three parts read currAssistantType, so it must be set before this runs. The flag only
    // reaches adaptAbilities, where it decides whether video offers are reported.
    adaptTabBtn();
    adaptRoleInfo();
    adaptAbilities(bAdStatics);
}

void PanelRecruit::adaptTabBtn() {
    showNode(buttonTab01Select, currAssistantType == kFront);
    showNode(buttonTab01Normal, currAssistantType != kFront);
    showNode(buttonTab02Select, currAssistantType == kBack);
    showNode(buttonTab02Normal, currAssistantType != kBack);
    showNode(buttonTab03Select, currAssistantType == kChef);
    showNode(buttonTab03Normal, currAssistantType != kChef);
    showNode(buttonTab04Select, currAssistantType == kBoss);
    showNode(buttonTab04Normal, currAssistantType != kBoss);
    showNode(imageChefSpeedIcon, currAssistantType == kChef);
}

void PanelRecruit::adaptRoleInfo() {
    showNode(imageRoleBgWaiterOut, currAssistantType == kFront);
    showNode(imageRoleBgWaiterIn, currAssistantType == kBack);
    showNode(imageRoleBgChef, currAssistantType == kChef);
    showNode(imageRoleBgBoss, currAssistantType == kBoss);
    auto* role = getCurrTypeRoleData();
    // With no row for the type, the tabs and background still switch but the rest keeps its last
    // content.
    if (!role) return;
    setText(textRoleName, role->name);
    showNode(groupPlayerWish, false);
    showNode(groupAssCount, false);
    int roleId = Tools::safeParseInt(role->id);
    if (role->roleType == kBoss) {
        showNode(buttonSkin, true);
        showNode(buttonRecruit, false);
        showNode(groupPlayerWish, true);
        adaptRoleShape(true, roleId);
        return;
    }
    showNode(buttonSkin, false);
    showNode(groupAssCount, true);
    int have = owned(role->id);
    // Ad hires fill places too, so 2 owned and 1 hired under a cap of 3 read "3/3" and hide the
    // button. The price goes by owned staff alone: under a cap of 4 the same 2 owned take it from
    // row 3.
    int count = have + opsOf(role->roleType).validHires();
    // An unknown cap becomes 0, which hides the button.
    int cap = staffCap(role->roleType, role->id).value_or(0);
    setText(textRoleCount, fmt::format("{}/{}", count, cap));
    showNode(buttonRecruit, count < cap);
    if (count < cap)
        if (auto* row = db::get_role_count_icon_db(role->id, std::to_string(have + 1)))
            setPartText(buttonRecruit, "count", std::to_string(row->addCostAmount));
    adaptRoleShape(false, roleId);
    showNode(part(buttonRecruit, "badge"), canRecruit());
}

void PanelRecruit::adaptAbilities(bool bAdStatics) {
    auto* role = getCurrTypeRoleData();
    if (!role) return;
    auto ops = opsOf(role->roleType);
    int speedLevel = ops.level(1), stackLevel = ops.level(2);
    // Rows for the current level are s and k, those for the next are s1 and k1. Without a next row
    // there is no gain to work out, and its two labels are hidden.
    auto s = staffAbilityRow(ops.table, 1, speedLevel), k = staffAbilityRow(ops.table, 2, stackLevel);
    auto s1 = staffAbilityRow(ops.table, 1, speedLevel + 1), k1 = staffAbilityRow(ops.table, 2, stackLevel + 1);
    bool chef = role->roleType == kChef;

    setText(textCarryLvTitle, "堆叠：");
    setText(textCarryLv, "Lv." + std::to_string(stackLevel));
    setText(textCarryTitle, "堆叠数量：");
    setText(textNextCarryCountTitle, "下一级：堆叠数量");
    setText(textSpeedLvTitle, chef ? "制作：" : "移动：");
    setText(textSpeedTitle, chef ? "制作时间：" : "移动速度：");
    setText(textNextSpeedCountTitle, chef ? "下一级：制作时间" : "下一级：移动速度");
    setText(textSpeedLv, "Lv." + std::to_string(speedLevel));
    setText(textCarryCount, ops.stackText());
    setText(textSpeedCount, ops.speedText());

    showNode(textNextCarryCountTitle, k1 && k);
    showNode(textNextCarryCountAdd, k1 && k);
    if (k1 && k) setText(textNextCarryCountAdd, "+" + shortest(k1->value - k->value));
    showNode(textNextSpeedCountTitle, s1 && s);
    showNode(textNextSpeedCountAdd, s1 && s);
    // The chef's value is a time, so a drop brings its own minus sign: 3 to 2.5 prints "-0.5". For
    // the other roles a rise of 0.5 prints "+0.5".
    if (s1 && s) setText(textNextSpeedCountAdd, (chef ? "" : "+") + shortest(s1->value - s->value));

    if (!s || !k) return;  // a table without the current level: nothing to offer
    setPartText(buttonUpgradeSpeed, "amount", std::to_string(s->upgradeCostAmount));
    setPartText(buttonUpgradeStack, "amount", std::to_string(k->upgradeCostAmount));
    showNode(imageMaxSpeedLevelFlag, s->bLast);
    showNode(imageMaxStackLevelFlag, k->bLast);
    auto* items = mItem::Inst().tryGet();
    int coins = items ? items->getItemAmount(ITEM_ID::COIN) : 0;
    // At most one way to upgrade is shown per ability. With a price of 100, 60 coins hide the coin
    // button and show the video one, and 100 coins do the reverse. On the last level both are
    // hidden and the max flag shows, whatever the coins.
    bool speedShort = coins < s->upgradeCostAmount && !s->bLast;
    bool stackShort = coins < k->upgradeCostAmount && !k->bLast;
    showNode(buttonUpgradeSpeed, !speedShort && !s->bLast);
    showNode(buttonUpgradeSpeedAd, speedShort);
    showNode(buttonUpgradeStack, !stackShort && !k->bLast);
    showNode(buttonUpgradeStackAd, stackShort);
    // True comes from opening, choosing a tab and the end of this screen's own video; redraws
    // caused by other messages pass false.
    if (bAdStatics) {
        if (speedShort) mgrAdv::statisVideoShow(kAdSpeed);
        if (stackShort) mgrAdv::statisVideoShow(kAdStack);
    }
    showNode(part(buttonUpgradeSpeed, "badge"), !speedShort && !s->bLast);
    showNode(part(buttonUpgradeStack, "badge"), !stackShort && !k->bLast);
}

// ---- The model ----

void PanelRecruit::adaptRoleShape(bool bMainRole, int roleId) {
    // Loads the model for the role on show, unless it was the last one asked for. Staff are
    // compared by role id. The boss is compared by prefab, because a change of skin gives another
    // model under the same id.
    std::string key;
    auto* role = getCurrTypeRoleData();
    if (!bMainRole) {
        if (!bLastRoleIsMainRole && lastRoleCountDataId == std::to_string(roleId)) return;
        auto* row = db::get_role_db(std::to_string(roleId));
        if (!row) return;
        key = row->prefab;
    } else {
        key = role ? role->prefab : std::string();
        // A worn skin replaces the boss's own prefab only if its row exists and names one;
        // otherwise the role's prefab stays.
        int skin = mgrGame::getSpecialTypeUsingItemId(SPECIAL_ITEM_TYPE::SKIN);
        if (skin > 0)
            if (auto* worn = db::get_skin_template_db(std::to_string(skin)); worn && !worn->prefab.empty())
                key = worn->prefab;
        if (bLastRoleIsMainRole && lastMainRolePrefab == key) return;
        lastMainRolePrefab = key;
    }
    // The choice is noted before the load starts, so refreshes during loading start no second one.
    // bLastRoleIsMainRole makes a return from staff to the boss load again even when his prefab is
    // unchanged.
    lastRoleCountDataId = bMainRole ? std::nullopt : std::optional<std::string>(std::to_string(roleId));
    bLastRoleIsMainRole = bMainRole;
    // Numbered before the return on an empty key, so even a role with no prefab cancels a load
    // still on its way. If front is request 1 and chef request 2, a late front model finds 1
    // against 2 and is dropped.
    int request = ++modelRequestId_;
    if (key.empty()) return;
    Ref<PanelRecruit> self(this);
    mgrDownload::loadRes<PrefabAsset>(
        key,
        [self, request](std::shared_ptr<PrefabAsset> asset) {
            auto* panel = self.tryGet();
            // Only the latest request is shown, and nothing once the screen is gone.
            if (!panel || panel->isDisposed() || request != panel->modelRequestId_ || !asset) return;
            auto* holder = panel->warpper.tryGet();
            if (!holder) return;
            panel->onModelArrived(request, holder->scene().instantiate(asset->prefab, panel->warpper));
        },
        0);
}

// The old model stays on show until the new one is here, and is destroyed first so that only one
// is kept. The caller has already checked the request number. The model is dereferenced, so it
// must not be empty.
void PanelRecruit::onModelArrived(int, Ref<platform::GameObject> model) {
    if (auto* old = bossItem.tryGet()) old->scene().destroy(bossItem);
    StaffShowcase::pose(*model);
    bossItem = model;
}

// ---- Clicks ----

void PanelRecruit::selectType(int roleType) {
    currAssistantType = roleType;
    refreshUi(true);
}

void PanelRecruit::on_click_buttonBack() {
    ExportViewTool::logClick("buttonBack");
    close(false);
}
void PanelRecruit::on_click_buttonTab01Normal() {
    ExportViewTool::logClick("buttonTab01Normal");
    selectType(kFront);
}
void PanelRecruit::on_click_buttonTab02Normal() {
    ExportViewTool::logClick("buttonTab02Normal");
    selectType(kBack);
}
void PanelRecruit::on_click_buttonTab03Normal() {
    ExportViewTool::logClick("buttonTab03Normal");
    selectType(kChef);
}
void PanelRecruit::on_click_buttonTab04Normal() {
    ExportViewTool::logClick("buttonTab04Normal");
    selectType(kBoss);
}
void PanelRecruit::on_click_buttonTab04Select() {
    ExportViewTool::logClick("buttonTab04Select");
    // Tapping the boss tab while it is selected still runs the full refresh, where the other three
    // selected tabs only log the tap. His model is not loaded again unless its prefab has changed.
    selectType(kBoss);
}
void PanelRecruit::on_click_buttonTab01Select() { ExportViewTool::logClick("buttonTab01Select"); }
void PanelRecruit::on_click_buttonTab02Select() { ExportViewTool::logClick("buttonTab02Select"); }
void PanelRecruit::on_click_buttonTab03Select() { ExportViewTool::logClick("buttonTab03Select"); }

void PanelRecruit::upgrade(int ablityId) {
    // False means no video pays. Nothing is redrawn here: that is left to the upgrade messages
    // registered in onLoaded.
    if (auto* role = getCurrTypeRoleData()) opsOf(role->roleType).upgrade(ablityId, false);
}
void PanelRecruit::on_click_buttonUpgradeSpeed() {
    ExportViewTool::logClick("buttonUpgradeSpeed");
    upgrade(1);
}
void PanelRecruit::on_click_buttonUpgradeStack() {
    ExportViewTool::logClick("buttonUpgradeStack");
    upgrade(2);
}

void PanelRecruit::watchUpgradeVideo(const char* adName) {
    auto* role = getCurrTypeRoleData();
    if (!role) return;
    // The video pays the role whose tab was on show when it was asked for, even if the player has moved
    // to another tab or closed the screen by the time it ends.
    int ablityId = std::string(adName) == kAdSpeed ? 1 : 2;
    // Only two numbers are copied into the grant, with no pointer to the panel or the role row,
    // which is what lets it run late.
    int roleType = role->roleType;
    AdvGrant grant{AdvRewardOwner::staff,
                   [roleType, ablityId](const AdvUserData&) { opsOf(roleType).upgrade(ablityId, true); }};
    mgrAdv::dispatchAdv(adName, role->id, true, false, {}, std::move(grant));
}
void PanelRecruit::on_click_buttonUpgradeSpeedAd() {
    ExportViewTool::logClick("buttonUpgradeSpeedAd");
    watchUpgradeVideo(kAdSpeed);
}
void PanelRecruit::on_click_buttonUpgradeStackAd() {
    ExportViewTool::logClick("buttonUpgradeStackAd");
    watchUpgradeVideo(kAdStack);
}

void PanelRecruit::on_click_buttonRecruit() {
    ExportViewTool::logClick("buttonRecruit");
    auto* role = getCurrTypeRoleData();
    // The boss has no recruit function, so he is turned away before the empty std::function could
    // be called.
    if (!role || role->roleType == kBoss) return;
    opsOf(role->roleType).recruit(Tools::safeParseInt(role->id), false, false);
}

void PanelRecruit::on_click_buttonSkin() {
    ExportViewTool::logClick("buttonSkin");
    Director::openPanelByWait<PanelShop>();
}

void PanelRecruit::onMsgAdvShow(const EventData& data) {
    // The upgrade itself is paid by the request's grant; the screen only shows the new level.
    auto* result = data.as<AdvUserData>();
    if (result && (result->advName == kAdSpeed || result->advName == kAdStack)) refreshUi(true);
}

void PanelRecruit::onMsgSkinChanged() {
    // On the other tabs nothing needs doing: the next visit to the boss tab reads the skin anew.
    if (currAssistantType != kBoss) return;
    if (auto* role = getCurrTypeRoleData()) adaptRoleShape(true, Tools::safeParseInt(role->id));
}

namespace {
const ScreenCatalogue::Registration sample{"PanelRecruit", 4, [](int tab) {
                                               auto panel = Director::openPanel<PanelRecruit>();
                                               static constexpr int kTabs[] = {kBoss, kFront, kBack, kChef};
                                               // Tabs count from 1 and a number outside the range
                                               // is pulled in: 0 gives the front staff, 9 the boss.
                                               int type = kTabs[std::clamp(tab, 1, 4) - 1];
                                               if (auto* p = panel.tryGet())
                                                   p->callIfLoaded([panel, type] {
                                                       // The refresh needs the bound nodes and the role
                                                       // list built in onLoaded, so it waits for loading,
                                                       // and the panel is looked up again in case it has
                                                       // gone by then.
                                                       if (auto* q = panel.tryGet()) {
                                                           q->currAssistantType = type;
                                                           q->refreshUi(false);
                                                       }
                                                   });
                                           }};
}  // namespace
