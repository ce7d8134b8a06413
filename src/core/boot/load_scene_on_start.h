#pragma once
// LoadSceneOnStart: the boot scene's loader. It creates its configured objects, runs the first-playable
// check when it starts the first playable scene (which may start a round or show the welcome screen
// instead), and otherwise loads its scene in the background, letting it activate only after a minimum
// time and while no block reason holds it back.
#include <memory>
#include <string>
#include <vector>

#include "core/boot/scenes.h"
#include "core/data/resource_reference.h"
#include "engine/object/component.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_manager.h"

namespace engine {
class FieldReader;
}

namespace sy {

class LoadSceneOnStart : public engine::Behaviour {
  public:
    /// Flags: why the next scene may not activate yet.
    enum class BlockingReason : int { NONE = 0, LOADING_PREFABS = 1, LOADING_SCRIPTABLE_OBJECTS = 2 };

    Scenes sceneToLoad = Scenes::World;
    std::vector<GameObjectResourceReference> prefabsToCreate;  // empty entries are skipped
    float minimumLoadTime = 0.5f;                              // seconds of frame time
    bool additiveLoad = false;
    bool isLoadingFirstPlayableScene = false;
    /// The scene object whose component shows the welcome screen on a first start; empty for none.
    std::string gameLoginScreen;

    /// The reasons that hold the activation back (bits of BlockingReason); 0 at start.
    static inline int blockReason = 0;

    static void BlockSceneActivation(BlockingReason reason) { blockReason |= static_cast<int>(reason); }
    static void UnblockSceneActivation(BlockingReason reason) { blockReason &= ~static_cast<int>(reason); }
    static bool IsActivationBlocked() { return blockReason != 0; }
    /// The boot loader shows no progress.
    static void ShowProgress(float /*progress*/) {}

    /// Authored: "sceneToLoad" (name or index), "prefabsToCreate" (resource paths), "minimumLoadTime",
    /// "additiveLoad", "isLoadingFirstPlayableScene", "gameLoginScreen".
    void Read(const engine::FieldReader& r);

    /// The background load once it has started (tests, diagnostics).
    const std::shared_ptr<engine::AsyncOperation>& loadOperation() const { return operation_; }

    void Start() override;

  private:
    engine::Routine Run();
    void ShowWelcomeScreen();

    std::shared_ptr<engine::AsyncOperation> operation_;
};

}  // namespace sy
