#include "platform/ui/package.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "platform/assets/content_folder.h"

#include "platform/core/log.h"
#include "platform/core/missing.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/controller.h"
#include "platform/ui/graph.h"
#include "platform/ui/group.h"
#include "platform/ui/list.h"
#include "platform/ui/loader.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_input.h"
#include "platform/ui/transition.h"
#include "platform/ui/ui_system.h"

namespace platform::ui {

using Json = UiPackages::Json;

// Kept behind a unique_ptr, so a build can hold references into data while it loads further
// packages. Adding a package under the same name frees the old one, which must not happen while a
// build is reading it.
struct UiPackages::Package {
    std::string name;
    Json data;
};

namespace {

constexpr int kMaxNesting = 24;  // the builder refuses cycles; this only stops a damaged file

glm::vec2 vec2Of(const Json& j, glm::vec2 fallback = {0, 0}) {
    // Extra elements are ignored; a short array or a non-number in the first two places gives the
    // whole fallback, not half of it.
    if (!j.is_array() || j.size() < 2 || !j[0].is_number() || !j[1].is_number()) return fallback;
    return {j[0].get<float>(), j[1].get<float>()};
}

/// The member, or an empty value of the right kind; a reference, so that loops over it stay valid.
const Json& member(const Json& j, const char* key, bool object = false) {
    static const Json emptyArray = Json::array(), emptyObject = Json::object();
    // A member of the wrong kind counts as absent, and find on a value that is not an object gives
    // end(), so callers can loop over the result without checking first.
    auto it = j.find(key);
    if (it != j.end() && (object ? it->is_object() : it->is_array())) return *it;
    return object ? emptyObject : emptyArray;
}

glm::vec4 vec4Of(const Json& j) {
    if (!j.is_array() || j.size() < 4) return {0, 0, 0, 0};
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
}

}  // namespace

/// "#RRGGBB" or "#RRGGBBAA"; white for anything else.
glm::vec4 parseColor(const std::string& text) {
    // Run only after the checks below have left nothing but hex digits behind the '#', because
    // stoi throws on text it can't read.
    auto hex = [&](std::size_t at) { return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f; };
    if (text.size() != 7 && text.size() != 9) return {1, 1, 1, 1};
    if (text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) return {1, 1, 1, 1};
    // "#FF8000" gives (1, 128/255, 0, 1), with green about 0.502; the alpha digits are read only
    // from the nine-character form.
    return {hex(1), hex(3), hex(5), text.size() == 9 ? hex(7) : 1.0f};
}

namespace {

// The fallback stands in for a value that is absent or not a string. A string that is no valid
// colour gives white from parseColor instead.
glm::vec4 colorOf(const Json& j, glm::vec4 fallback) {
    return j.is_string() ? parseColor(j.get<std::string>()) : fallback;
}

// A member of another type reads as absent, here and in number and flag, so a wrongly typed
// setting falls back to its default instead of throwing.
std::string text(const Json& j, const char* key, std::string fallback = {}) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

float number(const Json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

bool flag(const Json& j, const char* key, bool fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

render::TextStyle textStyleOf(const Json& font) {
    render::TextStyle s;
    // This check has to come first, since value() throws on JSON that is not an object. Without a
    // font the style keeps TextStyle's own defaults.
    if (!font.is_object()) return s;
    s.size = number(font, "size", s.size);
    s.color = colorOf(font.value("color", Json()), s.color);
    s.outline = number(font, "outline", 0);
    s.outlineColor = colorOf(font.value("outlineColor", Json()), s.outlineColor);
    s.bold = flag(font, "bold", false);
    auto align = text(font, "align", "left");
    s.align = align == "center"  ? render::TextStyle::Align::Center
              : align == "right" ? render::TextStyle::Align::Right
                                 : render::TextStyle::Align::Left;
    s.lineSpacing = number(font, "lineSpacing", s.lineSpacing);
    return s;
}

unsigned relationsOf(const Json& j) {
    unsigned r = RelateNone;
    if (!j.is_array()) return r;
    // The names add up as bits: ["width", "bottom"] gives 1 | 8 = 9. Unknown names and entries
    // that are not strings add nothing.
    for (auto& v : j) {
        auto s = v.is_string() ? v.get<std::string>() : std::string();
        if (s == "width")
            r |= RelateWidth;
        else if (s == "screen")
            r |= RelateScreen;
        else if (s == "height")
            r |= RelateHeight;
        else if (s == "right")
            r |= RelateRight;
        else if (s == "bottom")
            r |= RelateBottom;
        else if (s == "center")
            r |= RelateCenter;
        else if (s == "middle")
            r |= RelateMiddle;
    }
    return r;
}

Transition::Property propertyOf(const std::string& s) {
    if (s == "position") return Transition::Property::Position;
    if (s == "scale") return Transition::Property::Scale;
    if (s == "rotation") return Transition::Property::Rotation;
    if (s == "visible") return Transition::Property::Visible;
    // Alpha is also what an absent or unknown property name turns into.
    return Transition::Property::Alpha;
}

/// A one-number value ("alpha: 0.5") or a pair ("scale: [1, 1]").
glm::vec2 valueOf(const Json& j) {
    // A single number fills both parts, so 0.5 becomes (0.5, 0.5) and scales evenly. A boolean is
    // carried in the first part: true is (1, 0).
    if (j.is_number()) return {j.get<float>(), j.get<float>()};
    if (j.is_boolean()) return {j.get<bool>() ? 1.0f : 0.0f, 0};
    return vec2Of(j);
}

}  // namespace

std::optional<Address> Address::parse(const std::string& text) {
    constexpr std::string_view prefix = "ui://";
    if (text.rfind(prefix, 0) != 0) return std::nullopt;
    auto slash = text.find('/', prefix.size());
    if (slash == std::string::npos) return std::nullopt;
    Address a{text.substr(prefix.size(), slash - prefix.size()), text.substr(slash + 1)};
    if (a.package.empty() || a.item.empty()) return std::nullopt;
    return a;
}

UiPackages::UiPackages(std::filesystem::path contentFolder) : folder_(std::move(contentFolder)) {}
UiPackages::~UiPackages() = default;

void UiPackages::setContentFolder(std::filesystem::path folder) {
    folder_ = std::move(folder);
    // Dropping the open folder makes the next read open the new one. Packages already loaded, and
    // their picture regions, stay as they are.
    content_.reset();
}

std::string UiPackages::packageAddress(const std::string& package) {
    // "Main" becomes "Assets/Game/pane/Main/Main".
    return "Assets/Game/pane/" + package + "/" + package;
}

// A failure is not remembered, so later lookups in the same package try the read again and report
// it again.
bool UiPackages::load(const std::string& package) {
    if (isLoaded(package)) return true;
    std::string error;
    if (!content_) {
        content_ = std::make_unique<assets::ContentFolder>();
        if (!content_->open(folder_, error)) logWarning("ui packages: {}", error);
    }
    Json data;
    if (!content_->json(packageAddress(package), data, error) || !data.is_object()) {
        reportMissing("ui package " + package);
        return false;
    }
    // The package is stored under the "name" inside its JSON, which has to equal the name asked
    // for, because find takes it back out by that name.
    add(data);
    return true;
}

bool UiPackages::atlasBytes(const std::string& address, std::string& bytes) {
    std::string error;
    if (!content_) {
        content_ = std::make_unique<assets::ContentFolder>();
        if (!content_->open(folder_, error)) return false;
    }
    const auto* asset = content_->asset(address, error);
    if (!asset) {
        reportMissing("ui atlas " + address);
        return false;
    }
    // The caller gets its own copy of the bytes; when the asset is not found, the string passed in
    // is left untouched.
    bytes = asset->bytes;
    return true;
}

void UiPackages::setPictureSink(PictureSink sink) {
    sink_ = std::move(sink);
    if (!sink_) return;
    // Replays the regions known so far, while add passes on those that come later. The sink
    // therefore hears of all of them whether it is set before or after the packages load.
    for (auto& [name, region] : regions_) sink_(name, region);
}

void UiPackages::add(const Json& package) {
    auto pkg = std::make_unique<Package>();
    pkg->name = text(package, "name");
    pkg->data = package;
    const Json& atlases = member(package, "atlases");
    if (auto it = package.find("pictures"); it != package.end() && it->is_object())
        for (auto& [name, pic] : it->items()) {
            // A picture without "atlas" belongs to the first one.
            std::size_t atlas = pic.value("atlas", 0u);
            // With two atlases, index 2 is skipped. Such a picture stays in the package data, so
            // hasPicture still finds it, but region gives null for it.
            if (atlas >= atlases.size() || !atlases[atlas].is_string()) continue;
            AtlasRegion r;
            r.atlas = atlases[atlas].get<std::string>();
            // The conversion to whole pixels cuts off fractions: 10.7 becomes 10. A missing rect
            // gives four zeros.
            r.rect = glm::ivec4(vec4Of(pic.value("rect", Json())));
            std::string address = "ui://" + pkg->name + "/" + name;
            regions_[address] = r;
            if (sink_) guarded("ui picture sink", [&] { sink_(address, r); });
        }
    std::string name = pkg->name;
    // A package of the same name is replaced. Regions of pictures that the new one also has were
    // overwritten above; those it lacks stay in regions_.
    packages_[name] = std::move(pkg);
}

bool UiPackages::isLoaded(const std::string& package) const { return packages_.count(package) > 0; }

// Returns null when the package is neither held nor loadable. The pointer stays good until a
// package of that name is added again.
UiPackages::Package* UiPackages::find(const std::string& name, bool loadIfMissing) {
    auto it = packages_.find(name);
    if (it != packages_.end()) return it->second.get();
    if (!loadIfMissing || !load(name)) return nullptr;
    return packages_.at(name).get();
}

bool UiPackages::hasComponent(const std::string& address) {
    auto a = Address::parse(address);
    if (!a) return false;
    // Asking about an item loads its package, so even this query can read from the content folder
    // and report a missing package. The same goes for hasPicture and componentSize.
    auto* pkg = find(a->package, true);
    if (!pkg) return false;
    auto it = pkg->data.find("components");
    return it != pkg->data.end() && it->contains(a->item);
}

bool UiPackages::hasPicture(const std::string& address) {
    auto a = Address::parse(address);
    if (!a) return false;
    auto* pkg = find(a->package, true);
    if (!pkg) return false;
    auto it = pkg->data.find("pictures");
    return it != pkg->data.end() && it->contains(a->item);
}

std::optional<glm::vec2> UiPackages::componentSize(const std::string& address) {
    auto a = Address::parse(address);
    if (!a) return std::nullopt;
    auto* pkg = find(a->package, true);
    if (!pkg) return std::nullopt;
    auto comps = pkg->data.find("components");
    if (comps == pkg->data.end() || !comps->contains(a->item)) return std::nullopt;
    // Read from the definition without building it. (0, 0) means that the definition gives no
    // size, while nullopt means that there is no such component.
    return vec2Of((*comps)[a->item].value("size", Json()));
}

// Looks only at pictures already indexed and, unlike picture, never loads a package; null is the
// answer for one whose package has not been loaded yet.
const AtlasRegion* UiPackages::region(const std::string& pictureAddress) const {
    auto it = regions_.find(pictureAddress);
    return it == regions_.end() ? nullptr : &it->second;
}

void UiPackages::registerClass(std::string address, Factory factory) {
    // The key is the full address as build gets it. A second registration replaces the first and
    // affects only components built afterwards.
    classes_[std::move(address)] = std::move(factory);
}

std::optional<PictureInfo> UiPackages::picture(const std::string& address) {
    auto a = Address::parse(address);
    if (!a) {
        reportMissing("ui picture " + address);
        return std::nullopt;
    }
    auto* pkg = find(a->package, true);
    if (!pkg) return std::nullopt;
    return pictureIn(*pkg, a->item);
}

std::optional<PictureInfo> UiPackages::pictureIn(Package& pkg, const std::string& ref) {
    if (ref.rfind("ui://", 0) == 0) return picture(ref);
    auto pics = pkg.data.find("pictures");
    if (pics == pkg.data.end() || !pics->contains(ref)) {
        reportMissing("ui picture ui://" + pkg.name + "/" + ref);
        return std::nullopt;
    }
    auto& p = (*pics)[ref];
    PictureInfo info;
    // The full address is also the key used in regions_ and passed to the sink, so the name leads
    // straight to the atlas region.
    info.name = "ui://" + pkg.name + "/" + ref;
    info.size = vec2Of(p.value("size", Json()));
    info.nineSlice = vec4Of(p.value("slice", Json()));
    return info;
}

Ref<Component> UiPackages::build(const std::string& address) { return buildComponent(address, nullptr, 0); }

Ref<Component> UiPackages::buildComponent(const std::string& address, const Json* overrides, int depth) {
    // Depth is 0 for the component asked for and grows by one for each "extends" step, nested item
    // or inline component around it. 24 is still built and 25 is refused, which ends a chain of
    // definitions that leads back to itself.
    if (depth > kMaxNesting) {
        reportFault("ui package", "components nest too deep at " + address);
        return {};
    }
    auto a = Address::parse(address);
    if (!a) {
        reportMissing("ui component " + address);
        return {};
    }
    auto* pkg = find(a->package, true);
    if (!pkg) return {};
    auto comps = pkg->data.find("components");
    if (comps == pkg->data.end() || !comps->contains(a->item)) {
        reportMissing("ui component " + address);
        return {};
    }
    // A reference into the package's own JSON, used until the end of the build; buildChildren also
    // keeps pointers into it.
    const Json& def = (*comps)[a->item];
    auto& ui = UiSystem::current();
    // The class and "type" come from the base, since this branch returns before either is looked
    // up for the variant. "extends" needs a full address, as it goes through Address::parse.
    if (auto base = def.find("extends"); base != def.end() && base->is_string()) {
        // A variant is an instance of its base with its own overrides, then the instance's.
        auto c = buildComponent(*base, &def, depth + 1);
        if (!c) return {};
        c->setName(a->item);
        if (def.contains("size")) c->setSize(vec2Of(def["size"]));
        // Applied after the variant's values, so the instance wins: with the title "OK" in the
        // base, "Buy" in the variant and "Sell" in the instance, it ends as "Sell".
        if (overrides) applyOverrides(*pkg, *c, *overrides);
        return c;
    }

    std::unique_ptr<Component> made;
    // A registered class takes precedence over "type". A factory that returns null falls through
    // to the type, and an absent or unknown type makes a plain Component.
    if (auto it = classes_.find(address); it != classes_.end()) made = it->second();
    if (!made) {
        auto type = text(def, "type", "component");
        if (type == "button")
            made = std::make_unique<Button>();
        else if (type == "progress")
            made = std::make_unique<ProgressBar>();
        else if (type == "slider")
            made = std::make_unique<Slider>();
        else if (type == "combo")
            made = std::make_unique<ComboBox>();
        else
            made = std::make_unique<Component>();
    }
    // The UI system takes over the object; from here on the build holds only a handle, which can
    // turn empty if the component is disposed.
    Ref<Component> c = ui.adopt(std::move(made));
    c->setName(a->item);
    // Set while there are no children yet. A size that a variant or an instance gives later is
    // then a change that children with relations can follow.
    c->setSize(vec2Of(def.value("size", Json())));
    // Touched only when the definition mentions it, so that a registered class or a special type
    // keeps what its constructor chose. Clipping works the same way.
    if (def.contains("opaque")) c->setOpaque(flag(def, "opaque", false));
    if (def.contains("clip")) c->setClipping(flag(def, "clip", false));
    // Controllers must exist, with their pages selected, before the children are built, because
    // buildChildren looks them up by name and applies the current page.
    for (auto& ctl : member(def, "controllers")) {
        std::vector<std::string> pages;
        for (auto& p : member(ctl, "pages")) pages.push_back(p.get<std::string>());
        auto added = c->addController(text(ctl, "name"), std::move(pages));
        if (auto sel = ctl.find("selected"); sel != ctl.end() && sel->is_string()) added->setSelectedPage(*sel);
    }
    buildChildren(*pkg, def, *c, depth);
    for (auto& tr : member(def, "transitions")) {
        auto t = c->addTransition(text(tr, "name"));
        for (auto& st : member(tr, "steps")) {
            Transition::Step step;
            step.target = text(st, "target");
            step.property = propertyOf(text(st, "property"));
            step.time = number(st, "time", 0);
            step.duration = number(st, "duration", 0);
            // Left unset when absent, which tells a step without a starting value from one that
            // starts at zero. A missing "to", in contrast, becomes (0, 0).
            if (st.contains("from")) step.from = valueOf(st["from"]);
            step.to = valueOf(st.value("to", Json()));
            // Two defaults are at work: a step without "ease" uses "quadOut", and a name that
            // easeByName doesn't know uses kDefaultEase.
            step.ease = Transition::easeByName(text(st, "ease", "quadOut")).value_or(tween::kDefaultEase);
            t->addStep(step);
        }
    }

    // What the component's own definition says of its kind, then what the instance overrides.
    auto settings = [&](const Json& j) {
        // Runs once for the definition and again for the overrides, so each setting is written
        // only when its key has something to say; otherwise the second pass would undo the first.
        if (auto* b = dynamic_cast<Button*>(c.get())) {
            auto mode = text(j, "mode");
            if (mode == "check") b->setMode(Button::Mode::Check);
            if (mode == "radio") b->setMode(Button::Mode::Radio);
            if (j.contains("selected")) b->setSelected(flag(j, "selected", false));
        }
        if (auto* p = dynamic_cast<ProgressBar*>(c.get())) {
            // The bound that is not given keeps its present value: a definition with 0 to 10 and
            // an override with only "max": 50 ends as 0 to 50.
            if (j.contains("min") || j.contains("max"))
                p->setRange(number(j, "min", p->min()), number(j, "max", p->max()));
            auto tt = text(j, "titleType");
            if (tt == "valueAndMax") p->setTitleType(ProgressBar::TitleType::ValueAndMax);
            if (tt == "value") p->setTitleType(ProgressBar::TitleType::Value);
            if (tt == "max") p->setTitleType(ProgressBar::TitleType::Max);
        }
        if (auto* cb = dynamic_cast<ComboBox*>(c.get())) {
            std::vector<std::string> items;
            for (auto& i : member(j, "items"))
                if (i.is_string()) items.push_back(i);
            // An absent or empty list leaves the items alone, so an override can replace them but
            // not clear them.
            if (!items.empty()) cb->setItems(items);
            if (j.contains("dropdown")) cb->setDropdownItem(text(j, "dropdown"));
        }
    };
    settings(def);
    if (overrides) settings(*overrides);
    // Called once the children, controllers, transitions and settings are in place, so the class
    // can look up its parts by name. The title, icon and child overrides follow, and so win over
    // what it sets there.
    guarded("ui onConstructed", [&] { c->onConstructed(); });
    // Code run by onConstructed may dispose the component, after which the handle tests false and
    // must not be used.
    if (!c) return {};
    if (overrides) applyOverrides(*pkg, *c, *overrides);
    return c;
}

void UiPackages::applyOverrides(Package& pkg, Component& c, const Json& o) {
    // Set here and not among the settings, so that the range from both the definition and the
    // overrides is in place before the value.
    if (auto* p = dynamic_cast<ProgressBar*>(&c); p && o.contains("value")) p->setValue(number(o, "value", 0));
    if (o.contains("title"))
        if (auto t = refCast<TextField>(c.child("title"))) t->setText(text(o, "title"));
    if (o.contains("icon")) {
        // A button handles its icon itself; other components need a Loader child named "icon".
        if (auto* b = dynamic_cast<Button*>(&c))
            b->setIcon(text(o, "icon"));
        else if (auto l = refCast<Loader>(c.child("icon")))
            l->setUrl(text(o, "icon"));
    }
    if (auto set = o.find("set"); set != o.end() && set->is_object())
        for (auto& [childName, values] : set->items()) {
            // One child can take several of these values, since each cast below is tried on its
            // own and values that don't suit its type are ignored.
            auto target = c.findChild(childName);
            if (!target) continue;
            if (values.contains("visible")) target->setVisible(flag(values, "visible", true));
            if (auto t = refCast<TextField>(target); t && values.contains("text")) t->setText(text(values, "text"));
            if (auto in = refCast<TextInput>(target); in && values.contains("prompt")) {
                in->setPrompt(text(values, "prompt"));
                in->setText(in->text());
            }
            if (auto l = refCast<Loader>(target); l && values.contains("url")) l->setUrl(text(values, "url"));
            // A bare picture name is looked up in the package of the component being built, not in
            // that of the instance, so an override written in another package needs the full
            // address for its own pictures.
            if (auto i = refCast<Image>(target); i && values.contains("picture"))
                if (auto pic = pictureIn(pkg, text(values, "picture"))) i->setPicture(*pic);
            if (auto i = refCast<Image>(target); i && values.contains("color"))
                i->setColor(colorOf(values["color"], i->color()));
        }
}

void UiPackages::buildChildren(Package& pkg, const Json& def, Component& target, int depth) {
    std::vector<std::pair<Ref<Node>, const Json*>> built;
    for (auto& desc : member(def, "children")) {
        // buildNode adds the node to the target itself, so children stand in the order of the
        // JSON. One that could not be built is left out here and the rest go on.
        if (auto n = buildNode(pkg, desc, target, depth)) built.emplace_back(n, &desc);
    }
    // Groups and pages refer to siblings and controllers by name, so they are joined once all exist.
    for (auto& [node, desc] : built) {
        // The group may come after its members in the list, which is why this waits for the second
        // pass. A name that is no group leaves the node without one.
        if (auto g = desc->find("group"); g != desc->end() && g->is_string())
            node->setGroup(refCast<Group>(target.child(*g)));
        if (auto pages = desc->find("pages"); pages != desc->end() && pages->is_object()) {
            auto ctl = target.controller(text(*pages, "controller"));
            if (!ctl) continue;
            std::vector<int> shown;
            for (auto& p : member(*pages, "show"))
                if (p.is_string()) shown.push_back(ctl->pageIndex(p));
            node->showOnPages(ctl, shown);
        }
        if (auto pos = desc->find("positions"); pos != desc->end() && pos->is_object()) {
            auto ctl = target.controller(text(*pos, "controller"));
            if (!ctl) continue;
            for (auto& [page, at] : member(*pos, "at", true).items())
                node->placeOnPage(ctl, ctl->pageIndex(page), vec2Of(at));
            // The controller's page was selected before this node existed, so the position for
            // that page has to be applied by hand.
            node->applyController(*ctl);
        }
        if (auto sel = desc->find("selects"); sel != desc->end() && sel->is_object())
            if (auto b = refCast<Button>(node))
                b->setRelatedController(target.controller(text(*sel, "controller")), text(*sel, "page"));
    }
}

// Works in two stages: the branch for the kind creates the node and sets what is special to it,
// then the common part sets name, placement and visibility. A node that fails in the first stage
// never reaches the parent.
Ref<Node> UiPackages::buildNode(Package& pkg, const Json& desc, Component& parent, int depth) {
    auto& ui = UiSystem::current();
    auto kind = text(desc, "kind", "component");
    Ref<Node> node;
    if (kind == "component") {
        if (desc.contains("item")) {
            // The child's description doubles as its overrides, so "title", "set" or "mode" stand
            // beside "at" and "size" in the same object.
            node = buildComponent(text(desc, "item"), &desc, depth + 1);
        } else {
            auto c = ui.create<Component>();
            c->setOpaque(flag(desc, "opaque", false));
            c->setClipping(flag(desc, "clip", false));
            c->setSize(vec2Of(desc.value("size", Json())));
            // Names given in "group" by these children are looked up inside this inline component,
            // not in the one around it.
            buildChildren(pkg, desc, *c, depth + 1);
            node = c;
        }
    } else if (kind == "image") {
        auto i = ui.create<Image>();
        if (desc.contains("picture"))
            if (auto pic = pictureIn(pkg, text(desc, "picture"))) i->setPicture(*pic);
        i->setColor(colorOf(desc.value("color", Json()), glm::vec4(1)));
        auto flip = text(desc, "flip");
        i->setFlip(flip == "x" || flip == "both", flip == "y" || flip == "both");
        if (auto f = desc.find("fill"); f != desc.end() && f->is_object()) {
            auto m = text(*f, "method");
            auto method = m == "radial"       ? Image::Fill::Radial360
                          : m == "horizontal" ? Image::Fill::Horizontal
                          : m == "vertical"   ? Image::Fill::Vertical
                                              : Image::Fill::None;
            // A fill with only a method is complete, as the amount defaults to 1. An unknown
            // method gives Fill::None.
            i->setFill(method, number(*f, "amount", 1), flag(*f, "clockwise", true), number(*f, "origin", 90));
        }
        node = i;
    } else if (kind == "text" || kind == "input") {
        // Both kinds are held as a TextField, so the code below serves the two; only the prompt
        // and the length limit need the input type.
        Ref<TextField> t = kind == "input" ? Ref<TextField>(ui.create<TextInput>()) : ui.create<TextField>();
        if (auto in = refCast<TextInput>(t)) {
            in->setPrompt(text(desc, "prompt"));
            in->setMaxLength(static_cast<int>(number(desc, "maxLength", 0)));
        }
        // An input keeps its box by default, while a label follows its text in both directions.
        auto a = text(desc, "autoSize", kind == "input" ? "none" : "both");
        t->setAutoSize(a == "height"   ? TextField::AutoSize::Height
                       : a == "none"   ? TextField::AutoSize::None
                       : a == "shrink" ? TextField::AutoSize::Shrink
                                       : TextField::AutoSize::Both);
        if (desc.contains("size")) t->setSize(vec2Of(desc["size"]));
        auto v = text(desc, "valign", "top");
        t->setVerticalAlign(v == "middle"   ? TextField::VerticalAlign::Middle
                            : v == "bottom" ? TextField::VerticalAlign::Bottom
                                            : TextField::VerticalAlign::Top);
        t->setStyle(textStyleOf(desc.value("font", Json())));
        t->setText(text(desc, "text"));
        node = t;
    } else if (kind == "graph") {
        auto g = ui.create<Graph>();
        auto shape = text(desc, "shape", "rect");
        g->setShape(shape == "empty"       ? Graph::Shape::Empty
                    : shape == "roundRect" ? Graph::Shape::RoundRect
                    : shape == "ellipse"   ? Graph::Shape::Ellipse
                                           : Graph::Shape::Rect);
        g->setFillColor(colorOf(desc.value("fill", Json()), glm::vec4(1)));
        g->setCornerRadius(number(desc, "radius", 0));
        // Expects exactly a number and a colour, as in [2, "#FF0000"]. A second entry that is not
        // a string gives black, and another array length sets no line.
        if (auto line = desc.find("line"); line != desc.end() && line->is_array() && line->size() == 2)
            g->setLine((*line)[0].get<float>(), colorOf((*line)[1], glm::vec4(0, 0, 0, 1)));
        node = g;
    } else if (kind == "loader") {
        auto l = ui.create<Loader>();
        auto fill = text(desc, "fillMode", "scale");
        l->setFill(fill == "none"          ? Loader::FillMode::None
                   : fill == "matchHeight" ? Loader::FillMode::ScaleMatchHeight
                   : fill == "matchWidth"  ? Loader::FillMode::ScaleMatchWidth
                   : fill == "free"        ? Loader::FillMode::ScaleFree
                   : fill == "noBorder"    ? Loader::FillMode::ScaleNoBorder
                                           : Loader::FillMode::Scale);
        l->setColor(colorOf(desc.value("color", Json()), glm::vec4(1)));
        if (desc.contains("size")) l->setSize(vec2Of(desc["size"]));
        // Comes after the fill mode, colour and size, so that setUrl finds them already set.
        l->setUrl(text(desc, "url"));
        node = l;
    } else if (kind == "list") {
        auto l = ui.create<List>();
        auto layout = text(desc, "layout", "column");
        l->setLayout(layout == "row"    ? List::Layout::Row
                     : layout == "grid" ? List::Layout::Grid
                                        : List::Layout::Column);
        glm::vec2 gap = vec2Of(desc.value("gap", Json()));
        l->setGaps(gap.x, gap.y);
        l->setDefaultItem(text(desc, "item"));
        l->setSize(vec2Of(desc.value("size", Json())));
        l->setVirtual(flag(desc, "virtual", false));
        // The count goes last, when the layout, gaps, default item, size and virtual flag that the
        // items depend on are known.
        l->setNumItems(static_cast<int>(number(desc, "count", 0)));
        node = l;
    } else if (kind == "group") {
        node = ui.create<Group>();
    } else {
        reportMissing("ui node kind " + kind);
        // The empty result makes buildChildren skip this node and carry on with its siblings.
        return {};
    }
    // Reached with an empty node when a nested component could not be built.
    if (!node) return {};
    // Replaces the item name that buildComponent gave, so nested components are found by their
    // name in this parent.
    node->setName(text(desc, "name"));
    // Only when given, so that a nested component keeps its design size.
    if (desc.contains("size")) node->setSize(vec2Of(desc["size"]));
    // Goes before the position, because the anchor flag decides whether "at" means the top-left
    // corner or the pivot.
    node->setPivot(vec2Of(desc.value("pivot", Json())), flag(desc, "anchor", false));
    node->setPosition(vec2Of(desc.value("at", Json())));
    // The fallback matters here: the usual (0, 0) would shrink a node without "scale" to nothing.
    node->setScale(vec2Of(desc.value("scale", Json()), {1, 1}));
    node->setRotation(number(desc, "rotation", 0));
    node->setAlpha(number(desc, "alpha", 1));
    node->setVisible(flag(desc, "visible", true));
    // Set only when written, leaving each kind its own default.
    if (desc.contains("touchable")) node->setTouchable(flag(desc, "touchable", true));
    node->setRelations(relationsOf(desc.value("relate", Json())));
    // Added last, so the parent receives the node with its size, position and relations already
    // set.
    parent.addChild(node);
    return node;
}

}  // namespace platform::ui
