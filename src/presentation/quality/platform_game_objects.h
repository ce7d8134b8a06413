#pragma once
// PlatformGameObjects: keeps only the objects meant for the store the game is sold through. It holds one
// object per store platform (Google Play, the App Store); whenever it is enabled, the object of the active
// platform is switched on and the others off. The desktop build counts as Google Play (DeviceUtils). An
// entry without an object is skipped.
//
// Made in code beside the objects it chooses between (the settings window's review caption).
#include "core/containers/enum_list.h"
#include "core/device/device_utils.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"

namespace sy {

class PlatformGameObjects : public engine::Behaviour {
  public:
    /// The store platforms' keys are those of DeviceUtils::Platforms: Google Play 0, the App Store 1.
    using PlatformObjects = EnumList<DeviceUtils::Platforms, engine::Ref<engine::GameObject>>;

    PlatformObjects platformObjects;

    /// Switches each listed object on exactly when its platform is the active one.
    void UpdateObject();

  protected:
    void OnEnable() override { UpdateObject(); }
};

}  // namespace sy
