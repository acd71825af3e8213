#pragma once
// ObjExtentions: child search below a scene object, destruction now or at the end of the frame, and small
// collection helpers; and for UI nodes the anchoring that moves a node from its place in the design
// frame out to the matching edge of the screen, with a few conveniences.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ordered_map.h"
#include "platform/core/ref.h"
#include "platform/scene/game_object.h"

namespace platform::ui {
class Node;
class Loader;
}  // namespace platform::ui

class ObjExtentions {
public:
    // Anchoring. The node's designed place is recorded at its first anchoring, so anchoring again (after
    // a resize, or twice) starts from it and gives the same result. A disabled axis is left alone.
    static void WidgetLeftTop(platform::ui::Node& node, bool bDisableH = false, bool bDisableV = false);
    static void WidgetRightTop(platform::ui::Node& node, bool bDisableH = false, bool bDisableV = false);
    static void WidgetLeftBottom(platform::ui::Node& node, bool bDisableH = false, bool bDisableV = false);
    static void WidgetRightBottom(platform::ui::Node& node, bool bDisableH = false, bool bDisableV = false);
    static void WidgetLeft(platform::ui::Node& node) { WidgetLeftTop(node, false, true); }
    static void WidgetRight(platform::ui::Node& node) { WidgetRightTop(node, false, true); }
    static void WidgetTop(platform::ui::Node& node) { WidgetLeftTop(node, true, false); }
    static void WidgetBottom(platform::ui::Node& node) { WidgetLeftBottom(node, true, false); }
    static void initOriginPos(platform::ui::Node& node);
    /// How far the screen's side edges and its top and bottom lie beyond the design frame, in root units.
    static float uiOffsetX();
    static float uiOffsetY();

    /// Where the node's local origin lies on the screen, in UI root units: the space of the screen
    /// layers, in which icons fly.
    static glm::vec2 GetGlobalPosition(const platform::ui::Node& node);
    /// Takes the node out of its parent without disposing it.
    static void RemoveSelf(platform::ui::Node& node);
    /// Loads a picture by content address and shows it in the loader; nothing for an empty address, a
    /// missing picture, or a loader disposed before the picture arrives.
    static void loadFromAA(const platform::Ref<platform::ui::Loader>& loader, const std::string& url);

    /// The first descendant named `name`, depth first, each child before its own children; the start
    /// object itself is not compared. None when nothing matches.
    static platform::Ref<platform::GameObject> FindChild(const platform::GameObject& go, std::string_view name);

    /// Destroys the object at the end of the current frame.
    static void DestorySelf(platform::Ref<platform::GameObject> obj);
    /// Destroys the object at once.
    static void DestorySelfImm(platform::Ref<platform::GameObject> obj);

    template <class T, class U>
    static bool Contains(const std::vector<T>& array, const U& item) {
        return std::find(array.begin(), array.end(), item) != array.end();
    }
    /// The first index of an equal element, -1 when none.
    template <class T, class U>
    static int IndexOf(const std::vector<T>& array, const U& item) {
        auto it = std::find(array.begin(), array.end(), item);
        return it == array.end() ? -1 : static_cast<int>(it - array.begin());
    }
    /// A shallow copy in the same order.
    template <class L>
    static L Clone(const L& list) {
        return L(list.begin(), list.end());
    }
    template <class V>
    static std::vector<std::string> GetKeys(const platform::OrderedMap<std::string, V>& map) {
        std::vector<std::string> out;
        out.reserve(map.size());
        for (auto& [k, v] : map) out.push_back(k);
        return out;
    }
    template <class K, class V>
    static std::vector<V> GetValues(const platform::OrderedMap<K, V>& dic) {
        std::vector<V> out;
        out.reserve(dic.size());
        for (auto& [k, v] : dic) out.push_back(v);
        return out;
    }
};
