#pragma once
// The pack tool's commands. Each takes the words after its name, writes to the given streams and
// returns the process exit status.

#include <ostream>
#include <string>
#include <vector>

namespace snoopwick::packtool {

using Args = std::vector<std::string>;

int lint(const Args& args, std::ostream& out, std::ostream& err);
int keygen(const Args& args, std::ostream& out, std::ostream& err);
int build(const Args& args, std::ostream& out, std::ostream& err);
int verify(const Args& args, std::ostream& out, std::ostream& err);
int puzzle(const Args& args, std::ostream& out, std::ostream& err);

}  // namespace snoopwick::packtool
