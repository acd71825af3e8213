#pragma once
// The builder's plug-in point. Each kind of content (tables, prefabs, and later UI packages, pictures,
// models, animations, sounds, the navigation bake) is one build step, registered from its own .cpp:
//
//     namespace {
//     void buildSounds(content::StepContext& step) { ... step.assets.emit({...}); ... }
//     CONTENT_BUILD_STEP(sounds, content::kOrderMedia, buildSounds)
//     }
//
// A step reads what it owns under step.input, reports every problem through step.report with file and line,
// and emits assets by address. The builder then groups the assets into bundles, names them by md5 and writes
// the manifest. Steps run in order (lower first, then by name); a step may look at assets emitted before it.

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "reporter.h"

namespace content {

/// Suggested orders: media that others refer to first, then what is built from it.
inline constexpr int kOrderTables = 100;
inline constexpr int kOrderMedia = 200;  // pictures, sounds, models, animations
inline constexpr int kOrderPrefabs = 300;
inline constexpr int kOrderScreens = 400;
inline constexpr int kOrderLate = 900;  // bakes that read the finished scene content

/// One built asset.
struct Asset {
    std::string address;  // "Assets/Game/res/prefab/qian.prefab": a key, not a disk path
    std::string type;     // what the bytes are: "json", "prefab", "scene", "text", "png", ...
    std::string bytes;
    SourceMark source;               // the source it was built from, for messages about it
    std::vector<std::string> needs;  // addresses whose bundles must be loaded with this asset's
    bool ownBundle = false;          // its folder is bundled file by file rather than as a whole
};

/// The assets emitted so far, and the checks that wait until every step has run.
class Assets {
public:
    /// False (and an error) when the address is taken already.
    bool emit(Asset asset, Reporter& report);
    const Asset* find(const std::string& address) const;
    const std::vector<Asset>& all() const { return assets_; }

    /// Once every step has run, the address must name an emitted asset (of this type, unless it is empty).
    void require(std::string address, std::string type, SourceMark where);
    void checkRequirements(Reporter& report) const;

private:
    struct Requirement {
        std::string address;
        std::string type;
        SourceMark where;
    };
    std::vector<Asset> assets_;
    std::unordered_map<std::string, std::size_t> byAddress_;
    std::vector<Requirement> requirements_;
};

struct StepContext {
    std::filesystem::path input;  // the content folder
    std::filesystem::path work;   // a folder of this step's own for intermediate files, kept between builds
    Reporter& report;
    Assets& assets;

    /// A source path as messages show it: relative to the content folder, with "/".
    std::string shown(const std::filesystem::path& file) const;
};

struct BuildStep {
    std::string name;
    int order = 0;
    void (*run)(StepContext&) = nullptr;
};

class BuildSteps {
public:
    static BuildSteps& instance();
    void add(BuildStep step);
    /// In running order.
    std::vector<BuildStep> ordered() const;

private:
    std::vector<BuildStep> steps_;
};

namespace detail {
struct StepRegistration {
    StepRegistration(const char* name, int order, void (*run)(StepContext&)) {
        BuildSteps::instance().add(BuildStep{name, order, run});
    }
};
}  // namespace detail

}  // namespace content

/// Registers a build step from its own .cpp file.
#define CONTENT_BUILD_STEP(name, order, function) \
    static ::content::detail::StepRegistration contentStep_##name{#name, order, function};
