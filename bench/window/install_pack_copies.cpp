// Installs copies of the built-in pack as add-on packs, the way a grown-up's import does: each
// copy (pack id "quillmoor-copy-N", its own title) is sealed with the development key, checked by
// the game's validator and written by the game's installer.
//
//   install_pack_copies <packs folder> <count>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "data/packs/pack_installer.h"
#include "data/packs/pack_validator.h"
#include "key_file.h"
#include "pack_builder.h"
#include "platform/std/local_file_system.h"
#include "support/base64.h"
#include "support/ed25519.h"
#include "support/json.h"
#include "support/paths.h"

namespace {

using namespace snoopwick;

// Reads the built-in pack afresh from the source tree on each call. Every file goes in byte for
// byte except the top-level manifest, so copies differ only in pack id and title.
PackFiles copyOfBuiltInPack(int number) {
    const auto folder = std::filesystem::path(SNOOPWICK_SOURCE_DIR) / "assets/content/quillmoor";
    LocalFileSystem files;
    PackFiles pack;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        // Names are relative to the pack folder with forward slashes, so the comparison below
        // matches only the manifest at the top, not one in a subfolder.
        const std::string name =
            paths::toUtf8(entry.path().lexically_relative(folder).generic_u8string());
        std::string bytes = files.readFile(entry.path());
        if (name == "manifest.json") {
            // Changed here, before main passes the files to sealPack, so that the seal is made
            // over the new id and title.
            Json manifest = Json::parse(bytes);
            manifest["packId"] = "quillmoor-copy-" + std::to_string(number);
            manifest["title"] = "Quillmoor, copy " + std::to_string(number);
            bytes = manifest.dump(2);
        }
        pack.emplace_back(name, std::move(bytes));
    }
    return pack;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <packs folder> <count>\n", argv[0]);
        return 2;
    }
    try {
        const std::string privateKey = packtool::readPrivateKeyFile(
            std::filesystem::path(SNOOPWICK_SOURCE_DIR) /
            "tools/packtool/dev_key/development_private_key.pem");
        // The public key is derived from the same private key that seals the copies, which keeps
        // the two a matching pair.
        const PackValidator validator =
            PackValidator::forThisBuild(base64::encode(ed25519::publicKeyOf(privateKey)));
        LocalFileSystem files;
        PackInstaller installer(files, argv[1]);
        // Numbering starts at 1: a count of 3 gives quillmoor-copy-1 to quillmoor-copy-3.
        for (int number = 1; number <= std::atoi(argv[2]); ++number) {
            const std::string archive =
                packtool::zipPack(packtool::sealPack(copyOfBuiltInPack(number), privateKey));
            installer.install(validator.validate(archive));
        }
    } catch (const std::exception& error) {
        // An exception ends the whole run; copies installed in earlier passes are not removed
        // here.
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
