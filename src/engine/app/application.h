#pragma once
// Application: the running program — its command line, folders, sub-commands, start-up hooks and the
// frame loop in a window or headless.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/command_line.h"
#include "engine/event/event.h"

namespace engine {

class Engine;
class RenderDevice;

class Application {
  public:
    struct Command {
        std::string name;
        std::string help;
        std::function<int(const std::vector<std::string>&)> run;
    };
    /// A sub-command (`switchyard NAME args…`) registered by a game module at static initialisation.
    static bool RegisterCommand(std::string name, std::string help,
                                std::function<int(const std::vector<std::string>&)> run);
    static const Command* FindCommand(const std::string& name);
    static std::vector<Command> Commands();

    /// Hooks that run with no scene object: before the first scene's objects are made, and after the
    /// first scene has loaded. Registered before Run (the engine's own at static initialisation, the
    /// game's by its entry point); run in registration order.
    static bool RegisterBeforeSceneLoad(std::function<void(Engine&)> hook);
    static bool RegisterAfterSceneLoad(std::function<void(Engine&)> hook);

    /// Runs the game: parses flags, sets up the engine and the window or null device, boots the first
    /// scene and runs frames until quit or the frame limit. Returns the process exit code.
    static int Run(int argc, const char* const* argv);

    // While running.
    static const CommandLine& commandLine();
    static bool isHeadless();
    /// Where the settings, the save and captures live.
    static const std::filesystem::path& persistentDataPath();
    static RenderDevice* renderDevice();
    static void Quit();
    /// Quits with a failure the process's exit code reports (the first code given is kept).
    static void QuitWithExitCode(int code);
    static bool isFocused();
    /// Raised when the program is about to quit (before behaviours hear OnApplicationQuit).
    static Event<>& quitting();
    static std::string version();
};

}  // namespace engine

#define SY_REGISTER_COMMAND(name, help, fn)                                                       \
    [[maybe_unused]] static const bool SY_REGISTER_CONCAT_CMD(kRegisteredCommand_, __COUNTER__) = \
        ::engine::Application::RegisterCommand(name, help, fn)
#define SY_REGISTER_CONCAT_CMD_(a, b) a##b
#define SY_REGISTER_CONCAT_CMD(a, b) SY_REGISTER_CONCAT_CMD_(a, b)
