#include "trains/environment/game_pace_source.h"

namespace sy {
namespace {
IGamePace* currentPace = nullptr;  // the round's pace while a round runs
}

IGamePace* IGamePace::Current() {
    return currentPace;
}

void IGamePace::SetCurrent(IGamePace* source) {
    currentPace = source;
}

float IGamePace::DeltaTime() {
    return currentPace ? currentPace->deltaTime() : 0.0f;
}

}  // namespace sy
