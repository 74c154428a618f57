// Files: names as typed, with a case-insensitive fallback on the last component.
#include "pc.h"

#include <algorithm>
#include <cctype>
#include <dirent.h>
#include <sys/stat.h>

namespace sorvan::platform {

namespace {

bool is_file(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool same_ignoring_case(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(uint8_t(x)) == std::tolower(uint8_t(y));
           });
}

} // namespace

std::optional<std::string> find_file(const std::string& name) {
    if (name.empty()) return std::nullopt;
    if (is_file(name)) return name;
    size_t slash = name.rfind('/');
    std::string dir = slash == std::string::npos ? "" : name.substr(0, slash + 1);
    std::string last = name.substr(dir.size());
    DIR* d = opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return std::nullopt;
    // Several spellings may match; take the first in byte order so the choice is stable.
    std::vector<std::string> matches;
    while (dirent* e = readdir(d))
        if (same_ignoring_case(e->d_name, last) && is_file(dir + e->d_name))
            matches.push_back(dir + e->d_name);
    closedir(d);
    if (matches.empty()) return std::nullopt;
    return *std::min_element(matches.begin(), matches.end());
}

bool file_exists(const std::string& name) {
    return find_file(name).has_value();
}

} // namespace sorvan::platform
