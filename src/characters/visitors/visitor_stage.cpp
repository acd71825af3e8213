#include "characters/visitors/visitor_stage.h"

#include "framework/core/tools.h"
#include "framework/ui/director.h"
#include "platform/core/missing.h"
#include "screens/panels/main_screen.h"

using platform::GameObject;
using platform::Ref;

namespace visitorStage {

Ref<GameObject> root() {
    auto main = Director::findPanel<PanelGame>();
    return main ? main->stageObject : Ref<GameObject>();
}

std::optional<glm::vec3> entrancePosition() {
    auto stage = root();
    auto entrance = stage ? stage->findDeep("customerEntranceHolder") : Ref<GameObject>();
    if (!entrance) return std::nullopt;
    return entrance->position();
}

std::optional<glm::vec3> entranceChildPosition(std::string_view name) {
    auto stage = root();
    auto entrance = stage ? stage->findDeep("customerEntranceHolder") : Ref<GameObject>();
    auto child = entrance ? entrance->find(name) : Ref<GameObject>();
    if (!child) return std::nullopt;
    return child->position();
}

bool randomMouseTarget(glm::vec3& pos) {
    auto stage = root();
    auto a = stage ? stage->findDeep("mouseMoveLeftTopHolder") : Ref<GameObject>();
    auto b = stage ? stage->findDeep("mouseMoveRightBottomHolder") : Ref<GameObject>();
    if (!a || !b) return false;
    glm::vec3 p = a->position(), q = b->position();
    float fx = static_cast<float>(Tools::random(100)) / 100.0f;
    float fz = static_cast<float>(Tools::random(100)) / 100.0f;
    pos = {p.x + (q.x - p.x) * fx, 0, p.z + (q.z - p.z) * fz};
    return true;
}

Ref<GameObject> effectCollection() {
    auto stage = root();
    return stage ? stage->findDeep("effectCollection") : Ref<GameObject>();
}

void seatTrainVips(int /*most*/) { platform::reportMissing("stage VIP line"); }

}  // namespace visitorStage
