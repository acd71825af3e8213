#pragma once
// mAutoIncreaseItem: the items that refill themselves over time.
// Its rules are not built yet: the component only makes itself reachable.

#include "platform/scene/game_object.h"

class mAutoIncreaseItem : public platform::Component {
public:
    void awake() override;
    static platform::Ref<mAutoIncreaseItem> Inst();
};
