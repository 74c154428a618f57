// Screen dumps for tests and automation: what the user would see, written as files.
#pragma once

#include <string>

namespace sorvan::platform {

struct Machine;

// Text modes: dir/NAME.txt (25 lines of 80 characters, code page 437 as UTF-8) and dir/NAME.attr
// (25 lines of 80 two-digit hex attributes); graphics screens: dir/NAME.png of what is visible.
// False when a file cannot be written.
bool write_screen_dump(Machine& m, const std::string& dir, const std::string& name);

// The visible text screen as it goes into NAME.txt and NAME.attr.
std::string text_dump(Machine& m);
std::string attr_dump(Machine& m);

} // namespace sorvan::platform
