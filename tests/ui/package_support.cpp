/*
 * Lays out a temporary content tree from copied folders and given texts, runs the content builder
 * over it and returns the output folder with the outcome.
 */
#include "package_support.h"

#include <fstream>

#include "builder.h"

namespace fs = std::filesystem;

// The name picks the temporary folder, so a second call with the same name wipes the output of the
// first. Callers that keep their result need a name of their own.
BuiltPackages buildPackages(const std::string& name, const std::map<std::string, std::string>& files,
                            const std::vector<std::string>& copyFolders) {
    fs::path root = fs::temp_directory_path() / ("eatery_ui_" + name);
    fs::remove_all(root);
    fs::path input = root / "in";
    fs::create_directories(input / "ui");
    for (auto& folder : copyFolders) {
        fs::path from = fs::path(EATERY_SOURCE_DIR) / folder;
        // Only the last part of the path is kept: "tests/data/ui_sample/sample" lands in ui/sample
        // and so becomes the package "sample".
        fs::copy(from, input / "ui" / from.filename(), fs::copy_options::recursive);
    }
    // Written after the copies, so a text with the path of a copied file replaces it.
    for (auto& [path, text] : files) {
        fs::path file = input / "ui" / path;
        fs::create_directories(file.parent_path());
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before the builder reads it. Binary mode keeps line ends as given.
        std::ofstream(file, std::ios::binary) << text;
    }
    BuiltPackages out;
    out.output = root / "out";
    auto result = content::build({input, out.output, true});
    out.ok = result.ok;
    out.errors = result.errors;
    return out;
}
