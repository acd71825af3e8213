#pragma once
// Pool: objects kept for reuse, by a text key or by their type, last in first out. The pool only keeps
// handles; making an object ready when it comes out, and tidying it before it goes back, is the caller's
// work. Objects are held as their handle type (Ref<T> for scene objects and components, shared_ptr<T> for
// plain records); a scene object destroyed while it was kept is skipped when taken.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace POOL_KEY_TYPE {
inline constexpr const char* UNKNOWN = "pool_key_unknown";
inline constexpr const char* qian = "qian";
inline constexpr const char* ProgressObject = "ProgressObject";
inline constexpr const char* gun = "gun";
inline constexpr const char* csHelmetLeft = "csHelmetLeft";
inline constexpr const char* csClothLeft = "csClothLeft";
inline constexpr const char* csHelmetRight = "csHelmetRight";
inline constexpr const char* csClothRight = "csClothRight";
inline constexpr const char* CSBullet = "CSBullet";
}  // namespace POOL_KEY_TYPE

class Pool {
public:
    /// The run's one pool.
    static Pool& Inst();

    /// The newest object kept under key; when there is none, a new one if autoCreate (plain records
    /// only), else null.
    template <class H>
    H getByKey(const std::string& key, bool autoCreate = false) {
        return take<H>(keyed_[key], autoCreate);
    }
    /// False for an empty key, a null object, or an object already kept under this key.
    template <class H>
    bool putByKey(const std::string& key, H object) {
        if (key.empty() || !object) return false;
        auto& stack = keyed_[key];
        for (auto& kept : stack)
            if (auto* same = std::any_cast<H>(&kept.value); same && *same == object) return false;
        stack.push_back(entry(std::move(object)));
        return true;
    }
    /// Hands every object kept under key to done, newest first, and forgets them.
    template <class H>
    void clearByKey(const std::string& key, const std::function<void(H)>& done) {
        drain<H>(keyed_, key, done);
    }

    /// The same, keyed by the handle type.
    template <class H>
    H get(bool autoCreate = false) {
        return take<H>(typed_[std::type_index(typeid(H))], autoCreate);
    }
    template <class H>
    void put(H object) {
        typed_[std::type_index(typeid(H))].push_back(entry(std::move(object)));
    }
    template <class H>
    void clear(const std::function<void(H)>& done) {
        drain<H>(typed_, std::type_index(typeid(H)), done);
    }

    std::size_t countByKey(const std::string& key) const {
        auto it = keyed_.find(key);
        return it == keyed_.end() ? 0 : it->second.size();
    }
    void debugInfo() const {}

private:
    struct Kept {
        std::any value;
        bool (*gone)(const std::any&);
    };
    template <class H>
    static Kept entry(H object) {
        return Kept{std::any(std::move(object)), [](const std::any& a) {
                        if constexpr (requires(const H& h) { h.isDestroyed(); }) {
                            return std::any_cast<H>(&a)->isDestroyed();
                        } else {
                            (void)a;
                            return false;
                        }
                    }};
    }
    template <class H>
    static H take(std::vector<Kept>& stack, bool autoCreate) {
        while (!stack.empty()) {
            Kept kept = std::move(stack.back());
            stack.pop_back();
            if (kept.gone(kept.value)) continue;
            auto* typed = std::any_cast<H>(&kept.value);
            return typed ? *typed : H{};
        }
        if constexpr (requires {
                          typename H::element_type;
                          std::make_shared<typename H::element_type>();
                      })
            if (autoCreate) return std::make_shared<typename H::element_type>();
        return H{};
    }
    template <class H, class Map, class Key>
    static void drain(Map& map, const Key& key, const std::function<void(H)>& done) {
        auto it = map.find(key);
        if (it == map.end()) return;
        auto stack = std::move(it->second);
        it->second.clear();
        while (!stack.empty()) {
            Kept kept = std::move(stack.back());
            stack.pop_back();
            auto* typed = std::any_cast<H>(&kept.value);
            if (done) done(typed ? *typed : H{});
        }
    }

    std::map<std::string, std::vector<Kept>> keyed_;
    std::map<std::type_index, std::vector<Kept>> typed_;
};
