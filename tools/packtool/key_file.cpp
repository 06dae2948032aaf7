/*
 * Converts an Ed25519 private key between its 32 raw bytes, as the rest of the tool passes it
 * around, and a PEM file. Both directions go through OpenSSL objects held by owning handles, so
 * they are freed on every path, including when an error is thrown.
 */
#include "key_file.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "support/paths.h"

namespace snoopwick::packtool {
namespace {

using KeyHandle = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using BioHandle = std::unique_ptr<BIO, decltype(&BIO_free)>;

}  // namespace

std::string readPrivateKeyFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("Could not open the key file " + paths::toUtf8(file));
    std::ostringstream text;
    text << in.rdbuf();
    const std::string pem = text.str();
    const BioHandle bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), &BIO_free);
    // Text that is not a PEM key leaves this null, as does a failed buffer, and the check below
    // reports both.
    const KeyHandle key(
        bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr,
        &EVP_PKEY_free);
    std::string raw(32, '\0');
    // Goes in as the room available and comes back as the number of bytes written.
    std::size_t length = raw.size();
    // The order matters: the key must exist before its type is asked for, and the type must be
    // Ed25519 before its raw bytes are read into the 32-byte buffer.
    if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519 ||
        EVP_PKEY_get_raw_private_key(key.get(), reinterpret_cast<unsigned char*>(raw.data()),
                                     &length) != 1) {
        throw std::runtime_error(paths::toUtf8(file) + " does not hold an Ed25519 private key");
    }
    return raw;
}

// Never replaces an existing file, since overwriting a private key would lose it for good. A key
// of the wrong length is turned down by OpenSSL and reported as one that could not be encoded.
void writePrivateKeyFile(const std::filesystem::path& file, const std::string& privateKey) {
    if (std::filesystem::exists(file))
        throw std::runtime_error(paths::toUtf8(file) + " already exists; it was not replaced");
    const KeyHandle key(
        EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr,
                                     reinterpret_cast<const unsigned char*>(privateKey.data()),
                                     privateKey.size()),
        &EVP_PKEY_free);
    const BioHandle bio(BIO_new(BIO_s_mem()), &BIO_free);
    if (!key || !bio ||
        PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        throw std::runtime_error("The key could not be encoded");
    char* data = nullptr;
    // The pointer refers to memory owned by the bio, which must therefore outlive the write below.
    const long size = BIO_get_mem_data(bio.get(), &data);
    {
        // Opening creates the file empty, which has to happen before its permissions can be set.
        std::ofstream out(file, std::ios::binary);
        // Owner-only before the secret goes in.
        std::filesystem::permissions(
            file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        out.write(data, size);
        if (!out.flush()) throw std::runtime_error("Could not write " + paths::toUtf8(file));
    }
}

}  // namespace snoopwick::packtool
