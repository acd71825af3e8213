/*
 * Gives content tests real folders on disk to build into and read back. A test writes sources or
 * damaged files into a ScratchFolder, runs the builder or reader on it, and compares the outcome
 * through filesIn or the returned errors.
 */
#include "content/content_test_support.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "builder.h"

namespace content_test {

std::filesystem::path sourceFolder(const std::string& relative) {
    return std::filesystem::path(EATERY_SOURCE_DIR) / "tests" / "content" / relative;
}

ScratchFolder::ScratchFolder() {
    // The process id separates test programs running at once, and the counter separates folders
    // within one process.
    static std::atomic<int> next{0};
    path_ = std::filesystem::temp_directory_path() /
            ("eatery-content-test-" + std::to_string(::getpid()) + "-" + std::to_string(next++));
    // Clears what an ended process with the same id may have left.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    // The error_code overload does not throw on a file system error; an exception leaving a
    // destructor would end the test program.
    std::filesystem::remove_all(path_, ec);
}

std::map<std::string, std::string> filesIn(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        files[entry.path().filename().string()] = bytes.str();
    }
    return files;
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::vector<std::string> buildErrors(const std::map<std::string, std::string>& files) {
    ScratchFolder root;
    for (auto& [path, text] : files) writeFile(root.path() / "in" / path, text);
    return content::build({root.path() / "in", root.path() / "out", true}).errors;
}

}  // namespace content_test
