#pragma once
// mgrSign: the seven-day sign-in record.
// Its rules are not built yet: the component only makes itself reachable.

#include "platform/scene/game_object.h"

class mgrSign : public platform::Component {
public:
    void awake() override;
    static platform::Ref<mgrSign> Inst();
};
