/*
 * Reduces a checksum listing to one digest that does not depend on the order of differently named
 * entries. contentHashOf sorts a copy, canonicalJson writes it as text, and that text is hashed.
 * Any change to the sorting or to a single escape changes the hash.
 */
#include "data/packs/content_hash.h"

#include <algorithm>

#include "support/sha256.h"
#include "support/text.h"

namespace snoopwick {
namespace {

void appendUnitEscape(std::string& out, unsigned unit) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u";
    // Takes four bits at a time from the top, so the result has four digits: 0xE9 becomes 00e9.
    for (int shift = 12; shift >= 0; shift -= 4) out.push_back(kHex[(unit >> shift) & 0xF]);
}

void appendQuoted(std::string& out, std::string_view utf8) {
    out.push_back('"');
    for (std::size_t i = 0; i < utf8.size();) {
        // decodeCodePoint moves i forward; the loop has no increment of its own.
        const char32_t cp = text::decodeCodePoint(utf8, i);
        switch (cp) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case 0x08:
                out += "\\b";
                break;
            case 0x09:
                out += "\\t";
                break;
            case 0x0A:
                out += "\\n";
                break;
            case 0x0C:
                out += "\\f";
                break;
            case 0x0D:
                out += "\\r";
                break;
            default:
                if (cp < 0x20) {
                    appendUnitEscape(out, cp);
                } else if (cp < 0x80) {
                    out.push_back(static_cast<char>(cp));
                } else if (cp >= 0x10000) {
                    // Splits the code point into a surrogate pair. For U+1F600 the remainder is
                    // 0xF600, giving 0xD800 + 0x3D = d83d and 0xDC00 + 0x200 = de00.
                    appendUnitEscape(out, 0xD800 + ((cp - 0x10000) >> 10));
                    appendUnitEscape(out, 0xDC00 + ((cp - 0x10000) & 0x3FF));
                } else {
                    appendUnitEscape(out, cp);  // lone surrogates included
                }
        }
    }
    out.push_back('"');
}

}  // namespace

std::string canonicalJson(const OrderedTextMap& sortedListing) {
    std::string out = "{";
    for (const auto& [name, digest] : sortedListing) {
        // Only the opening brace is present before the first entry, so a longer text means a comma
        // is due. An empty listing gives "{}".
        if (out.size() > 1) out.push_back(',');
        appendQuoted(out, name);
        out.push_back(':');
        appendQuoted(out, digest);
    }
    out.push_back('}');
    return out;
}

std::string contentHashOf(const OrderedTextMap& listing) {
    OrderedTextMap sorted = listing;
    // UTF-16 order differs from UTF-8 byte order: U+1F600 starts with unit d83d and so sorts
    // before U+FF5E.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return text::lessUtf16(a.first, b.first);
    });
    return sha256Hex(canonicalJson(sorted));
}

}  // namespace snoopwick
