/*
 * Names the seven fields of ContentProbe in their declaration order.
 */
#include "content/probe_component.h"

#include "platform/core/record_impl.h"

COMPONENT_FIELDS(ContentProbe, count, speed, label, on, slots, target, peer)
