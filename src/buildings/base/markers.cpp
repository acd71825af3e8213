/*
 * Lists the content fields of the two marker components.
 */
#include "buildings/base/markers.h"

#include "platform/core/record_impl.h"

COMPONENT_FIELDS(foodScript, foodId)
COMPONENT_FIELDS(baseBuildingServiceCustomerScript, buildingId)
