/*
 * Picks story events from the config table, keeps them in a waiting list until they expire or are
 * completed, and saves as that list changes. The timer loop and the food-carrying message both
 * lead to addOneOf, each behind the list's limit and its own time gap. There the table is filtered
 * by qualifies and a random survivor goes to addRandomEvent. Completion records feed back into the
 * filter: they open follow-up events and make a repeat a matter of chance. The methods share one
 * engine-local state, which start fills from the save.
 */
#include "stage/story_events.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "channel/statistics/game_statistics.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "framework/data/file_record.h"
#include "platform/core/engine.h"
#include "platform/core/json_text.h"
#include "platform/core/log.h"
#include "platform/core/record_impl.h"
#include "stage/game/mgr_game.h"
#include "stage/items/item_ids.h"
#include "stage/items/item_store.h"
#include "stage/staff/chef_manager.h"

RECORD_FIELDS(RandomEventInfo, eventId, startTime)
RECORD_FIELDS(CompleteEventInfo, eventId, completeTime, choiceIndex)
RECORD_FIELDS(mgrEvent::SaveInfo, waitingRandomEventInfoList, completedEventDict)

namespace {

constexpr int kStoveBuildingType = 12;
constexpr int kChefRoleType = 4;
constexpr const char* kReputationItem = "5";

struct EventState {
    platform::Ref<mgrEvent> instance;
    mgrEvent::SaveInfo record;
    int64_t lastCheckTimeGap = 0;
    int64_t lastCheckCarry = 0;
};
platform::RunLocal<EventState> state;

int reputation() {
    auto items = mItem::Inst();
    return items ? items->getItemAmount(kReputationItem) : 0;
}

}  // namespace

void mgrEvent::awake() { state->instance = platform::Ref<mgrEvent>(this); }

platform::Ref<mgrEvent> mgrEvent::Inst() { return state->instance; }

void mgrEvent::start() {
    state->record = SaveInfo{};
    // The record is loaded before the timer and the message are hooked up, since both work on the
    // waiting list and would otherwise judge and save an empty one.
    loadRecord();
    TimerDataStruct loop;
    loop.dur = kLoopMs;
    loop.timerCall = [] { timerCallLoop(); };
    loop.caller = object();
    mgrGame::addTimerLoopCall(std::move(loop));
    QZEventDispatcher::RegisterEvent(BASE_MSG::MSG_MAIN_ROLE_CARRYED_FOOD, *this,
                                     [](const EventData&) { onMsgPlayerCarryFood(); });
}

mgrEvent::SaveInfo& mgrEvent::currSaveInfo() { return state->record; }
int64_t& mgrEvent::lastCheckTimeGapEventTime() { return state->lastCheckTimeGap; }
int64_t& mgrEvent::lastCheckCarryEventTime() { return state->lastCheckCarry; }

void mgrEvent::loadRecord() {
    auto& r = state->record;
    r = SaveInfo{};
    auto text = FileRecord::getData(kSaveKey).value_or("");
    if (text.empty()) return;
    try {
        auto parsed = platform::parseJson(text);
        if (!parsed.is_object()) throw std::runtime_error("the saved text is not a JSON object");
        platform::ReadContext ctx;
        platform::record::fromJson(r, parsed, ctx);
    } catch (const std::exception& e) {
        platform::logError("mgrEvent.loadRecord error {}", e.what());
        // fromJson may have filled some fields before it threw, so the half-read record is dropped
        // as a whole.
        r = SaveInfo{};
    }
}

void mgrEvent::saveRecord() { FileRecord::setData(kSaveKey, platform::record::toText(state->record)); }

void mgrEvent::timerCallLoop() {
    tryAddEvent(EVENT_TRIGGER_TYPE::TIME_GAP);
    tryRemoveExpriedEvent();
}

void mgrEvent::tryAddEvent(int /*trigger*/) {
    // The limit comes before the clock: a full list does not use up the gap, so a freed place can
    // be filled on the next tick if 120 s have passed since the last try.
    if (isRandomEventFulled()) return;
    // The gaps between tries are in-run throttles: a phone clock set back or forward moves neither.
    int64_t now = Tools::runSecond();
    if (now - state->lastCheckTimeGap < PER_ADD_TIME_GAP_EVENT_TIME_GAP_SEC) return;
    // Stamped before the draw, so a try that finds no valid event also costs the full gap. After a
    // try at second 130, 249 is too early and 250 tries again.
    state->lastCheckTimeGap = now;
    addOneOf(EVENT_TRIGGER_TYPE::TIME_GAP);
}

void mgrEvent::onMsgPlayerCarryFood() {
    int64_t now = Tools::runSecond();
    if (now - state->lastCheckCarry < PER_ADD_CARRY_EVENT_TIME_GAP_SEC || isRandomEventFulled()) return;
    state->lastCheckCarry = now;
    addOneOf(EVENT_TRIGGER_TYPE::CARRY);
}

void mgrEvent::addOneOf(int trigger) {
    auto valid = getValidEventList(trigger);
    if (!valid.empty()) addRandomEvent(Tools::randomFromArr(valid)->eventId);
}

void mgrEvent::tryRemoveExpriedEvent() {
    // Wall-clock time here, unlike the gaps, because startTime is saved and must still hold after
    // a restart. An event that came at 1000 stays at 1179 and goes at 1180.
    int64_t now = Tools::nowSecond();
    // A copy: each removal saves and changes the list.
    auto waiting = state->record.waitingRandomEventInfoList;
    for (auto it = waiting.rbegin(); it != waiting.rend(); ++it)
        if (now >= it->startTime + PER_TIME_GAP_EVENT_STANDBY_TIME_SEC) removeRandomEvent(it->eventId);
}

bool mgrEvent::isRandomEventFulled() {
    return static_cast<int>(state->record.waitingRandomEventInfoList.size()) >= MAX_EVENT_SHOW_COUNT;
}

std::vector<const db_d::bbq_event_db*> mgrEvent::getValidEventList(int trigger) {
    std::vector<const db_d::bbq_event_db*> valid;
    int rep = reputation();
    for (auto& [key, row] : db::get_bbq_event_db_map())
        if (qualifies(row, trigger, rep)) valid.push_back(&row);
    return valid;
}

bool mgrEvent::qualifies(const db_d::bbq_event_db& row, int trigger, int rep) {
    if (row.triggerType != trigger) return false;
    if (isExistRandomEvent(row.eventId)) return false;
    if (row.reqRepu > rep) return false;
    if (row.preEventId != 0 && !isCompletedEvent(row.preEventId)) return false;
    // Choices are stored one higher, so 0 in the table is free to mean that no particular choice
    // is required; a value of 2 asks for choice 1.
    if (row.preEventIdLatestChoiseIndex != 0) {
        auto* pre = getEventCompleteInfo(row.preEventId);
        if (!pre || pre->choiceIndex != row.preEventIdLatestChoiseIndex) return false;
    }
    // A finished event comes again only by its repeat chance; a new one needs no draw.
    if (getEventCompleteInfo(Tools::safeParseInt(row.eventId)) && Tools::random(1, 100) > row.eventProb) return false;
    if (row.bCheckChefHolder && !hasFreeStove()) return false;
    return true;
}

// Compares chefs with unlocked stoves. The first role row that is a chef and not an ad one
// decides: its owned amount plus the valid ad chefs must be below the stove count. With 3 stoves,
// 1 owned and 1 ad chef give 2 < 3, so the answer is true. Without such a row it is true as well.
bool mgrEvent::hasFreeStove() {
    int stoves = 0;
    for (auto& [key, building] : db::get_building_db_map())
        if (building.buildingType == kStoveBuildingType && mgrGame::isUnlockedBuildingId(Tools::safeParseInt(key)))
            ++stoves;
    for (auto& [key, role] : db::get_role_db_map()) {
        if (role.bAd || role.roleType != kChefRoleType) continue;
        auto items = mItem::Inst();
        int chefs = (items ? items->getItemAmount(key) : 0) + static_cast<int>(mgrChef::getValidAdChef().size());
        return chefs < stoves;
    }
    return true;
}

void mgrEvent::addRandomEvent(const std::string& eventId) {
    state->record.waitingRandomEventInfoList.push_back(RandomEventInfo{eventId, Tools::nowSecond()});
    saveRecord();
    if (auto* row = db::get_bbq_event_db(eventId)) {
        GameStatistics::statisOnStageStart(row->pointId, "0");
        GameStatistics::statisCommonEvent(row->pointId, std::to_string(mgrGame::getCurrRepId()), "0");
    }
    // Sent last, so a listener that reads the waiting list already finds the event there.
    QZEventDispatcher::DispatchEvent(BASE_MSG::RANDOM_EVENT_ADD, eventId);
}

// eventId must not refer to a string inside the live list, because it is read again for the
// message after the erase. An id that is not waiting changes nothing and sends nothing.
void mgrEvent::removeRandomEvent(const std::string& eventId) {
    auto& list = state->record.waitingRandomEventInfoList;
    auto it = std::find_if(list.begin(), list.end(), [&](const RandomEventInfo& e) { return e.eventId == eventId; });
    if (it == list.end()) return;
    list.erase(it);
    saveRecord();
    QZEventDispatcher::DispatchEvent(BASE_MSG::RANDOM_EVENT_REMOVE, eventId);
}

void mgrEvent::completeEvent(const CompleteEventInfo& info) {
    state->record.completedEventDict.set(info.eventId, info);
    if (auto* row = db::get_bbq_event_db(info.eventId)) GameStatistics::statisOnStageEnd(row->pointId, "0", "0");
    removeRandomEvent(info.eventId);
    // removeRandomEvent saves only when the event was waiting; this save keeps the completion of
    // one that was no longer in the list.
    saveRecord();
}

std::vector<RandomEventInfo>& mgrEvent::getRandomEventInfoList() { return state->record.waitingRandomEventInfoList; }

// The pointer leads into the waiting vector, so adding or removing an event can make it invalid.
const RandomEventInfo* mgrEvent::getExistRandomEventInfo(const std::string& eventId) {
    for (auto& e : state->record.waitingRandomEventInfoList)
        if (e.eventId == eventId) return &e;
    return nullptr;
}

bool mgrEvent::isExistRandomEvent(const std::string& eventId) { return getExistRandomEventInfo(eventId) != nullptr; }

bool mgrEvent::isCompletedEvent(int eventId) { return eventId == 0 || getEventCompleteInfo(eventId) != nullptr; }

const CompleteEventInfo* mgrEvent::getEventCompleteInfo(int eventId) {
    return state->record.completedEventDict.find(std::to_string(eventId));
}
