/*
 * Refills items by arithmetic on a stored start second per item. mItem::getItemAmount calls
 * refresh, which passes an unpaused item's clock to refreshItemTime; that hands the gain to
 * mItem::addItem, which reads the amount again and so re-enters refresh, where lock_tag ends the
 * loop. Rows with dayUpdate skip this path and are filled in loadRecord when the day has changed.
 * mItem has to have loaded its amounts before start runs here, because loadRecord reads and adds
 * items. Clocks and the day go to FileRecord, while pause stamps stay in memory.
 */
#include "stage/items/auto_increase.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <limits>

#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "framework/data/file_record.h"
#include "platform/core/engine.h"
#include "platform/core/json_text.h"
#include "platform/core/record_impl.h"
#include "stage/items/item_store.h"

RECORD_FIELDS(AutoIncreaseData, time, added)

namespace {
// Both strings are keys of existing saves; changing either spelling would leave the stored clocks
// or day unread.
const std::string kClockKey = "aotu_increase_data";
const std::string kDayKey = "auto_time_data";
constexpr int32_t kNoCap = std::numeric_limits<int32_t>::max();

struct Statics {
    platform::Ref<mAutoIncreaseItem> inst;
    bool lock_tag = false;                // a refresh is running: a nested one returns at once
    std::vector<std::string> warnedZero;  // rows with a zero interval already reported
};
platform::RunLocal<Statics> statics;

// Reads the stored amount with the refill switched off, so working out a refill does not start
// another one.
int32_t amountOf(const std::string& itemId) {
    auto item = mItem::Inst();
    return item ? item->getItemAmount(itemId, true) : 0;
}
}  // namespace

platform::Ref<mAutoIncreaseItem> mAutoIncreaseItem::Inst() { return statics->inst; }

void mAutoIncreaseItem::awake() { statics->inst = platform::Ref<mAutoIncreaseItem>(this); }

void mAutoIncreaseItem::start() { loadRecord(); }

void mAutoIncreaseItem::loadRecord() {
    const int64_t now = Tools::nowSecond();
    m_data.clear();
    auto text = FileRecord::getData(kClockKey).value_or("");
    auto parsed = platform::parseJson(text);
    if (!parsed.is_discarded() && parsed.is_object()) {
        for (auto it = parsed.begin(); it != parsed.end(); ++it) {
            AutoIncreaseData d;
            platform::ReadContext ctx;
            platform::record::fromJson(d, it.value(), ctx);
            m_data.set(it.key(), d);
        }
    }
    auto dayText = FileRecord::getData(kDayKey).value_or("");
    int64_t day = 0;
    auto [end, err] = std::from_chars(dayText.data(), dayText.data() + dayText.size(), day);
    // Empty text, or text that is not a number to its last character, counts as now, so a first
    // start gives no day refill.
    autoDayTime = (err == std::errc() && end == dayText.data() + dayText.size() && !dayText.empty()) ? day : now;

    // A row without a saved clock starts at now; a clock of 0 would count all the time since
    // second 0 as elapsed intervals.
    for (auto& [id, row] : db::get_auto_increase_db_map())
        if (!m_data.contains(row.itemId)) m_data.set(row.itemId, AutoIncreaseData{now, 0});
    m_dataPaused.clear();

    if (!Tools::isOneDay(autoDayTime, now)) {
        autoDayTime = now;
        for (auto& [id, row] : db::get_auto_increase_db_map()) {
            if (!row.dayUpdate) continue;
            int32_t amount = mItem::Inst() ? mItem::Inst()->getItemAmount(row.itemId, false) : 0;
            int32_t cap = getMaxCount(row.itemId);
            if (amount < cap) {
                // Reason 5 is ITEM_CHANGE_REASON::AUTO_INCREASE.
                mItem::Inst()->addItem(row.itemId, cap - amount, 5, 0);
                m_data[row.itemId].time = now;
            }
        }
    }
    saveRecord();
}

void mAutoIncreaseItem::saveRecord() {
    platform::Json out = platform::Json::object();
    for (auto& [id, d] : m_data) out[id] = {{"time", d.time}, {"added", d.added}};
    FileRecord::setData(kClockKey, out.dump());
    FileRecord::setData(kDayKey, std::to_string(autoDayTime));
}

// A positive maxAmount wins; otherwise the cap is the amount held of the item named by
// maxCheckItemId, so it moves with that item. With neither, or without a row, there is no cap.
int32_t mAutoIncreaseItem::getMaxCount(const std::string& itemId) {
    auto* row = db::get_auto_increase_db(itemId);
    if (!row) return kNoCap;
    if (row->maxAmount > 0) return row->maxAmount;
    if (row->maxCheckItemId.empty()) return kNoCap;
    return amountOf(row->maxCheckItemId);
}

// Pays out whole intervals and carries the rest. With clock 1000, interval 60, 1 per interval,
// amount 2, cap 10 and now 1150, n is 2, the amount becomes 4 and the clock 1120, so the 30
// seconds already waited still count.
int64_t mAutoIncreaseItem::refreshItemTime(const std::string& itemId, int64_t lastTime) {
    const int64_t now = Tools::nowSecond();
    if (lastTime >= now) return -1;
    int32_t amount = amountOf(itemId);
    int32_t cap = getMaxCount(itemId);
    if (amount >= cap) return -1;
    auto* row = db::get_auto_increase_db(itemId);
    if (!row || row->dayUpdate) return -1;
    if (row->increaseDelta <= 0) {
        // A zero interval would divide by zero: such a row never refills.
        auto& warned = statics->warnedZero;
        if (std::find(warned.begin(), warned.end(), itemId) == warned.end()) {
            warned.push_back(itemId);
            platform::logWarning("auto_increase_db row {} has no interval and never refills", itemId);
        }
        return -1;
    }
    if (now < lastTime + row->increaseDelta) return -1;
    int64_t n = (now - lastTime) / row->increaseDelta;
    // The sum is made in double because a long absence times the gain could pass the 32-bit range
    // before the cap is applied.
    double target = static_cast<double>(amount) + static_cast<double>(n) * (row->increaseCount + m_data[itemId].added);
    int64_t newClock = lastTime + n * row->increaseDelta;
    if (target > cap) {
        target = cap;
        // Intervals beyond the cap are forfeited, so the clock does not keep them for later.
        newClock = now;
    }
    auto delta = static_cast<int64_t>(target - amount);
    if (delta > 0 && mItem::Inst())
        mItem::Inst()->addItem(itemId, static_cast<int32_t>(std::min<int64_t>(delta, kNoCap)), 5, 0);
    return newClock;
}

void mAutoIncreaseItem::refresh(const std::optional<std::string>& itemId) {
    auto& s = *statics;
    if (s.lock_tag) return;
    s.lock_tag = true;
    auto one = [this](const std::string& id) {
        auto* d = m_data.find(id);
        if (!d || getItemAdPauseRefreshTimeDiff(id) != 0) return;
        int64_t t = refreshItemTime(id, d->time);
        // addItem announces the change to listeners before it returns, so the entry is looked up
        // again instead of trusting the earlier pointer.
        d = m_data.find(id);
        if (t >= 0 && d && t != d->time) {
            d->time = t;
            saveRecord();
        }
    };
    // The lock has to be released on a throw as well; left set, it would make each later refresh
    // return at once.
    try {
        if (itemId) {
            one(*itemId);
        } else {
            // The ids are copied first because a refill runs listeners, and a change to m_data
            // under the walk could break the iteration.
            std::vector<std::string> ids;
            for (auto& [id, d] : m_data) ids.push_back(id);
            for (auto& id : ids) one(id);
        }
    } catch (...) {
        s.lock_tag = false;
        throw;
    }
    s.lock_tag = false;
}

// mItem::subItem calls this before it lowers the amount. The clock stands still while an item is
// full, so without the restart a full item last refilled 1000 seconds ago with interval 60 would
// get 16 intervals back right after being spent.
void mAutoIncreaseItem::tryForceRefreshTime(const std::string& itemId) {
    auto* d = m_data.find(itemId);
    if (!d) return;
    if (amountOf(itemId) >= getMaxCount(itemId)) d->time = Tools::nowSecond();
}

void mAutoIncreaseItem::resetTime(const std::string& itemId) {
    if (auto* d = m_data.find(itemId)) d->time = Tools::nowSecond();
}

// Moves the clock one interval forward, which delays the next refill by that much. The clock may
// then lie ahead of now; refreshItemTime gives nothing until now has passed it.
void mAutoIncreaseItem::addRecoverDeltaTime(const std::string& itemId) {
    auto* d = m_data.find(itemId);
    auto* row = db::get_auto_increase_db(itemId);
    if (!d || !row || row->dayUpdate) return;
    d->time += row->increaseDelta;
    saveRecord();
}

// The pause length is added so that a countdown holds still. With clock 1000, interval 60 and a
// pause from 1020, the result is 1090 at 1050 and 1100 at 1060, 40 seconds away both times.
int64_t mAutoIncreaseItem::getNextTime(const std::string& itemId) {
    auto* d = m_data.find(itemId);
    if (!d) return 0;
    auto* row = db::get_auto_increase_db(itemId);
    int64_t delta = row ? row->increaseDelta : 0;
    return d->time + delta + getItemAdPauseRefreshTimeDiff(itemId);
}

// Nonzero means the item is paused, and refresh skips it; a missing stamp and a stamp of 0 both
// mean it is running.
int64_t mAutoIncreaseItem::getItemAdPauseRefreshTimeDiff(const std::string& itemId) {
    auto* stamp = m_dataPaused.find(itemId);
    if (!stamp || *stamp == 0) return 0;
    int64_t diff = Tools::nowSecond() - *stamp;
    return diff > 0 ? diff : 0;
}

void mAutoIncreaseItem::pauseOne(const std::string& itemId, int64_t now) {
    auto* row = db::get_auto_increase_db(itemId);
    if (m_data.contains(itemId) && row && row->bAdPause) m_dataPaused.set(itemId, now);
}

void mAutoIncreaseItem::resumeOne(const std::string& itemId, int64_t now) {
    auto* row = db::get_auto_increase_db(itemId);
    auto* stamp = m_dataPaused.find(itemId);
    if (!row || !row->bAdPause || !stamp) return;
    auto* d = m_data.find(itemId);
    if (*stamp != 0 && d) {
        int64_t span = now - *stamp;
        if (d->time + span > now)
            d->time += span;
        else
            d->time = now - 1;
        saveRecord();
    }
    // The key stays with stamp 0, so a second resume leaves the clock alone and setPauseTime still
    // accepts the item.
    m_dataPaused.set(itemId, 0);
}

void mAutoIncreaseItem::pauseAdRefresh(const std::optional<std::string>& itemId) {
    int64_t now = Tools::nowSecond();
    if (itemId) return pauseOne(*itemId, now);
    // pauseOne writes to m_dataPaused only, so m_data can be walked directly.
    for (auto& [id, d] : m_data) pauseOne(id, now);
}

void mAutoIncreaseItem::resumeAdRefresh(const std::optional<std::string>& itemId) {
    int64_t now = Tools::nowSecond();
    if (itemId) return resumeOne(*itemId, now);
    std::vector<std::string> ids;
    for (auto& [id, d] : m_data) ids.push_back(id);
    for (auto& id : ids) resumeOne(id, now);
}

void mAutoIncreaseItem::setPauseTime(const std::string& itemId, int64_t pauseTime) {
    if (!m_dataPaused.contains(itemId)) return;
    m_dataPaused.set(itemId, pauseTime);
    saveRecord();
}

// Gives 0 for an item that has no clock or no row.
int32_t mAutoIncreaseItem::getIncreaseDelta(const std::string& itemId) {
    auto* row = db::get_auto_increase_db(itemId);
    return m_data.contains(itemId) && row ? row->increaseDelta : 0;
}
