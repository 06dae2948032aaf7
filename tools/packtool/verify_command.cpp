/*
 * Reads an archive, runs it through the game's validator and prints the verdict.
 */
#include <exception>

#include "commands.h"
#include "data/packs/pack_validation_exception.h"
#include "data/packs/pack_validator.h"
#include "platform/std/local_file_system.h"
#include "support/paths.h"
#include "verdict.h"

namespace snoopwick::packtool {

int verify(const Args& args, std::ostream& out, std::ostream& err) {
    std::optional<std::string> archivePath;
    std::string publicKey(config::kPackPublicKey);
    for (std::size_t i = 0; i < args.size(); ++i) {
        // As the last argument, --public-key has no value and falls through to the usage text. If
        // it is repeated, the last key counts.
        if (args[i] == "--public-key" && i + 1 < args.size()) {
            publicKey = args[++i];
        } else if (!archivePath && !args[i].starts_with("-")) {
            archivePath = args[i];
        } else {
            // Clearing the path lets a bad argument and a missing archive share the check below.
            archivePath.reset();
            break;
        }
    }
    if (!archivePath) {
        err << "Usage: packtool verify PACK.zip [--public-key BASE64]\n";
        return 2;
    }
    try {
        const std::string archive = LocalFileSystem().readFile(paths::fromUtf8(*archivePath));
        const ValidatedPack pack = PackValidator::forThisBuild(publicKey).validate(archive);
        out << "OK: " << summaryOf(pack) << "\n";
        return 0;
    } catch (const PackValidationException& rejection) {
        // A rejection is a result and goes to out, other failures go to err; both end with exit
        // code 1.
        out << describe(rejection) << "\n";
    } catch (const std::exception& error) {
        err << "packtool: " << error.what() << "\n";
    }
    return 1;
}

}  // namespace snoopwick::packtool
