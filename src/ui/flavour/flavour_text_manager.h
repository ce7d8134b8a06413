#pragma once
// FlavourTextManager: hands out flavour texts from the "FlavourTexts" pool and takes them back when their
// animation has run: a floating text at a world point's screen place (under the round's UI root), or a
// text that follows a world object (under the bubbles' container).
#include <vector>

#include "core/singletons/singleton_behaviour.h"
#include "engine/object/ref.h"
#include "engine/pool/pool.h"
#include "ui/flavour/floating_flavour_text.h"

namespace sy {

class FlavourTextManager : public SingletonBehaviour<FlavourTextManager> {
  public:
    static constexpr const char* kResourceName = "FlavourTextManager";
    static constexpr const char* SPAWN_POOL_NAME = "FlavourTexts";
    static constexpr const char* CANVAS_TAG_NAME = "UI Root - Game";
    enum class FlavourType { Generic = 0, NearMiss = 1, GamePickup = 2, Crash = 3 };

    /// The floating text of each kind, by the kind's value.
    std::vector<engine::Ref<FloatingFlavourText>> flavourTextPrefabs;
    engine::Ref<FollowFloatingFlavourText> followFloatTextPrefab;
    bool disableOnAndroidInGameScene = false;

    /// Flavour texts are off in rounds on Android when asked; this build is the desktop's.
    bool IsDisabled() const { return false; }
    FloatingFlavourText* SpawnFlavourText(const engine::Vector3& worldPosition, FlavourType type);
    FollowFloatingFlavourText* SpawnFloatingFlavourText(engine::Transform& target,
                                                        const engine::Vector3& offset,
                                                        const std::string& text, float scale);
    engine::Pool* GetSpawnPool();
    engine::Transform* UICanvas();

  private:
    void TakeBack(FlavourTextAnimation& text);
    engine::Ref<engine::Pool> spawnPool_;
    engine::Ref<engine::Transform> uiCanvas_;
};

}  // namespace sy
