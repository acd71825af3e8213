#pragma once
// mgrVideoRecorder: the screen-recording manager, on the persistent root object.
// Its rules are not built yet: the component only makes itself reachable.

#include "platform/scene/game_object.h"

class mgrVideoRecorder : public platform::Component {
public:
    void awake() override;
    static platform::Ref<mgrVideoRecorder> Inst();
};
