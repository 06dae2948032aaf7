// Writes seeds for the pack validator's fuzz target into the folder given: the sample pack as
// other zip tools write it, with methods and encryption that the zip reader lacks, a damaged
// entry and a method that it reads. Made by code, so they follow the fixture builders.
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "support/foreign_archives.h"

namespace {

using snoopwick::testing::sampleWithEntry;
using snoopwick::testing::sampleZippedWith;
using snoopwick::testing::ZipEntrySpec;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: write_reader_seeds FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const auto write = [&](const char* name, const std::string& archive) {
        std::ofstream(folder / name, std::ios::binary) << archive;
    };
    write("deflate64.zip",
          sampleWithEntry("audio_map.json", [](ZipEntrySpec& e) { e.method = 9; }));
    write("lzma.zip",
          sampleWithEntry("cases/case_001.json", [](ZipEntrySpec& e) { e.method = 14; }));
    write("encrypted_flag.zip",
          sampleWithEntry("images/cover.png", [](ZipEntrySpec& e) { e.encrypted = true; }));
    write("crc_error.zip",
          sampleWithEntry("images/badge.png", [](ZipEntrySpec& e) { e.crc = 0xDEADBEEF; }));
    write("aes256.zip", sampleZippedWith(ZIP_CM_DEFLATE, ZIP_EM_AES_256));
    write("bzip2.zip", sampleZippedWith(ZIP_CM_BZIP2));
    return 0;
}
