/*
 * Turns a RECORD_FIELDS list into the table of functions that the record code walks. For each
 * listed member the macros emit a FieldInfo whose read and write go through the Codec chosen by
 * the member's type, and whose copy goes through copyValue. Codecs report problems to the
 * ReadContext and return whether the value may be stored; the generated reader stores it only
 * then. Lists, maps and nested records call back into the codecs of their parts, so they combine
 * freely.
 */
#pragma once
// The field codecs behind RECORD_FIELDS. Include only from .cpp files: it brings in the JSON library.

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/ordered_map.h"
#include "platform/core/record.h"
#include "platform/core/ref.h"

namespace platform::detail {

inline const char* jsonTypeName(const Json& j) { return j.type_name(); }

// Left undefined on purpose of the build: a field whose type has no specialization below fails to
// compile.
template <class T>
struct Codec;  // read(const Json&, T&, ReadContext&, const char* field) -> bool; write(const T&) -> Json

// Callers join this to `false` with the comma operator, so reporting and failing fit in one
// return. T plays no part in the message and must be named in the call.
template <class T>
void wrongType(ReadContext& ctx, const char* field, const char* wanted, const Json& got) {
    ctx.problem(std::string("field \"") + field + "\": expected " + wanted + ", got " + jsonTypeName(got));
}

template <>
struct Codec<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
    static bool read(const Json& j, bool& v, ReadContext& ctx, const char* f) {
        if (!j.is_boolean()) return wrongType<bool>(ctx, f, "a boolean", j), false;
        v = j.get<bool>();
        return true;
    }
    static Json write(const bool& v) { return v; }
};

// Takes integers of every width, and checks the range before narrowing so that a value is never
// wrapped to fit.
template <class I>
requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) struct Codec<I> {
    // Sorted by size: int16_t and int32_t are Int, int64_t is Long.
    static constexpr FieldKind kind = sizeof(I) > 4 ? FieldKind::Long : FieldKind::Int;
    static bool read(const Json& j, I& v, ReadContext& ctx, const char* f) {
        if (j.is_number_integer()) {
            // The library keeps non-negative integers from parsed text as unsigned, so they are
            // compared as uint64_t. For an int32_t field 2147483647 passes and 2147483648 is out
            // of range; going through int64_t first could turn a huge value negative.
            if (j.is_number_unsigned()) {
                auto u = j.get<uint64_t>();
                if (u > static_cast<uint64_t>(std::numeric_limits<I>::max()))
                    return ctx.problem(std::string("field \"") + f + "\": out of range"), false;
                v = static_cast<I>(u);
                return true;
            }
            auto s = j.get<int64_t>();
            // Negative numbers from parsed text come this way: -1 for a uint32_t field is below
            // the minimum of 0 and is refused.
            if (s < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
                s > static_cast<int64_t>(std::numeric_limits<I>::max()))
                return ctx.problem(std::string("field \"") + f + "\": out of range"), false;
            v = static_cast<I>(s);
            return true;
        }
        // A number written as 2.0 is floating point to the library, so it ends up here although it
        // is whole.
        return wrongType<I>(ctx, f, "an integer", j), false;
    }
    static Json write(const I& v) { return v; }
};

template <class F>
requires std::is_floating_point_v<F>
struct Codec<F> {
    static constexpr FieldKind kind = sizeof(F) > 4 ? FieldKind::Double : FieldKind::Float;
    // Integers are accepted too, so 3 reads as 3.0.
    static bool read(const Json& j, F& v, ReadContext& ctx, const char* f) {
        if (!j.is_number()) return wrongType<F>(ctx, f, "a number", j), false;
        v = j.get<F>();
        return true;
    }
    // The tree holds doubles, so a float of 0.1 is printed as 0.10000000149011612, which reads
    // back as the same float.
    static Json write(const F& v) { return v; }
};

template <>
struct Codec<std::string> {
    static constexpr FieldKind kind = FieldKind::String;
    static bool read(const Json& j, std::string& v, ReadContext& ctx, const char* f) {
        if (!j.is_string()) return wrongType<std::string>(ctx, f, "a string", j), false;
        v = j.get<std::string>();
        return true;
    }
    static Json write(const std::string& v) { return v; }
};

template <>
struct Codec<std::optional<std::string>> {
    static constexpr FieldKind kind = FieldKind::NullableString;
    static bool read(const Json& j, std::optional<std::string>& v, ReadContext& ctx, const char* f) {
        // Null empties the optional, while "" leaves it holding an empty string; write keeps the
        // same distinction.
        if (j.is_null()) return v.reset(), true;
        if (!j.is_string()) return wrongType<std::string>(ctx, f, "a string or null", j), false;
        v = j.get<std::string>();
        return true;
    }
    static Json write(const std::optional<std::string>& v) { return v ? Json(*v) : Json(nullptr); }
};

template <RecordType R>
struct Codec<R> {
    static constexpr FieldKind kind = FieldKind::Record;
    static bool read(const Json& j, R& v, ReadContext& ctx, const char* f) {
        if (!j.is_object()) return wrongType<R>(ctx, f, "an object", j), false;
        record::read(R::recordInfo(), &v, j, ctx);
        // True even when inner fields were refused: their problems are in ctx, and the inner
        // fields that did read are kept. A list of records therefore isn't dropped for one bad
        // field inside an item.
        return true;
    }
    static Json write(const R& v) {
        Json out = Json::object();
        record::write(R::recordInfo(), &v, out);
        return out;
    }
};

template <class E>
struct Codec<std::vector<E>> {
    static constexpr FieldKind kind = FieldKind::List;
    // All or nothing: items go into a fresh list that replaces the old one at the end. For a list
    // of integers, [1,"x",3] fails at "x" and leaves the old list whole. The problem names the
    // field but not the position.
    static bool read(const Json& j, std::vector<E>& v, ReadContext& ctx, const char* f) {
        if (!j.is_array()) return wrongType<E>(ctx, f, "an array", j), false;
        std::vector<E> out;
        out.reserve(j.size());
        for (auto& item : j) {
            E e{};
            if (!Codec<E>::read(item, e, ctx, f)) return false;
            out.push_back(std::move(e));
        }
        v = std::move(out);
        return true;
    }
    static Json write(const std::vector<E>& v) {
        Json out = Json::array();
        for (auto& e : v) out.push_back(Codec<E>::write(e));
        return out;
    }
};

template <class V>
struct Codec<OrderedMap<std::string, V>> {
    static constexpr FieldKind kind = FieldKind::Map;
    // Replaces the whole map rather than merging, and keeps the old one if a value is refused.
    // Entries follow the input's order, which both the JSON type and OrderedMap preserve.
    static bool read(const Json& j, OrderedMap<std::string, V>& v, ReadContext& ctx, const char* f) {
        if (!j.is_object()) return wrongType<V>(ctx, f, "an object", j), false;
        OrderedMap<std::string, V> out;
        for (auto it = j.begin(); it != j.end(); ++it) {
            V e{};
            if (!Codec<V>::read(it.value(), e, ctx, f)) return false;
            out.set(it.key(), std::move(e));
        }
        v = std::move(out);
        return true;
    }
    static Json write(const OrderedMap<std::string, V>& v) {
        Json out = Json::object();
        for (auto& [k, e] : v) out[k] = Codec<V>::write(e);
        return out;
    }
};

/// A vector: authored as [x, y, z].
template <>
struct Codec<glm::vec3> {
    static constexpr FieldKind kind = FieldKind::Other;
    static bool read(const Json& j, glm::vec3& v, ReadContext& ctx, const char* f) {
        // The size is tested before the elements are indexed, so a short array is reported and not
        // read past its end.
        if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number())
            return ctx.problem(std::string("field \"") + f + "\": expected [x, y, z]"), false;
        v = glm::vec3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
        return true;
    }
    static Json write(const glm::vec3& v) { return Json::array({v.x, v.y, v.z}); }
};

/// A reference field: authored as a path in content, copied with remapping, written as nothing.
template <class T>
struct Codec<Ref<T>> {
    static constexpr FieldKind kind = FieldKind::Ref;
    // The text is turned into an object by ctx.resolve, so this works only where the caller has
    // supplied it. Null clears the reference without needing a resolver.
    static bool read(const Json& j, Ref<T>& v, ReadContext& ctx, const char* f) {
        if (j.is_null()) return v.reset(), true;
        if (!j.is_string()) return wrongType<T>(ctx, f, "a path", j), false;
        if (!ctx.resolve) return ctx.problem(std::string("field \"") + f + "\": references need a scene"), false;
        auto* target = ctx.resolve(j.get<std::string>());
        // A target of another type casts to null, so it is reported just like a path that finds
        // nothing.
        auto* typed = target ? dynamic_cast<T*>(target) : nullptr;
        if (!typed)
            return ctx.problem(std::string("field \"") + f + "\": \"" + j.get<std::string>() + "\" leads nowhere"),
                   false;
        v = Ref<T>(typed);
        return true;
    }
    // The member is still written, with null as its value, and reading that back clears the
    // reference. Saved text therefore doesn't carry references over.
    static Json write(const Ref<T>&) { return nullptr; }
};

// Plain fields ignore the context; the overload below is more specialized and wins when the field
// is a Ref.
template <class T>
void copyValue(const T& from, T& to, ReadContext&) {
    to = from;
}
template <class T>
void copyValue(const Ref<T>& from, Ref<T>& to, ReadContext& ctx) {
    // The original target stands unless a copy is found: with no remap, an empty reference or a
    // null answer from remap, the copied field refers to what the source field did.
    to = from;
    if (ctx.remap) {
        if (auto* raw = from.tryGet()) {
            if (auto* mapped = ctx.remap(static_cast<Handled*>(raw))) to = Ref<T>(dynamic_cast<T*>(mapped));
        }
    }
}

}  // namespace platform::detail

// Helpers that walk the field list of RECORD_FIELDS.
#define PLATFORM_PARENS ()
// The preprocessor won't expand a macro again inside its own expansion, so the field list can't
// simply recurse. These layers force repeated scans instead: four calls at each of four levels
// make 256 uses of PLATFORM_EXPAND1, and each scan can unfold one more field. A list too long for
// them would leave unexpanded macro names in the code.
#define PLATFORM_EXPAND(...) PLATFORM_EXPAND4(PLATFORM_EXPAND4(PLATFORM_EXPAND4(PLATFORM_EXPAND4(__VA_ARGS__))))
#define PLATFORM_EXPAND4(...) PLATFORM_EXPAND3(PLATFORM_EXPAND3(PLATFORM_EXPAND3(PLATFORM_EXPAND3(__VA_ARGS__))))
#define PLATFORM_EXPAND3(...) PLATFORM_EXPAND2(PLATFORM_EXPAND2(PLATFORM_EXPAND2(PLATFORM_EXPAND2(__VA_ARGS__))))
#define PLATFORM_EXPAND2(...) PLATFORM_EXPAND1(PLATFORM_EXPAND1(PLATFORM_EXPAND1(PLATFORM_EXPAND1(__VA_ARGS__))))
#define PLATFORM_EXPAND1(...) __VA_ARGS__
// An empty list expands to nothing, giving a record with no fields.
#define PLATFORM_FOR_EACH(macro, ...) __VA_OPT__(PLATFORM_EXPAND(PLATFORM_FOR_EACH_HELPER(macro, __VA_ARGS__)))
// Handles one name and leaves a postponed call for the rest. With (id, type), the first scan gives
// macro(id) and PLATFORM_FOR_EACH_AGAIN next to its parentheses but not yet joined to them; the
// next scan makes that a helper call, which gives macro(type) and stops because nothing remains.
#define PLATFORM_FOR_EACH_HELPER(macro, a1, ...) \
    macro(a1) __VA_OPT__(PLATFORM_FOR_EACH_AGAIN PLATFORM_PARENS(macro, __VA_ARGS__))
// Yields only the helper's name, so the helper is called in a later scan, when it is no longer
// barred as being inside itself.
#define PLATFORM_FOR_EACH_AGAIN() PLATFORM_FOR_EACH_HELPER

// Builds one table entry, with Self supplied by RECORD_FIELDS. The lambdas capture nothing, so
// they convert to the plain function pointers in FieldInfo. The member's name is also its JSON
// key, so renaming the member changes the saved format. Reading works on a copy of the current
// value: a refused value leaves the field untouched, and a nested record given only some members
// keeps the others as they were.
#define PLATFORM_RECORD_FIELD(name)                                                                                 \
    ::platform::FieldInfo{                                                                                          \
        #name, ::platform::detail::Codec<decltype(Self::name)>::kind,                                               \
        [](void* r, const ::platform::Json& in, ::platform::ReadContext& ctx) {                                     \
            auto& v = static_cast<Self*>(r)->name;                                                                  \
            auto tmp = v;                                                                                           \
            if (::platform::detail::Codec<decltype(Self::name)>::read(in, tmp, ctx, #name)) v = std::move(tmp);     \
        },                                                                                                          \
        [](const void* r, ::platform::Json& out) {                                                                  \
            out[#name] = ::platform::detail::Codec<decltype(Self::name)>::write(static_cast<const Self*>(r)->name); \
        },                                                                                                          \
        [](const void* from, void* to, ::platform::ReadContext& ctx) {                                              \
            ::platform::detail::copyValue(static_cast<const Self*>(from)->name, static_cast<Self*>(to)->name, ctx); \
        }},

/// Declares the fields of a record, in order. Use once per type, in a .cpp file.
#define RECORD_FIELDS(Type, ...)                                                                               \
    const ::platform::RecordInfo& Type::recordInfo() {                                                         \
        using Self = Type;                                                                                     \
        static const ::platform::RecordInfo info{                                                              \
            #Type, std::vector<::platform::FieldInfo>{PLATFORM_FOR_EACH(PLATFORM_RECORD_FIELD, __VA_ARGS__)}}; \
        return info;                                                                                           \
    }
