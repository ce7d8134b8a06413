#pragma once
// The game binary run as a player or CI starts it, with what it printed (stdout and stderr) and its exit
// code.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace app_test {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

/// `env`: variables set for the run ("NAME=value ..."), empty for none.
inline RunResult RunGame(const std::string& args, const std::string& env = "") {
    const std::string cmd = env + " " SWITCHYARD_BINARY_DIR "/switchyard " + args + " 2>&1";
    RunResult r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), buf.size(), p))
        r.output += buf.data();
    const int status = ::pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace app_test
