// Build step: clip sets for the animation player, authored as YAML in content/animations/.
//
//     content/animations/<name>.yaml  ->  "Assets/Game/res/anim/<name>.anim"   (JSON, see animation_clip.h)
//
//     # The customers' legs and arms.
//     clips:
//       run:
//         length: 0.6
//         loop: true
//         limbs:
//           legL:
//             - {t: 0, rot: [30, 0, 0]}
//             - {t: 0.3, rot: [-30, 0, 0]}
//             - {t: 0.6, rot: [30, 0, 0]}
//
// Once the prefabs are built, every animator in them must name a set that exists, a default state that the
// set has, and limbs that its object holds; anything else fails the build with the file named.

#include <algorithm>
#include <set>

#include "build_step.h"
#include "platform/animation/animation_clip.h"
#include "platform/render/model.h"
#include "yaml_source.h"

namespace content {
namespace {

namespace fs = std::filesystem;

// Prefabs name a set by its full address, so this folder is part of what an Animator's
// "controller" has to match.
constexpr const char* kAnimationFolder = "Assets/Game/res/anim/";

// Treats each file on its own: a faulty one is reported and left out while the others are still
// built, so one run shows the problems of all files.
void buildAnimations(StepContext& step) {
    const fs::path folder = step.input / "animations";
    if (!fs::is_directory(folder)) return;
    std::vector<fs::path> files;
    for (auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".yaml") files.push_back(entry.path());
    // A directory is listed in no fixed order; sorting keeps reports and emitted assets in the
    // same order on each run.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        const std::string file = step.shown(path);
        YAML::Node root;
        if (!loadYaml(path, step, root)) continue;
        if (!root.IsMap() || !root["clips"] || !root["clips"].IsMap()) {
            step.report.error(file, lineOf(root), "an animation file is a map with \"clips\", a map of named clips");
            continue;
        }
        Json clips = Json::array();
        // Turned off by a problem in any clip and read only after the last one, so the whole file
        // is checked before its set is withheld.
        bool ok = true;
        for (const auto& entry : root["clips"]) {
            const YAML::Node& body = entry.second;
            const std::string name = entry.first.as<std::string>();
            if (!body.IsMap()) {
                step.report.error(file, lineOf(entry.first), "clip " + name + " is not a map");
                ok = false;
                continue;
            }
            Json clip = Json::object();
            clip["name"] = name;
            for (const auto& part : body) {
                const std::string key = part.first.as<std::string>();
                // Limbs change shape on the way, from a map to an array, and are handled after
                // this loop; the remaining fields are copied as they are.
                if (key == "limbs") continue;
                // An unknown field does not end the clip's check, so its other problems appear in
                // the same run. Nothing wrong gets out, as the file is no longer emitted.
                if (key != "length" && key != "loop") {
                    step.report.error(file, lineOf(part.first), "clip " + name + ": unknown field \"" + key + "\"");
                    ok = false;
                }
                clip[key] = yamlToJson(part.second);
            }
            // Present even when the clip names no limbs. An entry "legL" with its keys becomes
            // {"limb": "legL", "keys": [...]}.
            Json limbs = Json::array();
            if (body["limbs"]) {
                if (!body["limbs"].IsMap()) {
                    step.report.error(file, lineOf(body["limbs"]),
                                      "clip " + name + ": \"limbs\" maps limb names to keys");
                    ok = false;
                    continue;
                }
                for (const auto& limb : body["limbs"])
                    limbs.push_back({{"limb", limb.first.as<std::string>()}, {"keys", yamlToJson(limb.second)}});
            }
            clip["limbs"] = std::move(limbs);
            // Each clip is checked alone, so that a problem names the line of its own clip.
            std::vector<std::string> problems;
            // Wraps the clip as a set of one and runs it through the player's own reader, so the
            // build accepts what the player can read. The clip is copied here and moved into the
            // set only afterwards.
            platform::animation::AnimationSet::fromJson(Json{{"clips", Json::array({clip})}}, problems);
            for (auto& p : problems) step.report.error(file, lineOf(entry.first), p);
            ok = ok && problems.empty();
            clips.push_back(std::move(clip));
        }
        if (!ok) continue;
        // The file's stem becomes the asset's name: run.yaml gives
        // "Assets/Game/res/anim/run.anim".
        step.assets.emit({kAnimationFolder + path.stem().string() + ".anim",
                          "anim",
                          Json{{"clips", clips}}.dump(),
                          {file, 0},
                          {},
                          false},
                         step.report);
    }
}

/// Every part name of a model's description.
void collectPartNames(const Json& parts, std::set<std::string>& names) {
    // Also ends the recursion, as a part's "children" of any other kind is passed over.
    if (!parts.is_array()) return;
    for (const auto& part : parts) {
        if (auto n = part.find("name"); n != part.end() && n->is_string()) names.insert(n->get<std::string>());
        if (auto c = part.find("children"); c != part.end()) collectPartNames(*c, names);
    }
}

/// The named parts of the models drawn on an object: they become its children when the model is put on it.
void collectModelNames(StepContext& step, const Json& object, std::set<std::string>& names) {
    auto list = object.find("components");
    if (list == object.end() || !list->is_array()) return;
    for (const auto& component : *list) {
        if (component.value("type", "") != "MeshRenderer" || !component.contains("fields")) continue;
        const std::string model = component["fields"].value("model", "");
        if (model.empty()) continue;
        const Asset* asset = step.assets.find(platform::render::modelAddress(model));
        // A model that cannot be found adds no names and is not reported here; limbs that relied
        // on it then show up as not held.
        if (!asset) continue;
        // Parsing without exceptions gives a discarded value for bad text, which is no object and
        // so adds nothing.
        const Json description = Json::parse(asset->bytes, nullptr, false);
        if (description.is_object()) collectPartNames(description.value("parts", Json::array()), names);
    }
}

/// Every limb name below an object of a built template.
void collectNames(const Json& object, std::set<std::string>& names) {
    // Takes in the object's own name too, so a clip may move the object that carries the Animator.
    if (auto n = object.find("name"); n != object.end() && n->is_string()) names.insert(n->get<std::string>());
    if (auto c = object.find("children"); c != object.end() && c->is_array())
        for (const auto& child : *c) collectNames(child, names);
}

// Goes through the object and its children, checking each Animator against its own subtree. An
// Animator on one child therefore cannot move a limb that only a sibling holds.
void checkAnimators(StepContext& step, const Asset& prefab, const Json& object) {
    if (auto list = object.find("components"); list != object.end() && list->is_array()) {
        for (const auto& component : *list) {
            if (component.value("type", "") != "Animator" || !component.contains("fields")) continue;
            const Json& fields = component["fields"];
            const std::string controller = fields.value("controller", "");
            // An Animator without a controller is allowed and has nothing to check.
            if (controller.empty()) continue;
            const Asset* set = step.assets.find(controller);
            // An address that leads to an asset of another type counts as leading nowhere.
            if (!set || set->type != "anim") {
                step.report.error(prefab.source, "Animator: the animation " + controller + " leads nowhere");
                continue;
            }
            std::vector<std::string> problems;
            const auto clips = platform::animation::AnimationSet::fromJson(Json::parse(set->bytes), problems);
            const std::string state = fields.value("defaultState", "");
            // An empty default state is accepted; only a named one has to exist in the set.
            if (!state.empty() && !clips.find(state))
                step.report.error(prefab.source, "Animator: " + controller + " has no state \"" + state + "\"");
            std::set<std::string> names;
            collectNames(object, names);
            // A limb may be a part of a drawn model and not an object of the template, so both
            // sources are joined before the limbs are compared.
            collectModelNames(step, object, names);
            for (const auto& clip : clips.clips)
                for (const auto& limb : clip.limbs)
                    if (!names.count(limb.limb))
                        step.report.error(prefab.source, "Animator: " + controller + " moves the limb \"" + limb.limb +
                                                             "\", which " + object.value("name", "") +
                                                             " does not hold");
        }
    }
    if (auto c = object.find("children"); c != object.end() && c->is_array())
        for (const auto& child : *c) checkAnimators(step, prefab, child);
}

void checkAllAnimators(StepContext& step) {
    // Scenes hold objects with Animators just as prefabs do, so both are walked from their root
    // object.
    for (const auto& asset : step.assets.all()) {
        if (asset.type != "prefab" && asset.type != "scene") continue;
        const Json object = Json::parse(asset.bytes, nullptr, false);
        if (object.is_object()) checkAnimators(step, asset, object);
    }
}

// The two steps are registered apart because the check needs both the sets from the first step and
// the finished prefabs.
CONTENT_BUILD_STEP(animations, kOrderMedia, buildAnimations)
CONTENT_BUILD_STEP(animators, kOrderLate, checkAllAnimators)

}  // namespace
}  // namespace content
