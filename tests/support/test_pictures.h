// Where tests put the pictures they draw. A test writes into the build folder; the committed copy in docs/ is
// refreshed only when EATERY_UPDATE_DOCS=1 is set, so an ordinary test run leaves the source tree untouched.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace test_support {

// A path in the build folder for a picture named `name`, its folder made if needed.
inline std::string testPicture(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(EATERY_BUILD_DIR) / "test_pictures";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

// Copies a picture drawn by a test over docs/<name> when EATERY_UPDATE_DOCS=1; otherwise does nothing.
inline void refreshDocsPicture(const std::string& drawn, const std::string& name) {
    const char* update = std::getenv("EATERY_UPDATE_DOCS");
    if (!update || std::string(update) != "1") return;
    std::filesystem::copy_file(drawn, std::filesystem::path(EATERY_SOURCE_DIR) / "docs" / name,
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace test_support
