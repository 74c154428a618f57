// Clock and speaker, CRT controller ports, file look-up and program look-up.
#include "platform/processes.h"
#include "test_support.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace sorvan::platform::test {
namespace {

namespace fs = std::filesystem;

// The wait loop of a tone: the tick count must change `duration` times.
void wait_ticks(int duration) {
    // The low word of the BIOS tick count is read part-way through a tick, so the first change can
    // come early and the wait lasts between duration - 1 and duration ticks.
    uint16_t t = peekw(0x40, 0x6C);
    for (int i = 0; i < duration; ++i) {
        // The body is empty, so the count has to move without its help; with a frozen count the
        // loop would not end.
        while (peekw(0x40, 0x6C) == t) {
        }
        // t steps by one and is not read again, so if the count jumped two ticks the next pass
        // falls through at once and the total stays right. The cast wraps 0xFFFF to 0 as the
        // 16-bit word in memory does.
        t = uint16_t(t + 1);
    }
}

TEST(Clock, HeadlessTimeIsVirtual) {
    Session s(HeadlessOptions{});
    auto start = std::chrono::steady_clock::now();
    DosTime before = dos_time();
    // The PC timer ticks about 18.2 times a second, and 182 / 18.2 = 10.
    wait_ticks(182); // ten seconds of PC time
    DosTime after = dos_time();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_EQ(before.hour, 12);
    // The sum is in hundredths of a second and leaves the hour out, so it holds while the wait
    // stays inside one hour. From 12:00:00.00 to 12:00:10.00 it gives 1000.
    int elapsed = (after.minute * 60 + after.second) * 100 + after.hundredths -
                  ((before.minute * 60 + before.second) * 100 + before.hundredths);
    // A tick is about 5.5 hundredths, so the tolerance of 20 allows for between three and four
    // ticks.
    EXPECT_NEAR(elapsed, 1000, 20);
}

TEST(Clock, SpeakerTakesTheDivisorLowByteFirst) {
    struct Tones : Presenter {
        int started = 0;
        void wait_key(Machine&) override {}
        void poll_input(Machine&) override {}
        // The count in memory is handed back unchanged, so this presenter lets no time pass.
        uint32_t read_ticks(Machine& m) override { return m.raw32(bda::tick_count); }
        DosTime time_of_day(Machine&) override { return {}; }
        void tone_started(Machine&) override { ++started; }
    };
    // The machine takes over the presenter, so the test keeps a plain reference to it, to be used
    // before remove_machine.
    Machine& m = install_machine(std::make_unique<Tones>());
    auto& tones = static_cast<Tones&>(*m.presenter);
    // Integer division gives 59659, or 0xE90B. Its two bytes differ, so a swapped order would show
    // in the comparison below.
    uint16_t divisor = uint16_t(1193180 / 20);
    // Bits 0 and 1 of port 61h gate the timer and the speaker. Both are cleared first so that
    // setting them later is a change from off to on.
    outp(0x61, inp(0x61) & 0xFC);
    // This control word selects timer channel 2 with the low byte before the high byte, so it has
    // to precede the two data writes.
    outp(0x43, 0xB6);
    outp(0x42, divisor & 0xFF);
    outp(0x42, divisor >> 8);
    outp(0x61, inp(0x61) | 3);
    EXPECT_EQ(m.speaker.divisor, divisor);
    EXPECT_TRUE(m.speaker.on());
    outp(0x61, inp(0x61) | 3); // already on: no second tone
    call10(0x0E07);            // the teletype's BEL sounds too
    EXPECT_EQ(tones.started, 2);
    outp(0x61, inp(0x61) & 0xFC);
    EXPECT_FALSE(m.speaker.on());
    remove_machine();
}

TEST(Ports, ColourControllerKeepsRegistersAndAbsentOnesReadFF) {
    Session s(HeadlessOptions{});
    outp(0x3D4, 0x0F);
    outp(0x3D5, 0x5A);
    EXPECT_EQ(inp(0x3D5), 0x5A);
    outp(0x3B4, 0x0F);
    outp(0x3B5, 0x5A);
    EXPECT_EQ(inp(0x3B5), 0xFF);
    EXPECT_EQ(inp(0x0300), 0xFF);
}

class Files : public TempDir {
  protected:
    void touch(const fs::path& p, bool executable = false) {
        std::ofstream(p) << "#!/bin/sh\n";
        if (executable) fs::permissions(p, fs::perms::owner_all);
    }
};

TEST_F(Files, FindFileTriesTheExactNameThenIgnoresCase) {
    touch(dir / "Sample.DAT");
    touch(dir / "sample.dat");
    touch(dir / "Other.Grd");
    fs::create_directory(dir / "SUBDIR");
    std::string d = dir.string() + "/";
    EXPECT_EQ(find_file(d + "sample.dat"), d + "sample.dat");
    // Neither file matches this spelling exactly, and 'S' (0x53) sorts before 's' (0x73).
    EXPECT_EQ(find_file(d + "SAMPLE.DAT"), d + "Sample.DAT"); // first in byte order
    EXPECT_EQ(find_file(d + "other.grd"), d + "Other.Grd");
    EXPECT_FALSE(find_file(d + "subdir").has_value()); // a directory is no file
    EXPECT_FALSE(file_exists(d + "missing.dat"));
    EXPECT_FALSE(file_exists(""));
    EXPECT_TRUE(file_exists(d + "OTHER.GRD"));
}

TEST_F(Files, ProgramsAreFoundInOwnDirectoryThenAbsolutePathEntriesOnly) {
    fs::create_directories(dir / "bin");
    fs::create_directories(dir / "cwd");
    touch(dir / "bin" / "zzprog", true);
    touch(dir / "cwd" / "zzlocal", true);
    touch(dir / "bin" / "zzplain"); // not executable
    std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    fs::path old_cwd = fs::current_path();
    fs::current_path(dir / "cwd");
    // The leading entries are two empty ones, "." and "cwd", which a Unix search would resolve
    // against the current directory. The last one is absolute.
    setenv("PATH", ("::.:cwd:" + (dir / "bin").string()).c_str(), 1);

    EXPECT_EQ(find_program("ZZPROG"), (dir / "bin" / "zzprog").string());
    EXPECT_FALSE(find_program("zzlocal").has_value()); // the current directory never counts
    EXPECT_FALSE(find_program("zzplain").has_value());
    // From the current directory this path does lead to an executable, so it is the directory part
    // in the name that rules it out.
    EXPECT_FALSE(find_program("../bin/zzprog").has_value());
    EXPECT_FALSE(find_program("").has_value());
    // The test's own directory comes first.
    std::string self = fs::read_symlink("/proc/self/exe").filename();
    // That directory is not in the PATH set above, so the PATH search cannot be what finds it.
    EXPECT_EQ(find_program(self), fs::read_symlink("/proc/self/exe").string());

    Session s(HeadlessOptions{});
    EXPECT_NE(run_program("zzmissing"), 0);
    EXPECT_NE(run_program("zzplain"), 0);

    // PATH and the current directory belong to the whole process, so later tests would inherit the
    // changes.
    setenv("PATH", old_path.c_str(), 1);
    fs::current_path(old_cwd);
}

TEST_F(Files, HeadlessShellGetsNoInputAndItsStatusComesBack) {
    fs::path shell = dir / "fakeshell";
    // The script copies its stdin to a file named after itself, then exits with 5, a status that
    // neither plain success nor a usual failure would give.
    std::ofstream(shell) << "#!/bin/sh\ncat > \"$0.input\"\nexit 5\n";
    fs::permissions(shell, fs::perms::owner_all);
    const char* old = std::getenv("SHELL");
    std::string old_shell = old ? old : "";
    setenv("SHELL", shell.c_str(), 1);
    // The program's stdin holds its key script; the shell must not get it.
    int saved_stdin = dup(0), fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ASSERT_EQ(write(fds[1], "\"keys\"", 6), 6);
    // With the write end closed, a reader sees end of file after the six bytes; left open, a shell
    // that inherited the pipe would keep cat waiting.
    close(fds[1]);
    dup2(fds[0], 0);
    close(fds[0]);
    Session s(HeadlessOptions{});
    EXPECT_EQ(run_shell(), 5);
    dup2(saved_stdin, 0);
    close(saved_stdin);
    // The file's existence shows that the script ran, and its zero size that nothing reached it. A
    // leaked key script would leave six bytes.
    EXPECT_TRUE(fs::exists(dir / "fakeshell.input"));
    EXPECT_EQ(fs::file_size(dir / "fakeshell.input"), 0u);
    setenv("SHELL", old_shell.c_str(), 1);
}

} // namespace
} // namespace sorvan::platform::test
