#pragma once

#include <string>
#include <string_view>

typedef struct evp_md_ctx_st EVP_MD_CTX;

namespace snoopwick {

// SHA-256 over bytes that arrive in pieces, such as a file while it is being inflated.
class Sha256 {
public:
    Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;
    ~Sha256();

    void update(std::string_view bytes);
    // The digest of everything given so far as 64 lower-case hexadecimal digits; ends the hashing.
    std::string hexDigest();

private:
    EVP_MD_CTX* context_;
};

// The SHA-256 digest of the bytes as 64 lower-case hexadecimal digits.
std::string sha256Hex(std::string_view bytes);

}  // namespace snoopwick
