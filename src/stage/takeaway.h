#pragma once
// mgrTakeaway: the takeaway record: good rating, level, money not yet received.
// Its rules are not built yet: the component only makes itself reachable.

#include "platform/scene/game_object.h"

class mgrTakeaway : public platform::Component {
public:
    void awake() override;
    static platform::Ref<mgrTakeaway> Inst();
};
