/*
 * Plays the built game as a child process and keeps each result in a folder under the build tree,
 * found again by name. A request locks its name, then compares the kept stamp with one computed
 * from the arguments, binaries and data; a mismatch clears the folder and plays the game anew. The
 * result is then read from the kept files, whether it was just played or not.
 */
#include "support/shared_game_run.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace testing_support {
namespace fs = std::filesystem;

namespace {

const fs::path kGame = fs::path(SWITCHYARD_BINARY_DIR) / "switchyard";
const fs::path kRuns = fs::path(SWITCHYARD_BINARY_DIR) / "shared_runs";

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

/// What the run depends on: its arguments, the game binary, its shared modules and the newest file of the
/// shipped data.
std::string StampOf(const std::string& arguments) {
    std::error_code ec;
    auto newest = fs::last_write_time(kGame, ec);
    for (const auto& entry : fs::directory_iterator(fs::path(SWITCHYARD_BINARY_DIR), ec))
        if (entry.path().extension() == ".so" && entry.last_write_time(ec) > newest)
            newest = entry.last_write_time(ec);
    for (auto it = fs::recursive_directory_iterator(fs::path(SWITCHYARD_SOURCE_DIR) / "data", ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const auto t = it->last_write_time(ec);
        if (!ec && t > newest) newest = t;
    }
    // The size also catches a binary replaced by one no newer than the newest file, as long as its
    // length differs.
    return arguments + "\n" + std::to_string(newest.time_since_epoch().count()) + "\n" +
           std::to_string(fs::file_size(kGame, ec)) + "\n";
}

std::string Expand(std::string text, const fs::path& dir) {
    const std::string token = "{dir}";
    for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at))
        text.replace(at, token.size(), dir.string());
    return text;
}

/// An exclusive lock on a file, held while it lives (other processes wait for it).
class FileLock {
  public:
    explicit FileLock(const fs::path& p) : fd_(::open(p.c_str(), O_CREAT | O_RDWR, 0644)) {
        if (fd_ >= 0) ::flock(fd_, LOCK_EX);
    }
    ~FileLock() {
        if (fd_ >= 0) ::close(fd_);  // closing releases the lock
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

  private:
    int fd_;
};

}  // namespace

GameRun RunGameNow(const std::string& arguments) {
    GameRun run;
    // The shell splits `arguments`, the leak checker is off for this command alone, and 2>&1 is
    // needed because popen's pipe carries standard output only.
    const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 " + kGame.string() + " " + arguments + " 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return run;
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), buf.size(), p))
        run.output += buf.data();
    const int status = ::pclose(p);
    // Exit code 3 gives 3; an end that is not a normal exit gives -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

GameRun SharedGameRun(const std::string& name, const std::string& arguments) {
    fs::create_directories(kRuns);
    // The lock file sits beside the run's folder, since remove_all below would delete it from
    // inside. Taken before the stamp is read, it makes a second process wait and then find the
    // finished run.
    const FileLock lock(kRuns / (name + ".lock"));
    const fs::path dir = kRuns / name;
    const std::string stamp = StampOf(arguments);
    // A missing stamp reads as an empty string, which never equals a real one, so a first request
    // plays the game.
    if (ReadFile(dir / "stamp") != stamp) {
        fs::remove_all(dir);
        fs::create_directories(dir / "run");
        GameRun fresh = RunGameNow(Expand(arguments, dir / "run"));
        WriteFile(dir / "output.txt", fresh.output);
        WriteFile(dir / "exit_code", std::to_string(fresh.exitCode));
        WriteFile(dir / "stamp", stamp);  // last: a run cut short is played again
    }
    GameRun run;
    run.dir = dir / "run";
    run.output = ReadFile(dir / "output.txt");
    run.exitCode = std::stoi(ReadFile(dir / "exit_code"));
    return run;
}

// Only a match at position 0 counts, and the first such line wins.
std::string LineStartingWith(const std::string& output, const std::string& prefix) {
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line))
        if (line.rfind(prefix, 0) == 0) return line;
    return {};
}

}  // namespace testing_support
