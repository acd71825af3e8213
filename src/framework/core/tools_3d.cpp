/*
 * Finds scene objects by name, passes layer changes down a branch, and computes the rotation
 * between two directions. The search stops at the first match and returns an empty reference when
 * the branch has none.
 */
#include "framework/core/tools_3d.h"

#include <cmath>

namespace {

constexpr float kParallelSine = 1e-6f;

platform::Ref<platform::GameObject> findPreOrder(const platform::GameObject& node, std::string_view name) {
    if (node.name() == name) return platform::Ref<platform::GameObject>(const_cast<platform::GameObject*>(&node));
    for (auto& child : node.children())
        if (auto found = findPreOrder(*child, name)) return found;
    return {};
}

}  // namespace

platform::Ref<platform::GameObject> Tools3D::findChild(const platform::GameObject& root, std::string_view childName) {
    return findPreOrder(root, childName);
}

void Tools3D::setAllLayer(platform::GameObject& go, int layer) { go.setLayerRecursive(layer); }

glm::quat Tools3D::createQuaternionFromTo(glm::vec3 from, glm::vec3 to, float& angle) {
    angle = 0;
    float lf = glm::length(from), lt = glm::length(to);
    if (lf == 0 || lt == 0 || !std::isfinite(lf) || !std::isfinite(lt)) return glm::quat(1, 0, 0, 0);
    glm::vec3 a = from / lf, b = to / lt;
    float cosine = glm::clamp(glm::dot(a, b), -1.0f, 1.0f);
    glm::vec3 axis = glm::cross(a, b);
    float sine = glm::length(axis);
    // Taken from both sine and cosine, because an arc cosine alone loses precision near 0 and 180
    // degrees.
    angle = glm::degrees(std::atan2(sine, cosine));
    // The cross product's length is the sine, so dividing by it makes the axis unit length; below
    // the threshold that division would be unstable.
    if (sine > kParallelSine) return glm::angleAxis(glm::radians(angle), axis / sine);
    if (cosine > 0) {
        angle = 0;
        return glm::quat(1, 0, 0, 0);
    }
    // Opposite: any axis square to the direction turns it round; take the one nearest the world's up.
    glm::vec3 ortho = glm::cross(a, glm::vec3(0, 1, 0));
    // A direction along y has no cross product with y, so x stands in: (0,1,0) gives the axis
    // (0,0,-1).
    if (glm::length(ortho) < 1e-3f) ortho = glm::cross(a, glm::vec3(1, 0, 0));
    angle = 180.0f;
    return glm::angleAxis(glm::pi<float>(), glm::normalize(ortho));
}
