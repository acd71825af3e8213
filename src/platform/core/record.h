#pragma once
// Records: a type whose fields are declared once. That one declaration serves JSON reading and writing,
// reading and writing a field by name, and copying a component's authored fields. It is used for config
// rows, save sections, SDK commands, remote switches and the fields a prefab sets on a component.
//
// In the header of the type:
//     struct item_db {
//         std::string id;
//         int32_t type = 0;
//         RECORD(item_db)
//     };
// and once, in a .cpp that includes "platform/core/record_impl.h":
//     RECORD_FIELDS(item_db, id, type)
//
// Reading is strict: a field of the wrong type is reported and keeps its default; unknown members of the
// input are ignored unless the caller asks for them to be reported. Null and "" stay apart
// (std::optional<std::string> holds null).

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Json = nlohmann::ordered_json;

class Handled;

enum class FieldKind { Bool, Int, Long, Float, Double, String, NullableString, List, Map, Record, Ref, Other };

/// What went wrong while reading input, with where it was; also resolves reference fields.
struct ReadContext {
    std::string where;                  // a file, a table row, a command: prefixed to every problem
    std::vector<std::string> problems;  // filled while reading
    bool reportUnknownFields = false;
    /// Turns the text of a reference field (a path in content) into its target; may be empty.
    std::function<Handled*(std::string_view path)> resolve;
    /// Maps a copied object or component to its copy (prefab instantiation); may be empty.
    std::function<Handled*(Handled* original)> remap;

    void problem(std::string text);
    bool ok() const { return problems.empty(); }
};

struct FieldInfo {
    const char* name;
    FieldKind kind;
    void (*read)(void* record, const Json& in, ReadContext& ctx);
    void (*write)(const void* record, Json& out);
    void (*copy)(const void* from, void* to, ReadContext& ctx);
};

struct RecordInfo {
    const char* typeName;
    std::vector<FieldInfo> fields;
    const FieldInfo* find(std::string_view name) const;
};

template <class T>
concept RecordType = requires {
    { T::recordInfo() } -> std::same_as<const RecordInfo&>;
};

namespace record {

void read(const RecordInfo& info, void* target, const Json& in, ReadContext& ctx);
void write(const RecordInfo& info, const void* source, Json& out);
void copy(const RecordInfo& info, const void* from, void* to, ReadContext& ctx);
bool getField(const RecordInfo& info, const void* source, std::string_view name, Json& out);
bool setField(const RecordInfo& info, void* target, std::string_view name, const Json& value, ReadContext& ctx);
/// Parses text into a record; false (with ctx.problems) when the text is no JSON object.
bool readText(const RecordInfo& info, void* target, std::string_view text, ReadContext& ctx);
std::string writeText(const RecordInfo& info, const void* source);

template <RecordType T>
void fromJson(T& target, const Json& in, ReadContext& ctx) {
    read(T::recordInfo(), &target, in, ctx);
}
template <RecordType T>
bool fromText(T& target, std::string_view text, ReadContext& ctx) {
    return readText(T::recordInfo(), &target, text, ctx);
}
template <RecordType T>
std::string toText(const T& source) {
    return writeText(T::recordInfo(), &source);
}
template <RecordType T>
std::vector<std::string> fieldNames() {
    std::vector<std::string> names;
    for (auto& f : T::recordInfo().fields) names.emplace_back(f.name);
    return names;
}

}  // namespace record
}  // namespace platform

#define RECORD(Type)                                   \
public:                                                \
    static const ::platform::RecordInfo& recordInfo(); \
    static constexpr const char* recordName() { return #Type; }
