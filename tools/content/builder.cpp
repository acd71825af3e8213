/*
 * Turns a content folder into bundle files and a manifest. The build runs the registered steps
 * into one Assets object, checks their requirements, then groups the assets by logical bundle and
 * works out which bundles each one needs. If the reporter has failed by then, it stops before
 * encoding. Otherwise it encodes the bundles, names them by hash, builds the manifest from those
 * names, and only then writes, removing stale files last.
 */
#include "builder.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "build_step.h"
#include "md5.h"
#include "platform/assets/bundle_file.h"
#include "platform/assets/bundle_manifest.h"
#include "platform/assets/bundle_names.h"

namespace content {
namespace fs = std::filesystem;
namespace pa = platform::assets;

namespace {

struct PlannedBundle {
    std::string logical;
    // These point into the vector inside Assets, so planning has to wait until the last emit, and
    // Assets must outlive the plan.
    std::vector<const Asset*> assets;
    std::set<std::string> needsLogical;
    std::string file;
    std::string bytes;
};

std::string folderKey(const std::string& address) { return pa::folderBundleName(address); }

/// A folder goes into one bundle unless one of its assets asks to stand alone; then each file has its own,
/// because the loader looks for a folder bundle first and would never find the others.
std::map<std::string, PlannedBundle> planBundles(const Assets& assets, Reporter& report) {
    // A pass of its own, because the asset that asks to stand alone may come after others from its
    // folder.
    std::set<std::string> splitFolders;
    for (auto& a : assets.all())
        if (a.ownBundle) splitFolders.insert(folderKey(a.address));

    std::map<std::string, PlannedBundle> bundles;
    std::map<std::string, std::string> logicalOf;  // address -> logical bundle name
    for (auto& a : assets.all()) {
        if (a.address.find_first_of("/\\") == std::string::npos) {
            report.error(a.source, "address \"" + a.address + "\" has no folder");
            // The asset stays out of logicalOf, so another asset that needs it is reported as
            // well.
            continue;
        }
        auto folder = folderKey(a.address);
        auto logical = splitFolders.count(folder) ? pa::fileBundleName(a.address) : folder;
        logicalOf[a.address] = logical;
        bundles[logical].logical = logical;
        bundles[logical].assets.push_back(&a);
    }
    // Two folders can spell the same logical name ("a/b.c" and "a/b_c"), as can a folder and a file
    // bundle; the loader could not tell them apart.
    std::map<std::string, std::set<std::string>> foldersOf;
    // The set holds distinct folders, so many files of one folder count once. When three or more
    // folders collide, the message names the first two in sorted order.
    for (auto& a : assets.all()) {
        auto slash = a.address.find_last_of("/\\");
        if (slash != std::string::npos && logicalOf.count(a.address))
            foldersOf[logicalOf[a.address]].insert(a.address.substr(0, slash));
    }
    for (auto& [logical, folders] : foldersOf)
        if (folders.size() > 1)
            report.error(bundles[logical].assets.front()->source, "folders \"" + *folders.begin() + "\" and \"" +
                                                                      *std::next(folders.begin()) +
                                                                      "\" both make the bundle name " + logical);
    // Runs after logicalOf is complete, since an asset may need one that was emitted later.
    for (auto& [logical, bundle] : bundles) {
        for (auto* a : bundle.assets)
            for (auto& needed : a->needs) {
                auto it = logicalOf.find(needed);
                if (it == logicalOf.end()) {
                    report.error(a->source, "needs \"" + needed + "\", which leads nowhere");
                    continue;
                }
                // A need inside the same bundle is met by loading that bundle, so it is not a
                // dependency; the set merges repeated needs.
                if (it->second != logical) bundle.needsLogical.insert(it->second);
            }
    }
    return bundles;
}

// True when the path already holds these bytes or has been replaced with them; otherwise false
// with the reason in error. An identical file is left untouched, which keeps its modification
// time.
bool writeIfChanged(const fs::path& path, const std::string& bytes, std::string& error) {
    {
        // The block closes the reader before the rename below, because Windows may refuse to
        // replace a file that is still open.
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::string existing((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (existing == bytes) return true;
        }
    }
    // The new bytes go to a neighbour in the same folder, so the rename stays on one file system.
    auto temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            error = temporary.string() + ": cannot be written";
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) {
        error = path.string() + ": " + ec.message();
        return false;
    }
    return true;
}

/// Removes bundle files of earlier builds; only names this builder makes are touched.
void removeStale(const fs::path& output, const std::set<std::string>& keep) {
    // Matches a logical name, an underscore and 32 hex digits, the shape build gives its bundles.
    // The optional ".tmp" also catches temporaries left by an interrupted write.
    static const std::regex kBundleFile("[a-z0-9_]+_[0-9a-f]{32}(\\.tmp)?");
    std::error_code ec;
    for (auto& entry : fs::directory_iterator(output, ec)) {
        auto name = entry.path().filename().string();
        if (entry.is_regular_file() && std::regex_match(name, kBundleFile) && !keep.count(name))
            fs::remove(entry.path(), ec);
    }
}

}  // namespace

BuildResult build(const BuildOptions& options) {
    BuildResult result;
    Reporter report;
    Assets assets;
    if (!fs::is_directory(options.input)) {
        result.errors.push_back(options.input.string() + ": no such content folder");
        return result;
    }

    // A check without an output folder still gives the steps somewhere of their own for scratch files.
    auto workRoot =
        options.output.empty() ? fs::temp_directory_path() / "eatery-content-work" : options.output / ".work";
    for (auto& step : BuildSteps::instance().ordered()) {
        StepContext context{options.input, workRoot / step.name, report, assets};
        // A step that throws becomes one error and the remaining steps still run, so a single
        // build can report problems from several steps.
        try {
            step.run(context);
        } catch (const std::exception& e) {
            report.error(step.name, 0, std::string("build step failed: ") + e.what());
        }
    }
    // Both checks run even if a step has already reported errors, and they add to the same list.
    assets.checkRequirements(report);
    auto planned = planBundles(assets, report);
    if (report.failed()) {
        result.errors = report.errors();
        return result;
    }

    for (auto& [logical, bundle] : planned) {
        std::vector<pa::StoredAsset> stored;
        for (auto* a : bundle.assets) stored.push_back({a->address, a->type, a->bytes});
        // The hash depends on byte order, so sorting by address keeps the file name the same when
        // only the order of emission changes.
        std::sort(stored.begin(), stored.end(), [](auto& x, auto& y) { return x.address < y.address; });
        bundle.bytes = pa::encodeBundle(stored);
        bundle.file = logical + "_" + md5Hex(bundle.bytes);
    }
    // A second loop, because a dependency is written as the other bundle's hashed file name and
    // all of those must exist first. The names go into the manifest and not into the bundles, so
    // two bundles can need each other without their hashes depending on one another.
    pa::BundleManifest manifest;
    for (auto& [logical, bundle] : planned) {
        pa::BundleEntry entry{bundle.file, {}, {}};
        for (auto* a : bundle.assets) entry.assets.push_back(a->address);
        std::sort(entry.assets.begin(), entry.assets.end());
        for (auto& need : bundle.needsLogical) entry.dependencies.push_back(planned.at(need).file);
        manifest.add(std::move(entry));
    }
    auto manifestBytes = pa::encodeBundle({{std::string(pa::kManifestAsset), "manifest", manifest.toJson()}});

    for (auto& [logical, bundle] : planned) result.bundles.push_back(bundle.file);
    result.bundles.emplace_back(pa::kManifestBundle);
    if (options.write) {
        std::error_code ec;
        fs::create_directories(options.output, ec);
        std::string error;
        bool ok = !ec;
        if (ec) error = options.output.string() + ": " + ec.message();
        // After the first failure ok stays false, so the remaining writes are skipped and error
        // keeps its reason.
        for (auto& [logical, bundle] : planned)
            if (ok) ok = writeIfChanged(options.output / bundle.file, bundle.bytes, error);
        // The manifest goes last, so a reader never sees it name a bundle that is not there yet.
        if (ok) ok = writeIfChanged(options.output / std::string(pa::kManifestBundle), manifestBytes, error);
        if (!ok) {
            result.errors.push_back(error);
            return result;
        }
        // Reached only once the new manifest is in place, so the bundles named by the old one stay
        // until it has been replaced.
        removeStale(options.output, {result.bundles.begin(), result.bundles.end()});
    }
    result.ok = true;
    return result;
}

}  // namespace content
