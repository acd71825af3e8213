/*
 * Gives the marker component an empty field list, as it holds no data.
 */
#include "framework/fx/spine_controller_script.h"

#include "platform/core/record_impl.h"

COMPONENT_FIELDS(SpineControllerScript)
