#pragma once
// What the visitors, the guard and the shows ask of the running stage, in one place: its root, the
// customers' entrance and its children, a random point of the mouse area, the stage's effect collection,
// and the VIP step of the tour train.

#include <glm/glm.hpp>

#include <optional>
#include <string_view>

#include "platform/scene/game_object.h"

namespace visitorStage {

/// The running stage's root object; empty while no stage runs.
platform::Ref<platform::GameObject> root();
/// The customers' entrance, where visitors leave; none without a stage or an entrance.
std::optional<glm::vec3> entrancePosition();
/// A named child of the customers' entrance (the guard's "baoanStandbyHolder").
std::optional<glm::vec3> entranceChildPosition(std::string_view name);
/// A point at height 0 in the mouse area; false when the stage has no area.
bool randomMouseTarget(glm::vec3& pos);
/// The stage's collection of effects to copy from.
platform::Ref<platform::GameObject> effectCollection();
/// The waiting VIPs to their places, up to `most` more into the VIP line while it has room, then every
/// group seated that a free table takes; the guard says that customers came.
void seatTrainVips(int most);

}  // namespace visitorStage
