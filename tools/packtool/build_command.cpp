/*
 * Builds a pack archive from a folder: reads every file, seals the set with a private key, zips it
 * and writes the result. Before writing, the archive is validated in memory against the public key
 * derived from that same private key. Wrong usage returns 2, any failure while building returns 1,
 * and success returns 0 with a summary of the pack.
 */
#include <exception>
#include <filesystem>
#include <fstream>

#include "commands.h"
#include "data/packs/pack_validation_exception.h"
#include "data/packs/pack_validator.h"
#include "key_file.h"
#include "pack_builder.h"
#include "platform/std/local_file_system.h"
#include "support/base64.h"
#include "support/ed25519.h"
#include "support/paths.h"
#include "verdict.h"

namespace snoopwick::packtool {
namespace {

// Every regular file below the folder by its "/"-separated relative name.
PackFiles readFolder(const std::filesystem::path& folder) {
    LocalFileSystem files;
    PackFiles pack;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        // The generic form uses "/" on Windows too, so the names in the archive do not depend on
        // the platform: pack/cases/case_001.json below pack becomes cases/case_001.json.
        const std::string name =
            paths::toUtf8(entry.path().lexically_relative(folder).generic_u8string());
        pack.emplace_back(name, files.readFile(entry.path()));
    }
    return pack;
}

}  // namespace

int build(const Args& args, std::ostream& out, std::ostream& err) {
    std::optional<std::string> folder, key, output;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--key" && i + 1 < args.size()) {
            key = args[++i];
        } else if (args[i] == "-o" && i + 1 < args.size()) {
            output = args[++i];
        } else if (!folder && !args[i].starts_with("-")) {
            folder = args[i];
        } else {
            // An unknown option, a second folder or an option without its value ends up here.
            // Dropping the folder makes the check below print the usage.
            folder.reset();
            break;
        }
    }
    if (!folder || !key || !output) {
        err << "Usage: packtool build FOLDER --key PRIVATE_KEY_FILE -o PACK.zip\n";
        return 2;
    }
    try {
        // Read first, so a bad key file is reported before any pack file is read.
        const std::string privateKey = readPrivateKeyFile(paths::fromUtf8(*key));
        const SharedBytes archive(zipPack(sealPack(readFolder(paths::fromUtf8(*folder)), privateKey)));
        // The game's own checks, with the key's public half: a pack that the game would refuse is
        // never written.
        const ValidatedPack pack =
            PackValidator::forThisBuild(base64::encode(ed25519::publicKeyOf(privateKey)))
                .validate(archive);
        std::ofstream file(paths::fromUtf8(*output), std::ios::binary);
        // Flushed here because an error on the last buffered bytes, such as a full disk, would go
        // unnoticed in the destructor.
        if (!file.write(archive.data(), static_cast<std::streamsize>(archive.size())).flush())
            throw std::runtime_error("Could not write " + *output);
        out << "Wrote " << *output << ": " << summaryOf(pack) << "\n";
        return 0;
    } catch (const PackValidationException& rejection) {
        err << "packtool: the game would refuse this pack: " << describe(rejection) << "\n";
        return 1;
    } catch (const std::exception& error) {
        err << "packtool: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace snoopwick::packtool
