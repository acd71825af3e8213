// Build step: low-poly models, authored as YAML shapes in palette colours, checked by the same reader the
// game draws them with, so a model the builder passes is a model the game can build.
//
//     content/models/palette.yaml       colour names, each "#RRGGBB"
//     content/models/<path>.yaml   ->   "Assets/Game/res/model/<path>.model" (JSON, colours resolved)

#include <algorithm>
#include <regex>

#include "build_step.h"
#include "platform/render/model.h"
#include "yaml_source.h"

namespace content {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPaletteFile = "palette.yaml";

// The line of the part a reader's problem names ("parts[2].children[0]: ..."), else the file's first line.
int lineOfProblem(const YAML::Node& root, const std::string& problem) {
    static const std::regex step(R"(^\.?([A-Za-z]+)\[(\d+)\])");
    YAML::Node node;
    node.reset(root);  // a Node assigned to writes through to what it refers to; reset rebinds it
    std::string rest = problem.substr(0, problem.find(": "));
    int line = lineOf(root);
    std::smatch m;
    while (std::regex_search(rest, m, step)) {
        YAML::Node list = node[m[1].str()];
        auto index = std::stoul(m[2].str());
        if (!list || !list.IsSequence() || index >= list.size()) break;
        node.reset(list[index]);
        line = lineOf(node);
        rest = m.suffix().str();
    }
    return line;
}

// Colour names become "#RRGGBB", so the game needs no palette of its own.
void resolveColors(Json& part, const platform::render::Palette& palette) {
    if (!part.is_object()) return;
    if (auto c = part.find("color"); c != part.end() && c->is_string())
        if (auto named = palette.find(c->get<std::string>()); named != palette.end()) *c = named->second;
    if (auto children = part.find("children"); children != part.end() && children->is_array())
        for (auto& child : *children) resolveColors(child, palette);
}

bool readPalette(const fs::path& file, StepContext& step, platform::render::Palette& palette) {
    if (!fs::exists(file)) return true;
    YAML::Node root;
    if (!loadYaml(file, step, root)) return false;
    const std::string shown = step.shown(file);
    if (!root.IsMap()) {
        step.report.error(shown, lineOf(root), "the palette is a map of colour names to \"#RRGGBB\"");
        return false;
    }
    for (auto it = root.begin(); it != root.end(); ++it) {
        std::string name = it->first.Scalar(), value = it->second.IsScalar() ? it->second.Scalar() : "";
        glm::vec4 color;
        if (!platform::render::parseHexColor(value, color))
            step.report.error(shown, lineOf(it->second), "colour \"" + name + "\" is not \"#RRGGBB\"");
        else if (!palette.emplace(name, value).second)
            step.report.error(shown, lineOf(it->first), "colour \"" + name + "\" is named twice");
    }
    return true;
}

void buildModels(StepContext& step) {
    const fs::path folder = step.input / "models";
    if (!fs::is_directory(folder)) return;
    platform::render::Palette palette;
    readPalette(folder / kPaletteFile, step, palette);

    std::vector<fs::path> files;
    for (auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".yaml" && entry.path().filename() != kPaletteFile)
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());

    for (auto& path : files) {
        YAML::Node root;
        if (!loadYaml(path, step, root)) continue;
        const std::string shown = step.shown(path);
        auto relative = fs::relative(path, folder);
        relative.replace_extension();
        const std::string name = relative.generic_string();

        Json description = yamlToJson(root);
        platform::ReadContext ctx;
        auto model = platform::render::buildModel(name, description, palette, ctx);
        for (auto& problem : ctx.problems) step.report.error(shown, lineOfProblem(root, problem), problem);
        if (!ctx.ok()) continue;
        if (model->triangles() == 0) {
            step.report.error(shown, lineOf(root), "the model has no shapes");
            continue;
        }
        if (auto parts = description.find("parts"); parts != description.end())
            for (auto& part : *parts) resolveColors(part, palette);
        step.assets.emit({platform::render::modelAddress(name), "model", description.dump(), {shown, 0}, {}, false},
                         step.report);
    }
}

}  // namespace

CONTENT_BUILD_STEP(models, kOrderMedia, buildModels)

}  // namespace content
