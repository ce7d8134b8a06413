/*
 * Switches a material's texture and colour between a day and a night pair. Read loads names,
 * colours and textures, UpdateColours picks the pair by DayNight, and Apply writes it into the
 * material. Destruction goes through the same Apply with the day pair.
 */
#include "ui/themes/night_time_texture_swap.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "ui/themes/day_night.h"

namespace sy {

SY_REGISTER_COMPONENT(NightTimeTextureSwap);

namespace {
std::shared_ptr<engine::Texture> KitTexture(const engine::FieldReader& r, std::string_view field) {
    const std::string name = r.Get<std::string>(field, std::string());
    // Null stands for both a missing name and a name without a sprite; Read treats the two alike.
    if (name.empty()) return nullptr;
    const auto sprite = engine::ui::UiSprites::Get(name);
    return sprite ? sprite->texture : nullptr;
}
}  // namespace

void NightTimeTextureSwap::Read(const engine::FieldReader& r) {
    r.Read("materialTextureName", materialTextureName);
    r.Read("materialColorName", materialColorName);
    r.Read("dayColour", dayColour);
    r.Read("nightColour", nightColour);
    r.Read("valueName", valueName);
    r.Read("dayValue", dayValue);
    r.Read("nightValue", nightValue);
    // A null result leaves the present texture in place, so one assigned from code survives a
    // field that is absent.
    if (auto t = KitTexture(r, "dayTexture")) dayTexture = std::move(t);
    if (auto t = KitTexture(r, "nightTexture")) nightTexture = std::move(t);
}

void NightTimeTextureSwap::UpdateColours() {
    if (DayNight::IsDayTime())
        Apply(dayTexture, dayColour);
    else
        Apply(nightTexture, nightColour);
}

void NightTimeTextureSwap::Apply(const std::shared_ptr<engine::Texture>& texture, engine::Color colour) {
    engine::Material* m = targetMaterial.get();
    if (!m) return;
    // The property name alone decides whether the texture is written; a null texture is passed on
    // too.
    if (!materialTextureName.empty()) m->SetTexture(materialTextureName, texture);
    if (!materialColorName.empty()) m->SetColor(materialColorName, colour);
}

void NightTimeTextureSwap::OnDestroy() {
    // The day pair is written whatever the time of day, before the base class does its own
    // clean-up.
    Apply(dayTexture, dayColour);
    ThemeToggleBehaviour::OnDestroy();
}

}  // namespace sy
