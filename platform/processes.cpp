// Processes: start a program by name or an interactive shell, hand it the terminal, wait.
#include "processes.h"

#include "machine.h"

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sorvan::platform {

namespace {

// Returned when the name is not found, when fork fails and when exec fails; a child that itself
// exits with 127 looks the same to the caller.
constexpr int not_started = 127;

bool is_executable(const std::string& path) {
    struct stat st;
    // The regular-file test matters because directories usually carry execute permission too and
    // would pass access() alone.
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::string own_directory() {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    // readlink adds no terminator, so the string is built from the returned length. On failure the
    // empty result makes find_program leave this directory out.
    if (n <= 0) return "";
    std::string path(buf, size_t(n));
    return path.substr(0, path.rfind('/'));
}

// Runs argv[0] (a full path) as a child with the terminal handed over, and waits for it.
int run_child(const std::vector<std::string>& argv, bool stdin_from_null) {
    // The pointers refer to the strings in argv, which must stay unchanged until execv; the null
    // pointer marks the end of the list.
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    Machine& m = machine();
    // The presenter lets go of the terminal before the fork and takes it back only after the child
    // has ended and the signal handlers are restored.
    m.presenter->suspend();
    // Like system(): Ctrl+C and Ctrl+\ belong to the child while it runs.
    struct sigaction ignore = {}, old_int, old_quit;
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGINT, &ignore, &old_int);
    sigaction(SIGQUIT, &ignore, &old_quit);
    // Text still buffered here would otherwise appear after the child's own output.
    std::fflush(nullptr);

    int status = not_started;
    pid_t pid = fork();
    if (pid == 0) {
        // Ignored signals stay ignored across exec, so without this reset the child could not be
        // interrupted from the keyboard.
        signal(SIGINT, SIG_DFL);
        signal(SIGQUIT, SIG_DFL);
        if (stdin_from_null) {
            int fd = open("/dev/null", O_RDONLY);
            if (fd >= 0) dup2(fd, 0);
        }
        execv(args[0], args.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent, which must run only there.
        _exit(not_started);
    }
    if (pid > 0) {
        int ws = 0;
        while (waitpid(pid, &ws, 0) < 0 && errno == EINTR) {
        }
        // A normal exit passes its code on; death by a signal becomes 128 plus its number, so
        // SIGTERM (15) gives 143.
        status = WIFEXITED(ws) ? WEXITSTATUS(ws) : WIFSIGNALED(ws) ? 128 + WTERMSIG(ws) : 1;
    }

    sigaction(SIGINT, &old_int, nullptr);
    sigaction(SIGQUIT, &old_quit, nullptr);
    m.presenter->resume(m);
    return status;
}

} // namespace

std::optional<std::string> find_program(const std::string& name) {
    // A name is looked up, never taken as a path: one with a slash is refused.
    if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
    std::string lower = name;
    for (char& c : lower)
        c = char(std::tolower(uint8_t(c)));

    std::vector<std::string> dirs;
    if (std::string own = own_directory(); !own.empty()) dirs.push_back(own);
    if (const char* path = std::getenv("PATH")) {
        std::string p = path;
        // The last entry has no colon after it, so the end of the string closes it. From
        // "/usr/bin::bin" only /usr/bin is kept: the empty and the relative entry would both mean
        // the current directory.
        for (size_t start = 0; start <= p.size();) {
            size_t colon = p.find(':', start);
            if (colon == std::string::npos) colon = p.size();
            std::string dir = p.substr(start, colon - start);
            if (!dir.empty() && dir[0] == '/') dirs.push_back(dir);
            start = colon + 1;
        }
    }
    // The first match wins, so a program beside the running one hides its namesake in PATH.
    for (const std::string& dir : dirs)
        if (is_executable(dir + "/" + lower)) return dir + "/" + lower;
    return std::nullopt;
}

int run_program(const std::string& name, const std::vector<std::string>& args) {
    std::optional<std::string> path = find_program(name);
    if (!path) return not_started;
    std::vector<std::string> argv{*path};
    argv.insert(argv.end(), args.begin(), args.end());
    return run_child(argv, false);
}

int run_shell() {
    const char* shell = std::getenv("SHELL");
    // SHELL counts only as an absolute path to an executable file; otherwise /bin/sh runs.
    std::string path = shell && shell[0] == '/' && is_executable(shell) ? shell : "/bin/sh";
    // Without a person at the terminal the shell must not read the key script as commands.
    return run_child({path}, !machine().presenter->interactive());
}

} // namespace sorvan::platform
