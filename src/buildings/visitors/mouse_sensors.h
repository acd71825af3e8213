#pragma once
// The two sensors a mouse carries. The hit sensor reports an eating table it runs into (other than the one
// it leaves alone) and the player who catches it; the near sensor reports the player coming close.

#include "platform/scene/prefab.h"

class baseMouseScript;

class mouseAreaScript : public platform::Component {
public:
    COMPONENT(mouseAreaScript)
    void start() override;
    void onTriggerEnter(platform::Collider& other) override;

    platform::Ref<baseMouseScript> scriptMouse;
};

class mouseCheckPlayerAreaScript : public platform::Component {
public:
    COMPONENT(mouseCheckPlayerAreaScript)
    void start() override;
    void onTriggerEnter(platform::Collider& other) override;

    platform::Ref<baseMouseScript> scriptMouse;
};
