#pragma once
// Folders for the content tests: the checked-in fixtures and fresh scratch folders.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace content_test {

/// tests/content/<relative> in the source tree.
std::filesystem::path sourceFolder(const std::string& relative);

/// An empty folder of its own under the system's temporary folder, removed with the value.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Every regular file directly in a folder, by name, with its bytes.
std::map<std::string, std::string> filesIn(const std::filesystem::path& folder);

void writeFile(const std::filesystem::path& path, const std::string& bytes);

/// Builds a content folder made of the given files (path inside the folder, bytes); the builder's errors.
std::vector<std::string> buildErrors(const std::map<std::string, std::string>& files);

}  // namespace content_test
