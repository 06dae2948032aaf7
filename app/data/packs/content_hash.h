#pragma once
// The content hash that a pack's signature covers: a digest of its checksum listing.

#include <string>

#include "domain/models/case_pack.h"

namespace snoopwick {

// The listing (file name -> hexadecimal digest) sorted by name in UTF-16 code-unit order, written
// with canonicalJson, hashed with SHA-256: 64 lower-case hexadecimal digits.
std::string contentHashOf(const OrderedTextMap& listing);

// {"name":"digest",...} with no white space, in the order given, as pure ASCII: quotation marks
// and backslashes escaped, control characters as \b \t \n \f \r or \u00XX, and every UTF-16 code
// unit above 0x7F (each half of a surrogate pair on its own) as \uXXXX in lower-case hex.
std::string canonicalJson(const OrderedTextMap& sortedListing);

}  // namespace snoopwick
