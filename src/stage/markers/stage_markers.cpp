/*
 * Lists the record fields of the marker components; stepId is the only one, the other markers list
 * none.
 */
#include "stage/markers/stage_markers.h"

#include "platform/core/record_impl.h"

COMPONENT_FIELDS(CustomerEntranceHolderScript)
COMPONENT_FIELDS(CustomerOutHolderScript)
COMPONENT_FIELDS(VipCustomerEntranceHolderScript)
COMPONENT_FIELDS(drunknessEventColliderScript)
COMPONENT_FIELDS(evictionEventColliderScript)
COMPONENT_FIELDS(tiredEventColliderScript)
COMPONENT_FIELDS(guideStepScript, stepId)
