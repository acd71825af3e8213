#pragma once
// TestTools: a tuning aid for effect makers. Switching `refresh` on (from the debug tools, or a test)
// writes one log line with the lifetime settings of the object's particle emitter: how its lifetime is
// chosen, the single value, and the least and greatest value. The flag switches itself off again.

#include "platform/scene/prefab.h"

class TestTools : public platform::Component {
public:
    COMPONENT(TestTools)

    // Authored fields.
    float dis = 0.3f;  // kept for content that sets it; nothing reads it
    bool refresh = false;

    void update() override;
};
