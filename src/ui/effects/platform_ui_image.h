#pragma once
// PlatformUIImage: an image whose picture depends on the store platform (a Google Play or an App Store
// badge): whenever it is enabled, the image shows the active platform's sprite, or none when the platform
// has no entry. Sprites are named kit sprites.
#include <string>

#include "core/containers/enum_list.h"
#include "core/device/device_utils.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/graphics/image.h"

namespace engine {
class FieldReader;
}

namespace sy {

class PlatformUIImage : public engine::Behaviour {
  public:
    using PlatformSprite = EnumList<DeviceUtils::Platforms, std::string>;

    PlatformSprite platformSprites;
    engine::Ref<engine::ui::Image> image;  // by default the image on the same object

    void OnEnable() override;
    /// Authored: "platformSprites" as {"enumList": [...], "valueList": [sprite names]}.
    void Read(const engine::FieldReader& r);
};

}  // namespace sy
