/*
 * Walks a record's field table to read, write, copy or look up fields through untyped pointers.
 * The caller must pair each pointer with the RecordInfo of its real type, since the table's
 * functions cast without checking. Input errors are gathered in the ReadContext and reading goes
 * on with the next field.
 */
#include "platform/core/record.h"

#include <nlohmann/json.hpp>

#include "platform/core/json_text.h"

namespace platform {

void ReadContext::problem(std::string text) {
    problems.push_back(where.empty() ? std::move(text) : where + ": " + text);
}

const FieldInfo* RecordInfo::find(std::string_view name) const {
    for (auto& f : fields)
        if (name == f.name) return &f;
    return nullptr;
}

namespace record {

// Fields are read in declared order, and one missing from the input keeps the value it had, so
// reading over a filled record updates it in part.
void read(const RecordInfo& info, void* target, const Json& in, ReadContext& ctx) {
    if (!in.is_object()) {
        ctx.problem(std::string(info.typeName) + ": expected an object, got " + in.type_name());
        return;
    }
    for (auto& f : info.fields) {
        auto it = in.find(f.name);
        if (it != in.end()) f.read(target, *it, ctx);
    }
    if (ctx.reportUnknownFields)
        for (auto it = in.begin(); it != in.end(); ++it)
            if (!info.find(it.key())) ctx.problem(std::string(info.typeName) + ": unknown field \"" + it.key() + "\"");
}

// Members already in `out` that aren't fields of the record stay, while anything other than an
// object is replaced by one.
void write(const RecordInfo& info, const void* source, Json& out) {
    if (!out.is_object()) out = Json::object();
    for (auto& f : info.fields) f.write(source, out);
}

void copy(const RecordInfo& info, const void* from, void* to, ReadContext& ctx) {
    for (auto& f : info.fields) f.copy(from, to, ctx);
}

bool getField(const RecordInfo& info, const void* source, std::string_view name, Json& out) {
    auto* f = info.find(name);
    if (!f) return false;
    // A field writes itself as a named member, so it goes into a scratch object and its value is
    // moved out.
    Json tmp = Json::object();
    f->write(source, tmp);
    out = std::move(tmp[f->name]);
    return true;
}

bool setField(const RecordInfo& info, void* target, std::string_view name, const Json& value, ReadContext& ctx) {
    auto* f = info.find(name);
    if (!f) {
        ctx.problem(std::string(info.typeName) + ": unknown field \"" + std::string(name) + "\"");
        return false;
    }
    // The field's reader returns nothing, so success means that no problem was added; problems
    // from earlier reads don't count against it.
    auto before = ctx.problems.size();
    f->read(target, value, ctx);
    return ctx.problems.size() == before;
}

// True means only that the text was an object. Fields may still have been refused, so check
// ctx.ok() as well.
bool readText(const RecordInfo& info, void* target, std::string_view text, ReadContext& ctx) {
    Json parsed = parseJson(text);
    if (parsed.is_discarded() || !parsed.is_object()) {
        ctx.problem(std::string(info.typeName) + ": not a JSON object");
        return false;
    }
    read(info, target, parsed, ctx);
    return true;
}

std::string writeText(const RecordInfo& info, const void* source) {
    Json out = Json::object();
    write(info, source, out);
    return out.dump();
}

}  // namespace record
}  // namespace platform
