/*
 * Wraps OpenSSL's raw-key interface in functions over plain byte strings. Every call builds its
 * own key and context handles, which free themselves on return or throw, so no key object outlives
 * a call. Making keys and signing report failure by throwing, while verify() answers false.
 */
#include "support/ed25519.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace snoopwick::ed25519 {
namespace {

// Holds for the private seed and the public key alike.
constexpr std::size_t kKeyLength = 32;
constexpr std::size_t kSignatureLength = 64;

using KeyHandle = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using DigestHandle = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// publicKeyOf() and sign() both load their key here, so a seed of the wrong length throws the same
// exception from either.
KeyHandle privateKeyFrom(std::string_view seed) {
    if (seed.size() != kKeyLength)
        throw std::invalid_argument("An Ed25519 private key has 32 bytes");
    KeyHandle key(
        EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, bytesOf(seed), seed.size()),
        &EVP_PKEY_free);
    if (!key) throw std::runtime_error("The Ed25519 private key could not be read");
    return key;
}

std::string rawPublicKey(EVP_PKEY* key) {
    std::string bytes(kKeyLength, '\0');
    // Goes in as the buffer's size and comes back as the number of bytes written.
    std::size_t length = bytes.size();
    if (EVP_PKEY_get_raw_public_key(key, reinterpret_cast<unsigned char*>(bytes.data()), &length) !=
        1)
        throw std::runtime_error("The Ed25519 public key could not be read");
    return bytes;
}

}  // namespace

KeyPair generate() {
    EVP_PKEY* raw = nullptr;
    const std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
        EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), &EVP_PKEY_CTX_free);
    if (!context || EVP_PKEY_keygen_init(context.get()) != 1 ||
        EVP_PKEY_keygen(context.get(), &raw) != 1) {
        throw std::runtime_error("An Ed25519 key pair could not be generated");
    }
    // Takes ownership before anything else can throw, so the key is freed even when reading its
    // halves fails.
    const KeyHandle key(raw, &EVP_PKEY_free);
    KeyPair pair;
    pair.privateKey.assign(kKeyLength, '\0');
    std::size_t length = kKeyLength;
    if (EVP_PKEY_get_raw_private_key(
            key.get(), reinterpret_cast<unsigned char*>(pair.privateKey.data()), &length) != 1) {
        throw std::runtime_error("The Ed25519 private key could not be read");
    }
    pair.publicKey = rawPublicKey(key.get());
    return pair;
}

std::string publicKeyOf(std::string_view privateKey) {
    // The temporary handle lives until the whole expression ends, so the raw pointer stays valid
    // during the call.
    return rawPublicKey(privateKeyFrom(privateKey).get());
}

std::string sign(std::string_view privateKey, std::string_view message) {
    const KeyHandle key = privateKeyFrom(privateKey);
    const DigestHandle context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    std::string signature(kSignatureLength, '\0');
    std::size_t length = signature.size();
    // The digest argument is null because Ed25519 does its own hashing; OpenSSL therefore takes
    // the message in one EVP_DigestSign call, not in pieces.
    if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       bytesOf(message), message.size()) != 1) {
        throw std::runtime_error("The message could not be signed");
    }
    return signature;
}

bool verify(std::string_view publicKey, std::string_view message, std::string_view signature) {
    // Wrong lengths end here, before OpenSSL is called.
    if (publicKey.size() != kKeyLength || signature.size() != kSignatureLength) return false;
    const KeyHandle key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, bytesOf(publicKey),
                                                    publicKey.size()),
                        &EVP_PKEY_free);
    const DigestHandle context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // The chain stops at the first failure, so a null key or context is not used. The result must
    // equal 1, since OpenSSL can report errors with negative values, which would count as true.
    const bool verified =
        key && context &&
        EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
        EVP_DigestVerify(context.get(), bytesOf(signature), signature.size(), bytesOf(message),
                         message.size()) == 1;
    ERR_clear_error();  // a refused signature leaves its reason on this thread's error queue
    return verified;
}

}  // namespace snoopwick::ed25519
