/*
 * Writes and reads the bundle format through one pair of helpers for each direction: putInt and
 * putText append fields, and Cursor takes them back in the same order. The length widths in
 * encodeBundle and decodeBundle must match, or every later field is read from the wrong place.
 */
#include "platform/assets/bundle_file.h"

#include <cstring>

namespace platform::assets {
namespace {

constexpr std::string_view kMagic = "EATBNDL1";

void putInt(std::string& out, uint64_t value, int bytes) {
    // Lowest byte first, whatever the machine's byte order: 258 in 4 bytes is 02 01 00 00.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

void putText(std::string& out, std::string_view text, int lengthBytes) {
    putInt(out, text.size(), lengthBytes);
    out.append(text);
}

/// Reads from a byte range with every length checked against what is left.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : bytes_(bytes) {}

    bool readInt(uint64_t& value, int bytes) {
        if (left() < static_cast<std::size_t>(bytes)) return false;
        value = 0;
        // The cast through unsigned char stops bytes from 0x80 up being sign-extended over the
        // higher bits.
        for (int i = 0; i < bytes; ++i)
            value |= static_cast<uint64_t>(static_cast<unsigned char>(bytes_[pos_ + i])) << (8 * i);
        pos_ += bytes;
        return true;
    }
    bool readText(std::string& text, int lengthBytes) {
        uint64_t length = 0;
        // Compared with what is left rather than added to pos_, so a huge stored length cannot
        // wrap round.
        if (!readInt(length, lengthBytes) || length > left()) return false;
        text.assign(bytes_.substr(pos_, length));
        pos_ += length;
        return true;
    }
    std::size_t left() const { return bytes_.size() - pos_; }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

}  // namespace

std::string encodeBundle(const std::vector<StoredAsset>& assets) {
    std::string out(kMagic);
    putInt(out, assets.size(), 4);
    for (auto& asset : assets) {
        putText(out, asset.address, 4);
        putText(out, asset.type, 4);
        putText(out, asset.bytes, 8);
    }
    return out;
}

bool decodeBundle(std::string_view bytes, std::vector<StoredAsset>& out, std::string& error) {
    // Input shorter than the magic yields a shorter piece, which compares unequal.
    if (bytes.substr(0, kMagic.size()) != kMagic) {
        error = "not a content bundle (bad header)";
        return false;
    }
    Cursor cursor(bytes.substr(kMagic.size()));
    uint64_t count = 0;
    if (!cursor.readInt(count, 4)) {
        error = "truncated bundle (no asset count)";
        return false;
    }
    std::vector<StoredAsset> assets;
    for (uint64_t i = 0; i < count; ++i) {
        StoredAsset asset;
        if (!cursor.readText(asset.address, 4) || !cursor.readText(asset.type, 4) || !cursor.readText(asset.bytes, 8)) {
            error = "truncated bundle (asset " + std::to_string(i + 1) + " of " + std::to_string(count) + ")";
            return false;
        }
        assets.push_back(std::move(asset));
    }
    if (cursor.left() != 0) {
        error = "trailing bytes after the last asset";
        return false;
    }
    // The caller's list is replaced only once the whole input has been accepted.
    out = std::move(assets);
    return true;
}

}  // namespace platform::assets
