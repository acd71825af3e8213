/*
 * Keeps item amounts in an ordered map that start loads and that is written back whole after a
 * change. Reads through getItemAmount first let mAutoIncreaseItem bring the item up to date by
 * default, and such a refill comes back in through addItem. addItem, subItem and setItem share one
 * order: read the old amount, store the new one, save, then dispatch ITEM_CHANGE, so listeners
 * already see the new amount. start has to run before amounts are changed, since it clears the map
 * and reloads it.
 */
#include "stage/items/item_store.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>

#include "channel/statistics/game_statistics.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/pool.h"
#include "framework/data/db.h"
#include "framework/data/file_record.h"
#include "platform/core/engine.h"
#include "platform/core/json_text.h"
#include "platform/core/record_impl.h"
#include "stage/items/auto_increase.h"

RECORD_FIELDS(RecoreItemInfo, amount, bRepeated)

namespace {
const std::string kSaveKey = "items_data";
const std::string kEventPoolKey = "ItemChangeEvent";
platform::RunLocal<platform::Ref<mItem>> instance;

// Amounts saturate at the 32-bit bounds instead of wrapping.
int32_t saturatingAdd(int32_t a, int32_t b) {
    int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

// A pooled event may still hold values from its last use, hence the full reset; subItem relies on
// it, as it never sets param1.
std::shared_ptr<ItemChangeEvent> takeEvent() {
    auto e = Pool::Inst().getByKey<std::shared_ptr<ItemChangeEvent>>(kEventPoolKey, true);
    *e = ItemChangeEvent{};
    return e;
}

const db_d::item_add_sub_statis_db* statisRow(int32_t reason) {
    if (reason < 0) return nullptr;
    return db::get_item_add_sub_statis_db(reason);
}
}  // namespace

platform::Ref<mItem> mItem::Inst() { return *instance; }

void mItem::awake() { *instance = platform::Ref<mItem>(this); }

void mItem::start() {
    loadRecord();
    checkItems();
}

void mItem::loadRecord() {
    m_data.clear();
    auto text = FileRecord::getData(kSaveKey).value_or("");
    if (text.empty()) return;
    platform::Json parsed;
    try {
        parsed = platform::parseJson(text);
        if (!parsed.is_object()) throw std::runtime_error("the saved text is not a JSON object");
    } catch (const std::exception& e) {
        platform::logError("mItem.loadRecord error:{}", e.what());
        // The map stays empty here, as it does without a save, and checkItems then fills it with
        // the initial counts.
        return;
    }
    for (auto it = parsed.begin(); it != parsed.end(); ++it) {
        RecoreItemInfo info;
        platform::ReadContext ctx;
        platform::record::fromJson(info, it.value(), ctx);
        m_data.set(it.key(), info);
    }
}

void mItem::checkItems() {
    bool added = false;
    for (auto& [id, row] : db::get_item_db_map()) {
        // A saved amount wins even when it is 0; only ids new to the table receive initCount.
        if (m_data.contains(id)) continue;
        m_data.set(id, RecoreItemInfo{row.initCount, false});
        added = true;
    }
    if (added) saveRecord();
}

void mItem::saveRecord() {
    platform::Json out = platform::Json::object();
    for (auto& [id, info] : m_data) out[id] = {{"amount", info.amount}, {"bRepeated", info.bRepeated}};
    FileRecord::setData(kSaveKey, out.dump());
}

int32_t mItem::getItemAmount(const std::string& itemId, bool bDisableRefresh) {
    if (!bDisableRefresh)
        if (auto refill = mAutoIncreaseItem::Inst()) refill->refresh(itemId);
    auto* info = m_data.find(itemId);
    return info ? info->amount : 0;
}

void mItem::fillOwnerAndRow(ItemChangeEvent& e) {
    e.uid = uid;
    e.itemDb = db::get_item_db(e.itemId);
}

// A count of 0 or less changes nothing and sends no event. The refill cap is not applied here, so
// an item can be lifted above it.
bool mItem::addItem(const std::string& itemId, int32_t count, int32_t reason, int32_t param1) {
    if (count <= 0) return false;
    // A due refill is paid before the add. With 3 held, a cap of 5 and 1 due, adding 2 gives 6;
    // adding first would reach the cap and lose the refill.
    int32_t old = getItemAmount(itemId, false);
    int32_t now = saturatingAdd(old, count);
    // Replaces the whole entry, so bRepeated returns to false with each change.
    m_data.set(itemId, RecoreItemInfo{now, false});
    saveRecord();

    auto e = takeEvent();
    e->itemId = itemId;
    e->count = now;
    e->lastCount = old;
    // This is the change after saturation: adding 10 to 2147483640 gives 2147483647 and a change
    // of 7, while the statistics call receives 10.
    e->changeCount = now - old;
    e->reason = reason;
    e->param1 = param1;
    fillOwnerAndRow(*e);
    if (auto* row = statisRow(reason); row && row->bAddItem)
        GameStatistics::statisOnAddItemAmount(itemId, count, std::to_string(reason));
    QZEventDispatcher::DispatchEventImm("ITEM_CHANGE", e);
    // The event goes back only after the dispatch, so it is not handed out again while listeners
    // still read it.
    Pool::Inst().putByKey(kEventPoolKey, e);
    return false;
}

// All or nothing: a count above the amount held changes nothing and returns false, while a count
// of 0 or less succeeds without an event.
bool mItem::subItem(const std::string& itemId, int32_t count, int32_t reason) {
    if (count <= 0) return true;
    if (itemId.empty()) return false;
    int32_t old = getItemAmount(itemId, false);
    if (old < count) return false;
    // Has to run before the lower amount is stored, because it restarts the refill clock only if
    // the item is still at its cap.
    if (auto refill = mAutoIncreaseItem::Inst()) refill->tryForceRefreshTime(itemId);
    int32_t now = old - count;
    m_data.set(itemId, RecoreItemInfo{now, false});
    saveRecord();

    auto e = takeEvent();
    e->itemId = itemId;
    e->count = now;
    e->lastCount = old;
    e->changeCount = -count;
    e->reason = reason;
    fillOwnerAndRow(*e);
    if (auto* row = statisRow(reason); row && !row->bAddItem)
        GameStatistics::statisOnSubItemAmount(itemId, count, std::to_string(reason));
    QZEventDispatcher::DispatchEventImm("ITEM_CHANGE", e);
    Pool::Inst().putByKey(kEventPoolKey, e);
    return true;
}

// Writes an exact amount; a negative count, an empty id or an unchanged amount is ignored without
// an event. No statistics are reported.
void mItem::setItem(const std::string& itemId, int32_t count) {
    if (count < 0 || itemId.empty()) return;
    int32_t old = getItemAmount(itemId, false);
    if (count == old) return;
    m_data.set(itemId, RecoreItemInfo{count, false});
    saveRecord();
    auto e = std::make_shared<ItemChangeEvent>();
    e->itemId = itemId;
    e->count = count;
    e->lastCount = old;
    e->changeCount = count - old;
    fillOwnerAndRow(*e);
    QZEventDispatcher::DispatchEventImm("ITEM_CHANGE", e);
}

void mItem::sellItem(const std::string& itemId, int32_t count) {
    // A count of 0 or less sells everything held. With nothing held the count stays 0, subItem
    // succeeds without a change and the payment of 0 is ignored by addItem.
    if (count <= 0) count = getItemAmount(itemId, false);
    if (!subItem(itemId, count, -1)) return;
    auto* row = db::get_item_db(itemId);
    if (row && !row->sellItemId.empty()) {
        // The product is made in 64 bits and then limited: 3000 pieces at 1000000 each pay
        // 2147483647, not a wrapped number.
        int64_t price = static_cast<int64_t>(count) * row->sellPrice;
        addItem(row->sellItemId, static_cast<int32_t>(std::min<int64_t>(price, std::numeric_limits<int32_t>::max())),
                -1, 0);
    }
}

void mItem::useItem(const std::string&, int32_t) {}

bool mItem::enoughItem(const std::string& itemId, int32_t count) {
    return count <= 0 || getItemAmount(itemId, false) >= count;
}

bool mItem::isOwned(const std::string& itemId) { return getItemAmount(itemId, false) > 0; }

bool mItem::isItemRepeated(const std::string& itemId) {
    // Called for its refill alone, which may rewrite the entry, so the lookup has to follow it.
    getItemAmount(itemId, false);
    auto* info = m_data.find(itemId);
    return info && info->bRepeated;
}

// Uses the stored amounts without a refill and leaves out ids that no longer have a row.
std::vector<std::string> mItem::getItemByType(int32_t type) {
    std::vector<std::string> out;
    for (auto& [id, info] : m_data) {
        if (info.amount <= 0) continue;
        auto* row = db::get_item_db(id);
        if (row && row->type == type) out.push_back(id);
    }
    return out;
}

// Lists ids from the table, whether or not the player holds them.
std::vector<std::string> mItem::getAllItem(int32_t type) {
    std::vector<std::string> out;
    for (auto& [id, row] : db::get_item_db_map())
        if (row.type == type) out.push_back(id);
    return out;
}

// Counts different ids, not pieces: 5 of one item and 3 of another give 2.
int32_t mItem::getItemCountByType(int32_t type) { return static_cast<int32_t>(getItemByType(type).size()); }
