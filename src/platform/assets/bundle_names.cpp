/*
 * Derives bundle and asset names purely from the text of an address, without touching the disk.
 * The folder and file helpers split at the last slash of either kind, and the public functions
 * lower-case and replace characters on those pieces.
 */
#include "platform/assets/bundle_names.h"

namespace platform::assets {
namespace {

std::string_view folderOf(std::string_view address) {
    auto slash = address.find_last_of("/\\");
    return slash == std::string_view::npos ? std::string_view{} : address.substr(0, slash);
}

std::string_view fileOf(std::string_view address) {
    auto slash = address.find_last_of("/\\");
    return slash == std::string_view::npos ? address : address.substr(slash + 1);
}

}  // namespace

std::string lowerCase(std::string_view text) {
    // Changes only A to Z, so the result does not depend on the locale and other bytes stay as
    // they are.
    std::string out(text);
    for (auto& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string folderBundleName(std::string_view address) {
    std::string out = lowerCase(folderOf(address));
    for (auto& c : out)
        if (c == '/' || c == '\\' || c == ' ' || c == '.') c = '_';
    return out;
}

std::string fileBundleName(std::string_view address) {
    std::string file = lowerCase(fileOf(address));
    // Only dots change here; a space in the file name stays, unlike in the folder part.
    for (auto& c : file)
        if (c == '.') c = '_';
    return folderBundleName(address) + "_" + file;
}

std::string assetName(std::string_view address) {
    auto file = fileOf(address);
    // Cuts at the last dot: "a.b.txt" gives "a.b".
    auto dot = file.rfind('.');
    return std::string(dot == std::string_view::npos ? file : file.substr(0, dot));
}

std::string logicalName(std::string_view fileName) {
    auto underscore = fileName.rfind('_');
    // A leading "_" alone would leave nothing before it, so "_abc" gives an empty name.
    if (underscore == std::string_view::npos || underscore < 1) return {};
    return std::string(fileName.substr(0, underscore));
}

}  // namespace platform::assets
