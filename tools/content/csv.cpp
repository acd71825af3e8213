/*
 * Reads CSV in one forward pass, with i as the position and line as the current source line. The
 * outer loop takes a row per turn and the inner one a cell; both kinds of cell stop at a
 * separator, which the code after them consumes. The first malformed cell ends the parse, leaving
 * the earlier rows in place.
 */
#include "csv.h"

namespace content {

bool parseCsv(std::string_view text, std::vector<CsvRow>& rows, int& errorLine, std::string& error) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    rows.clear();
    std::size_t i = 0;
    int line = 1;
    while (i < text.size()) {
        CsvRow row;
        row.line = line;
        bool endOfRow = false;
        while (!endOfRow) {
            CsvCell cell;
            if (i < text.size() && text[i] == '"') {
                cell.quoted = true;
                // Kept because line moves on inside the cell, while the error should point at the
                // opening quote.
                int opened = line;
                ++i;
                for (;;) {
                    if (i >= text.size()) {
                        errorLine = opened;
                        error = "a quoted cell is never closed";
                        return false;
                    }
                    char c = text[i++];
                    if (c == '"') {
                        if (i < text.size() && text[i] == '"') {
                            cell.text.push_back('"');
                            ++i;
                            continue;
                        }
                        break;
                    }
                    // A line break inside a cell is kept as "\n", whichever way the file ends its lines.
                    if (c == '\r' && i < text.size() && text[i] == '\n') continue;
                    if (c == '\n') ++line;
                    cell.text.push_back(c);
                }
                if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                    errorLine = line;
                    error = "text after the closing quote of a cell";
                    return false;
                }
            } else {
                while (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                    if (text[i] == '"') {
                        errorLine = line;
                        error = "a quote inside an unquoted cell (quote the whole cell and double the quote)";
                        return false;
                    }
                    cell.text.push_back(text[i++]);
                }
            }
            row.cells.push_back(std::move(cell));
            // Going round again after a comma gives "a," two cells, the second one empty, even at
            // the end of the text.
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            // Takes CRLF, LF or a lone CR as one row end.
            if (i < text.size() && text[i] == '\r') ++i;
            if (i < text.size() && text[i] == '\n') ++i;
            ++line;
            endOfRow = true;
        }
        // Only a single bare empty cell counts as blank: a line holding "" or just a comma is
        // kept.
        bool blank = row.cells.size() == 1 && row.cells[0].text.empty() && !row.cells[0].quoted;
        if (!blank) rows.push_back(std::move(row));
    }
    return true;
}

}  // namespace content
