#pragma once
// EventData: the one optional payload of a bus message. Its type is decided by the sender; a handler asks
// for the type it expects and gets nothing when the payload is of another type, so a wrong payload is
// ignored rather than misread. It also renders itself as text for the driver's message log.

#include <fmt/format.h>

#include <any>
#include <concepts>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/record.h"
#include "platform/core/ref.h"

class EventData {
public:
    EventData() = default;
    EventData(const char* text) : EventData(std::string(text)) {}
    template <class T>
    requires(!std::same_as<std::decay_t<T>, EventData> && !std::is_pointer_v<std::decay_t<T>>) EventData(T&& value)
        : value_(std::forward<T>(value)), describe_(&describe<std::decay_t<T>>) {}

    bool hasValue() const { return value_.has_value(); }

    /// The payload when it is a T, also when it was sent as a shared_ptr<T> or as a live Ref<T>.
    template <class T>
    const T* as() const {
        if (auto* v = std::any_cast<T>(&value_)) return v;
        if (auto* p = std::any_cast<std::shared_ptr<T>>(&value_)) return p->get();
        if constexpr (std::is_base_of_v<platform::Handled, T>)
            if (auto* r = std::any_cast<platform::Ref<T>>(&value_)) return r->tryGet();
        return nullptr;
    }
    /// The payload as a T, or fallback when it is of another type or missing.
    template <class T>
    T value(T fallback = {}) const {
        if (auto* v = as<T>()) return *v;
        return fallback;
    }

    /// "" without payload; numbers, texts and records in their plain or JSON form.
    std::string text() const { return describe_ ? describe_(value_) : std::string(); }

private:
    template <class T>
    static std::string describeValue(const T& v) {
        if constexpr (std::same_as<T, bool>) {
            return v ? "true" : "false";
        } else if constexpr (std::is_arithmetic_v<T>) {
            return fmt::format("{}", v);
        } else if constexpr (std::same_as<T, std::string>) {
            return v;
        } else if constexpr (std::same_as<T, glm::vec3>) {
            return fmt::format("[{},{},{}]", v.x, v.y, v.z);
        } else if constexpr (platform::RecordType<T>) {
            return platform::record::toText(v);
        } else if constexpr (requires {
                                 v.size();
                                 v.begin();
                                 typename T::value_type;
                             }) {
            std::string out = "[";
            for (auto& e : v) out += (out.size() > 1 ? "," : "") + describeValue(e);
            return out + "]";
        } else if constexpr (requires { v.name(); }) {
            return std::string(v.name());
        } else if constexpr (requires { v.gameObject().name(); }) {
            return std::string(v.gameObject().name());
        } else {
            return "{object}";
        }
    }
    template <class T>
    static std::string describe(const std::any& a) {
        const T& v = *std::any_cast<T>(&a);
        if constexpr (requires {
                          typename T::element_type;
                          v.get();
                          !v;
                      }) {
            if constexpr (std::is_same_v<T, std::shared_ptr<typename T::element_type>>)
                return v ? describeValue(*v) : "null";
            else
                return "{object}";
        } else if constexpr (requires { v.tryGet(); }) {
            auto* target = v.tryGet();
            return target ? describeValue(*target) : "null";
        } else {
            return describeValue(v);
        }
    }

    std::any value_;
    std::string (*describe_)(const std::any&) = nullptr;
};
