#pragma once
// One food of a customer's order: what is wanted, how many, and how many have arrived.

#include <cstdint>

#include "platform/core/record.h"

struct CustomerFoodInfo {
    int32_t foodId = 0;
    int32_t needCount = 0;
    int32_t gotCount = 0;
    RECORD(CustomerFoodInfo)
};
