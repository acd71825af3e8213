#pragma once
// How content addresses become bundle names, shared by the builder and the engine.
//
// An address such as "Assets/Game/res/prefab/qian.prefab" is a key, not a path on disk. Its folder,
// lower-cased with "/", "\", " " and "." turned into "_", is the logical name of the bundle that holds the
// whole folder ("assets_game_res_prefab"); an asset kept on its own goes in the bundle named by that plus "_"
// and its file name with "." turned into "_" ("assets_game_res_prefab_qian_prefab"). A bundle's file name is
// its logical name, "_" and the md5 of its bytes, all lower-case.

#include <string>
#include <string_view>

namespace platform::assets {

/// The manifest bundle's file name; it has no md5 suffix.
inline constexpr std::string_view kManifestBundle = "StreamingAssets";
/// The asset inside the manifest bundle that lists the bundles.
inline constexpr std::string_view kManifestAsset = "AssetBundleManifest";
/// The one JSON asset of all config tables.
inline constexpr std::string_view kTablesAddress = "Assets/Game/cfg/allCfgDb.json";

/// "Assets/Game/res/prefab/qian.prefab" -> "assets_game_res_prefab".
std::string folderBundleName(std::string_view address);
/// "Assets/Game/res/prefab/qian.prefab" -> "assets_game_res_prefab_qian_prefab".
std::string fileBundleName(std::string_view address);
/// "Assets/Game/res/prefab/qian.prefab" -> "qian": the name an asset is asked for inside its bundle.
std::string assetName(std::string_view address);
/// "assets_game_cfg_0123abcd..." -> "assets_game_cfg"; "" when the name has no "_" after its first character.
std::string logicalName(std::string_view fileName);
std::string lowerCase(std::string_view text);

}  // namespace platform::assets
