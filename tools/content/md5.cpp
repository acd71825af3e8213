/*
 * Hashes with OpenSSL's one-shot EVP_Digest and spells each byte as two digits, high half first,
 * so 0x3F gives "3f"; if the digest call fails, it throws std::runtime_error.
 */
#include "md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace content {

std::string md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr))
        throw std::runtime_error("md5 is not available");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 15]);
    }
    return out;
}

}  // namespace content
