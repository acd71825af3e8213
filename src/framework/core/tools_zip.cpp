/*
 * Packs bytes into gzip streams and back with zlib, and converts bytes to and from Base64. The
 * combined helpers compress before encoding and decode before decompressing, so the text form is
 * always Base64 around gzip. Failures are thrown as exceptions, and the zlib state is released
 * before a failed run throws.
 */
#include <zlib.h>

#include <stdexcept>

#include "framework/core/tools.h"

namespace {

constexpr int kGzipWindow = 15 + 16;  // zlib's window bits plus 16 selects the gzip wrapper
constexpr std::size_t kChunk = 512;

}  // namespace

std::vector<uint8_t> Tools::zipBytes(const std::vector<uint8_t>& bytes) {
    // Zeroed fields make zlib use its own default allocator.
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("gzip: cannot start compressing");
    // deflateBound gives the largest size the output can reach, so one deflate call with Z_FINISH
    // is enough and no growing loop is needed.
    std::vector<uint8_t> out(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 32);
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    int result = deflate(&stream, Z_FINISH);
    // Cuts the buffer to the bytes really written, while the stream's counters are still at hand.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    // Anything but Z_STREAM_END means the stream was not completed, so the partial output is not
    // returned.
    if (result != Z_STREAM_END) throw std::runtime_error("gzip: compressing failed");
    return out;
}

std::vector<uint8_t> Tools::zipString(std::string_view text) {
    return zipBytes(std::vector<uint8_t>(text.begin(), text.end()));
}

std::string Tools::zipBytesToBase64(const std::vector<uint8_t>& bytes) { return toBase64(zipBytes(bytes)); }

std::vector<uint8_t> Tools::unzipBytes(const std::vector<uint8_t>& bytes) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindow) != Z_OK) throw std::runtime_error("gzip: cannot start reading");
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::vector<uint8_t> out;
    uint8_t chunk[kChunk];
    int result = Z_OK;
    // The unpacked size is not known beforehand, so the output is collected one chunk at a time
    // until zlib reports the end of the stream. Empty input makes no progress on the first call
    // and throws.
    while (result != Z_STREAM_END) {
        stream.next_out = chunk;
        stream.avail_out = kChunk;
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) {
            inflateEnd(&stream);
            throw std::runtime_error("gzip: not a valid stream");
        }
        out.insert(out.end(), chunk, chunk + (kChunk - stream.avail_out));
        // All input is used, yet the chunk has room left and the end was not reached, so the data
        // was cut short. A full chunk is different: zlib may still hold output, so the loop goes
        // on.
        if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            inflateEnd(&stream);
            throw std::runtime_error("gzip: stream ends early");
        }
    }
    inflateEnd(&stream);
    return out;
}

std::string Tools::unzipString(const std::vector<uint8_t>& bytes) {
    auto raw = unzipBytes(bytes);
    return std::string(raw.begin(), raw.end());
}

std::vector<uint8_t> Tools::unzipBase64ToBytes(std::string_view text) { return unzipBytes(fromBase64(text)); }

std::string Tools::toBase64(const std::vector<uint8_t>& bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Up to three bytes are packed into 24 bits from the top, and absent ones stay zero. The
        // bytes of "Ma" give 0x4D6100, which is written as "TWE=".
        uint32_t n = static_cast<uint32_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<uint32_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= bytes[i + 2];
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=');
        out.push_back(i + 2 < bytes.size() ? kAlphabet[n & 63] : '=');
    }
    return out;
}

std::vector<uint8_t> Tools::fromBase64(std::string_view text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    if (text.size() % 4 != 0) throw std::invalid_argument("base64: length is not a multiple of 4");
    std::vector<uint8_t> out;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        int pad = 0;
        uint32_t n = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            char c = text[i + k];
            // Padding counts only in the third and fourth place of the last group. Elsewhere "="
            // falls through to the lookup, which refuses it.
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                ++pad;
                n <<= 6;
                continue;
            }
            int v = value(c);
            // The pad test refuses a symbol after padding, as in "TW=E". Spaces and line breaks
            // are refused as well.
            if (v < 0 || pad > 0) throw std::invalid_argument("base64: bad character");
            n = (n << 6) | static_cast<uint32_t>(v);
        }
        out.push_back(static_cast<uint8_t>(n >> 16));
        // Each pad sign takes one byte off the group: "TWE=" gives two bytes, "TQ==" one.
        if (pad < 2) out.push_back(static_cast<uint8_t>(n >> 8));
        if (pad < 1) out.push_back(static_cast<uint8_t>(n));
    }
    return out;
}
