#pragma once
// BootStartUp: what the boot does without any scene object, around the first scene's load. Before it: the
// calendar clock of a fixed-step run follows the frames, and the persistent-objects resource is told
// which scene comes first. After it: the first-playable decision maker and the edge protection start. The
// game's assembly calls both from the application's start-up hooks.
namespace engine {
class Engine;
}

namespace sy {

struct BootStartUp {
    static void BeforeFirstSceneLoad(engine::Engine& engine);
    static void AfterFirstSceneLoad();
};

}  // namespace sy
