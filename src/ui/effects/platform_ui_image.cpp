/*
 * Looks up the active platform's sprite name at each enabling and sets that sprite on the image;
 * without an image it does nothing.
 */
#include "ui/effects/platform_ui_image.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/ui/graphics/ui_sprites.h"

namespace sy {

SY_REGISTER_COMPONENT(PlatformUIImage);

void PlatformUIImage::Read(const engine::FieldReader& r) {
    if (r.Has("platformSprites")) platformSprites = r.json().at("platformSprites").get<PlatformSprite>();
}

void PlatformUIImage::OnEnable() {
    if (!image.IsAlive()) image = GetComponent<engine::ui::Image>();
    engine::ui::Image* i = image.Get();
    if (!i) return;
    const std::string name = platformSprites.Get(DeviceUtils::GetActivePlatform());
    // An empty name clears the sprite, so a picture set earlier does not stay.
    i->SetSprite(name.empty() ? nullptr : engine::ui::UiSprites::Get(name));
}

}  // namespace sy
