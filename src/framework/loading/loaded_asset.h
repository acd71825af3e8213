#pragma once
// What the loaders hand out: one loaded content object. An asset knows its own type: the stored type
// decides what it becomes (a prefab template, a text, or what another part of the game registered for
// its type), and a caller that asks for another kind gets nothing.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/prefab.h"

class LoadedAsset {
public:
    virtual ~LoadedAsset() = default;
    std::string address;  // "Assets/Game/res/prefab/qian.prefab"
    std::string type;     // the stored type: "prefab", "json", "text", ...
};

/// Texts, JSON and byte assets ("allCfgDb", "build_info", UI package descriptions).
class TextAsset : public LoadedAsset {
public:
    std::string text;
};

/// A picture ("png", "jpg"): its encoded bytes, decoded by whoever shows it.
class TextureAsset : public LoadedAsset {
public:
    std::string bytes;
};

/// An object template to instantiate into the scene.
class PrefabAsset : public LoadedAsset {
public:
    platform::ObjectTemplate prefab;
};

/// Turns stored bytes of one type into a loaded asset. A type with no maker loads as a TextAsset.
class AssetFactory {
public:
    using Maker = std::function<std::shared_ptr<LoadedAsset>(const std::string& address, const std::string& bytes)>;

    /// Registers (or replaces) the maker of a stored type; prefabs and scenes are built in.
    static void add(const std::string& type, Maker maker);
    /// The loaded asset, or null (with the reason in error) when the bytes do not make one.
    static std::shared_ptr<LoadedAsset> make(const std::string& address, const std::string& type,
                                             const std::string& bytes, std::string& error);
};
