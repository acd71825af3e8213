// Build step: templates (prefabs) and scene files, authored as YAML and checked against the component
// types the game registers, so a misspelt component, field or reference path fails the build, not the game.
//
//     content/prefabs/<path>.yaml  ->  "Assets/Game/res/<path>.prefab"   (or the file's own `address:`)
//     content/scenes/<name>.yaml   ->  "Assets/Game/<name>.host"   (a scene: one object, written alike)
//
// A prefab may start from another (`extends:` at its top, `prefab:` on a child) and change its name,
// transform, components and children; the result is written out whole, so the engine sees one template.

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>

#include "build_step.h"
#include "platform/core/engine.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene.h"
#include "yaml_source.h"

namespace content {
namespace {

namespace fs = std::filesystem;

/// One authored field. Its reference paths start at the object `anchorUp` levels above its owner:
/// the root of the file that wrote it, wherever that file's template ends up.
/// The value is held by pointer: assigning one YAML::Node to another rebinds the node both share, which
/// would change the prefab a copy was taken from.
struct AuthoredField {
    std::string name;
    std::shared_ptr<const YAML::Node> value;
    SourceMark mark;
    // The depth of the writing object below its file's root: 0 on the root, 1 on its child, 2 on a
    // grandchild. It stays right when the template is placed inside another, because the distance
    // up to its own root does not change.
    int anchorUp = 0;
};

// Holds at most one entry for each field name, since a later value replaces the earlier one. The
// type is only checked against the registry when the template is written.
struct AuthoredComponent {
    std::string type;
    SourceMark mark;
    std::vector<AuthoredField> fields;
};

// The defaults stand for keys that no file in the chain sets. Copying an object copies its whole
// subtree, except that the fields' YAML values are shared and therefore const.
struct AuthoredObject {
    std::string name;
    bool active = true;
    int layer = 0;
    std::array<double, 3> position{0, 0, 0};
    std::array<double, 3> euler{0, 0, 0};
    std::array<double, 3> scale{1, 1, 1};
    std::vector<AuthoredComponent> components;
    std::vector<AuthoredObject> children;
    SourceMark mark;
};

struct PrefabSource {
    fs::path path;
    std::string file;  // as shown
    YAML::Node root;
};

// Turns sources into finished templates by mutual recursion: compile reads a file's root with
// readObject, which compiles the base it starts from and lays the file's own keys over it with
// applyKeys, which in turn reads the children. Every source must be added before the first
// compile, or a reference to a later one is reported as leading nowhere.
class PrefabCompiler {
public:
    explicit PrefabCompiler(StepContext& step) : step_(step) {}

    void addSource(std::string address, PrefabSource source) {
        // emplace keeps the first source at an address and ignores a second, so the caller looks
        // for duplicates beforehand to report them.
        sources_.emplace(std::move(address), std::move(source));
    }
    const std::map<std::string, PrefabSource>& sources() const { return sources_; }

    /// The whole template at an address, with everything it extends or holds put in; false after errors.
    bool compile(const std::string& address, const SourceMark& usedAt, AuthoredObject& out);
    /// An object node of a file at the given depth below that file's root.
    bool readObject(const YAML::Node& node, const std::string& file, int depth, bool isRoot, std::string defaultName,
                    AuthoredObject& out);

private:
    bool applyKeys(const YAML::Node& node, const std::string& file, int depth, bool isRoot, AuthoredObject& target);
    bool readVector(const YAML::Node& node, const std::string& file, std::array<double, 3>& out);

    StepContext& step_;
    std::map<std::string, PrefabSource> sources_;
    // Finished templates only, so a base used by many files is read once and handed out as copies.
    std::map<std::string, AuthoredObject> done_;
    // Addresses whose own content failed. Their errors are already reported, so later uses fail
    // without a word.
    std::set<std::string> failed_;
    // The chain of templates being compiled now, outermost first; meeting one of them again means
    // a cycle.
    std::vector<std::string> inProgress_;
};

// Writes to out only on success. The cached results are tried first, so the cycle check sees only
// addresses that are not settled yet.
bool PrefabCompiler::compile(const std::string& address, const SourceMark& usedAt, AuthoredObject& out) {
    if (auto it = done_.find(address); it != done_.end()) return out = it->second, true;
    if (failed_.count(address)) return false;
    auto source = sources_.find(address);
    if (source == sources_.end()) {
        // Not entered in failed_, so each place that names the missing prefab gets its own error.
        step_.report.error(usedAt, "prefab \"" + address + "\" leads nowhere: no file under prefabs/ builds it");
        return false;
    }
    // If a.prefab extends b.prefab and b.prefab extends a.prefab, compiling the first reaches it
    // again through the second. The error points at the line in b that closes the loop, and both
    // then land in failed_ as the calls return. Without this test the recursion would not end.
    if (std::find(inProgress_.begin(), inProgress_.end(), address) != inProgress_.end()) {
        step_.report.error(usedAt, "prefab \"" + address + "\" contains itself");
        return false;
    }
    inProgress_.push_back(address);
    AuthoredObject object;
    // The file's stem is the default name, so panel.yaml makes an object called panel. It applies
    // only without extends; a derived template keeps its base's name until it sets one.
    bool ok =
        readObject(source->second.root, source->second.file, 0, true, source->second.path.stem().string(), object);
    // Popped before the result is looked at, so a failed template does not stay on the chain and
    // pass for a cycle later.
    inProgress_.pop_back();
    if (!ok) {
        failed_.insert(address);
        return false;
    }
    done_[address] = object;
    out = std::move(object);
    return true;
}

// Elements before a bad one may already be stored when this returns false. That does no harm,
// because the failure makes the whole template fail and its half-read object is dropped.
bool PrefabCompiler::readVector(const YAML::Node& node, const std::string& file, std::array<double, 3>& out) {
    bool ok = node.IsSequence() && node.size() == 3;
    for (std::size_t i = 0; ok && i < 3; ++i) {
        auto value = yamlToJson(node[i]);
        if (!value.is_number() || !isPlain(node[i]))
            ok = false;
        else
            out[i] = value.get<double>();
    }
    if (!ok) step_.report.error(markOf(file, node), "expected three numbers, as [x, y, z]");
    return ok;
}

// First fills out with the starting state, either a compiled prefab or a blank object, then
// applies the node's keys over it. A child that names a prefab and sets only its position thus
// keeps the prefab's scale, components and children.
bool PrefabCompiler::readObject(const YAML::Node& node, const std::string& file, int depth, bool isRoot,
                                std::string defaultName, AuthoredObject& out) {
    if (!node.IsMap()) {
        step_.report.error(markOf(file, node), "an object is a map of name, transform, components and children");
        return false;
    }
    const char* startKey = isRoot ? "extends" : "prefab";
    if (auto start = node[startKey]) {
        if (!start.IsScalar()) {
            step_.report.error(markOf(file, start), std::string("\"") + startKey + "\" names a prefab address");
            return false;
        }
        // The base is read from its own depth 0, so its reference paths stay anchored at its own
        // root, while keys written here are anchored at the root of this file.
        if (!compile(start.Scalar(), markOf(file, start), out)) return false;
    } else {
        out = AuthoredObject{};
        out.name = std::move(defaultName);
        // Only children can arrive with an empty default name. One that starts from a prefab has a
        // name already and takes the other branch.
        if (out.name.empty() && !node["name"]) {
            step_.report.error(markOf(file, node), "a child needs a name (or a prefab to start from)");
            return false;
        }
    }
    out.mark = markOf(file, node);
    return applyKeys(node, file, depth, isRoot, out);
}

// Changes target in place and leaves whatever the node does not mention. An error does not stop
// the loop, so one build reports all the bad keys of an object; the result is false if any of them
// failed.
bool PrefabCompiler::applyKeys(const YAML::Node& node, const std::string& file, int depth, bool isRoot,
                               AuthoredObject& target) {
    bool ok = true;
    for (auto item : node) {
        auto key = item.first.Scalar();
        auto& value = item.second;
        auto mark = markOf(file, item.first);
        if (key == "name") {
            if (value.IsScalar())
                target.name = value.Scalar();
            else
                step_.report.error(mark, "\"name\" is a text"), ok = false;
        } else if (key == "active") {
            auto v = yamlToJson(value);
            if (v.is_boolean())
                target.active = v.get<bool>();
            else
                step_.report.error(mark, "\"active\" is true or false"), ok = false;
        } else if (key == "layer") {
            auto v = yamlToJson(value);
            if (v.is_number_integer())
                target.layer = v.get<int>();
            else
                step_.report.error(mark, "\"layer\" is an integer"), ok = false;
        } else if (key == "position") {
            // The call stands left of && so that it runs even when ok is already false; the other
            // way round, later errors would go unreported.
            ok = readVector(value, file, target.position) && ok;
        } else if (key == "euler") {
            ok = readVector(value, file, target.euler) && ok;
        } else if (key == "scale") {
            ok = readVector(value, file, target.scale) && ok;
        } else if (key == "components") {
            if (!value.IsSequence()) {
                step_.report.error(mark, "\"components\" is a list");
                ok = false;
                continue;
            }
            std::set<std::size_t> matched;  // each entry changes the first base component of its type not yet changed
            for (auto entry : value) {
                // The map test guards the lookup, since indexing a plain scalar by a key throws in
                // yaml-cpp.
                auto type = entry.IsMap() ? entry["type"] : YAML::Node();
                if (!type || !type.IsScalar()) {
                    step_.report.error(markOf(file, entry), "a component needs a \"type\"");
                    ok = false;
                    continue;
                }
                AuthoredComponent* component = nullptr;
                // With base types Box, Light, Box, three Box entries in the file change the
                // component at 0, then the one at 2, and then add a new one at 3.
                for (std::size_t i = 0; i < target.components.size() && !component; ++i)
                    if (target.components[i].type == type.Scalar() && !matched.count(i)) {
                        matched.insert(i);
                        component = &target.components[i];
                    }
                if (!component) {
                    // Taken before push_back, when the size is the new component's index. Marking
                    // it makes a second entry of the same type add another component instead of
                    // changing this one.
                    matched.insert(target.components.size());
                    target.components.push_back({type.Scalar(), markOf(file, type), {}});
                    // Fetched after push_back, which may move the vector's elements; the pointer
                    // is not used beyond this entry.
                    component = &target.components.back();
                }
                for (auto field : entry) {
                    auto name = field.first.Scalar();
                    if (name == "type") continue;
                    AuthoredField authored{name, std::make_shared<const YAML::Node>(field.second),
                                           markOf(file, field.first), depth};
                    // An override replaces the field whole, with its value, mark and anchor: a
                    // list is not merged with the base's list. The new anchor matters, because the
                    // paths in the new value are meant from the file that wrote it.
                    auto same = std::find_if(component->fields.begin(), component->fields.end(),
                                             [&](auto& f) { return f.name == name; });
                    if (same != component->fields.end())
                        *same = std::move(authored);
                    else
                        component->fields.push_back(std::move(authored));
                }
            }
        } else if (key == "children") {
            if (!value.IsSequence()) {
                step_.report.error(mark, "\"children\" is a list");
                ok = false;
                continue;
            }
            // Child indices this list has already changed or added, so that two entries with one
            // name make or change two children.
            std::set<std::size_t> matched;
            for (auto entry : value) {
                auto name = entry.IsMap() ? entry["name"] : YAML::Node();
                // A fresh entry is never matched with an inherited child. One that names a prefab
                // adds a child even if the base has one of that name; one without a usable name
                // goes to readObject, which accepts or refuses it.
                bool fresh = !entry.IsMap() || entry["prefab"] || !name || !name.IsScalar();
                std::size_t existing = target.children.size();
                if (!fresh)
                    for (std::size_t i = 0; i < target.children.size(); ++i)
                        if (target.children[i].name == name.Scalar() && !matched.count(i)) {
                            existing = i;
                            break;
                        }
                if (existing < target.children.size()) {
                    matched.insert(existing);
                    // Uses applyKeys and not readObject, which would reset the inherited child to
                    // a blank object before applying the changes.
                    ok = applyKeys(entry, file, depth + 1, false, target.children[existing]) && ok;
                    continue;
                }
                AuthoredObject child;
                // The empty default name makes readObject insist on a name or a prefab.
                if (readObject(entry, file, depth + 1, false, {}, child)) {
                    matched.insert(target.children.size());
                    target.children.push_back(std::move(child));
                } else {
                    ok = false;
                }
            }
        } else if (key == "prefab" && !isRoot) {
        } else if ((key == "extends" || key == "address") && isRoot) {
        } else {
            // Keys in the wrong place end up here too: extends or address on a child, prefab on a
            // root.
            step_.report.error(mark, "unknown key \"" + key +
                                         "\" (name, active, layer, position, euler, scale, components, children" +
                                         (isRoot ? ", extends" : ", prefab") + ")");
            ok = false;
        }
    }
    return ok;
}

/// Checks a finished template against the registered component types and writes its JSON form.
class TemplateWriter {
public:
    TemplateWriter(Reporter& report, platform::Scene& scene) : report_(report), scene_(scene) {}

    Json write(const AuthoredObject& root) {
        // The path from the template's root down to the object being written, both included.
        // writeComponent needs it to find the object that a field's paths start from.
        std::vector<const AuthoredObject*> chain{&root};
        return writeObject(root, chain);
    }

private:
    Json writeObject(const AuthoredObject& object, std::vector<const AuthoredObject*>& chain) {
        Json out = Json::object();
        out["name"] = object.name;
        out["active"] = object.active;
        out["layer"] = object.layer;
        out["position"] = object.position;
        out["euler"] = object.euler;
        out["scale"] = object.scale;
        out["components"] = Json::array();
        for (auto& component : object.components) out["components"].push_back(writeComponent(component, chain));
        out["children"] = Json::array();
        for (auto& child : object.children) {
            chain.push_back(&child);
            out["children"].push_back(writeObject(child, chain));
            chain.pop_back();
        }
        return out;
    }

    Json writeComponent(const AuthoredComponent& component, const std::vector<const AuthoredObject*>& chain) {
        Json fields = Json::object();
        auto* type = platform::ComponentRegistry::instance().find(component.type);
        if (!type) {
            report_.error(component.mark, "unknown component \"" + component.type + "\"");
            // Keeps an entry with no fields so the walk can go on and find further errors.
            return Json{{"type", component.type}, {"fields", fields}};
        }
        // A real component that the fields are read into only to check them; what goes into the
        // output is the JSON value, not this object.
        auto standIn = type->create();
        void* record = type->asRecord(*standIn);
        for (auto& field : component.fields) {
            auto* info = type->fields->find(field.name);
            if (!info) {
                std::string known;
                for (auto& f : type->fields->fields) known += (known.empty() ? "" : ", ") + std::string(f.name);
                report_.error(field.mark, "component " + component.type + " has no field \"" + field.name + "\"" +
                                              (known.empty() ? " (it has none)" : " (fields: " + known + ")"));
                continue;
            }
            // Text fields take the scalar as written, since yamlToJson can turn it into a number
            // or a boolean. A null in a nullable field is left to yamlToJson so that it stays
            // null.
            bool text = info->kind == platform::FieldKind::String ||
                        (info->kind == platform::FieldKind::NullableString && !yamlToJson(*field.value).is_null());
            Json value = text && field.value->IsScalar() ? yamlScalarAsText(*field.value) : yamlToJson(*field.value);

            // The anchor is the root of the file that wrote the field; paths are rewritten to start at
            // this template's root, as the engine resolves them.
            std::string prefix;
            // The owner is the last entry, and the anchor lies anchorUp entries before it. For the
            // chain root, panel, button and anchorUp 1 this gives index 1 and the prefix "panel";
            // anchorUp 2 gives the root and no prefix. The min keeps the unsigned subtraction from
            // wrapping.
            std::size_t anchor = chain.size() - 1 - std::min<std::size_t>(field.anchorUp, chain.size() - 1);
            // Starts at 1 because paths begin below the root and do not contain its name.
            for (std::size_t i = 1; i <= anchor; ++i) prefix += (prefix.empty() ? "" : "/") + chain[i]->name;
            std::map<std::string, std::string> rewritten;
            platform::ReadContext ctx;
            ctx.resolve = [&](std::string_view path) -> platform::Handled* {
                std::string full(path);
                // An empty path means the anchor itself and "#Type" a component on it, so neither
                // takes a slash. Under the prefix "panel", "icon" becomes "panel/icon" and "#Type"
                // becomes "panel#Type".
                if (!prefix.empty()) full = path.empty() || path[0] == '#' ? prefix + full : prefix + "/" + full;
                rewritten[std::string(path)] = full;
                return resolve(*chain.front(), full);
            };
            info->read(record, value, ctx);
            for (auto& problem : ctx.problems)
                report_.error(field.mark, "component " + component.type + ", " + problem);
            // Must come after the read: the resolver adds the prefix itself, so paths already
            // rewritten would get it twice.
            if (!rewritten.empty()) rewrite(value, rewritten);
            fields[field.name] = std::move(value);
        }
        return Json{{"type", component.type}, {"fields", fields}};
    }

    // Walks arrays and the values of objects, leaving object keys alone. A replaced string is not
    // looked up again, so a path gets its prefix once.
    static void rewrite(Json& value, const std::map<std::string, std::string>& paths) {
        if (value.is_string()) {
            if (auto it = paths.find(value.get<std::string>()); it != paths.end()) value = it->second;
        } else if (value.is_structured()) {
            for (auto& item : value) rewrite(item, paths);
        }
    }

    /// A stand-in for the object or component a path names, of its real type, so the field's own reader
    /// can tell whether the target is of the kind it holds.
    platform::Handled* resolve(const AuthoredObject& root, const std::string& path) {
        // "panel/icon#Type" splits into the object path "panel/icon" and the type name "Type";
        // without a # the path names the object itself.
        std::string objectPath = path, typeName;
        if (auto hash = path.find('#'); hash != std::string::npos) {
            objectPath = path.substr(0, hash);
            typeName = path.substr(hash + 1);
        }
        const AuthoredObject* target = &root;
        std::size_t start = 0;
        // Goes down one name at a time, taking the first child that matches, and ends with null at
        // the first name not found. For "panel/icon" start moves from 0 to 6 to 10, the length,
        // and the loop stops. An empty path leaves the root as target.
        while (target && start < objectPath.size()) {
            auto slash = objectPath.find('/', start);
            auto name = objectPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            const AuthoredObject* next = nullptr;
            for (auto& child : target->children)
                if (child.name == name) {
                    next = &child;
                    break;
                }
            target = next;
            start = slash == std::string::npos ? objectPath.size() : slash + 1;
        }
        if (!target) return nullptr;
        if (typeName.empty()) {
            auto& standIn = objects_[target];
            if (!standIn) standIn = std::make_unique<platform::GameObject>(scene_, target->name);
            return standIn.get();
        }
        // The component must be on the target in the finished template as well as registered, so a
        // path to a component that nobody added is refused.
        bool has = std::any_of(target->components.begin(), target->components.end(),
                               [&](auto& c) { return c.type == typeName; });
        auto* type = platform::ComponentRegistry::instance().find(typeName);
        if (!has || !type) return nullptr;
        auto& standIn = components_[{target, typeName}];
        if (!standIn) standIn = type->create();
        return standIn.get();
    }

    Reporter& report_;
    platform::Scene& scene_;
    std::map<const AuthoredObject*, std::unique_ptr<platform::GameObject>> objects_;
    std::map<std::pair<const AuthoredObject*, std::string>, std::unique_ptr<platform::Component>> components_;
};

// A missing folder counts as an empty one. The list is sorted because directory iteration has no
// fixed order.
std::vector<fs::path> yamlFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && (entry.path().extension() == ".yaml" || entry.path().extension() == ".yml"))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

void buildPrefabs(StepContext& step) {
    struct Kind {
        fs::path folder;
        std::string prefix, extension, type;
    };
    // Prefabs and scenes differ only in folder, address and asset type. They share one compiler,
    // so duplicate addresses are caught across both.
    const Kind kinds[] = {{step.input / "prefabs", "Assets/Game/res/", ".prefab", "prefab"},
                          {step.input / "scenes", "Assets/Game/", ".host", "scene"}};

    PrefabCompiler compiler(step);
    std::map<std::string, std::string> typeOf;  // address -> asset type
    for (auto& kind : kinds)
        for (auto& path : yamlFiles(kind.folder)) {
            YAML::Node root;
            if (!loadYaml(path, step, root)) continue;
            auto relative = fs::relative(path, kind.folder);
            relative.replace_extension(kind.extension);
            std::string address = kind.prefix + relative.generic_string();
            // An address in the file replaces the derived one whole, folder prefix and extension
            // included; nothing is added to it.
            if (root.IsMap() && root["address"] && root["address"].IsScalar()) address = root["address"].Scalar();
            if (auto taken = compiler.sources().find(address); taken != compiler.sources().end()) {
                step.report.error(step.shown(path), 0,
                                  "builds \"" + address + "\", as " + taken->second.file + " does");
                continue;
            }
            compiler.addSource(address, PrefabSource{path, step.shown(path), root});
            typeOf[address] = kind.type;
        }
    if (compiler.sources().empty()) return;

    // Stand-ins for reference targets need a scene to belong to; nothing is added to it or run.
    platform::Engine engine{platform::HostServices{}};
    TemplateWriter writer(step.report, engine.scene());
    // Goes by address, not by file order. A template that an earlier one extends or holds is
    // already compiled and comes from done_, but is still written here as an asset of its own.
    for (auto& [address, source] : compiler.sources()) {
        AuthoredObject object;
        if (!compiler.compile(address, {source.file, 0}, object)) continue;
        auto json = writer.write(object);
        step.assets.emit({address, typeOf[address], json.dump(), {source.file, 0}, {}, false}, step.report);
    }
}

CONTENT_BUILD_STEP(prefabs, kOrderPrefabs, buildPrefabs)

}  // namespace
}  // namespace content
