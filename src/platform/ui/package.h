#pragma once
// UI packages as eatery-content builds them: the asset "Assets/Game/pane/<package>/<package>" (its components
// and pictures, JSON) and its atlases beside it. Components are built by address, "ui://package/Component";
// an item of a package that is not loaded yet loads the package from the content folder first.
//
// A missing package, component or picture is reported once in the run's missing list, and the screen is
// built without it. A game class registered for an address is created wherever that item is built; its
// children are built before it hears onConstructed().

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/ui/image.h"

namespace platform::assets {
class ContentFolder;
}

namespace platform::ui {

class Component;
class Node;

/// Where the pixels of a picture are, for the renderer.
struct AtlasRegion {
    std::string atlas;   // the content address of a PNG
    glm::ivec4 rect{0};  // x, y, w, h in atlas pixels
    float scale = 2;     // atlas pixels per design unit
};

/// The parts of an address: "ui://main/PanelGame" is package "main", item "PanelGame".
struct Address {
    std::string package, item;
    static std::optional<Address> parse(const std::string& text);
};

class UiPackages {
public:
    using Json = nlohmann::ordered_json;
    using Factory = std::function<std::unique_ptr<Component>()>;

    explicit UiPackages(std::filesystem::path contentFolder);
    ~UiPackages();

    /// Where packages are loaded from (the built content folder).
    void setContentFolder(std::filesystem::path folder);
    /// The content address of a package's description.
    static std::string packageAddress(const std::string& package);
    /// Loads the package from the content folder; false (and reported) when it is not there.
    bool load(const std::string& package);
    /// Adds a package already read (the game's asset loader reads them asynchronously).
    void add(const Json& package);
    bool isLoaded(const std::string& package) const;
    /// True when the address names a component or a picture of a package (loading the package if needed).
    bool hasComponent(const std::string& address);
    bool hasPicture(const std::string& address);

    /// Builds the component; none (and reported) when the package or item is missing.
    Ref<Component> build(const std::string& address);
    /// The picture; none (and reported) when missing.
    std::optional<PictureInfo> picture(const std::string& address);
    /// The size the component was designed at.
    std::optional<glm::vec2> componentSize(const std::string& address);
    const AtlasRegion* region(const std::string& pictureAddress) const;

    /// The game class to create for a package item.
    void registerClass(std::string address, Factory factory);

    /// The bytes of an atlas (a PNG) from the content folder; false when it cannot be read.
    bool atlasBytes(const std::string& address, std::string& bytes);

    /// Told of every picture of every package added, so the renderer can find its pixels.
    using PictureSink = std::function<void(const std::string& picture, const AtlasRegion& region)>;
    void setPictureSink(PictureSink sink);

private:
    struct Package;
    Package* find(const std::string& name, bool loadIfMissing);
    Ref<Node> buildNode(Package& pkg, const Json& desc, Component& parent, int depth);
    Ref<Component> buildComponent(const std::string& address, const Json* overrides, int depth);
    void buildChildren(Package& pkg, const Json& def, Component& target, int depth);
    /// What an instance (or a variant) changes on the component it builds: title, icon, value, children.
    void applyOverrides(Package& pkg, Component& c, const Json& o);
    std::optional<PictureInfo> pictureIn(Package& pkg, const std::string& ref);

    std::filesystem::path folder_;
    std::unique_ptr<assets::ContentFolder> content_;
    PictureSink sink_;
    std::map<std::string, std::unique_ptr<Package>> packages_;
    std::map<std::string, Factory> classes_;
    std::map<std::string, AtlasRegion> regions_;
};

}  // namespace platform::ui
