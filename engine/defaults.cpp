// Reading and writing "SORVAN.DEF": three text lines, read with LF or CRLF ends, written with LF.
#include "engine/defaults.h"

#include "engine/values.h"
#include "platform/pc.h"

#include <fstream>
#include <string>

namespace sorvan::engine {

namespace {
bool read_line(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}
} // namespace

void READDEF(FormStorage& form, Defaults& defaults) {
    const auto path = platform::find_file(DEFAULTS_FILE);
    std::ifstream in;
    if (path) in.open(*path, std::ios::binary);
    // A missing or short file shows the intro; lines read before the failure stay.
    auto failed = [&] { defaults.intro = true; };
    std::string line;
    if (!in.is_open() || !read_line(in, line)) return failed();
    defaults.prefix.assign(line);
    if (!read_line(in, line)) return failed();
    defaults.datafile.assign(line);
    if (!read_line(in, line)) return failed();
    const FixedText<20> work(line);
    const std::string_view onoff = work.view().substr(6, 2);
    defaults.intro = onoff == "ON" || onoff == "on";
    PUTTEXT(form, "FILEPREFIX", defaults.prefix.view());
}

void WRITEDEF(const Defaults& defaults) {
    std::ofstream out(DEFAULTS_FILE, std::ios::binary | std::ios::trunc);
    if (!out) return;
    out << defaults.prefix.view() << '\n'
        << defaults.datafile.view() << '\n'
        << (defaults.intro ? "INTRO=ON" : "INTRO=OFF") << '\n';
}

} // namespace sorvan::engine
