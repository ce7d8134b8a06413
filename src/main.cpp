// switchyard: the game's entry point. Game modules register their types and commands themselves; the
// game's assembly joins them before the first scene loads and starts what the command line asks for after
// it, and the application runs them.
#include "engine/app/application.h"
#include "game/game_assembly.h"

int main(int argc, char** argv) {
    sy::GameAssembly game;
    engine::Application::RegisterBeforeSceneLoad([&game](engine::Engine& eng) { game.Install(eng); });
    engine::Application::RegisterAfterSceneLoad(
        [&game](engine::Engine& eng) { game.AfterFirstSceneLoad(eng); });
    return engine::Application::Run(argc, argv);
}
