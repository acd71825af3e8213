#pragma once
// The file format of a content bundle: a flat list of assets, each with its address, its type and its bytes.
//
// Layout (little-endian): the 8-byte magic "EATBNDL1", a u32 asset count, then per asset a u32-length
// address, a u32-length type and a u64-length body. eatery-content writes it; the engine reads it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::assets {

/// One asset as stored in a bundle. The type names what the bytes are ("json", "prefab", "text", ...).
struct StoredAsset {
    std::string address;  // "Assets/Game/res/prefab/qian.prefab"
    std::string type;
    std::string bytes;
};

/// Serialises assets in the given order (the builder sorts them, so equal input gives equal bytes).
std::string encodeBundle(const std::vector<StoredAsset>& assets);

/// Parses bundle bytes; false with a reason when they are not a whole, well-formed bundle.
bool decodeBundle(std::string_view bytes, std::vector<StoredAsset>& out, std::string& error);

}  // namespace platform::assets
