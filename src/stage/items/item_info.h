#pragma once
// ItemInfo: an item reward handed to the item pop-up and the item notices: the item, its count, an
// optional text shown instead of "+" and the count, and what to do once the pop-up is confirmed.

#include <cstdint>
#include <functional>
#include <string>

struct ItemInfo {
    std::string itemId;
    int32_t count = 0;
    std::string countDesc;
    std::string reason;
    int32_t showType = 0;
    std::function<void()> cb;
};
