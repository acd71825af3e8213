#pragma once
// mgrQuest: the quests: counters and taken rewards, kept for good.
// Its rules are not built yet: the component only makes itself reachable.

#include "platform/scene/game_object.h"

class mgrQuest : public platform::Component {
public:
    void awake() override;
    static platform::Ref<mgrQuest> Inst();
};
