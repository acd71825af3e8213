/*
 * Holds the bundle list together with two lookup tables, one by file name and one by logical name.
 * Parsing builds a separate list, checks it as a whole and only then replaces the current one;
 * index rebuilds both tables after each change. Address lookups turn the address into a logical
 * name, then into a file name, and dependency lookups walk the entries by file name.
 */
#include "platform/assets/bundle_manifest.h"

#include <nlohmann/json.hpp>

#include <unordered_set>

#include "platform/assets/bundle_names.h"

namespace platform::assets {
namespace {

using Json = nlohmann::ordered_json;

// An absent member is allowed and leaves the list empty; a member of the wrong kind is an error.
// The comma in the returns sets the message, then yields false.
bool readTexts(const Json& in, const char* member, std::vector<std::string>& out, std::string& error) {
    auto it = in.find(member);
    if (it == in.end()) return true;
    if (!it->is_array()) return error = std::string("\"") + member + "\" is not an array", false;
    for (auto& item : *it) {
        if (!item.is_string()) return error = std::string("\"") + member + "\" holds a non-text entry", false;
        out.push_back(item.get<std::string>());
    }
    return true;
}

}  // namespace

bool BundleManifest::parse(std::string_view text, std::string& error) {
    // With exceptions turned off, bad text comes back as a discarded value.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return error = "the manifest is not a JSON object", false;
    auto list = json.find("bundles");
    if (list == json.end() || !list->is_array()) return error = "the manifest has no \"bundles\" array", false;

    std::vector<BundleEntry> bundles;
    for (auto& item : *list) {
        BundleEntry entry;
        auto file = item.is_object() ? item.find("file") : item.end();
        if (!item.is_object() || file == item.end() || !file->is_string() || file->get<std::string>().empty())
            return error = "a manifest entry has no \"file\" name", false;
        entry.file = file->get<std::string>();
        if (!readTexts(item, "assets", entry.assets, error) ||
            !readTexts(item, "dependencies", entry.dependencies, error)) {
            error = "bundle " + entry.file + ": " + error;
            return false;
        }
        bundles.push_back(std::move(entry));
    }

    std::unordered_set<std::string> files, logicals;
    for (auto& b : bundles) {
        if (!files.insert(b.file).second) return error = "bundle " + b.file + " is listed twice", false;
        auto logical = logicalName(b.file);
        // Names without a logical part, such as one with no "_", are left out of this check.
        if (!logical.empty() && !logicals.insert(logical).second)
            return error = "two bundles share the logical name " + logical, false;
    }
    // A separate pass, because an entry may depend on one listed after it.
    for (auto& b : bundles)
        for (auto& d : b.dependencies)
            if (!files.count(d)) return error = "bundle " + b.file + " needs " + d + ", which is not listed", false;

    // Reached only when every check has passed, so a failed parse leaves the old manifest in use.
    bundles_ = std::move(bundles);
    index();
    return true;
}

std::string BundleManifest::toJson() const {
    Json list = Json::array();
    for (auto& b : bundles_) list.push_back({{"file", b.file}, {"assets", b.assets}, {"dependencies", b.dependencies}});
    return Json{{"bundles", std::move(list)}}.dump(1);
}

void BundleManifest::add(BundleEntry entry) {
    bundles_.push_back(std::move(entry));
    index();
}

// The first table stores positions, not pointers, because bundles_ may move its entries as it
// grows. If a file was added twice, the later entry wins.
void BundleManifest::index() {
    byFile_.clear();
    fileByLogical_.clear();
    for (std::size_t i = 0; i < bundles_.size(); ++i) {
        byFile_[bundles_[i].file] = i;
        auto logical = logicalName(bundles_[i].file);
        if (!logical.empty()) fileByLogical_[logical] = bundles_[i].file;
    }
}

const BundleEntry* BundleManifest::entry(std::string_view file) const {
    auto it = byFile_.find(std::string(file));
    return it == byFile_.end() ? nullptr : &bundles_[it->second];
}

bool BundleManifest::hasLogical(std::string_view logical) const {
    return fileByLogical_.count(lowerCase(logical)) != 0;
}

std::string BundleManifest::fileFor(std::string_view logical) const {
    auto key = lowerCase(logical);
    auto it = fileByLogical_.find(key);
    // An unmapped name comes back in lower case, not as it was given.
    return it == fileByLogical_.end() ? key : it->second;
}

std::vector<std::string> BundleManifest::allDependencies(std::string_view file) const {
    std::vector<std::string> out;
    // Starting with the file itself keeps it out of its own result when dependencies form a cycle.
    std::unordered_set<std::string> seen{std::string(file)};
    // Breadth first, so a bundle's own dependencies come before theirs; the seen set ends cycles.
    std::vector<std::string> queue{std::string(file)};
    // Goes by index because the queue grows inside the loop. If A needs B and C, and B needs C and
    // D, the result is B, C, D.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        auto* e = entry(queue[i]);
        if (!e) continue;
        for (auto& d : e->dependencies)
            if (seen.insert(d).second) {
                out.push_back(d);
                queue.push_back(d);
            }
    }
    return out;
}

std::string BundleManifest::bundleFileFor(std::string_view address) const {
    auto folder = folderBundleName(address);
    // The folder's bundle is preferred; the asset's own bundle name is used only when the manifest
    // has no such folder.
    return fileFor(hasLogical(folder) ? folder : fileBundleName(address));
}

}  // namespace platform::assets
