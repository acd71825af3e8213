#pragma once
// Markers: components with no behaviour of their own that the stage content puts on its named points, so
// that the stage, its characters and the guided start can find them by kind: the entrances and the exit,
// the tap targets of the drunk, eviction and tired tips and the guided start's steps.

#include <glm/glm.hpp>

#include "platform/core/record.h"
#include "platform/scene/prefab.h"

/// The customers' entrance; the guard's "baoanStandbyHolder" is its child.
class CustomerEntranceHolderScript : public platform::Component {
public:
    COMPONENT(CustomerEntranceHolderScript)
};

/// The point customers walk to when they leave.
class CustomerOutHolderScript : public platform::Component {
public:
    COMPONENT(CustomerOutHolderScript)
};

/// The VIP customers' entrance, the head of their line.
class VipCustomerEntranceHolderScript : public platform::Component {
public:
    COMPONENT(VipCustomerEntranceHolderScript)
};

/// Tap target of a table's drunk-customer tip: a tap sends the guard to that table.
class drunknessEventColliderScript : public platform::Component {
public:
    COMPONENT(drunknessEventColliderScript)
};

/// Tap target of a beggar's eviction tip: a tap sends the guard to the beggar's table.
class evictionEventColliderScript : public platform::Component {
public:
    COMPONENT(evictionEventColliderScript)
};

/// Tap target of a tired staff member's tip: a tap sends that member to rest.
class tiredEventColliderScript : public platform::Component {
public:
    COMPONENT(tiredEventColliderScript)
};

/// One step of the guided start under the stage's "GuideObject"; the guide's pointer goes to the marker
/// whose step is the current one.
class guideStepScript : public platform::Component {
public:
    COMPONENT(guideStepScript)
    int stepId = 0;
};

/// A sorted place of a plant; a plain record the content may carry.
struct PlantSortInfo {
    platform::Ref<platform::GameObject> holderObject;
    int index = 0;
    int param1 = 0;
};
