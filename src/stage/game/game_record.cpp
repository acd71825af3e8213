/*
 * Keeps the player's saved progress and the values that live for the run beside it, both in
 * `state`. start() loads the record first and then registers the listeners that count customers
 * and follow item changes. The mark and add methods change the record in memory and write it out
 * as a whole through saveRecord(), while time stamps and camera values are never part of it.
 * Building and guide progress meet in isAllStageGuideCompleted(), which markUnlockedBuildingId()
 * asks after each new unlock.
 */
#include <nlohmann/json.hpp>

#include <stdexcept>

#include "channel/ads/ad_points.h"
#include "channel/statistics/game_statistics.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/timer.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "framework/data/file_record.h"
#include "platform/core/json_text.h"
#include "platform/core/record_impl.h"
#include "platform/scene/scene.h"
#include "stage/game/mgr_game.h"
#include "stage/game/mgr_game_state.h"
#include "stage/items/item_ids.h"
#include "stage/items/item_store.h"

// The SaveInfo fields that are read from and written to the saved text; a new field has to be
// added here to outlast the run.
RECORD_FIELDS(mgrGame::SaveInfo, bAllStageGuideCompleted, stageId, lastFailShowTipTime, abilityLevelDict,
              buildingCameraWordGuideDict, energyInfiniteAdLookedCount, lastEnergyInfiniteTime, usingSkinId,
              unlockedSkinIdDict, specialTypeUsingItemDict, shopIdToAdCountDict, decoIdToAdCountDict,
              maxPlayerCarryCount, playerMoveSpeed, bVibrate, lastUnlockedBuildingId, unlockedBuildingIdDict,
              unlockBuildingId2CostedMoneyDict, receiveGuideMoneyDict, currStageGuidingId, completedStageGuideDict,
              lastStaticsReputationLv, receivedReqAchDict, unlockedSceneIndex, bShowStartAni, bFirstGuidePlayer,
              decoTypeToLevelDict, bReceivedCustomerEatMoneyOnce, bAddFavoriteSuccess)

namespace {
// Shared by loading and saving. Under another name, progress saved so far would no longer be
// found.
const std::string kSaveKey = "mgrGame";
platform::RunLocal<MgrGameState> state;
// The tutorial counts as finished when this step is completed and the building below is unlocked.
constexpr int kLastGuideStep = 210;
constexpr int kLastGuideBuilding = 8106;
}  // namespace

MgrGameState& gameState() { return *state; }

// This is the live record, not a copy: a caller that changes it has to call saveRecord() for the
// change to last.
mgrGame::SaveInfo& mgrGame::currSaveInfo() { return state->record; }

void mgrGame::start() {
    state->record = SaveInfo{};
    // Has to come before the listeners below, so that they do not work on an empty record.
    loadRecord();
    tryUpdateLastStaticsReputationLv();
    // Tips and counters in the scene face the camera with this rotation. "MainCamera" is the rig; the
    // camera itself is its innermost object, below the tilted pivot.
    if (auto camera = engine().scene().find("MainCamera")) {
        while (camera->childCount() > 0) camera = camera->child(0);
        state->mainCameraLookRot = camera->rotation();
    }
    QZEventDispatcher::RegisterEvent("MSG_ADD_CUSTOMER", *this, [](const EventData& d) {
        auto& counts = state->buildingType2ExistCustomerCountDict;
        if (auto* type = d.as<int>()) counts[std::to_string(*type)] += 1;
    });
    QZEventDispatcher::RegisterEvent("MSG_REMOVE_CUSTOMER", *this, [](const EventData& d) {
        auto& counts = state->buildingType2ExistCustomerCountDict;
        // A type that was never added is ignored, and the count stops at 0 when more customers are
        // removed than were added.
        if (auto* type = d.as<int>())
            if (auto* n = counts.find(std::to_string(*type))) *n = std::max(0, *n - 1);
    });
    QZEventDispatcher::RegisterEvent("ITEM_CHANGE", *this, [](const EventData& d) {
        if (auto* e = d.as<ItemChangeEvent>()) onItemChange(e);
    });
    QZEventDispatcher::RegisterEvent("ADD_FAVORITE_SUCCESS", *this, [](const EventData&) { markAddFavoriteSuccess(); });
    Timer::callLoop(
        0.03f, [] { onCustomTimerLoopCall(); }, platform::Ref<platform::Handled>(object()));
}

// Starts from defaults, lays the saved text over them, then repairs values the game cannot do
// without. No saved text is the normal first run and logs nothing; unreadable text is logged and
// the defaults are used.
void mgrGame::loadRecord() {
    auto& r = state->record;
    r = SaveInfo{};
    auto text = FileRecord::getData(kSaveKey).value_or("");
    if (!text.empty()) {
        try {
            auto parsed = platform::parseJson(text);
            if (!parsed.is_object()) throw std::runtime_error("the saved text is not a JSON object");
            platform::ReadContext ctx;
            platform::record::fromJson(r, parsed, ctx);
        } catch (const std::exception& e) {
            platform::logError("mgrGame.loadRecord error {}", e.what());
            // Reading may have failed halfway, so the fields already filled are thrown away too.
            r = SaveInfo{};
        }
    }
    // With 12 stages in the table, a saved stage 15 becomes 12; 0 becomes 1.
    int stageCount = static_cast<int>(db::get_stage_db_map().size());
    if (r.stageId > stageCount)
        r.stageId = stageCount;
    else if (r.stageId == 0)
        r.stageId = 1;
    // The first skin and level 1 of both abilities are given to a new player, and to an older save
    // that lacks them.
    if (r.unlockedSkinIdDict.empty()) r.unlockedSkinIdDict.set("1", true);
    if (!r.abilityLevelDict.contains("1")) r.abilityLevelDict.set("1", 1);
    if (!r.abilityLevelDict.contains("2")) r.abilityLevelDict.set("2", 1);
    // The level 1 rows act as lower limits: a higher saved value stays, a lower one is raised. The
    // speed is cut to a whole number first, so a row value of 4.8 raises a saved 3 to 4.
    if (auto* speed = db::get_main_role_ablity_level_db("1", "1"))
        r.playerMoveSpeed = std::max(r.playerMoveSpeed, static_cast<float>(static_cast<int>(speed->value)));
    if (auto* carry = db::get_main_role_ablity_level_db("2", "1"))
        r.maxPlayerCarryCount = std::max(r.maxPlayerCarryCount, static_cast<int32_t>(carry->value));

    // A ride whose time can run out (it has a refill row) is over once its token is back; a ride bought in
    // the shop is owned with amount 1 and stays.
    int drive = getSpecialTypeUsingItemId(SPECIAL_ITEM_TYPE::DRIVE);
    // unuseSpecialItem() saves the record, so this has to stay below the repairs above. Without an
    // item store the amount is unknown and the ride stays in use.
    if (drive > 0 && db::get_auto_increase_db(std::to_string(drive)) && mItem::Inst() &&
        mItem::Inst()->getItemAmount(std::to_string(drive)) > 0)
        unuseSpecialItem(SPECIAL_ITEM_TYPE::DRIVE);
    buildDecoTable();
}

void mgrGame::saveRecord() { FileRecord::setData(kSaveKey, platform::record::toText(state->record)); }

bool mgrGame::isShowedStartAni() { return state->record.bShowStartAni; }
void mgrGame::markShowStartAni() {
    state->record.bShowStartAni = true;
    saveRecord();
}
bool mgrGame::isFirstGuidePlayer() { return state->record.bFirstGuidePlayer; }
void mgrGame::markFirstGuidePlayer() {
    state->record.bFirstGuidePlayer = true;
    saveRecord();
}
bool mgrGame::isAddFavoriteSuccess() { return state->record.bAddFavoriteSuccess; }
void mgrGame::markAddFavoriteSuccess() {
    state->record.bAddFavoriteSuccess = true;
    saveRecord();
}
bool mgrGame::getVibrateEnable() { return state->record.bVibrate; }
void mgrGame::setVibrateEnable(bool value) {
    state->record.bVibrate = value;
    saveRecord();
    // The player feels the setting at once when it is switched on.
    if (value) vibrate();
}

void mgrGame::markReceiveGuideMoney(const std::string& key) {
    auto& d = state->record.receiveGuideMoneyDict;
    // An entry that is already there needs no further write.
    if (d.contains(key)) return;
    d.set(key, true);
    saveRecord();
}
bool mgrGame::isReceiveGuideMoney(const std::string& key) {
    auto* v = state->record.receiveGuideMoneyDict.find(key);
    // A key stored with false counts the same as a missing one.
    return v && *v;
}

void mgrGame::markBuildingCameraWordGuide(const std::string& buildingId) {
    if (buildingId.empty()) return;
    auto& d = state->record.buildingCameraWordGuideDict;
    if (!d.contains(buildingId)) d.set(buildingId, true);
    saveRecord();
}
bool mgrGame::isBuildingCameraWordGuided(const std::string& buildingId) {
    if (buildingId.empty()) return false;
    auto* v = state->record.buildingCameraWordGuideDict.find(buildingId);
    return v && *v;
}

void mgrGame::markReqAchRewarded(int reqAchId) {
    auto& d = state->record.receivedReqAchDict;
    auto key = std::to_string(reqAchId);
    if (d.contains(key)) return;
    d.set(key, true);
    saveRecord();
}
bool mgrGame::isReqAchRewarded(int reqAchId) {
    auto* v = state->record.receivedReqAchDict.find(std::to_string(reqAchId));
    return v && *v;
}

bool mgrGame::startStageGuide(int guideId) {
    // Changes memory only; the id reaches the saved text with the next saveRecord().
    state->record.currStageGuidingId = guideId;
    return true;
}
int mgrGame::getCurrStageGuidingId() { return state->record.currStageGuidingId; }

void mgrGame::markCompletedStageGuideId(int guideId) {
    state->record.completedStageGuideDict.set(std::to_string(guideId), true);
    if (auto* row = db::get_stage_guide_db(std::to_string(guideId)))
        GameStatistics::statisCommonEvent(std::to_string(row->pointEventId), "0", "0");
    saveRecord();
    // Sent last, so a listener that asks isCompletedStageGuideId() already gets true. Completing
    // the same guide again sends it again.
    QZEventDispatcher::DispatchEvent("MSG_STAGE_GUIDE_FINISH");
}

bool mgrGame::isCompletedStageGuideId(int guideId) {
    // An id of 0 or less means that no guide is required, so conditions built on it pass.
    if (guideId <= 0) return true;
    // With this switch in the remote settings, every guide counts as completed, whatever the
    // record says.
    if (db::rcf_db().b_click_setting_add_money == 1) return true;
    return state->record.completedStageGuideDict.contains(std::to_string(guideId));
}

bool mgrGame::isAllStageGuideCompleted() {
    auto& r = state->record;
    // The switch answers true without storing anything, so turning it off brings back the real
    // progress.
    if (db::rcf_db().b_click_setting_add_money == 1 || r.bAllStageGuideCompleted) return true;
    if (isCompletedStageGuideId(kLastGuideStep) && isUnlockedBuildingId(kLastGuideBuilding)) {
        // Stored once reached, so later calls answer from the flag without checking the step and
        // the building.
        r.bAllStageGuideCompleted = true;
        saveRecord();
        return true;
    }
    return false;
}

bool mgrGame::isUnlockedBuildingId(int buildingId) {
    // Having the key is enough, its value is not read. An id of 0 or less stands for no building
    // needed and passes.
    return buildingId <= 0 || state->record.unlockedBuildingIdDict.contains(std::to_string(buildingId));
}

void mgrGame::markUnlockedBuildingId(int buildingId) {
    auto& r = state->record;
    auto key = std::to_string(buildingId);
    auto* known = r.unlockedBuildingIdDict.find(key);
    // Reputation, statistics, the event and the rides belong to the first unlock only. A repeated
    // call just updates the last unlocked id and saves.
    if (!known || !*known) {
        if (auto* row = db::get_building_db(key)) {
            if (row->repuProvide > 0 && mItem::Inst())
                mItem::Inst()->addItem(ITEM_ID::REPUTATION, row->repuProvide, -1, 0);
            GameStatistics::statisCommonEvent(row->pointId, "0", "0");
        }
        // Set before the event and the tutorial check, since both may ask whether this building is
        // unlocked; unlocking the last guide building can complete the tutorial right here.
        r.unlockedBuildingIdDict.set(key, true);
        QZEventDispatcher::DispatchEvent("MSG_UNLOCK_NEW_BUIDING", key);
        if (isAllStageGuideCompleted()) mgrAdv::dispatchAdv("insert_PanelFindMeDouyin", {}, false, false, false);
        // Rides that waited for this building appear now, provided the player already has the
        // item.
        for (auto& [id, drive] : db::get_drive_template_db_map())
            if (drive.preUnlockBuildingId == buildingId && mItem::Inst() && mItem::Inst()->getItemAmount(id) > 0)
                genAdDrive(Tools::safeParseInt(id));
    }
    r.lastUnlockedBuildingId = key;
    saveRecord();
}

void mgrGame::addUnlockBuildingCostedMoney(int buildingId, int deltaCostNum) {
    auto& d = state->record.unlockBuildingId2CostedMoneyDict;
    auto key = std::to_string(buildingId);
    // Added in 64 bits and then clamped, so the sum cannot wrap to a negative cost: 2147483000 +
    // 1000 is stored as 2147483647.
    int64_t sum = static_cast<int64_t>(d.find(key) ? *d.find(key) : 0) + deltaCostNum;
    d.set(key, static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
    saveRecord();
}

int mgrGame::getUnlockBuildingCostedMoney(int buildingId) {
    auto* v = state->record.unlockBuildingId2CostedMoneyDict.find(std::to_string(buildingId));
    // A building with nothing paid yet gives 0.
    return v ? *v : 0;
}

void mgrGame::genAdDrive(int driveId) { QZEventDispatcher::DispatchEvent("MSG_GEN_AD_DRIVE", driveId); }

void mgrGame::useSpecialTypeItem(int type, int itemId) {
    // There is one entry for each type, so a new item replaces the one in use.
    state->record.specialTypeUsingItemDict.set(std::to_string(type), std::to_string(itemId));
    saveRecord();
}
void mgrGame::unuseSpecialItem(int type) {
    state->record.specialTypeUsingItemDict.erase(std::to_string(type));
    saveRecord();
}
int mgrGame::getSpecialTypeUsingItemId(int type) {
    auto* v = state->record.specialTypeUsingItemDict.find(std::to_string(type));
    // 0 means no item of this type is in use; loadRecord() relies on that with its test for drive
    // > 0.
    return v ? Tools::safeParseInt(*v) : 0;
}
int mgrGame::getUnlockedSkinIdCount() { return static_cast<int>(state->record.unlockedSkinIdDict.size()); }

// Also covers a record whose stage is still 0 because loadRecord() has not repaired it yet.
int mgrGame::getCurrStageId() { return state->record.stageId == 0 ? 1 : state->record.stageId; }

void mgrGame::addShopIdAdCount(const std::string& shopId) {
    state->record.shopIdToAdCountDict[shopId] += 1;
    saveRecord();
}
int mgrGame::getShopAdCount(const std::string& shopId) {
    auto* v = state->record.shopIdToAdCountDict.find(shopId);
    return v ? *v : 0;
}
void mgrGame::addDecoIdAdCount(const std::string& decoId) {
    state->record.decoIdToAdCountDict[decoId] += 1;
    saveRecord();
}
int mgrGame::getDecoAdCount(const std::string& decoId) {
    auto* v = state->record.decoIdToAdCountDict.find(decoId);
    return v ? *v : 0;
}

bool mgrGame::isEnergyInfiniteValiding() {
    auto t = state->record.lastEnergyInfiniteTime;
    // Lasts 86400 seconds, one day, from the stored start: true after 86399, false after 86400. A
    // start of 0 means it was never switched on.
    return t > 0 && Tools::nowSecond() - t < 86400;
}
int64_t mgrGame::getEnergyInfiniteStartTime() { return state->record.lastEnergyInfiniteTime; }

void mgrGame::markAutoAlertLimitLessStack() {
    // Uses the run clock, so it must not be compared with times from Tools::nowSecond(), such as
    // the infinite energy start.
    state->lastAutoAlertLimitLessStackTime = Tools::runSecond();
    saveRecord();
}
// Gives the stamp itself, whereas the two getters below for the lucky money and the game start
// give seconds passed.
int64_t mgrGame::getAutoAlertLimitLessStackTime() { return state->lastAutoAlertLimitLessStackTime; }
void mgrGame::markLuckMoneyPopTime() {
    state->lastPopLuckMoneyTime = Tools::runSecond();
    saveRecord();
}
// These stamps live for the run only (they are not in the saved record), so they read the run clock.
int64_t mgrGame::getLuckMoneyPopPassedTime() { return Tools::runSecond() - state->lastPopLuckMoneyTime; }
int64_t mgrGame::getBeginGamePassTime() { return Tools::runSecond() - state->beginTime; }

// These return references into the run state, so callers can write through them; nothing is saved
// by doing so.
int64_t& mgrGame::_beginTime() { return state->beginTime; }
glm::quat& mgrGame::mainCameraLookRot() { return state->mainCameraLookRot; }
glm::vec3& mgrGame::cameraOriginPos() { return state->cameraOriginPos; }
