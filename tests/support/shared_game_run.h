#pragma once
// One played game shared by the tests that check it. Whole-game runs are the slowest tests (minutes of
// game time, under the sanitisers), and several tests look at the same kind of run: the first test to ask
// for a run plays it, and every later one, in this process or another, reads what it left. A run is kept
// under the build folder and played again only when the game binary or the shipped data change.
#include <filesystem>
#include <string>

namespace testing_support {

struct GameRun {
    int exitCode = -1;
    std::string output;         // standard output and error, as the game printed them
    std::filesystem::path dir;  // the run's own folder (its save, census, pictures)
};

/// Runs the built game with `arguments`, in which every "{dir}" names the run's own folder (for
/// --save-dir, --census, --screenshot). `name` tells runs apart; one name always means the same run.
GameRun SharedGameRun(const std::string& name, const std::string& arguments);

/// Runs the built game with `arguments` now, unshared.
GameRun RunGameNow(const std::string& arguments);

/// The line of `output` that starts with `prefix` (a summary line), or empty.
std::string LineStartingWith(const std::string& output, const std::string& prefix);

}  // namespace testing_support
