/*
 * Registers the fields of one order entry with the record macros.
 */
#include "buildings/customer_food_info.h"

#include "platform/core/record_impl.h"

RECORD_FIELDS(CustomerFoodInfo, foodId, needCount, gotCount)
