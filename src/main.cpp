// switchyard: the game's entry point. Game modules register their types, commands and start-up hooks
// themselves; the application runs them.
#include "engine/app/application.h"

int main(int argc, char** argv) {
    return engine::Application::Run(argc, argv);
}
