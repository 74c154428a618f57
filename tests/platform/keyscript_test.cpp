// Key script reader: the token language, its errors, and reading no further than a token.
#include "platform/presenters/keyscript.h"

#include <gtest/gtest.h>

namespace sorvan::platform {
namespace {

// Renders tokens compactly: keys as SSCC hex, shift as s=HH, dump as d=NAME, error as E.
std::string render(const std::string& script) {
    KeyScriptReader r(string_source(script));
    std::string out;
    char buf[16];
    for (;;) {
        ScriptToken t = r.next();
        if (!out.empty() && t.kind != ScriptToken::end) out += ' ';
        switch (t.kind) {
        case ScriptToken::keys:
            for (size_t i = 0; i < t.typed.size(); ++i) {
                std::snprintf(buf, sizeof buf, "%s%04X", i ? "," : "", t.typed[i].ax());
                out += buf;
            }
            break;
        case ScriptToken::shift:
            std::snprintf(buf, sizeof buf, "s=%02X", t.shift_byte);
            out += buf;
            break;
        case ScriptToken::dump:
            out += "d=" + t.text;
            break;
        case ScriptToken::error:
            return out + "E";
        case ScriptToken::end:
            return out;
        }
    }
}

TEST(KeyScript, Tokens) {
    struct Case {
        const char* script;
        const char* tokens;
    } cases[] = {
        {"", ""},
        {"  # only a comment\n\t ", ""},
        {R"("Ab 1")", "1E41,3062,3920,0231"},
        {R"("a\"b\\")", "1E61,2822,3062,2B5C"},
        {"{Enter}{Esc} {Tab}{ShiftTab}{Backspace}{Space}", "1C0D 011B 0F09 0F00 0E08 3920"},
        {"{Up}{Down}{Left}{Right}{Home}{End}{PgUp}{PgDn}{Ins}{Del}",
         "4800 5000 4B00 4D00 4700 4F00 4900 5100 5200 5300"},
        {"{F1}{F10}{f5}", "3B00 4400 3F00"},
        {"{Ctrl+A}{Ctrl+z}{Alt+Q}{Alt+1}{Alt+0}", "1E01 2C1A 1000 7800 8100"},
        {"{shift 43} {shift 0} {dump main_menu-1.b}", "s=43 s=00 d=main_menu-1.b"},
        {"\"x\" # type x\n{Enter} # then Enter", "2D78 1C0D"},
        {R"("µ²")", "00E6,00FD"},
        {"{F11}", "E"},
        {"{Ctrl+1}", "E"},
        {"{shift 123}", "E"},
        {"{shift zz}", "E"},
        {"{dump ../x}", "E"},
        {"{dump }", "E"},
        {R"("open)", "E"},
        {R"("\n")", "E"},
        {"{Enter", "E"},
        {"Enter", "E"},
        {"\"a\" x", "1E61 E"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(render(c.script), c.tokens) << "script: " << c.script;
}

TEST(KeyScript, ReadsNoFurtherThanTheTokenItReturns) {
    std::string script = "  \"ab\" {Enter}{dump x} \"c\"";
    size_t pos = 0;
    KeyScriptReader r([&]() -> int { return pos < script.size() ? uint8_t(script[pos++]) : -1; });
    r.next();
    EXPECT_EQ(script.substr(pos), " {Enter}{dump x} \"c\"");
    r.next();
    EXPECT_EQ(script.substr(pos), "{dump x} \"c\"");
    r.next();
    EXPECT_EQ(script.substr(pos), " \"c\"");
}

} // namespace
} // namespace sorvan::platform
