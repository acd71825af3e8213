#pragma once
// Collects the builder's refusals, each naming the source file and line, in the order they were found.

#include <filesystem>
#include <string>
#include <vector>

namespace content {

/// A place in a source file; line 0 means the file as a whole.
struct SourceMark {
    std::string file;  // as shown to the designer: relative to the content folder
    int line = 0;
};

class Reporter {
public:
    void error(const SourceMark& where, std::string text);
    void error(const std::string& file, int line, std::string text) { error(SourceMark{file, line}, std::move(text)); }
    bool failed() const { return !errors_.empty(); }
    /// "file:line: text" for every error.
    const std::vector<std::string>& errors() const { return errors_; }

private:
    std::vector<std::string> errors_;
};

}  // namespace content
