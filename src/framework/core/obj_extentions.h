#pragma once
// ObjExtentions: child search below a scene object, destruction now or at the end of the frame, and small
// collection helpers.

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/core/ordered_map.h"
#include "platform/core/ref.h"
#include "platform/scene/game_object.h"

class ObjExtentions {
public:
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
