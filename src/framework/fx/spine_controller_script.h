#pragma once
// SpineControllerScript: a marker that skeleton-animated content carries. It has no fields and does
// nothing; content that names it loads as it stands.

#include "platform/scene/prefab.h"

class SpineControllerScript : public platform::Component {
public:
    COMPONENT(SpineControllerScript)
};
