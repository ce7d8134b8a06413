/*
 * Keeps a sprite's texture repeat in step with its x scale. Awake finds the renderer, gives it a
 * material and prepares the two reciprocals; UpdateQuad relies on them, so it belongs after Awake.
 */
#include "core/display/tiled_sprite.h"

#include <cmath>
#include <memory>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/drawing/renderer.h"

namespace sy {

SY_REGISTER_COMPONENT(TiledSprite);

void TiledSprite::Read(const engine::FieldReader& r) {
    r.Read("defaultWidth", defaultWidth);
    r.Read("defaultLength", defaultLength);
}

void TiledSprite::Awake() {
    renderer = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!renderer) {
        engine::Log::Error("TiledSprite on {0} has no SpriteRenderer", gameObject().name);
        return;
    }
    // A new material for each object, so that writing its tiling leaves other sprites alone.
    renderer->SetSharedMaterial(std::make_shared<engine::Material>("Sprites/TiledSprite"));
    if (defaultLength > 0.0f) {
        invLength = 1.0f / defaultLength;
    } else {
        engine::Log::Error("TiledSprite on {0}: defaultLength {1} is not positive; using 1",
                           gameObject().name, defaultLength);
        invLength = 1.0f;
    }
    const float spriteWidth = renderer->sprite ? renderer->sprite->bounds().size().x : 0.0f;
    if (spriteWidth > 0.0f) {
        invSpriteLength = 1.0f / spriteWidth;
    } else {
        engine::Log::Error("TiledSprite on {0} has no sprite with a width; using 1", gameObject().name);
        invSpriteLength = 1.0f;
    }
    // The same measure as in UpdateQuad, x scale times invLength, so the repeat is right before
    // the first UpdateQuad.
    UpdateMaterialTiling(transform().localScale.x * invLength);
}

engine::Color TiledSprite::color() const {
    return renderer ? renderer->color : engine::Color::White();
}

void TiledSprite::SetColor(const engine::Color& c) {
    if (renderer) renderer->color = c;
}

void TiledSprite::UpdateMaterialTiling(float tiling) {
    if (!renderer || !renderer->sharedMaterial()) return;
    renderer->sharedMaterial()->SetVector("_Tiling", engine::Vector4(tiling, 1.0f, 1.0f, 1.0f));
}

void TiledSprite::UpdateQuad(const engine::Vector3& start, const engine::Vector3& end) {
    const engine::Vector3 d = end - start;
    const float length = glm::length(d);
    // For a sprite 2 wide, defaultLength 0.5 and points 6 apart, the x scale is 3 and the tiling
    // 6. Coinciding points give 0 for both.
    UpdateMaterialTiling(length * invSpriteLength * invLength);
    // A positive turn about the up axis swings +x towards -z, hence the negated z.
    const float heading = std::atan2(-d.z, d.x) * engine::Mathf::Rad2Deg;
    // The right-hand factor acts first: it lays the sprite flat about its x axis, which stays put,
    // and the heading then turns that axis towards the end point.
    transform().localRotation =
        engine::AngleAxis(heading, engine::vec3::up) * engine::AngleAxis(-90.0f, engine::vec3::right);
    transform().localScale = engine::Vector3(length * invSpriteLength, defaultWidth, 0.0f);
    transform().SetPosition((start + end) * 0.5f);
}

}  // namespace sy
