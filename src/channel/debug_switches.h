#pragma once
// mgrDebug: the back-key watcher with the debug switches, on the persistent root object.
// Its rules are not built yet: the component only makes itself reachable.

#include "platform/scene/game_object.h"

class mgrDebug : public platform::Component {
public:
    void awake() override;
    static platform::Ref<mgrDebug> Inst();
    /// While set, every energy change leaves a role with none (a debug switch).
    static bool& bTired();
    /// While set, every customer gets drunk when a table settles (a debug switch).
    static bool& bDrunkneess();
};
