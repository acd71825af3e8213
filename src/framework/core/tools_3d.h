#pragma once
// Tools3D: searches and bulk operations on a branch of scene objects, and the rotation between two
// directions. The search here counts the start object itself; ObjExtentions::FindChild does not.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/game_object.h"

class Tools3D {
public:
    /// The first object named childName, depth first and pre-order, starting with root itself; none when
    /// nothing matches.
    static platform::Ref<platform::GameObject> findChild(const platform::GameObject& root, std::string_view childName);

    /// Sets the render layer of the object and of every descendant.
    static void setAllLayer(platform::GameObject& go, int layer);

    /// Appends the C of every descendant of root that has one (pre-order, root itself excluded).
    template <class C>
    static std::vector<platform::Ref<C>>& findComponents(const platform::GameObject& root,
                                                         std::vector<platform::Ref<C>>& inComponentList) {
        for (auto& child : root.children()) {
            if (auto c = child->getComponent<C>()) inComponentList.push_back(c);
            findComponents<C>(*child, inComponentList);
        }
        return inComponentList;
    }

    /// The rotation that turns `from` into `to`; `angle` receives the unsigned angle between them in
    /// degrees. Equal directions give the identity, opposite ones a half turn about an axis square to them,
    /// and a zero direction the identity.
    static glm::quat createQuaternionFromTo(glm::vec3 from, glm::vec3 to, float& angle);
};
