#pragma once
// Scene components that act once, before their first frame: enable objects after a delay, keep an object
// only on some platforms, switch components off on some device models, and create objects under others.
#include <string>
#include <vector>

#include "core/data/resource_reference.h"
#include "core/device/device_utils.h"
#include "engine/object/component.h"
#include "engine/routine/routine.h"

namespace engine {
class FieldReader;
class GameObject;
}  // namespace engine

namespace sy {

class ApplicationUtils {
  public:
    /// The scene object of that name, active or not; null when there is none.
    static engine::GameObject* FindObjectByName(const std::string& name);
};

/// Activates its objects once `delay` seconds of game time have passed; nothing if destroyed first.
class EnableObjectAfterDelay : public engine::Behaviour {
  public:
    std::vector<std::string> gameObjectsToEnable;  // scene object names
    float delay = 1.0f;

    void Read(const engine::FieldReader& r);
    void Start() override;

  private:
    engine::Routine EnableLater();
};

/// Keeps its object active exactly on the listed platforms.
class DisableOnPlatform : public engine::Behaviour {
  public:
    std::vector<DeviceUtils::Platforms> enabledOnPlatforms;

    /// Authored: "enabledOnPlatforms": ["Android", "IOS", "Desktop"].
    void Read(const engine::FieldReader& r);
    void Start() override;
};

/// Switches components off on listed device models; this build knows no device models, so it does nothing.
class DisableComponentOnDevice : public engine::Behaviour {
  public:
    std::vector<std::string> components;
    std::vector<std::string> disableOn;

    void Read(const engine::FieldReader& r);
};

/// Creates each template under its parent, keeping the copy's local pose, then removes itself.
class CreateGameObjectOnTransform : public engine::Behaviour {
  public:
    struct Creator {
        GameObjectResourceReference prefab;
        std::string tx;  // the parent's object name; empty: this object
    };
    std::vector<Creator> createPrefabs;

    /// Authored: "createPrefabs": [{"prefab": "path", "tx": "ObjectName"}].
    void Read(const engine::FieldReader& r);
    void Start() override;
};

}  // namespace sy
