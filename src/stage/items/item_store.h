#pragma once
// mItem: the item store: amounts by item id, change messages, saving.
// Its rules are not built yet: the component only makes itself reachable.

#include "platform/scene/game_object.h"

class mItem : public platform::Component {
public:
    void awake() override;
    static platform::Ref<mItem> Inst();
};
