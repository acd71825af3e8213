// Build step: the config tables. content/tables/ holds one CSV file a table and schema.yaml; they are
// checked against each other and merged into the one JSON asset of all tables.

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "build_step.h"
#include "csv.h"
#include "table_schema.h"
#include "yaml_source.h"

namespace content {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTablesAddress = "Assets/Game/cfg/allCfgDb.json";

// Checks that each lead byte is followed by its number of continuation bytes; a lead of 0xE4, for
// instance, asks for two. The JSON library's dump throws on malformed text by default, so a broken
// sequence is reported here with its row.
bool validUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // The last continuation byte sits at i + extra, so that index has to lie inside the text
        // before the loop reads it.
        if (extra < 0 || (extra > 0 && i + extra >= text.size())) return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
        i += extra + 1;
    }
    return true;
}

/// One table read from its CSV, with the source line of every key for later messages.
struct ReadTable {
    // Points into the schema list of buildTables, which has to stay unchanged as long as this
    // table is in use.
    const TableSchema* schema = nullptr;
    std::string file;
    Json data;
    // The texts a reference may name. A two-level table adds its outer key only, a grouped table
    // its group key, and a list adds none.
    std::set<std::string> firstKeys;
    // A reference that waits for its target table. The value is a copy, since the original moves
    // on into the row.
    struct Pending {
        const Column* column;
        Json value;
        int line;
    };
    std::vector<Pending> references;  // checked once every table is read
};

// Gives keys and references one common text form: the number 12 becomes "12", and a string loses
// the quotes that dump would add. So an int column can refer to a table keyed by text.
std::string keyText(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// Faults in the file or its header end the reading, since cells could not be matched to columns.
// Faults in a row skip that row alone, so one run reports the bad rows together.
void readTable(const fs::path& path, const TableSchema& schema, StepContext& step, ReadTable& out) {
    out.schema = &schema;
    out.file = step.shown(path);
    // Set before anything can fail, so a table that cannot be read still has an empty container of
    // the right kind for the merge.
    out.data = schema.shape == TableShape::List ? Json::array() : Json::object();
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<CsvRow> rows;
    int errorLine = 0;
    std::string error;
    // If the file did not open, parseCsv is not called and the line stays 0.
    if (!in || !parseCsv(text.str(), rows, errorLine, error)) {
        step.report.error(out.file, in ? errorLine : 0, in ? error : "cannot be read");
        return;
    }
    if (rows.empty()) {
        step.report.error(out.file, 1, "no header row");
        return;
    }

    auto& header = rows.front();
    // Gives the schema column for each cell position. Unknown names put a null here, but they also
    // clear headerOk, and the function returns before a row uses the list.
    std::vector<const Column*> columns;
    bool headerOk = true;
    std::set<std::string> present;
    for (auto& cell : header.cells) {
        auto* column = schema.column(cell.text);
        if (!column) {
            step.report.error(out.file, header.line,
                              "unknown column \"" + cell.text + "\" (not in table " + schema.name + " of the schema)");
            headerOk = false;
        } else if (!present.insert(cell.text).second) {
            step.report.error(out.file, header.line, "column \"" + cell.text + "\" appears twice");
            headerOk = false;
        }
        columns.push_back(column);
    }
    // The CSV may order its columns freely, but each column of the schema has to be there.
    for (auto& column : schema.columns)
        if (!present.count(column.name)) {
            step.report.error(out.file, header.line, "column \"" + column.name + "\" of the schema is missing");
            headerOk = false;
        }
    if (!headerOk) return;

    std::map<std::string, int> seenAt;  // full key -> line
    for (std::size_t r = 1; r < rows.size(); ++r) {
        auto& row = rows[r];
        // Cells are matched to columns by position, so a row that is too short or too long cannot
        // be read.
        if (row.cells.size() != columns.size()) {
            step.report.error(out.file, row.line,
                              "the row has " + std::to_string(row.cells.size()) + " cells, the header " +
                                  std::to_string(columns.size()));
            continue;
        }
        std::map<std::string, Json> values;
        bool ok = true;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            auto& cell = row.cells[c];
            auto* column = columns[c];
            if (!validUtf8(cell.text)) {
                step.report.error(out.file, row.line, "column " + column->name + ": the text is not UTF-8");
                ok = false;
                continue;
            }
            std::string cellError;
            auto value = parseCell(*column, cell.text, cell.quoted, cellError);
            if (!cellError.empty()) {
                step.report.error(out.file, row.line, "column " + column->name + ": " + cellError);
                ok = false;
                continue;
            }
            // No value and no error means an empty cell of a number, bool or JSON column. The
            // field is left out of the row.
            if (!value) continue;
            // Has to come before the move into values below, which empties the value. The
            // reference is queued even if another cell later rejects the row.
            if (!column->references.empty()) out.references.push_back({column, *value, row.line});
            if (!column->assetType.empty()) {
                auto address = value->is_string() ? value->get<std::string>() : std::string{};
                if (!address.empty()) step.assets.require(address, column->assetType, SourceMark{out.file, row.line});
            }
            values[column->name] = std::move(*value);
        }
        if (!ok) continue;

        // Goes through the schema and not the CSV, so the fields enter each record in schema order
        // however the file arranges its columns.
        Json record = Json::object();
        for (auto& column : schema.columns)
            if (auto it = values.find(column.name); it != values.end()) record[column.name] = it->second;

        std::vector<std::string> keys;
        // A key cell without a value and one with an empty text are treated alike, as an empty
        // key. A list has no keys, so nothing happens here.
        for (auto& key : schema.keys) {
            auto it = values.find(key);
            auto text = it == values.end() ? std::string{} : keyText(it->second);
            if (text.empty()) {
                step.report.error(out.file, row.line, "the key column " + key + " is empty");
                ok = false;
            }
            keys.push_back(text);
        }
        if (!ok) continue;
        if (schema.shape == TableShape::Keyed || schema.shape == TableShape::TwoLevel) {
            // For two levels the pair has to be unique, not each part: "3 / 1" and "3 / 2" can
            // stand together. Lists and grouped tables may repeat and skip this check.
            std::string full = keys[0] + (keys.size() > 1 ? " / " + keys[1] : "");
            // emplace leaves an existing entry alone, so the message names the line where the key
            // came first.
            auto [at, fresh] = seenAt.emplace(full, row.line);
            if (!fresh) {
                step.report.error(out.file, row.line,
                                  "duplicate key " + full + " (first on line " + std::to_string(at->second) + ")");
                continue;
            }
        }
        switch (schema.shape) {
            case TableShape::Keyed:
                out.data[keys[0]] = std::move(record);
                break;
            case TableShape::TwoLevel:
                // Indexing creates the outer entry as null on its first use, and the inner key
                // turns it into an object. In the grouped case push_back turns such a null into an
                // array.
                out.data[keys[0]][keys[1]] = std::move(record);
                break;
            case TableShape::List:
                out.data.push_back(std::move(record));
                break;
            case TableShape::Grouped:
                out.data[keys[0]].push_back(std::move(record));
                break;
        }
        if (!keys.empty()) out.firstKeys.insert(keys[0]);
    }
}

// Runs after the last CSV is read, because a table may refer to itself or to one that comes later
// in the file order.
void checkReferences(const ReadTable& table, const std::map<std::string, ReadTable>& tables, StepContext& step) {
    for (auto& pending : table.references) {
        auto target = tables.find(pending.column->references);
        if (target == tables.end()) {
            step.report.error(table.file, pending.line,
                              "column " + pending.column->name + " names rows of table " + pending.column->references +
                                  ", which has no CSV");
            continue;
        }
        if (target->second.schema->shape == TableShape::List) continue;  // refused in the schema already
        // A list cell is checked item by item: [3,5] looks up "3" and then "5". Any other value
        // counts as a list of one.
        std::vector<Json> values;
        if (pending.value.is_array())
            values.assign(pending.value.begin(), pending.value.end());
        else
            values.push_back(pending.value);
        for (auto& v : values) {
            auto text = keyText(v);
            auto& none = pending.column->none;
            // Compares texts, so "none: 0" in the schema also lets the number 0 of an int column
            // pass.
            if (std::find(none.begin(), none.end(), text) != none.end()) continue;
            if (!target->second.firstKeys.count(text))
                step.report.error(table.file, pending.line,
                                  "column " + pending.column->name + ": " + text + " leads nowhere (no row of " +
                                      pending.column->references + " has that key)");
        }
    }
}

void buildTables(StepContext& step) {
    auto folder = step.input / "tables";
    if (!fs::is_directory(folder)) return;
    auto schemaPath = folder / "schema.yaml";
    std::vector<fs::path> csvFiles;
    for (auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".csv") csvFiles.push_back(entry.path());
    // The order of a directory listing is not specified; sorting keeps the messages in the same
    // order on each run.
    std::sort(csvFiles.begin(), csvFiles.end());
    if (!fs::exists(schemaPath)) {
        if (!csvFiles.empty()) step.report.error(step.shown(schemaPath), 0, "the tables have no schema");
        return;
    }
    YAML::Node root;
    if (!loadYaml(schemaPath, step, root)) return;
    auto schemaFile = step.shown(schemaPath);
    auto schemas = readSchema(root, schemaFile, step.report);

    std::map<std::string, ReadTable> tables;
    for (auto& path : csvFiles) {
        auto name = path.stem().string();
        auto schema = std::find_if(schemas.begin(), schemas.end(), [&](auto& s) { return s.name == name; });
        if (schema == schemas.end()) {
            step.report.error(step.shown(path), 1, "table " + name + " has no schema in " + schemaFile);
            continue;
        }
        // The entry is created for valid schemas only. The loops below take a missing entry to
        // mean that the table was not read.
        if (schema->valid) readTable(path, *schema, step, tables[name]);
    }
    // Checks the schemas among themselves, invalid ones included, so a bad reference is found even
    // if the CSV has no rows.
    for (auto& schema : schemas) {
        for (auto& column : schema.columns) {
            if (column.references.empty()) continue;
            auto target =
                std::find_if(schemas.begin(), schemas.end(), [&](auto& s) { return s.name == column.references; });
            if (target == schemas.end())
                step.report.error(schemaFile, column.line,
                                  "column " + column.name + " names rows of table " + column.references +
                                      ", which the schema does not describe");
            else if (target->shape == TableShape::List)
                step.report.error(schemaFile, column.line,
                                  "column " + column.name + " names rows of table " + column.references +
                                      ", a list, whose rows have no keys");
        }
        // An invalid schema is passed over: its CSV was not read, so its absence from tables does
        // not show that the file is missing.
        if (schema.valid && !tables.count(schema.name))
            step.report.error(schemaFile, schema.line,
                              "table " + schema.name + " has no CSV file (" + schema.name + ".csv)");
    }
    for (auto& [name, table] : tables) checkReferences(table, tables, step);

    // The tables are merged in schema order. Their data is moved out, so this has to stay the last
    // use of tables.
    Json all = Json::object();
    for (auto& schema : schemas)
        if (auto it = tables.find(schema.name); it != tables.end()) all[schema.name] = std::move(it->second.data);
    step.assets.emit(Asset{kTablesAddress, "json", all.dump(), {schemaFile, 0}, {}, false}, step.report);
}

CONTENT_BUILD_STEP(tables, kOrderTables, buildTables)

}  // namespace
}  // namespace content
