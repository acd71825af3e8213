// Build step: UI packages. One folder a package under content/ui/<package>/:
//
//     package.yaml           its pictures: an SVG file or a colour emoji, with an optional nine-slice
//     <Component>.yaml       one component a file, addressed "ui://<package>/<Component>"
//     pictures/*.svg         the pictures' sources
//
// Each package becomes "Assets/Game/pane/<package>/<package>" (its description, JSON) and its atlases
// "Assets/Game/pane/<package>/<package>_atlas<N>" (PNG), the pictures rasterised at twice their design size.
// The step refuses, naming file and line, an unknown field, a value of the wrong type or outside its
// choices, a duplicate child name, an address or picture that leads nowhere, a glyph that the fonts lack,
// and components that contain themselves.
// docs/ui.md describes the format.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "build_step.h"
#include "platform/render/draw_list.h"
#include "platform/render/font_library.h"
#include "platform/ui/transition.h"
#include "yaml_source.h"

namespace content {
namespace {

namespace fs = std::filesystem;

constexpr float kRasterScale = 2;  // atlas pixels per design unit
// The longest side of an atlas page in pixels; pack starts a new page when a shelf would pass it.
constexpr int kAtlasSize = 2048;
// Free pixels kept around each picture. Without them, filtered drawing at a picture's edge would
// blend in its neighbour.
constexpr int kPadding = 2;
constexpr float kEmojiDefaultSize = 48;

using Fields = std::set<std::string, std::less<>>;

// Allowed for a child of any kind; kKindFields adds those of the single kind. A field in neither
// list is refused by checkChildren.
const Fields kCommonFields = {"kind",  "name",    "at",        "size",  "pivot",  "anchor", "scale",    "rotation",
                              "alpha", "visible", "touchable", "group", "relate", "pages",  "positions"};
// The keys are also the list of known kinds, so a kind without fields of its own, such as group,
// still needs its entry.
const std::map<std::string, Fields, std::less<>> kKindFields = {
    {"component",
     {"item", "children", "opaque", "clip", "title", "icon", "value", "min", "max", "selected", "selects", "items",
      "set", "mode", "titleType", "dropdown"}},
    {"image", {"picture", "color", "flip", "fill"}},
    {"text", {"text", "font", "autoSize", "valign"}},
    {"input", {"text", "font", "autoSize", "valign", "prompt", "maxLength"}},
    {"graph", {"shape", "fill", "radius", "line"}},
    {"loader", {"url", "fillMode", "color"}},
    {"list", {"item", "layout", "gap", "virtual", "count"}},
    {"group", {}},
};
const Fields kComponentFields = {"type", "size",      "opaque", "clip",  "controllers", "children", "transitions",
                                 "mode", "titleType", "min",    "max",   "items",       "dropdown", "extends",
                                 "set",  "title",     "icon",   "value", "selected"};
const Fields kComponentTypes = {"component", "button", "progress", "slider", "combo"};
const Fields kFontFields = {"size", "color", "outline", "outlineColor", "bold", "align", "lineSpacing"};
const Fields kTransitionFields = {"name", "steps"};
const Fields kStepFields = {"target", "property", "time", "duration", "from", "to", "ease"};
const Fields kControllerFields = {"name", "pages", "selected"};
const Fields kPictureFields = {"svg", "emoji", "size", "slice"};
// What an override under "set" may change, both at the top of a component and on one of its
// children.
const Fields kSetFields = {"text", "prompt", "visible", "url", "picture", "color"};
const Fields kProperties = {"position", "scale", "alpha", "rotation", "visible"};

/// What a field of a child holds. The run time falls back to a default for anything else, so a typo
/// ("fillMode: matchheight") would pass unseen: the builder refuses it instead.
struct FieldType {
    // Choice and ChoiceList compare with choices; the other wants leave it empty.
    enum Want { Number, Pair, Flag, Text, Colour, Choice, ChoiceList, TextList } want;
    Fields choices = {};
};
// A field missing from this table is not type-checked by checkTypes. "fill", "font", "line" and
// "set" are left out because checkChildren looks at them itself; "fill" is a colour in a graph and
// a map in an image.
const std::map<std::string, FieldType, std::less<>> kFieldTypes = {
    {"name", {FieldType::Text}},
    {"at", {FieldType::Pair}},
    {"size", {FieldType::Pair}},
    {"pivot", {FieldType::Pair}},
    {"scale", {FieldType::Pair}},
    {"gap", {FieldType::Pair}},
    {"rotation", {FieldType::Number}},
    {"alpha", {FieldType::Number}},
    {"radius", {FieldType::Number}},
    {"maxLength", {FieldType::Number}},
    {"count", {FieldType::Number}},
    {"value", {FieldType::Number}},
    {"min", {FieldType::Number}},
    {"max", {FieldType::Number}},
    {"visible", {FieldType::Flag}},
    {"touchable", {FieldType::Flag}},
    {"anchor", {FieldType::Flag}},
    {"opaque", {FieldType::Flag}},
    {"clip", {FieldType::Flag}},
    {"virtual", {FieldType::Flag}},
    {"selected", {FieldType::Flag}},
    {"item", {FieldType::Text}},
    {"url", {FieldType::Text}},
    {"icon", {FieldType::Text}},
    {"picture", {FieldType::Text}},
    {"group", {FieldType::Text}},
    {"dropdown", {FieldType::Text}},
    {"color", {FieldType::Colour}},
    {"items", {FieldType::TextList}},
    {"flip", {FieldType::Choice, {"x", "y", "both"}}},
    {"autoSize", {FieldType::Choice, {"both", "height", "none", "shrink"}}},
    {"valign", {FieldType::Choice, {"top", "middle", "bottom"}}},
    {"fillMode", {FieldType::Choice, {"none", "scale", "matchHeight", "matchWidth", "free", "noBorder"}}},
    {"shape", {FieldType::Choice, {"empty", "rect", "roundRect", "ellipse"}}},
    {"layout", {FieldType::Choice, {"column", "row", "grid"}}},
    {"mode", {FieldType::Choice, {"common", "check", "radio"}}},
    {"titleType", {FieldType::Choice, {"percent", "valueAndMax", "value", "max"}}},
    {"relate", {FieldType::ChoiceList, {"width", "height", "right", "bottom", "center", "middle", "screen"}}},
};
const std::map<std::string, FieldType, std::less<>> kFontTypes = {
    {"size", {FieldType::Number}},
    {"outline", {FieldType::Number}},
    {"lineSpacing", {FieldType::Number}},
    {"bold", {FieldType::Flag}},
    {"color", {FieldType::Colour}},
    {"outlineColor", {FieldType::Colour}},
    {"align", {FieldType::Choice, {"left", "center", "right"}}},
};
// checkChildren repeats these four names in its fieldsKnown call, so a new fill setting has to be
// added in both places.
const std::map<std::string, FieldType, std::less<>> kImageFillTypes = {
    {"method", {FieldType::Choice, {"none", "radial", "horizontal", "vertical"}}},
    {"amount", {FieldType::Number}},
    {"clockwise", {FieldType::Flag}},
    {"origin", {FieldType::Number}},
};

/// Decodes UTF-8 into code points; a broken sequence gives U+FFFD.
std::u32string codePoints(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        // A byte that starts no sequence, or a sequence cut off by the end, costs one byte, and
        // decoding tries again at the next.
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask drops the length bits of the first byte. For E2 82 AC the length is 3 and the
        // mask 0x0F, leaving 2; adding six bits from each of the other bytes gives 0x82 and then
        // 0x20AC, the euro sign.
        char32_t c = len == 1 ? b : b & (0xFF >> (len + 1));
        for (int k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(c);
        i += len;
    }
    return out;
}

// Comes from either an SVG or an emoji, and rasterise looks at svg first. The reading phase fills
// the upper fields, rasterise the pixels, and pack the place in the atlas.
struct PictureSource {
    std::string name;
    SourceMark mark;
    fs::path svg;
    std::string emoji;
    // In design units. Zero means that the SVG's own size is taken in rasterise.
    float size[2] = {0, 0};
    // Stays null when the picture has no slice, and is then left out of the output.
    Json slice;
    // Filled while rasterising.
    int width = 0, height = 0;
    // Rows of width * 4 bytes with no gap between them, which encodePng relies on when it copies
    // them.
    std::vector<uint8_t> rgba;
    int atlas = 0, x = 0, y = 0;
};

struct PackageSource {
    std::string name;
    fs::path folder;
    std::vector<PictureSource> pictures;
    std::map<std::string, Json> components;             // as built, in file-name order
    std::map<std::string, std::set<std::string>> uses;  // component -> addresses it builds
    // Filled before the file is known to be a map, so it can name components that the components
    // map lacks. checkCycles walks this one.
    std::map<std::string, SourceMark> componentMarks;
};

struct Reference {
    std::string address;
    // Also true for an address that may be either kind; such entries are told apart by their index
    // in anyRefs_, which has to be asked first.
    bool picture;  // else a component
    SourceMark mark;
};

// Works in phases over all packages: read each one and collect its references, check the
// references, look for cycles, then rasterise and emit. The checks wait until the last package is
// read, because a package may refer to one that comes later. The phases share packages_, refs_ and
// anyRefs_, and faults go to the report instead of ending the run at once.
class UiPackageCompiler {
public:
    explicit UiPackageCompiler(StepContext& step) : step_(step) {}

    void run() {
        fs::path root = step_.input / "ui";
        if (!fs::is_directory(root)) return;
        std::vector<fs::path> folders;
        for (auto& e : fs::directory_iterator(root))
            if (e.is_directory()) folders.push_back(e.path());
        // Fixes the order in which packages are read, and with it the order of the messages, since
        // a directory listing has none.
        std::sort(folders.begin(), folders.end());
        for (auto& f : folders) readPackage(f);
        checkReferences();
        checkCycles();
        // Output starts only when the report shows no failure. The code below may thus count on
        // checked input, such as a picture that has a source.
        if (step_.report.failed()) return;
        for (auto& [name, pkg] : packages_) emitPackage(pkg);
    }

private:
    // ---- reading ----

    void readPackage(const fs::path& folder) {
        // A package needs no package.yaml; without it the package just has no pictures of its own.
        PackageSource pkg;
        pkg.name = folder.filename().string();
        pkg.folder = folder;
        fs::path manifest = folder / "package.yaml";
        if (fs::exists(manifest)) readPictures(pkg, manifest);
        std::vector<fs::path> files;
        for (auto& e : fs::directory_iterator(folder))
            if (e.is_regular_file() && e.path().extension() == ".yaml" && e.path().filename() != "package.yaml")
                files.push_back(e.path());
        std::sort(files.begin(), files.end());
        // From here on pkg is moved from, so the next line takes the name from the folder again.
        // The components are read into the stored package, and a std::map keeps that reference
        // valid as more packages arrive.
        packages_[pkg.name] = std::move(pkg);
        for (auto& f : files) readComponent(packages_[folder.filename().string()], f);
    }

    void readPictures(PackageSource& pkg, const fs::path& file) {
        YAML::Node doc;
        if (!loadYaml(file, step_, doc)) return;
        std::string shown = step_.shown(file);
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            auto key = it->first.Scalar();
            if (key != "pictures") {
                step_.report.error(markOf(shown, it->first), "unknown field \"" + key + "\"");
                continue;
            }
            YAML::Node list = it->second;
            for (auto p = list.begin(); p != list.end(); ++p) {
                PictureSource pic;
                pic.name = p->first.Scalar();
                pic.mark = markOf(shown, p->first);
                // A picture with unknown fields is not stored, so references to it are reported
                // later as leading nowhere too.
                if (!fieldsKnown(p->second, kPictureFields, shown)) continue;
                if (p->second["svg"]) {
                    pic.svg = pkg.folder / p->second["svg"].Scalar();
                    if (!fs::exists(pic.svg))
                        step_.report.error(markOf(shown, p->second["svg"]),
                                           "picture file \"" + p->second["svg"].Scalar() + "\" does not exist");
                } else if (p->second["emoji"]) {
                    pic.emoji = p->second["emoji"].Scalar();
                    // Set before "size" is read below, so a written size replaces the default.
                    pic.size[0] = pic.size[1] = kEmojiDefaultSize;
                    auto cps = codePoints(pic.emoji);
                    // The first code point is the one rasterise draws, so it is the one whose
                    // glyph has to exist.
                    if (cps.empty() || !platform::render::FontLibrary::instance().has(cps[0]))
                        step_.report.error(markOf(shown, p->second["emoji"]),
                                           "the emoji font has no glyph for \"" + pic.emoji + "\"");
                } else {
                    step_.report.error(pic.mark, "picture \"" + pic.name + "\" needs svg or emoji");
                }
                if (auto s = p->second["size"]) {
                    auto j = yamlToJson(s);
                    if (!isPair(j))
                        step_.report.error(markOf(shown, s), "size must be [width, height]");
                    else
                        pic.size[0] = j[0].get<float>(), pic.size[1] = j[1].get<float>();
                }
                if (auto s = p->second["slice"]) {
                    pic.slice = yamlToJson(s);
                    if (!pic.slice.is_array() || pic.slice.size() != 4)
                        step_.report.error(markOf(shown, s), "slice must be [left, top, right, bottom]");
                }
                // Names have to be unique in a package, because emitPackage uses them as keys of
                // the picture map.
                for (auto& other : pkg.pictures)
                    if (other.name == pic.name) step_.report.error(pic.mark, "duplicate picture \"" + pic.name + "\"");
                pkg.pictures.push_back(std::move(pic));
            }
        }
    }

    // The order of the checks counts: controllers come before the children, whose gears look up
    // their pages, and children come before transitions, whose steps name them. Reading goes on
    // after most faults to report more of them; run holds the output back in that case.
    void readComponent(PackageSource& pkg, const fs::path& file) {
        YAML::Node doc;
        if (!loadYaml(file, step_, doc)) return;
        std::string shown = step_.shown(file);
        std::string name = file.stem().string();
        std::string self = "ui://" + pkg.name + "/" + name;
        pkg.componentMarks[name] = {shown, 1};
        if (!doc.IsMap()) {
            step_.report.error(shown, 1, "a component is a map of fields");
            return;
        }
        fieldsKnown(doc, kComponentFields, shown);
        Context ctx{pkg, shown, self, {}, {}};
        if (auto t = doc["type"]; t && !kComponentTypes.count(t.Scalar()))
            step_.report.error(markOf(shown, t), "unknown component type \"" + t.Scalar() + "\"");
        for (auto c : doc["controllers"]) {
            fieldsKnown(c, kControllerFields, shown);
            std::vector<std::string> pages;
            for (auto p : c["pages"]) pages.push_back(p.Scalar());
            // The initial page has to be among the controller's own pages; leaving "selected" out
            // is fine.
            if (c["selected"] && std::find(pages.begin(), pages.end(), c["selected"].Scalar()) == pages.end())
                step_.report.error(markOf(shown, c["selected"]), "no page \"" + c["selected"].Scalar() + "\"");
            ctx.controllers[c["name"].Scalar()] = pages;
        }
        checkTexts(doc, shown);
        // One set for the whole component, filled through all nested levels, so a transition can
        // name a child at any depth.
        std::set<std::string> names;
        checkChildren(ctx, doc["children"], names);
        for (auto t : doc["transitions"]) {
            fieldsKnown(t, kTransitionFields, shown);
            for (auto s : t["steps"]) {
                fieldsKnown(s, kStepFields, shown);
                if (s["target"] && !names.count(s["target"].Scalar()))
                    step_.report.error(markOf(shown, s["target"]), "no child \"" + s["target"].Scalar() + "\"");
                if (!s["property"] || !kProperties.count(s["property"].Scalar()))
                    step_.report.error(markOf(shown, s),
                                       "a step needs a property: position, scale, alpha, rotation or visible");
                if (s["ease"] && !platform::ui::Transition::easeByName(s["ease"].Scalar()))
                    step_.report.error(markOf(shown, s["ease"]), "unknown ease \"" + s["ease"].Scalar() + "\"");
            }
        }
        // The dropdown has to exist, but it is not added to uses and so plays no part in the
        // search for cycles.
        if (auto d = doc["dropdown"]) refs_.push_back({d.Scalar(), false, markOf(shown, d)});
        if (auto base = doc["extends"]) {
            refs_.push_back({base.Scalar(), false, markOf(shown, base)});
            // A base counts as contained, so variants that extend each other in a ring are found
            // by checkCycles.
            ctx.uses.insert(base.Scalar());
            if (doc["children"] || doc["controllers"] || doc["type"])
                step_.report.error(markOf(shown, base), "a variant changes its base through set, not children");
        }
        if (auto set = doc["set"])
            for (auto e = set.begin(); e != set.end(); ++e) {
                fieldsKnown(e->second, kSetFields, shown);
                if (auto p = e->second["picture"]) pictureRef(ctx, p);
            }
        for (const char* u : {"icon"})
            if (auto n = doc[u]) urlRef(ctx, n);
        // The output follows the YAML's own structure; the checks above add nothing to it. The
        // short picture names are then made full addresses, in the same way as pictureRef does for
        // the check.
        Json built = componentJson(doc);
        absolutePictures(built, pkg.name);
        pkg.components[name] = std::move(built);
        pkg.uses[name] = std::move(ctx.uses);
    }

    // What the checks of one component pass along: where to report, the pages its children may
    // name, and the addresses it builds. readComponent moves uses into the package at the end.
    struct Context {
        PackageSource& pkg;
        std::string file;
        std::string self;
        std::map<std::string, std::vector<std::string>> controllers;
        std::set<std::string> uses;
    };

    // Calls itself for inline components. The names are shared with the levels above, while the
    // groups are collected anew for each list of siblings.
    void checkChildren(Context& ctx, const YAML::Node& children, std::set<std::string>& names) {
        if (!children) return;
        // Collected in a pass of its own, so that a child may name a group written further down.
        std::set<std::string> groups;
        for (auto c : children)
            if (c["kind"] && c["kind"].Scalar() == "group" && c["name"]) groups.insert(c["name"].Scalar());
        for (auto c : children) {
            auto mark = markOf(ctx.file, c);
            std::string kind = c["kind"] ? c["kind"].Scalar() : "component";
            auto fields = kKindFields.find(kind);
            if (fields == kKindFields.end()) {
                step_.report.error(mark, "unknown kind \"" + kind + "\"");
                continue;
            }
            for (auto f = c.begin(); f != c.end(); ++f) {
                auto key = f->first.Scalar();
                if (!kCommonFields.count(key) && !fields->second.count(key))
                    step_.report.error(markOf(ctx.file, f->first), "unknown field \"" + key + "\" for a " + kind);
            }
            std::string name = c["name"] ? c["name"].Scalar() : "";
            // Children without a name are left out of the test, so any number of them can stand
            // side by side.
            if (!name.empty() && !names.insert(name).second)
                step_.report.error(mark, "duplicate child name \"" + name + "\"");
            if (auto g = c["group"]; g && !groups.count(g.Scalar()))
                step_.report.error(markOf(ctx.file, g), "no group \"" + g.Scalar() + "\" among the siblings");
            for (const char* gear : {"pages", "positions", "selects"}) checkGear(ctx, c[gear]);
            if (auto f = c["font"]; f && fieldsKnown(f, kFontFields, ctx.file)) checkTypes(f, kFontTypes, ctx.file);
            checkTypes(c, kFieldTypes, ctx.file);
            // The field depends on the kind: a graph takes a colour, an image a map such as
            // "method: radial" with an amount. The types of the map are checked only when its
            // field names are known.
            if (auto f = c["fill"]) {
                if (kind == "graph")
                    checkType(f, {FieldType::Colour}, ctx.file, "fill");
                else if (kind == "image" && fieldsKnown(f, {"method", "amount", "clockwise", "origin"}, ctx.file))
                    checkTypes(f, kImageFillTypes, ctx.file);
            }
            if (auto l = c["line"]) {
                auto j = yamlToJson(l);
                if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !isColour(j[1]))
                    step_.report.error(markOf(ctx.file, l), "line must be [width, \"#RRGGBB\"]");
            }
            if (auto p = c["picture"]) pictureRef(ctx, p);
            if (auto s = c["set"])
                for (auto e = s.begin(); e != s.end(); ++e) {
                    fieldsKnown(e->second, kSetFields, ctx.file);
                    if (auto p = e->second["picture"]) pictureRef(ctx, p);
                    if (auto u = e->second["url"]) urlRef(ctx, u);
                }
            // The child is built from another component, so that component has to exist and counts
            // as contained in the search for cycles.
            if (auto i = c["item"]) {
                refs_.push_back({i.Scalar(), false, markOf(ctx.file, i)});
                ctx.uses.insert(i.Scalar());
            }
            // An instance can take its size from its item; an inline component has no such source.
            if (kind == "component" && !c["item"] && !c["size"])
                step_.report.error(mark, "an inline component needs a size");
            for (const char* u : {"url", "icon"})
                if (auto n = c[u]) urlRef(ctx, n);
            // Children under an item are refused, yet still checked, so their own faults show up
            // in the same run.
            if (kind == "component" && c["children"]) {
                if (c["item"]) step_.report.error(markOf(ctx.file, c["children"]), "an item instance has no children");
                checkChildren(ctx, c["children"], names);
            }
        }
    }

    // Checks a field that ties a child to a controller. A missing field is fine, and so the caller
    // passes in all three names without asking.
    void checkGear(Context& ctx, const YAML::Node& gear) {
        if (!gear) return;
        auto ctl = gear["controller"];
        // A gear without a controller gets the same message as one with an unknown name, with
        // empty quotes.
        auto it = ctl ? ctx.controllers.find(ctl.Scalar()) : ctx.controllers.end();
        if (it == ctx.controllers.end()) {
            step_.report.error(markOf(ctx.file, gear), "no controller \"" + (ctl ? ctl.Scalar() : "") + "\"");
            return;
        }
        auto known = [&](const YAML::Node& page) {
            if (std::find(it->second.begin(), it->second.end(), page.Scalar()) == it->second.end())
                step_.report.error(markOf(ctx.file, page), "no page \"" + page.Scalar() + "\" in " + ctl.Scalar());
        };
        // Each kind of gear names its pages in its own way: a list under "show", the keys of the
        // map under "at", or a single "page". All of them have to belong to the controller found
        // above.
        for (auto p : gear["show"]) known(p);
        if (auto at = gear["at"])
            for (auto p = at.begin(); p != at.end(); ++p) known(p->first);
        if (auto p = gear["page"]) known(p);
    }

    void pictureRef(Context& ctx, const YAML::Node& node) {
        std::string ref = node.Scalar();
        std::string address = ref.rfind("ui://", 0) == 0 ? ref : "ui://" + ctx.pkg.name + "/" + ref;
        refs_.push_back({address, true, markOf(ctx.file, node)});
    }

    void urlRef(Context& ctx, const YAML::Node& node) {
        std::string url = node.Scalar();
        if (url.rfind("ui://", 0) != 0) return;  // an outside picture, fetched at run time
        refs_.push_back({url, false, markOf(ctx.file, node)});
        refs_.back().picture = true;  // either a picture or a component will do
        // Remembers the entry by its index, which stays right because refs_ only grows at its end.
        anyRefs_.insert(refs_.size() - 1);
        // The address may turn out to be a picture. That does no harm in checkCycles, where an
        // address without uses is simply an end point.
        ctx.uses.insert(url);
    }

    /// Every text the designer wrote must be drawable.
    void checkTexts(const YAML::Node& node, const std::string& file) {
        // Looks for these keys at any depth, so texts inside "set" are covered as well. Names and
        // addresses are not drawn and pass without a check.
        static const std::set<std::string> textKeys = {"text", "title", "prompt", "desc"};
        if (node.IsMap()) {
            for (auto it = node.begin(); it != node.end(); ++it) {
                auto key = it->first.Scalar();
                YAML::Node value = it->second;
                if (textKeys.count(key) && value.IsScalar())
                    checkGlyphs(value, file);
                else if (key == "items" && value.IsSequence())
                    for (auto i : value) checkGlyphs(i, file);
                else
                    checkTexts(value, file);
            }
        } else if (node.IsSequence()) {
            for (auto c : node) checkTexts(c, file);
        }
    }

    void checkGlyphs(const YAML::Node& node, const std::string& file) {
        // Reports the first missing character and stops, so a text in a script that the fonts lack
        // gives one message and not one for each letter.
        for (char32_t c : codePoints(node.Scalar())) {
            if (platform::render::hasGlyph(c)) continue;
            char buf[16];
            std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
            step_.report.error(markOf(file, node),
                               std::string("no font has a glyph for ") + buf + " in \"" + node.Scalar() + "\"");
            return;
        }
    }

    /// The component as JSON, with the fields that hold text kept as written: "title: 120" is the text
    /// "120", not a number the run time would pass over.
    static Json componentJson(const YAML::Node& node) {
        // Values under these keys go through yamlScalarAsText, the rest through yamlToJson. The
        // entries of "items" are texts too and are handled one by one below.
        static const Fields textFields = {"text", "title",   "prompt", "name",   "item",    "url",
                                          "icon", "picture", "group",  "target", "extends", "dropdown"};
        if (node.IsMap()) {
            Json out = Json::object();
            for (auto it = node.begin(); it != node.end(); ++it) {
                auto key = it->first.Scalar();
                YAML::Node value = it->second;
                if (textFields.count(key) && value.IsScalar())
                    out[key] = yamlScalarAsText(value);
                else if (key == "items" && value.IsSequence()) {
                    out[key] = Json::array();
                    for (auto i : value) out[key].push_back(i.IsScalar() ? yamlScalarAsText(i) : componentJson(i));
                } else
                    out[key] = componentJson(value);
            }
            return out;
        }
        if (node.IsSequence()) {
            Json out = Json::array();
            for (auto i : node) out.push_back(componentJson(i));
            return out;
        }
        return yamlToJson(node);
    }

    /// Picture names are relative to the package that wrote them; the built file holds full addresses, so
    /// that an override written in one package and applied in another still finds its picture.
    static void absolutePictures(Json& j, const std::string& package) {
        if (j.is_object()) {
            for (auto& [key, value] : j.items()) {
                if (key == "picture" && value.is_string() && value.get<std::string>().rfind("ui://", 0) != 0)
                    value = "ui://" + package + "/" + value.get<std::string>();
                else
                    absolutePictures(value, package);
            }
        } else if (j.is_array()) {
            for (auto& v : j) absolutePictures(v, package);
        }
    }

    // Reports each unknown field and not just the first. False also covers a node that is no map,
    // and some callers then skip the type checks.
    bool fieldsKnown(const YAML::Node& map, const Fields& allowed, const std::string& file) {
        if (!map.IsMap()) {
            step_.report.error(markOf(file, map), "expected a map of fields");
            return false;
        }
        bool ok = true;
        for (auto it = map.begin(); it != map.end(); ++it)
            if (!allowed.count(it->first.Scalar())) {
                step_.report.error(markOf(file, it->first), "unknown field \"" + it->first.Scalar() + "\"");
                ok = false;
            }
        return ok;
    }

    static bool isPair(const Json& j) { return j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number(); }
    static bool isColour(const Json& j) {
        if (!j.is_string()) return false;
        auto t = j.get<std::string>();
        // Seven characters are "#RRGGBB", nine add alpha. The search starts at 1 to step over the
        // "#". In YAML the colour needs quotes, as a "#" after a blank starts a comment.
        return (t.size() == 7 || t.size() == 9) && t[0] == '#' &&
               t.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    }

    void checkTypes(const YAML::Node& map, const std::map<std::string, FieldType, std::less<>>& types,
                    const std::string& file) {
        for (auto it = map.begin(); it != map.end(); ++it) {
            // Fields without an entry are passed over; whether a field may be there at all is for
            // fieldsKnown or the kind's list to say.
            auto t = types.find(it->first.Scalar());
            if (t != types.end()) checkType(it->second, t->second, file, t->first);
        }
    }

    void checkType(const YAML::Node& node, const FieldType& type, const std::string& file, const std::string& key) {
        // Numbers, flags and choices are judged on the converted value, texts on the YAML node
        // itself: a name written as 120 is accepted, and componentJson keeps it as the text "120".
        Json j = yamlToJson(node);
        auto oneOf = [&](const Json& v) { return v.is_string() && type.choices.count(v.get<std::string>()); };
        auto listed = [&] {
            std::string all;
            for (auto& c : type.choices) all += (all.empty() ? "" : ", ") + c;
            return all;
        };
        // Stays empty as long as the value fits; otherwise it holds the end of the message.
        std::string expected;
        switch (type.want) {
            case FieldType::Number:
                if (!j.is_number()) expected = "a number";
                break;
            case FieldType::Pair:
                if (!isPair(j)) expected = "[x, y]";
                break;
            case FieldType::Flag:
                if (!j.is_boolean()) expected = "true or false";
                break;
            case FieldType::Text:
                if (!node.IsScalar()) expected = "a text";
                break;
            case FieldType::Colour:
                if (!isColour(j)) expected = "a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
                break;
            case FieldType::Choice:
                if (!oneOf(j)) expected = "one of " + listed();
                break;
            case FieldType::ChoiceList:
                // An empty list passes, since it holds no wrong entry.
                if (!j.is_array() || !std::all_of(j.begin(), j.end(), oneOf)) expected = "a list of " + listed();
                break;
            case FieldType::TextList:
                if (!node.IsSequence() ||
                    !std::all_of(node.begin(), node.end(), [](const YAML::Node& n) { return n.IsScalar(); }))
                    expected = "a list of texts";
                break;
        }
        if (!expected.empty()) step_.report.error(markOf(file, node), key + " must be " + expected);
    }

    // ---- checks across packages ----

    bool hasPicture(const std::string& pkg, const std::string& item) const {
        auto it = packages_.find(pkg);
        if (it == packages_.end()) return false;
        return std::any_of(it->second.pictures.begin(), it->second.pictures.end(),
                           [&](const PictureSource& p) { return p.name == item; });
    }
    bool hasComponent(const std::string& pkg, const std::string& item) const {
        auto it = packages_.find(pkg);
        // Asks components and not componentMarks, so a file that could not be read as a map does
        // not count as found.
        return it != packages_.end() && it->second.components.count(item);
    }

    void checkReferences() {
        for (std::size_t i = 0; i < refs_.size(); ++i) {
            auto& r = refs_[i];
            auto slash = r.address.find('/', 5);
            if (r.address.rfind("ui://", 0) != 0 || slash == std::string::npos) {
                step_.report.error(r.mark, "\"" + r.address + "\" is no ui:// address");
                continue;
            }
            std::string pkg = r.address.substr(5, slash - 5), item = r.address.substr(slash + 1);
            // anyRefs_ is asked first because those entries have picture set too and would
            // otherwise miss the components.
            bool found = anyRefs_.count(i) ? hasPicture(pkg, item) || hasComponent(pkg, item)
                         : r.picture       ? hasPicture(pkg, item)
                                           : hasComponent(pkg, item);
            if (found) continue;
            const char* what = anyRefs_.count(i) ? "picture or component" : r.picture ? "picture" : "component";
            step_.report.error(r.mark, std::string("no ") + what + " \"" + r.address + "\"");
        }
    }

    // Searches depth first along uses. Reaching an address that is still being visited closes a
    // ring, and true then travels back up to the start.
    void checkCycles() {
        std::map<std::string, int> state;  // 1 visiting, 2 done
        std::function<bool(const std::string&)> visit = [&](const std::string& address) {
            // The reference stays valid through the calls below, because inserting into a std::map
            // does not move its other entries.
            int& s = state[address];
            if (s == 1) return true;
            if (s == 2) return false;
            s = 1;
            auto slash = address.find('/', 5);
            if (slash != std::string::npos) {
                auto pkg = packages_.find(address.substr(5, slash - 5));
                if (pkg != packages_.end()) {
                    auto uses = pkg->second.uses.find(address.substr(slash + 1));
                    if (uses != pkg->second.uses.end())
                        for (auto& u : uses->second)
                            if (visit(u)) {
                                s = 2;
                                return true;
                            }
                }
            }
            s = 2;
            return false;
        };
        for (auto& [name, pkg] : packages_)
            for (auto& [comp, mark] : pkg.componentMarks) {
                // A visited address ends as 2 whether or not a ring was found. For A and B that
                // contain each other, the search from A leaves both at 2, and without clearing the
                // state B would not be reported.
                state.clear();
                if (visit("ui://" + name + "/" + comp))
                    step_.report.error(mark, "ui://" + name + "/" + comp + " contains itself");
            }
    }

    // ---- pictures and output ----

    bool rasterise(PictureSource& pic) {
        // Fills width, height and rgba at raster scale. False means that the fault is already
        // reported.
        if (!pic.svg.empty()) {
            std::ifstream in(pic.svg, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            std::string svg = text.str();
            // Loads the file once just to learn its size when package.yaml gives none. The result
            // is stored in size, which also goes into the package description.
            if (pic.size[0] <= 0 || pic.size[1] <= 0) {
                // The design size is the SVG's own width and height.
                SDL_RWops* probe = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
                SDL_Surface* natural = IMG_LoadSVG_RW(probe);
                SDL_RWclose(probe);
                if (!natural) return fail(pic, "the SVG cannot be read");
                pic.size[0] = static_cast<float>(natural->w);
                pic.size[1] = static_cast<float>(natural->h);
                SDL_FreeSurface(natural);
            }
            // A design size of 24 by 16 is drawn at 48 by 32 pixels.
            int w = static_cast<int>(pic.size[0] * kRasterScale), h = static_cast<int>(pic.size[1] * kRasterScale);
            SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
            SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
            SDL_RWclose(rw);
            if (!s) return fail(pic, "the SVG cannot be read");
            // The same format as the surface in encodePng, so finished rows can be copied there
            // byte by byte.
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
            SDL_FreeSurface(s);
            if (!rgba) return fail(pic, "the SVG cannot be converted");
            // Takes the size of the surface that came back and not the one asked for, so the copy
            // below matches the real pixels.
            pic.width = rgba->w;
            pic.height = rgba->h;
            pic.rgba.resize(static_cast<std::size_t>(pic.width * pic.height * 4));
            // Copied row by row, because a surface may pad its rows: pitch can be larger than
            // width * 4.
            for (int y = 0; y < pic.height; ++y)
                std::memcpy(pic.rgba.data() + static_cast<std::size_t>(y * pic.width * 4),
                            static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                            static_cast<std::size_t>(pic.width * 4));
            SDL_FreeSurface(rgba);
            return true;
        }
        // There is at least one code point here: readPictures reports an emoji that has none, and
        // run does not go on to output after that.
        auto cps = codePoints(pic.emoji);
        auto glyph = platform::render::FontLibrary::instance().rasterise(
            cps[0], platform::render::FontFace::Emoji, static_cast<int>(pic.size[1] * kRasterScale), false, 0);
        if (glyph.width == 0) return fail(pic, "the emoji cannot be drawn");
        pic.width = static_cast<int>(pic.size[0] * kRasterScale);
        pic.height = static_cast<int>(pic.size[1] * kRasterScale);
        // The glyph's bitmap need not have the size asked for, so it is fitted into the picture's
        // own.
        pic.rgba = resample(glyph.rgba, glyph.width, glyph.height, pic.width, pic.height);
        return true;
    }

    /// Box-filtered resize that keeps the aspect and centres the picture (emoji bitmaps are square).
    static std::vector<uint8_t> resample(const std::vector<uint8_t>& src, int sw, int sh, int dw, int dh) {
        std::vector<uint8_t> out(static_cast<std::size_t>(dw * dh * 4), 0);
        // Source pixels for each target pixel, taken from the tighter side so that the whole
        // picture fits. For 100 by 50 into 50 by 50, k is 2, the result is 50 by 25, and oy is
        // 12.5, which centres it.
        float k = std::max(static_cast<float>(sw) / dw, static_cast<float>(sh) / dh);
        float ox = (dw - sw / k) * 0.5f, oy = (dh - sh / k) * 0.5f;
        for (int y = 0; y < dh; ++y)
            for (int x = 0; x < dw; ++x) {
                float sx0 = (x - ox) * k, sy0 = (y - oy) * k;
                float acc[4] = {0, 0, 0, 0};
                int n = 0;
                for (int yy = static_cast<int>(sy0); yy < static_cast<int>(sy0 + k); ++yy)
                    for (int xx = static_cast<int>(sx0); xx < static_cast<int>(sx0 + k); ++xx) {
                        // Pixels outside the source count in n but add no colour or alpha, so they
                        // weigh as transparent and the edge fades out.
                        if (xx < 0 || yy < 0 || xx >= sw || yy >= sh) {
                            ++n;
                            continue;
                        }
                        const uint8_t* p = &src[static_cast<std::size_t>((yy * sw + xx) * 4)];
                        float a = p[3] / 255.0f;
                        for (int c = 0; c < 3; ++c) acc[c] += p[c] * a;  // premultiplied while averaging
                        acc[3] += p[3];
                        ++n;
                    }
                // The target pixel is already transparent black. Going on would divide by a zero
                // count or a zero alpha.
                if (n == 0 || acc[3] == 0) continue;
                uint8_t* d = &out[static_cast<std::size_t>((y * dw + x) * 4)];
                float alpha = acc[3] / n;
                // Takes the alpha back out of the averaged colour. One opaque red pixel and one
                // clear one give an average of 127.5 with alpha 127.5; dividing by 0.5 restores
                // red to 255, where it would otherwise darken. The limit catches rounding above
                // 255.
                for (int c = 0; c < 3; ++c)
                    d[c] = static_cast<uint8_t>(std::min(255.0f, acc[c] / n / (alpha / 255.0f)));
                d[3] = static_cast<uint8_t>(alpha);
            }
        return out;
    }

    // Returns false so that a caller can report and leave in one statement.
    bool fail(const PictureSource& pic, const std::string& why) {
        step_.report.error(pic.mark, "picture \"" + pic.name + "\": " + why);
        return false;
    }

    /// Shelf packing, tallest first, into as many pages as needed.
    int pack(std::vector<PictureSource>& pictures) {
        // Sorts pointers, so the pictures themselves stay in the order of package.yaml while
        // atlas, x and y are written into them.
        std::vector<PictureSource*> order;
        for (auto& p : pictures) order.push_back(&p);
        // With the tallest first, a shelf wastes little height. The stable sort keeps pictures of
        // equal height in their written order, so the layout is the same on each run.
        std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->height > b->height; });
        int page = 0, x = kPadding, y = kPadding, shelf = 0;
        for (auto* p : order) {
            // Three pictures of 1000 by 500: the first two go to x 2 and 1004, the third would
            // start at 2006 and pass 2048, so it opens a shelf at y 2 + 500 + 2 = 504.
            if (x + p->width + kPadding > kAtlasSize) {
                x = kPadding;
                y += shelf + kPadding;
                shelf = 0;
            }
            // Has to follow the shelf step, which may just have moved y down.
            if (y + p->height + kPadding > kAtlasSize) {
                ++page;
                x = y = kPadding;
                shelf = 0;
            }
            p->atlas = page;
            p->x = x;
            p->y = y;
            x += p->width + kPadding;
            shelf = std::max(shelf, p->height);
        }
        // page is an index, so the count is one more. Without pictures there is no page and no
        // atlas is emitted.
        return pictures.empty() ? 0 : page + 1;
    }

    std::string encodePng(const std::vector<PictureSource>& pictures, int page, const std::string& file) {
        // The page is cut to what it holds plus the padding: a single picture 96 pixels wide gives
        // an atlas 100 wide, not 2048.
        int w = 0, h = 0;
        for (auto& p : pictures)
            if (p.atlas == page) {
                w = std::max(w, p.x + p.width + kPadding);
                h = std::max(h, p.y + p.height + kPadding);
            }
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
        // The space between the pictures is not written below, so it has to start out transparent.
        SDL_memset(s->pixels, 0, static_cast<std::size_t>(s->pitch * h));
        for (auto& p : pictures) {
            if (p.atlas != page) continue;
            for (int y = 0; y < p.height; ++y)
                std::memcpy(static_cast<uint8_t*>(s->pixels) + (p.y + y) * s->pitch + p.x * 4,
                            p.rgba.data() + static_cast<std::size_t>(y * p.width * 4),
                            static_cast<std::size_t>(p.width * 4));
        }
        // IMG_SavePNG writes to a file, so the image takes a detour through the work folder and is
        // read back as bytes.
        fs::create_directories(step_.work);
        fs::path out = step_.work / file;
        IMG_SavePNG(s, out.string().c_str());
        SDL_FreeSurface(s);
        std::ifstream in(out, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    void emitPackage(PackageSource& pkg) {
        // Packing needs the pixel size of each picture, so all are drawn first. If one fails, the
        // package is not emitted.
        for (auto& p : pkg.pictures)
            if (!rasterise(p)) return;
        int pages = pack(pkg.pictures);
        std::string base = "Assets/Game/pane/" + pkg.name + "/" + pkg.name;
        Json out;
        out["name"] = pkg.name;
        out["atlases"] = Json::array();
        std::vector<std::string> needs;
        for (int i = 0; i < pages; ++i) {
            std::string address = base + "_atlas" + std::to_string(i);
            out["atlases"].push_back(address);
            step_.assets.emit({address,
                               "png",
                               encodePng(pkg.pictures, i, pkg.name + "_atlas" + std::to_string(i) + ".png"),
                               {step_.shown(pkg.folder / "package.yaml"), 0},
                               {},
                               false},
                              step_.report);
        }
        Json pictures = Json::object();
        for (auto& p : pkg.pictures) {
            Json j;
            // "size" is in design units, "rect" in atlas pixels: an emoji of the default size has
            // 48 by 48 here and 96 by 96 there.
            j["size"] = {p.size[0], p.size[1]};
            if (!p.slice.is_null()) j["slice"] = p.slice;
            j["atlas"] = p.atlas;
            j["rect"] = {p.x, p.y, p.width, p.height};
            pictures[p.name] = j;
        }
        out["pictures"] = pictures;
        Json components = Json::object();
        for (auto& [name, c] : pkg.components) components[name] = c;
        out["components"] = components;
        step_.assets.emit({base, "uipackage", out.dump(), {step_.shown(pkg.folder), 0}, {}, false}, step_.report);
    }

    StepContext& step_;
    // By folder name. A std::map is needed here, since readComponent holds a reference to a stored
    // package.
    std::map<std::string, PackageSource> packages_;
    // Entries must not be removed or reordered, because anyRefs_ holds indexes into this list.
    std::vector<Reference> refs_;
    std::set<std::size_t> anyRefs_;
};

void buildUiPackages(StepContext& step) {
    // Set before the compiler draws anything, since SDL reads the hint when its video part starts.
    // The offscreen driver needs no display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    UiPackageCompiler(step).run();
}

CONTENT_BUILD_STEP(ui_packages, kOrderScreens, buildUiPackages)

}  // namespace
}  // namespace content
