#pragma once
// trainCustomerScript: a passenger of the tour train, a plain body that the train moves; it runs while it
// walks from the train and stands once it has arrived.

#include <string>

#include "platform/scene/prefab.h"

namespace platform::animation {
class Animator;
}

class trainCustomerScript : public platform::Component {
public:
    COMPONENT(trainCustomerScript)

    /// Plays the state unless it is the one playing.
    void play(const std::string& aniName);

    platform::Ref<platform::animation::Animator> roleAnimator;
};
