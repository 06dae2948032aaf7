// Fuzz target: a case file read straight from its text comes out exactly as when its text is first
// decoded into a JSON document: the same case, or a refusal with the same sentence.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "support/case_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto throughDocument = snoopwick::testing::caseThroughDocument(text);
    const auto straightFromText = snoopwick::testing::caseStraightFromText(text);
    if (!(throughDocument == straightFromText)) {
        std::fprintf(stderr, "The readers disagree.\nDocument: %s\nText: %s\n",
                     throughDocument.parsed ? "a case" : throughDocument.refusal.c_str(),
                     straightFromText.parsed ? "a case" : straightFromText.refusal.c_str());
        std::abort();
    }
    return 0;
}
