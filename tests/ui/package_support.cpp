#include "package_support.h"

#include <unistd.h>

#include <fstream>

#include "builder.h"

namespace fs = std::filesystem;

namespace {

/// The folders built by this process, removed when it ends.
struct BuiltFolders {
    std::vector<fs::path> paths;
    ~BuiltFolders() {
        std::error_code ignored;
        for (auto& p : paths) fs::remove_all(p, ignored);
    }
} builtFolders;

}  // namespace

BuiltPackages buildPackages(const std::string& name, const std::map<std::string, std::string>& files,
                            const std::vector<std::string>& copyFolders) {
    // One folder a process: ctest runs the tests of one program side by side.
    fs::path root = fs::temp_directory_path() / ("eatery_ui_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(root);
    builtFolders.paths.push_back(root);
    fs::path input = root / "in";
    fs::create_directories(input / "ui");
    for (auto& folder : copyFolders) {
        fs::path from = fs::path(EATERY_SOURCE_DIR) / folder;
        fs::copy(from, input / "ui" / from.filename(), fs::copy_options::recursive);
    }
    for (auto& [path, text] : files) {
        fs::path file = input / "ui" / path;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    BuiltPackages out;
    out.output = root / "out";
    auto result = content::build({input, out.output, true});
    out.ok = result.ok;
    out.errors = result.errors;
    return out;
}
