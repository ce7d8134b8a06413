#pragma once
// RuntimeDependentObject: an object that exists on some runtime platforms only (a phone's vibration
// switch has no place on a desktop). When it is made and the platform the game runs on is not among
// `activeRuntimes`, it switches its own object off.
//
// Authored fields: "activeRuntimes" (names of engine::RuntimePlatform: "LinuxPlayer", "WindowsPlayer",
// "OSXPlayer", "Android", "IPhonePlayer"); an unknown name is logged and left out.
#include <vector>

#include "engine/app/runtime_platform.h"
#include "engine/object/component.h"

namespace engine {
class FieldReader;
}  // namespace engine

namespace sy {

class RuntimeDependentObject : public engine::Behaviour {
  public:
    std::vector<engine::RuntimePlatform> activeRuntimes;

    void Read(const engine::FieldReader& r);
    /// Whether the object belongs on `platform`.
    bool ActiveOn(engine::RuntimePlatform platform) const;

  protected:
    void Awake() override;
};

}  // namespace sy
