// A scratch directory for one test, removed with everything in it afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace sorvan::duomak::test {

class TempDir {
  public:
    TempDir() {
        std::string t = (std::filesystem::temp_directory_path() / "duomak-XXXXXX").string();
        path_ = ::mkdtemp(t.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // The directory with a trailing slash, as a file-name prefix.
    std::string prefix() const { return path_.string() + "/"; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(file(name), std::ios::binary) << text;
    }
    // Names of everything in the directory, sorted.
    std::string listing() const {
        std::string r;
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path_))
            names.insert(e.path().filename().string());
        for (const auto& n : names)
            r += n + " ";
        return r;
    }

  private:
    std::filesystem::path path_;
};

} // namespace sorvan::duomak::test
