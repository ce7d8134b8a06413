#pragma once
// Runs the game binary (or any command) and keeps its exit code and its output, for the picture tests
// that play a round offscreen.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace presentation_test {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

/// `cmd` through the shell, standard error folded into the output.
inline RunResult RunCommand(const std::string& cmd) {
    RunResult r;
    FILE* p = ::popen((cmd + " 2>&1").c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), buf.size(), p))
        r.output += buf.data();
    const int status = ::pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace presentation_test
