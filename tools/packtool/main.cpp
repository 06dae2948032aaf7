/*
 * Picks the subcommand named by the first argument and returns its exit code. One table holds both
 * the function and the help line of a command, so dispatch and usage text cannot drift apart.
 */
#include <cstring>
#include <iostream>
#include <map>

#include "commands.h"

namespace {

using Command = int (*)(const snoopwick::packtool::Args&, std::ostream&, std::ostream&);

const std::map<std::string, std::pair<Command, const char*>>& commands() {
    // The map is sorted by name, so the usage text lists build first and verify last, whatever the
    // order here.
    static const std::map<std::string, std::pair<Command, const char*>> table = {
        {"lint",
         {&snoopwick::packtool::lint,
          "lint FOLDER [--bundled]   check a pack folder with the game's own loader"}},
        {"keygen",
         {&snoopwick::packtool::keygen,
          "keygen PRIVATE_KEY_FILE   write a new signing key, print its public half (base64)"}},
        {"build",
         {&snoopwick::packtool::build,
          "build FOLDER --key PRIVATE_KEY_FILE -o PACK.zip   list, sign and zip a pack folder"}},
        {"verify",
         {&snoopwick::packtool::verify,
          "verify PACK.zip [--public-key BASE64]   check an archive as the game would"}},
        {"puzzle", {&snoopwick::packtool::puzzle,
                    "puzzle --type TEXT --difficulty N --seed S\n"
                    "                            print the puzzle that a type text deals, as JSON"}},
    };
    return table;
}

int usage(std::ostream& out) {
    out << "Usage: packtool COMMAND ...\n\nCommands:\n";
    for (const auto& [name, entry] : commands()) out << "  " << entry.second << "\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // The count is tested first, because without arguments argv[1] is not a string that strcmp may
    // read.
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0)
        return usage(argc < 2 ? std::cerr : std::cout);
    const auto it = commands().find(argv[1]);
    if (it == commands().end()) {
        std::cerr << "packtool: unknown command \"" << argv[1] << "\"\n";
        return usage(std::cerr);
    }
    // The command gets only what follows its name: "packtool lint demo --bundled" passes "demo"
    // and "--bundled".
    return it->second.first(snoopwick::packtool::Args(argv + 2, argv + argc), std::cout, std::cerr);
}
