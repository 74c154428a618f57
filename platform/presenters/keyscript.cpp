// Key script reader: "text", {Name}, {Ctrl+X}, {Alt+X}, {shift HH}, {dump NAME}, # comments.
#include "keyscript.h"

#include "../cp437.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace sorvan::platform {

namespace {

ScriptToken error_token(std::string message) {
    ScriptToken t;
    t.kind = ScriptToken::error;
    t.text = "key script: " + std::move(message);
    return t;
}

bool is_dump_name(const std::string& s) {
    // With no slash allowed and no leading dot, the name stays a plain file inside the dump
    // directory.
    if (s.empty() || s[0] == '.') return false;
    for (char c : s)
        if (!std::isalnum(uint8_t(c)) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

} // namespace

int KeyScriptReader::get() {
    return source_();
}

ScriptToken KeyScriptReader::next() {
    for (;;) {
        int c = get();
        // A default token has kind end, so running out of bytes between tokens is the normal end
        // of a script.
        if (c < 0) return {};
        if (c == '#') {
            while (c >= 0 && c != '\n')
                c = get();
            if (c < 0) return {};
        } else if (c == '"') {
            return read_string();
        } else if (c == '{') {
            return read_braced();
        } else if (!std::isspace(c)) {
            return error_token(std::string("unexpected '") + char(c) + "'");
        }
    }
}

// Collects the raw bytes up to the closing quote, then decodes them. Working by bytes is sound
// because no byte of a multi-byte UTF-8 character equals a quote or a backslash.
ScriptToken KeyScriptReader::read_string() {
    std::string bytes;
    for (;;) {
        int c = get();
        if (c < 0) return error_token("unterminated \"text\"");
        if (c == '"') break;
        if (c == '\\') {
            c = get();
            // The end of the script right after a backslash (-1) is reported here too.
            if (c != '"' && c != '\\') return error_token("only \\\" and \\\\ are escapes");
        }
        bytes += char(c);
    }
    ScriptToken t;
    t.kind = ScriptToken::keys;
    for (size_t i = 0; i < bytes.size();) {
        Utf8Char u = decode_utf8(std::string_view(bytes).substr(i));
        // Also keeps the loop going forward: a length of 0 would leave i where it is.
        if (u.length == 0) return error_token("broken UTF-8 in \"text\"");
        i += u.length;
        std::optional<KeyPair> k;
        if (u.u < 0x80) {
            // Control characters and DEL are refused, so a line break inside the quotes is an
            // error, not an Enter key.
            k = u.u >= 0x20 && u.u < 0x7F ? ascii_key(uint8_t(u.u)) : std::nullopt;
        } else if (std::optional<uint8_t> c = unicode_to_cp437(u.u)) {
            k = extended_char_key(*c);
        }
        if (!k) return error_token("a character in \"text\" no key types");
        t.typed.push_back(*k);
    }
    return t;
}

// Takes everything up to the closing brace and splits it at the first space. Only shift and dump
// use the two halves; any other body is looked up whole as a key.
ScriptToken KeyScriptReader::read_braced() {
    std::string body;
    for (;;) {
        int c = get();
        // Stopping at the line end reports a forgotten brace on its own line instead of swallowing
        // the following ones.
        if (c < 0 || c == '\n') return error_token("unterminated {" + body);
        if (c == '}') break;
        body += char(c);
    }
    ScriptToken t;
    std::string word = body.substr(0, body.find(' '));
    // "dump title" gives the argument "title"; "dump" alone gives an empty one, which is refused
    // below.
    std::string arg = body.size() > word.size() ? body.substr(word.size() + 1) : "";
    if (word == "shift") {
        char* end = nullptr;
        unsigned long v = std::strtoul(arg.c_str(), &end, 16);
        // Two characters at most keep the value within a byte, and *end catches leftovers: "4G"
        // stops at G. A single digit passes, so "8" is 0x08.
        if (arg.empty() || arg.size() > 2 || *end != '\0')
            return error_token("{shift HH} wants two hex digits");
        t.kind = ScriptToken::shift;
        t.shift_byte = uint8_t(v);
        return t;
    }
    if (word == "dump") {
        if (!is_dump_name(arg)) return error_token("{dump NAME} wants a plain file name");
        t.kind = ScriptToken::dump;
        t.text = arg;
        return t;
    }
    std::optional<KeyPair> k;
    // The sizes demand exactly one character after the plus sign; longer names go to named_key.
    if (body.size() == 6 && body.compare(0, 5, "Ctrl+") == 0)
        k = ctrl_key(body[5]);
    else if (body.size() == 5 && body.compare(0, 4, "Alt+") == 0)
        k = alt_key(body[4]);
    else
        k = named_key(body);
    if (!k) return error_token("unknown key {" + body + "}");
    t.kind = ScriptToken::keys;
    t.typed.push_back(*k);
    return t;
}

KeyScriptReader::ByteSource string_source(std::string text) {
    // std::function copies what it holds, so the text and position are shared: each copy of the
    // source continues where the last one stopped.
    auto state = std::make_shared<std::pair<std::string, size_t>>(std::move(text), 0);
    return [state]() -> int {
        if (state->second >= state->first.size()) return -1;
        // Without the cast a byte above 0x7F could come out negative and pass for the end.
        return uint8_t(state->first[state->second++]);
    };
}

// The descriptor stays the caller's and is not closed here. An interrupted read is tried again;
// other errors count as the end.
KeyScriptReader::ByteSource fd_source(int fd) {
    return [fd]() -> int {
        unsigned char b;
        for (;;) {
            ssize_t n = ::read(fd, &b, 1);
            if (n == 1) return b;
            if (n < 0 && errno == EINTR) continue;
            return -1;
        }
    };
}

} // namespace sorvan::platform
