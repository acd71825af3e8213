#pragma once
// The schema of the config tables (content/tables/schema.yaml): per table its shape, its key and its
// columns in field order, each with a type and optional checks. See docs/content.md for the format.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "reporter.h"

namespace YAML {
class Node;
}

namespace content {

enum class ColumnType { Int, Long, Float, Bool, String, NullableString, IntList, StringList, Json };

struct Column {
    std::string name;
    ColumnType type = ColumnType::String;
    std::string references;         // a table whose key every value must be ("" for none)
    std::vector<std::string> none;  // values that mean "no row" and are not looked up
    std::string assetType;          // the value is the address of built content of this type ("" for no check)
    int line = 0;
};

enum class TableShape {
    Keyed,     // key text -> row
    TwoLevel,  // first key -> second key -> row
    List,      // rows in order
    Grouped,   // group key -> rows in order
};

struct TableSchema {
    std::string name;
    TableShape shape = TableShape::Keyed;
    std::vector<std::string> keys;  // one for Keyed and Grouped, two for TwoLevel, none for List
    std::vector<Column> columns;
    int line = 0;
    bool valid = true;  // false when its description has errors (already reported)

    const Column* column(const std::string& name) const;
};

/// Reads the whole schema; problems go to the reporter under the file's shown name. A table whose
/// description has errors is kept with valid false, so its CSV is not reported as unknown too.
std::vector<TableSchema> readSchema(const YAML::Node& root, const std::string& file, Reporter& report);

/// Parses one cell. Answers std::nullopt for an empty cell of a type whose default the reader supplies
/// (numbers, booleans, JSON); sets error when the text is not of the type.
std::optional<nlohmann::ordered_json> parseCell(const Column& column, const std::string& text, bool quoted,
                                                std::string& error);

}  // namespace content
