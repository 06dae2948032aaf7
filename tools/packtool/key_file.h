#pragma once
// Ed25519 private keys in PEM (PKCS #8) files, the form that `openssl pkey` also reads.

#include <filesystem>
#include <string>

namespace snoopwick::packtool {

// The 32-byte private key in the file; throws std::runtime_error with a sentence when it is not
// an Ed25519 private key.
std::string readPrivateKeyFile(const std::filesystem::path& file);

// Writes the key, readable by its owner only; refuses to replace an existing file.
void writePrivateKeyFile(const std::filesystem::path& file, const std::string& privateKey);

}  // namespace snoopwick::packtool
