#pragma once
// mgrEvent: the random story events.
// Its rules are not built yet: the component only makes itself reachable.

#include "platform/scene/game_object.h"

class mgrEvent : public platform::Component {
public:
    void awake() override;
    static platform::Ref<mgrEvent> Inst();
};
