// switchyard: the game's entry point. Game modules register their types and commands themselves; the
// game's assembly joins them before the first scene loads, and the application runs them.
#include "engine/app/application.h"
#include "game/game_assembly.h"

int main(int argc, char** argv) {
    sy::GameAssembly game;
    engine::Application::RegisterBeforeSceneLoad([&game](engine::Engine& eng) { game.Install(eng); });
    return engine::Application::Run(argc, argv);
}
