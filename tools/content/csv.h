#pragma once
// A CSV reader as spreadsheets write it: "," between cells, quotes around cells that hold commas, quotes
// or line breaks ("" inside is one quote), CRLF or LF, an optional UTF-8 byte-order mark. Each row keeps
// the line it starts on, and each cell whether it was quoted (a quoted "" is a text, a bare empty cell none).

#include <string>
#include <string_view>
#include <vector>

namespace content {

struct CsvCell {
    std::string text;
    bool quoted = false;
};

struct CsvRow {
    int line = 0;
    std::vector<CsvCell> cells;
};

/// Rows in file order, blank lines skipped; false with the line and reason of the first malformed cell.
bool parseCsv(std::string_view text, std::vector<CsvRow>& rows, int& errorLine, std::string& error);

}  // namespace content
