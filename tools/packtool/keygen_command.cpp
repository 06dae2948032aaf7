/*
 * Generates an Ed25519 key pair, stores the private half in the named file and prints the public
 * half in base64.
 */
#include <exception>

#include "commands.h"
#include "key_file.h"
#include "support/base64.h"
#include "support/ed25519.h"
#include "support/paths.h"

namespace snoopwick::packtool {

int keygen(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1 || args[0].starts_with("--")) {
        err << "Usage: packtool keygen PRIVATE_KEY_FILE\n";
        return 2;
    }
    try {
        const ed25519::KeyPair pair = ed25519::generate();
        // The file is written before anything is printed, so a refused write leaves no public key
        // on the output.
        writePrivateKeyFile(paths::fromUtf8(args[0]), pair.privateKey);
        out << base64::encode(pair.publicKey) << "\n";
        return 0;
    } catch (const std::exception& error) {
        err << "packtool: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace snoopwick::packtool
