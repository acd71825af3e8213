#include "reporter.h"

#include <fmt/format.h>

namespace content {

void Reporter::error(const SourceMark& where, std::string text) {
    std::string line = where.line > 0 ? fmt::format("{}:{}: {}", where.file, where.line, text)
                                      : fmt::format("{}: {}", where.file, text);
    // Content shared through extends or prefab is checked once for every template that uses it.
    for (auto& earlier : errors_)
        if (earlier == line) return;
    errors_.push_back(std::move(line));
}

}  // namespace content
