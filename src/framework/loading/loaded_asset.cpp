/*
 * Builds the loaded object that matches a stored type. AssetFactory::make tries the registered
 * makers first, then the built-in prefab, picture and text forms, and turns exceptions and null
 * results into an error text with a null return. Makers can therefore simply throw on bad bytes.
 */
#include "framework/loading/loaded_asset.h"

#include <nlohmann/json.hpp>

#include <map>

#include "platform/core/engine.h"

namespace {

std::shared_ptr<LoadedAsset> makePrefab(const std::string& address, const std::string& bytes) {
    auto json = platform::Json::parse(bytes);  // throws on damaged bytes; make() reports it
    platform::ReadContext ctx;
    ctx.where = address;
    auto asset = std::make_shared<PrefabAsset>();
    asset->prefab = platform::ObjectTemplate::fromJson(json, ctx);
    // Reading collects problems in the context instead of throwing; any problem rejects the whole
    // prefab, and the first one becomes the error.
    if (!ctx.ok()) throw std::runtime_error(ctx.problems.front());
    return asset;
}

platform::RunLocal<std::map<std::string, AssetFactory::Maker>> makers;

}  // namespace

void AssetFactory::add(const std::string& type, Maker maker) { (*makers)[type] = std::move(maker); }

std::shared_ptr<LoadedAsset> AssetFactory::make(const std::string& address, const std::string& type,
                                                const std::string& bytes, std::string& error) {
    std::shared_ptr<LoadedAsset> asset;
    try {
        // Looked up before the built-in types, so registering a maker for "prefab" or "png"
        // overrides the built-in handling.
        auto found = makers->find(type);
        if (found != makers->end()) {
            asset = found->second(address, bytes);
        } else if (type == "prefab" || type == "scene") {
            asset = makePrefab(address, bytes);
        } else if (type == "png" || type == "jpg" || type == "svg") {
            auto texture = std::make_shared<TextureAsset>();
            texture->bytes = bytes;
            asset = texture;
        } else {
            auto text = std::make_shared<TextAsset>();
            text->text = bytes;
            asset = text;
        }
    } catch (const std::exception& e) {
        error = address + ": " + e.what();
        return nullptr;
    }
    // A maker may also refuse the bytes by returning null without giving a reason.
    if (!asset) {
        error = address + ": not a " + type;
        return nullptr;
    }
    // Stamped here for every kind of asset, so makers need not fill in address or type.
    asset->address = address;
    asset->type = type;
    return asset;
}
