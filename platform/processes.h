// Program look-up for starting child processes (exposed for tests).
#pragma once

#include <optional>
#include <string>

namespace sorvan::platform {

// The executable a program name starts: the lower-cased name in the running program's own
// directory, then along PATH (absolute entries only, so never the current directory).
std::optional<std::string> find_program(const std::string& name);

} // namespace sorvan::platform
