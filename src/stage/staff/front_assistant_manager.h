#pragma once
// mgrFrontAssistant: the front-hall assistant manager: recruiting, ability levels, assistants hired for a time.
// Its rules are not built yet: the component only makes itself reachable.

#include "platform/scene/game_object.h"

class mgrFrontAssistant : public platform::Component {
public:
    void awake() override;
    static platform::Ref<mgrFrontAssistant> Inst();
};
