// Key scripts: the text language headless runs are driven by, read one token at a time.
#pragma once

#include "../keys.h"

#include <functional>
#include <string>
#include <vector>

namespace sorvan::platform {

// One step of a script: keys to type, a new shift byte, a screen dump, the end, or an error.
struct ScriptToken {
    enum Kind { keys, shift, dump, end, error } kind = end;
    std::vector<KeyPair> typed; // keys: a "text" gives one per character, a {Name} one
    uint8_t shift_byte = 0;     // shift
    std::string text;           // dump: the name; error: the message
};

// Reads tokens from a byte source that gives one byte per call (-1 at the end) and is never
// asked for a byte past the token it returns, so another reader can continue behind it.
class KeyScriptReader {
  public:
    using ByteSource = std::function<int()>;
    explicit KeyScriptReader(ByteSource source) : source_(std::move(source)) {}
    ScriptToken next();

  private:
    int get();
    ScriptToken read_string();
    ScriptToken read_braced();
    ByteSource source_;
};

// A byte source over a string (tests, HeadlessOptions).
KeyScriptReader::ByteSource string_source(std::string text);
// A byte source reading a file descriptor one byte at a time (no read-ahead).
KeyScriptReader::ByteSource fd_source(int fd);

} // namespace sorvan::platform
