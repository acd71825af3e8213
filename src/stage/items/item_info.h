#pragma once
// ItemInfo: an item reward: the item, its count, an optional text shown for the count, and what to do
// once the reward pop-up is confirmed.

#include <cstdint>
#include <functional>
#include <string>

struct ItemInfo {
    std::string itemId;
    int32_t count = 0;
    std::string countText;
    std::function<void()> callback;
};
