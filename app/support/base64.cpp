/*
 * Converts between bytes and base64 with OpenSSL's EVP routines, writing into a string sized
 * beforehand and then cut to the length produced.
 */
#include "support/base64.h"

#include <openssl/evp.h>

#include <memory>

namespace snoopwick::base64 {

std::string encode(std::string_view bytes) {
    // Each started group of three bytes becomes four characters, so 4 bytes need 4 * ((4 + 2) / 3)
    // = 8.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                        reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::optional<std::string> decode(std::string_view text) {
    // EVP_DecodeUpdate, unlike EVP_DecodeBlock, honours padding and refuses stray characters.
    const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> context(
        EVP_ENCODE_CTX_new(), &EVP_ENCODE_CTX_free);
    // The size limit also keeps the cast to int below in range.
    if (!context || text.size() > 1'000'000) return std::nullopt;
    std::string bytes(text.size() / 4 * 3 + 3, '\0');
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    int length = 0;
    int tail = 0;
    EVP_DecodeInit(context.get());
    // Update returns 0 or 1 on success, so only a negative result is an error; Final refuses an
    // incomplete last group.
    if (EVP_DecodeUpdate(context.get(), out, &length,
                         reinterpret_cast<const unsigned char*>(text.data()),
                         static_cast<int>(text.size())) < 0 ||
        EVP_DecodeFinal(context.get(), out + length, &tail) != 1) {
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(length + tail));
    return bytes;
}

}  // namespace snoopwick::base64
