#pragma once
// Runs every build step over a content folder, groups the assets into md5-named bundles and writes them
// with their manifest. Nothing is written unless the whole build succeeds; the same input gives the same bytes.

#include <filesystem>
#include <string>
#include <vector>

namespace content {

struct BuildOptions {
    std::filesystem::path input;   // the content sources
    std::filesystem::path output;  // where the bundles and the manifest go
    bool write = true;             // false: check only
};

struct BuildResult {
    bool ok = false;
    std::vector<std::string> errors;   // "file:line: text"
    std::vector<std::string> bundles;  // bundle file names, manifest last
};

BuildResult build(const BuildOptions& options);

}  // namespace content
