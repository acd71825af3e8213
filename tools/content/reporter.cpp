#include "reporter.h"

namespace content {

void Reporter::error(const SourceMark& where, std::string text) {
    std::string line = where.file;
    if (where.line > 0) line += ":" + std::to_string(where.line);
    line += ": " + text;
    // Content shared through extends or prefab is checked once for every template that uses it.
    for (auto& earlier : errors_)
        if (earlier == line) return;
    errors_.push_back(std::move(line));
}

}  // namespace content
