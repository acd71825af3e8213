/*
 * Shows a role's model inside a graph node. create() makes the scene object and hands it to the
 * graph; pose() then prepares a model that must already be a child of that stand, since it sets
 * local position and angles. No state is kept here, so the caller holds the returned stand.
 */
#include "screens/widgets/staff_showcase.h"

#include "characters/base_role_script.h"
#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "platform/fx/billboards.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace {
// Far below the street, so nothing of the stage meets it.
constexpr glm::vec3 kStandPlace{0, -500, 0};
// A graph 400 high puts the feet at 400 * 0.94 = 376, which leaves 24 below them.
constexpr float kFootRoom = 0.06f;  // of the graph's height, below the feet
}  // namespace

platform::Ref<platform::GameObject> StaffShowcase::create(platform::ui::Graph& graph) {
    auto stand = platform::Engine::current().scene().create("recruitShowcase");
    stand->setPosition(kStandPlace);
    glm::vec2 size = graph.size();
    graph.hostObject(stand, {size.x / 2, size.y * (1 - kFootRoom)});
    return stand;
}

void StaffShowcase::pose(platform::GameObject& model) {
    // Switched off before setActive below, so the model's game behaviour is already disabled when
    // it is shown.
    for (auto& c : model.getComponentsInChildren<platform::Collider>(true)) c->setEnabled(false);
    for (auto& a : model.getComponentsInChildren<platform::NavAgent>(true)) a->setEnabled(false);
    for (auto& r : model.getComponentsInChildren<baseRoleScript>(true)) r->setEnabled(false);
    model.setActive(true);
    model.setLayerRecursive(platform::fx::kUiLayer);
    if (auto shadow = model.findDeep("map01_yingzi")) shadow->setActive(true);
    model.setLocalPosition({0, 0, 0});
    model.setLocalScale(glm::vec3(kModelScale));
    model.setLocalEulerAngles({kTiltDegrees, 180, 0});
    if (auto anim = model.getComponentInChildren<platform::animation::Animator>(true)) anim->play("wudao01");
}
