/*
 * Turns argv into a CommandLine, checks the data folder it names, picks the start seed and builds
 * the help text. Parsing walks argv once, left to right, and stops at the first error with a
 * message in `error`; by then `out` already holds what came before. Flags with a value fetch it
 * through one lambda that moves the loop's index on. Sub-commands are looked up in Application,
 * for parsing as well as for the help, so they have to be registered before either runs. The disk
 * is looked at in a separate call, which keeps parsing free of file access.
 */
#include "engine/app/command_line.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/app/application.h"
#include "engine/platform/scripted_advert_service.h"

namespace engine {
namespace {

// Succeeds only when the whole text is a number: "12x" fails because parsing stops before the end.
// On false `out` may still have been written (12 in that case, for an integer), so the result
// counts only after true.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        char* end = nullptr;
        // strtod skips leading blanks and takes forms such as "1e-2"; the integer branch below
        // takes neither blanks nor a leading "+".
        const double v = std::strtod(text.c_str(), &end);
        // "nan", "inf" and numbers beyond double range (1e400 reads as infinity) are no frame time:
        // a run waiting for NaN or infinite seconds never ends.
        if (text.empty() || *end != '\0' || !std::isfinite(v)) return false;
        out = static_cast<T>(v);
        return true;
    } else {
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        // `ec` catches empty text, non-digits and values too large for T; comparing `p` with the
        // end catches trailing characters.
        return ec == std::errc() && p == text.data() + text.size();
    }
}

}  // namespace

bool ParseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error) {
    // Fetches the argument after flag `i`. `i` is a reference, so the increment makes the main
    // loop step over the value as well. The argument is taken whatever it looks like, which is how
    // `--seconds -1` reaches its range check instead of failing as an unknown flag.
    auto value = [&](int& i, const std::string& flag, std::string& v) {
        if (i + 1 >= argc) {
            error = fmt::format("{0} needs a value", flag);
            return false;
        }
        v = argv[++i];
        return true;
    };
    // argv[0] is the program's name, so the flags start at 1.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        std::string v;
        // This test has to stay first in the chain: once a command is set, even known flags belong
        // to it. `--seed 5 CMD --seed 7` gives the seed 5 and leaves "--seed" and "7" in
        // `arguments`.
        if (!out.command.empty()) {
            out.arguments.push_back(a);  // everything after a sub-command is its own
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--headless") {
            out.headless = true;
        } else if (a == "--autoplay") {
            out.autoplay = true;
        } else if (a == "--debug-draw") {
            out.debugDraw = true;
        } else if (a == "--screens") {
            out.screens = true;
        } else if (a == "--fixed-dt") {
            if (!value(i, a, v)) return false;
            // The number is written straight into `fixedDt` and checked afterwards. 1 passes, 0
            // and 1.5 are refused; a step of 0 would never add up to the frame time that --seconds
            // waits for.
            if (!ParseNumber(v, out.fixedDt) || out.fixedDt <= 0.0 || out.fixedDt > 1.0) {
                error = fmt::format("--fixed-dt wants seconds in (0, 1], got '{0}'", v);
                return false;
            }
        } else if (a == "--seed") {
            if (!value(i, a, v)) return false;
            // Parsed as unsigned 32 bits: 4294967295 is the largest seed taken, while 4294967296
            // and -1 are refused. The local keeps `out.seed` untouched when parsing fails.
            std::uint32_t s = 0;
            if (!ParseNumber(v, s)) {
                error = fmt::format("--seed wants a whole number, got '{0}'", v);
                return false;
            }
            out.seed = s;
        } else if (a == "--frames") {
            if (!value(i, a, v)) return false;
            long n = 0;
            // 0 is a valid count and differs from leaving the flag out, which keeps the optional
            // empty.
            if (!ParseNumber(v, n) || n < 0) {
                error = fmt::format("--frames wants a count, got '{0}'", v);
                return false;
            }
            out.frames = n;
        } else if (a == "--seconds") {
            if (!value(i, a, v)) return false;
            double s = 0;
            if (!ParseNumber(v, s) || s < 0) {
                error = fmt::format("--seconds wants seconds, got '{0}'", v);
                return false;
            }
            out.seconds = s;
        } else if (a == "--scene") {
            // The text flags write directly into `out`. If one is given twice the last value wins,
            // and an empty value looks the same as the field's default.
            if (!value(i, a, out.scene)) return false;
        } else if (a == "--level") {
            if (!value(i, a, out.level)) return false;
        } else if (a == "--screenshot") {
            if (!value(i, a, out.screenshot)) return false;
        } else if (a == "--record") {
            if (!value(i, a, out.record)) return false;
        } else if (a == "--playback") {
            if (!value(i, a, out.playback)) return false;
        } else if (a == "--census") {
            if (!value(i, a, out.census)) return false;
        } else if (a == "--data") {
            if (!value(i, a, out.dataDir)) return false;
        } else if (a == "--save-dir") {
            if (!value(i, a, out.saveDir)) return false;
        } else if (a == "--backend") {
            if (!value(i, a, out.backendUrl)) return false;
        } else if (a == "--backend-title") {
            if (!value(i, a, out.backendTitleId)) return false;
        } else if (a == "--backend-account") {
            // The length is counted in bytes: 15 are refused, 16 pass. An empty value is refused
            // too, unlike with the other text flags.
            if (!value(i, a, out.backendAccount)) return false;
            // Refused here, not at every login: the key itself is never echoed (it is the account's secret).
            if (out.backendAccount.size() < CommandLine::MIN_BACKEND_ACCOUNT_LENGTH) {
                error = fmt::format(
                    "--backend-account wants a key of at least {0} characters (the back end refuses shorter "
                    "ones, which can be guessed); this one has {1}",
                    CommandLine::MIN_BACKEND_ACCOUNT_LENGTH, out.backendAccount.size());
                return false;
            }
        } else if (a == "--adverts") {
            if (!value(i, a, v)) return false;
            // An empty optional marks an unknown word here; it is also the state of `adverts`
            // without the flag.
            out.adverts = ScriptedAdvertService::ParseAnswer(v);
            if (!out.adverts) {
                error = fmt::format("--adverts wants finish, skip or fail, got '{0}'", v);
                return false;
            }
        } else if (a == "--log-level") {
            if (!value(i, a, v)) return false;
            if (!ParseLogLevel(v, out.logLevel)) {
                error = fmt::format("--log-level wants info, warning or error, got '{0}'", v);
                return false;
            }
        } else if (!a.empty() && a[0] != '-' && Application::FindCommand(a)) {
            // Only the name is stored; running the command is left to the caller.
            out.command = a;
        } else {
            // Mistyped flags, names that are not registered and empty arguments all end here.
            error = fmt::format("unknown argument '{0}' (see --help)", a);
            return false;
        }
    }
    return true;
}

bool CheckCommandLinePaths(const CommandLine& cl, std::string& error) {
    // With an error_code the filesystem calls report trouble through their result instead of
    // throwing.
    std::error_code ec;
    if (!cl.dataDir.empty() && !std::filesystem::is_directory(cl.dataDir, ec)) {
        // `--data` naming a plain file gives "is not a folder"; the ending in brackets is added
        // when nothing is found at the path.
        error = fmt::format("--data: {0} is not a folder{1}", cl.dataDir,
                            std::filesystem::exists(cl.dataDir, ec) ? "" : " (it does not exist)");
        return false;
    }
    return true;
}

int StartSeed(const CommandLine& cl) {
    // This tests whether a seed was given, not its value, so `--seed 0` is honoured. Seeds above
    // 2147483647 wrap to negative ints: 4294967295 becomes -1.
    if (cl.seed) return static_cast<int>(*cl.seed);
    // random_device may be a fixed sequence on some platforms: the clock keeps two starts apart there.
    std::random_device device;
    // The two clocks count from different starting points, so their mix differs between starts
    // even if one of them reads alike.
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // The upper half of the ticks is folded onto the lower one, so that cutting to 32 bits loses
    // neither: ticks of 0x0000000100000002 contribute 1 ^ 2 = 3.
    const std::uint32_t drawn =
        device() ^ static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32);
    return static_cast<int>(drawn);
}

// The flag list is kept by hand: a new flag needs a branch in ParseCommandLine and a line here.
// The figures 0.016667 and 16 repeat the default of `fixedDt` and MIN_BACKEND_ACCOUNT_LENGTH and
// must change with them.
std::string HelpText() {
    std::string text =
        "usage: switchyard [flags]\n"
        "       switchyard COMMAND [arguments]\n"
        "\n"
        "flags:\n"
        "  --headless          run without a window (the null renderer)\n"
        "  --fixed-dt S        seconds per frame when headless (default 0.016667)\n"
        "  --seed N            seed of the engine's random source (drawn fresh without)\n"
        "  --frames N          stop after N frames\n"
        "  --seconds S         stop after S seconds of frame time\n"
        "  --scene NAME        start this scene instead of the first one\n"
        "  --level PATH        play this level straight away\n"
        "  --screenshot FILE   write the last frame as a PNG at exit\n"
        "  --record FILE       write the round's touches to FILE when it ends\n"
        "  --playback FILE     replay the touches recorded in FILE into the round\n"
        "  --autoplay          the automated player plays; prints a JSON summary line at exit\n"
        "  --census FILE       list in FILE which registered component types the run made\n"
        "  --debug-draw        draw the game's debug shapes (debug builds only)\n"
        "  --screens           a headless --level round builds its screens; its summary lists those shown\n"
        "  --data DIR          the data folder (default: the one the game was built with)\n"
        "  --save-dir DIR      where settings and the save live (default $XDG_DATA_HOME/switchyard)\n"
        "  --backend URL       the back end to keep the save with (else the setting BackendUrl; none: "
        "offline)\n"
        "  --backend-title ID  the game's title id at the back end (else the setting BackendTitleId)\n"
        "  --backend-account K the key of an account the player's devices share, 16 characters or more\n"
        "                      (else BackendAccount)\n"
        "  --adverts A         every advert is ready and, shown, answers A: finish, skip or fail (default:\n"
        "                      none is ever ready)\n"
        "  --log-level L       info, warning or error (default info)\n"
        "  --help              this text\n";
    const auto commands = Application::Commands();
    if (!commands.empty()) {
        text += "\ncommands:\n";
        // Two blanks, a name padded to 19 and one blank put the help at column 22, in line with
        // the flags above. A longer name pushes its help to the right and is not cut.
        for (const auto& c : commands)
            text += fmt::format("  {0:<19} {1}\n", c.name, c.help);
    }
    return text;
}

}  // namespace engine
