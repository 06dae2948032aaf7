#pragma once
// Ed25519 signatures (RFC 8032) over raw 32-byte keys and 64-byte signatures.

#include <string>
#include <string_view>

namespace snoopwick::ed25519 {

struct KeyPair {
    std::string privateKey;  // the 32-byte seed
    std::string publicKey;   // 32 bytes
};

// A fresh key pair from the system's secure random source.
KeyPair generate();

// The public half of a 32-byte private key; throws std::invalid_argument for another length.
std::string publicKeyOf(std::string_view privateKey);

// The 64-byte signature of the message.
std::string sign(std::string_view privateKey, std::string_view message);

// True only when the signature is a valid one of the message by the key; any malformed input
// (wrong lengths, a non-canonical signature) is simply not valid.
bool verify(std::string_view publicKey, std::string_view message, std::string_view signature);

}  // namespace snoopwick::ed25519
