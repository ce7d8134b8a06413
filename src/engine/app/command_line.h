#pragma once
// The game's command line: the flags every part of the game may read, and sub-commands.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/platform/advert_service.h"

namespace engine {

struct CommandLine {
    bool help = false;
    bool headless = false;
    bool autoplay = false;        // the automated player plays from the start
    bool debugDraw = false;       // debug shapes are drawn (in debug builds)
    bool screens = false;         // a headless round builds its screens and lists those shown
    double fixedDt = 1.0 / 60.0;  // frame step when headless
    std::optional<std::uint32_t> seed;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::string scene;       // scene to start instead of the first in the build list
    std::string level;       // level to play straight away
    std::string screenshot;  // PNG written from the last frame at exit
    std::string record;      // the round's touches are written here when it ends
    std::string playback;    // a touch recording replayed into the round
    std::string census;      // the registered component types the run made are listed here at exit
    std::string dataDir;
    std::string saveDir;
    std::string backendUrl;      // the back end's address; empty: the stored setting, else offline
    std::string backendTitleId;  // the game's title at the back end
    std::string backendAccount;  // an account key shared by the player's devices
    /// The shortest account key taken: the back end refuses shorter ones (they can be guessed).
    static constexpr std::size_t MIN_BACKEND_ACCOUNT_LENGTH = 16;
    /// Scripted adverts that answer every show with this result (--adverts); none: the desktop's.
    std::optional<AdvertResult> adverts;
    LogLevel logLevel = LogLevel::Info;
    std::string command;                 // a sub-command ("bake-graph"), empty to play
    std::vector<std::string> arguments;  // the sub-command's own arguments
};

/// Parses argv; false with a message in `error` for an unknown flag or a bad value.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error);
/// Checks what the flags name on disk: a --data folder must exist. False with a message in `error`.
bool CheckCommandLinePaths(const CommandLine& cl, std::string& error);
/// The seed of the engine's random source: `--seed` when given (a repeatable run), else one drawn fresh
/// from the OS and the clock, so that every install draws its own groups and gacha seeds.
int StartSeed(const CommandLine& cl);
/// The text `--help` prints (flags and registered sub-commands).
std::string HelpText();

}  // namespace engine
