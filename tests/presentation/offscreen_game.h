#pragma once
// The game run offscreen on a shipped level for a picture: one frame after some seconds, kept under
// artefacts/ in the build folder, and a count of pixels near a colour to assert on.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "presentation/png_reader.h"

namespace presentation_test {

/// Pixels within `tolerance` of the colour on every channel.
inline int CountNear(const Png& png, int r, int g, int b, int tolerance) {
    int n = 0;
    for (std::size_t i = 0; i + 3 < png.rgba.size(); i += 4)
        if (std::abs(png.rgba[i] - r) <= tolerance && std::abs(png.rgba[i + 1] - g) <= tolerance &&
            std::abs(png.rgba[i + 2] - b) <= tolerance)
            ++n;
    return n;
}

struct GameRun {
    int exitCode = -1;
    std::string output;
    /// The game found no GL context and ran headless: there is no picture.
    bool headless = false;
};

/// Runs the game offscreen with `arguments` (a screenshot is asked for with --screenshot).
inline GameRun RunGameOffscreen(const std::string& arguments) {
    GameRun run;
    const std::string cmd = "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 " SWITCHYARD_BINARY_DIR
                            "/switchyard " +
                            arguments + " 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return run;
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), buf.size(), p))
        run.output += buf.data();
    const int status = ::pclose(p);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.headless = run.output.find("running headless") != std::string::npos;
    return run;
}

/// Where a picture named `name` is kept (the folder is made).
inline std::filesystem::path ArtefactPng(const std::string& name) {
    const std::filesystem::path artefacts = std::filesystem::path(SWITCHYARD_BINARY_DIR) / "artefacts";
    std::filesystem::create_directories(artefacts);
    return artefacts / (name + ".png");
}

}  // namespace presentation_test
