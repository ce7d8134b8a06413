#include "trains/game_pace_source.h"

namespace sy {
namespace {
IGamePace* current = nullptr;  // the round's pace while a round runs
}

IGamePace* IGamePace::Current() {
    return current;
}

void IGamePace::SetCurrent(IGamePace* source) {
    current = source;
}

float IGamePace::DeltaTime() {
    return current ? current->deltaTime() : 0.0f;
}

}  // namespace sy
