#pragma once
// mItem: the one store of every countable thing the player owns (coins, reputation, vouchers, boost and
// ride tokens, dogs, spins, recruited staff counts), by text item id. Every change is saved at once under
// "items_data" and announced immediately on the bus as ITEM_CHANGE.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/ordered_map.h"
#include "platform/core/record.h"
#include "platform/scene/game_object.h"
#include "stage/items/item_info.h"

namespace db_d {
struct item_db;
}

/// One item's saved amount.
struct RecoreItemInfo {
    int32_t amount = 0;
    bool bRepeated = false;
    RECORD(RecoreItemInfo)
};

/// The payload of ITEM_CHANGE. Pooled for adds and subtracts: valid only while the message is handled.
struct ItemChangeEvent {
    std::string uid;
    std::string itemId;
    int32_t count = 0;
    int32_t lastCount = 0;
    int32_t changeCount = 0;
    const db_d::item_db* itemDb = nullptr;
    int32_t reason = 0;
    int32_t param1 = 0;
};

class mItem : public platform::Component {
public:
    /// The one instance, set when the component is created.
    static platform::Ref<mItem> Inst();

    void awake() override;
    void start() override;

    int32_t getItemAmount(const std::string& itemId, bool bDisableRefresh = false);
    /// Always false: the result carries no information.
    bool addItem(const std::string& itemId, int32_t count, int32_t reason = -1, int32_t param1 = 0);
    bool subItem(const std::string& itemId, int32_t count, int32_t reason = -1);
    void setItem(const std::string& itemId, int32_t count);
    void sellItem(const std::string& itemId, int32_t count);
    void useItem(const std::string& itemId, int32_t count);
    bool enoughItem(const std::string& itemId, int32_t count);
    bool isOwned(const std::string& itemId);
    bool isItemRepeated(const std::string& itemId);
    platform::OrderedMap<std::string, RecoreItemInfo>& getAllItemInBag() { return m_data; }
    std::vector<std::string> getItemByType(int32_t type);
    static std::vector<std::string> getAllItem(int32_t type);
    int32_t getItemCountByType(int32_t type);

    /// Always the empty text: the owner id copied into every change event.
    std::string uid;

private:
    void loadRecord();
    void checkItems();
    void saveRecord();
    void fillOwnerAndRow(ItemChangeEvent& e);

    platform::OrderedMap<std::string, RecoreItemInfo> m_data;
};
