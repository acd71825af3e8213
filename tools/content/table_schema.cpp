/*
 * Turns the YAML description of the tables into TableSchema values, and single CSV cells into JSON
 * values of their column's type. readSchema goes through the map of tables and hands each column
 * description to readColumn, which looks type names up with columnType. Faults found inside a
 * table's map clear its valid flag while reading goes on, so one run can report several. parseCell
 * works later from a finished Column and keeps no state; its caller tells an empty cell from a bad
 * one by whether the error text was set.
 */
#include "table_schema.h"

#include <yaml-cpp/yaml.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <set>

#include "yaml_source.h"

namespace content {
namespace {

// The match is exact, so "Int" or "int " is unknown. On a miss out keeps its old value, and the
// caller has to look at the result.
bool columnType(const std::string& text, ColumnType& out) {
    static const std::pair<const char*, ColumnType> kTypes[] = {
        {"int", ColumnType::Int},          {"long", ColumnType::Long},
        {"float", ColumnType::Float},      {"bool", ColumnType::Bool},
        {"string", ColumnType::String},    {"nullable string", ColumnType::NullableString},
        {"int list", ColumnType::IntList}, {"string list", ColumnType::StringList},
        {"json", ColumnType::Json},
    };
    for (auto& [name, type] : kTypes)
        if (text == name) return out = type, true;
    return false;
}

// Strips spaces and tabs at both ends; line breaks stay. A blank text returns early, because
// substr would throw on a start of npos.
std::string trim(const std::string& text) {
    auto begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return {};
    auto end = text.find_last_not_of(" \t");
    return text.substr(begin, end - begin + 1);
}

template <class I>
bool parseInteger(const std::string& text, I& value) {
    auto t = trim(text);
    const char* begin = t.data() + (!t.empty() && t[0] == '+' ? 1 : 0);
    auto [ptr, ec] = std::from_chars(begin, t.data() + t.size(), value);
    return !t.empty() && ec == std::errc() && ptr == t.data() + t.size();
}

// General format takes "1.5" as well as "2e3", but also "inf" and "nan", which the finite check
// refuses. The last bound keeps the value within a float: 1e39 fits a double and is still refused.
bool parseDecimal(const std::string& text, double& value) {
    auto t = trim(text);
    const char* begin = t.data() + (!t.empty() && t[0] == '+' ? 1 : 0);
    auto [ptr, ec] = std::from_chars(begin, t.data() + t.size(), value, std::chars_format::general);
    return !t.empty() && ec == std::errc() && ptr == t.data() + t.size() && std::isfinite(value) &&
           std::fabs(value) <= std::numeric_limits<float>::max();
}

// Cuts at each semicolon and keeps empty parts: "a; b;" gives "a", "b" and "". An empty text gives
// one empty part, so parseCell deals with empty lists before it calls this.
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        auto semicolon = text.find(';', start);
        // Without a further semicolon the count is npos minus start, which substr cuts down to the
        // rest of the text.
        parts.push_back(trim(text.substr(start, semicolon - start)));
        if (semicolon == std::string::npos) break;
        start = semicolon + 1;
    }
    return parts;
}

// Takes the short form "level: int" or a map with "type" and optional settings. On false the
// column may be half filled, so readSchema drops it and reports the error under the column's name.
bool readColumn(const std::string& name, const YAML::Node& desc, Column& column, std::string& error) {
    column.name = name;
    column.line = lineOf(desc);
    // The empty text counts as "no row" from the start, so an empty reference is not looked up
    // even when the schema gives no "none".
    column.none = {""};
    if (desc.IsScalar()) {
        if (!columnType(desc.Scalar(), column.type)) return error = "unknown type \"" + desc.Scalar() + "\"", false;
        return true;
    }
    if (!desc.IsMap()) return error = "a column is a type or a map with \"type\"", false;
    for (auto item : desc) {
        auto key = item.first.Scalar();
        auto& value = item.second;
        if (key == "type") {
            if (!value.IsScalar() || !columnType(value.Scalar(), column.type))
                return error = "unknown type \"" + (value.IsScalar() ? value.Scalar() : "?") + "\"", false;
        } else if (key == "ref" && value.IsScalar()) {
            // A "ref" or "asset" that is not a plain value fails this test and ends in the last
            // branch as an unknown setting.
            column.references = value.Scalar();
        } else if (key == "asset" && value.IsScalar()) {
            column.assetType = value.Scalar();
        } else if (key == "none") {
            // The schema's values are added to the empty text and do not replace it: "none: 0"
            // gives "" and "0".
            column.none = {""};
            if (value.IsScalar())
                column.none.push_back(value.Scalar());
            else if (value.IsSequence())
                for (auto v : value) column.none.push_back(v.Scalar());
            else
                return error = "\"none\" is a value or a list of values", false;
        } else {
            return error = "unknown column setting \"" + key + "\" (type, ref, none, asset)", false;
        }
    }
    // Column starts out as String, so without this check a forgotten type would pass as text.
    if (!desc["type"]) return error = "the column has no \"type\"", false;
    return true;
}

}  // namespace

// The pointer leads into columns and holds only while that vector is left unchanged. Table reading
// keeps such pointers until its references are checked.
const Column* TableSchema::column(const std::string& wanted) const {
    for (auto& c : columns)
        if (c.name == wanted) return &c;
    return nullptr;
}

std::vector<TableSchema> readSchema(const YAML::Node& root, const std::string& file, Reporter& report) {
    std::vector<TableSchema> tables;
    if (!root.IsMap()) {
        report.error(file, lineOf(root), "the schema is a map of table name to table");
        return tables;
    }
    std::set<std::string> seen;
    for (auto entry : root) {
        TableSchema table;
        table.name = entry.first.Scalar();
        table.line = lineOf(entry.first);
        auto& desc = entry.second;
        // The first description of a name stands; a second one is reported and not added, so a
        // later search by name finds one table.
        if (!seen.insert(table.name).second) {
            report.error(file, table.line, "table " + table.name + " is described twice");
            continue;
        }
        if (!desc.IsMap()) {
            report.error(file, table.line, "table " + table.name + ": expected a map with key and columns");
            continue;
        }
        // Gathers the faults that do not stop the reading of this table. The shape, key and
        // columns checks below give up on the table at once, because the steps after them build on
        // their result.
        bool ok = true;
        for (auto item : desc) {
            auto key = item.first.Scalar();
            if (key != "key" && key != "list" && key != "group" && key != "columns") {
                report.error(file, lineOf(item.first),
                             "table " + table.name + ": unknown setting \"" + key + "\" (key, list, group, columns)");
                ok = false;
            }
        }
        // With exactly one of the three present, the last branch of the shape choice can take
        // "list" for granted. A table with both key and group counts 2 and is refused.
        int shapes = (desc["key"] ? 1 : 0) + (desc["list"] ? 1 : 0) + (desc["group"] ? 1 : 0);
        if (shapes != 1) {
            report.error(file, table.line, "table " + table.name + ": give exactly one of key, list or group");
            table.valid = false;
            tables.push_back(std::move(table));
            continue;
        }
        // A single column name keeps the default shape Keyed; "key: [chapter, stage]" makes the
        // table TwoLevel, with the first name as the outer key.
        if (auto key = desc["key"]) {
            if (key.IsScalar()) {
                table.keys = {key.Scalar()};
            } else if (key.IsSequence() && key.size() == 2) {
                table.shape = TableShape::TwoLevel;
                table.keys = {key[0].Scalar(), key[1].Scalar()};
            } else {
                report.error(file, lineOf(key), "table " + table.name + ": a key is a column or a list of two");
                table.valid = false;
                tables.push_back(std::move(table));
                continue;
            }
        } else if (auto group = desc["group"]) {
            table.shape = TableShape::Grouped;
            table.keys = {group.Scalar()};
        } else {
            table.shape = TableShape::List;
        }
        auto columns = desc["columns"];
        if (!columns || !columns.IsMap() || columns.size() == 0) {
            report.error(file, table.line, "table " + table.name + ": \"columns\" is a map of column name to type");
            table.valid = false;
            tables.push_back(std::move(table));
            continue;
        }
        // Holds the columns that were read without fault. A key that names a faulty column is
        // therefore reported below as well.
        std::set<std::string> names;
        for (auto item : columns) {
            Column column;
            std::string error;
            if (!readColumn(item.first.Scalar(), item.second, column, error)) {
                report.error(file, lineOf(item.first),
                             "table " + table.name + ", column " + item.first.Scalar() + ": " + error);
                ok = false;
                continue;
            }
            if (!names.insert(column.name).second) {
                report.error(file, lineOf(item.first),
                             "table " + table.name + ": column " + column.name + " is listed twice");
                ok = false;
                continue;
            }
            table.columns.push_back(std::move(column));
        }
        for (auto& key : table.keys)
            if (!names.count(key)) {
                report.error(file, table.line, "table " + table.name + ": the key " + key + " is not a column");
                ok = false;
            }
        table.valid = ok;
        tables.push_back(std::move(table));
    }
    return tables;
}

// The result has three outcomes: a value, std::nullopt with error left alone for an empty cell,
// and std::nullopt with error set for a bad one. The caller should pass in an empty error to tell
// the last two apart.
std::optional<nlohmann::ordered_json> parseCell(const Column& column, const std::string& text, bool quoted,
                                                std::string& error) {
    using Json = nlohmann::ordered_json;
    // Quotes make a blank cell count as written: a quoted blank in an int column goes on to the
    // number parser and is an error, while an unquoted one is simply empty.
    bool empty = trim(text).empty() && !quoted;
    switch (column.type) {
        case ColumnType::String:
            // Text is kept as it stands, outer blanks included, and an empty cell gives "" instead
            // of std::nullopt.
            return Json(text);
        case ColumnType::NullableString:
            // Only a cell with no characters and no quotes becomes null; a quoted empty cell stays
            // "" and a single space stays a space.
            return text.empty() && !quoted ? Json(nullptr) : Json(text);
        case ColumnType::Int: {
            if (empty) return std::nullopt;
            int32_t v = 0;
            if (!parseInteger(text, v)) return error = "\"" + text + "\" is not a 32-bit integer", std::nullopt;
            return Json(v);
        }
        case ColumnType::Long: {
            if (empty) return std::nullopt;
            int64_t v = 0;
            if (!parseInteger(text, v)) return error = "\"" + text + "\" is not a 64-bit integer", std::nullopt;
            return Json(v);
        }
        case ColumnType::Float: {
            if (empty) return std::nullopt;
            double v = 0;
            if (!parseDecimal(text, v)) return error = "\"" + text + "\" is not a number", std::nullopt;
            return Json(v);
        }
        case ColumnType::Bool: {
            if (empty) return std::nullopt;
            auto t = trim(text);
            if (t == "true" || t == "TRUE" || t == "True") return Json(true);
            if (t == "false" || t == "FALSE" || t == "False") return Json(false);
            return error = "\"" + text + "\" is not true or false", std::nullopt;
        }
        // A list is written as "1;2;3" or as a JSON array "[1,2,3]"; a leading bracket chooses the
        // second form.
        case ColumnType::IntList:
        case ColumnType::StringList: {
            bool ints = column.type == ColumnType::IntList;
            Json out = Json::array();
            auto t = trim(text);
            // An empty list cell is an empty array and not std::nullopt, so the row keeps the
            // field.
            if (t.empty()) return out;
            if (t[0] == '[') {
                // The false turns exceptions off: a broken text comes back as a discarded value,
                // which is tested next.
                auto parsed = Json::parse(t, nullptr, false);
                if (parsed.is_discarded() || !parsed.is_array())
                    return error = "\"" + text + "\" is not a JSON array", std::nullopt;
                for (auto& item : parsed) {
                    // An int list takes whole numbers within 32 bits: 2147483648 is one too high,
                    // and 3.0 is refused because JSON reads it as a floating-point number.
                    bool fits = ints ? item.is_number_integer() && item.get<int64_t>() >= INT32_MIN &&
                                           item.get<int64_t>() <= INT32_MAX
                                     : item.is_string();
                    if (!fits)
                        return error = "\"" + text + "\" holds " + item.dump() + ", not " +
                                       (ints ? "a 32-bit integer" : "a text"),
                               std::nullopt;
                }
                return parsed;
            }
            // Empty parts matter here: "a;;b" gives a text list with "" in the middle, while
            // "1;;2" fails in an int list.
            for (auto& part : splitList(t)) {
                if (!ints) {
                    out.push_back(part);
                    continue;
                }
                int32_t v = 0;
                if (!parseInteger(part, v))
                    return error = "\"" + part + "\" in \"" + text + "\" is not a 32-bit integer", std::nullopt;
                out.push_back(v);
            }
            return out;
        }
        case ColumnType::Json: {
            if (empty) return std::nullopt;
            auto parsed = Json::parse(text, nullptr, false);
            if (parsed.is_discarded()) return error = "\"" + text + "\" is not JSON", std::nullopt;
            return parsed;
        }
    }
    return std::nullopt;
}

}  // namespace content
