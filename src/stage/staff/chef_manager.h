#pragma once
// mgrChef: the chef manager: recruiting, ability levels, chefs hired for a time.
// Its rules are not built yet: the component only makes itself reachable.

#include "platform/scene/game_object.h"

class mgrChef : public platform::Component {
public:
    void awake() override;
    static platform::Ref<mgrChef> Inst();
};
