/*
 * Feeds bytes to an OpenSSL digest context and writes the result as hexadecimal, turning a failed
 * call into an exception.
 */
#include "support/sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace snoopwick {
namespace {

void require(bool done) {
    if (!done) throw std::runtime_error("SHA-256 could not be computed");
}

}  // namespace

Sha256::Sha256() : context_(EVP_MD_CTX_new()) {
    require(context_ && EVP_DigestInit_ex(context_, EVP_sha256(), nullptr) == 1);
}

Sha256::~Sha256() {
    EVP_MD_CTX_free(context_);
}

void Sha256::update(std::string_view bytes) {
    require(EVP_DigestUpdate(context_, bytes.data(), bytes.size()) == 1);
}

std::string Sha256::hexDigest() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Finalising closes the context, which is not initialised again here, so one object yields one
    // digest and takes no bytes afterwards.
    require(EVP_DigestFinal_ex(context_, digest, &length) == 1);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0xAF becomes "af".
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 0x0F]);
    }
    return hex;
}

std::string sha256Hex(std::string_view bytes) {
    Sha256 hash;
    hash.update(bytes);
    return hash.hexDigest();
}

}  // namespace snoopwick
