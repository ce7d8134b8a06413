/*
 * Builds the cell marker and runs its short life. MakeMarker only assembles the object;
 * StartFlashing starts the countdown that Update runs down, recolouring the frame each frame until
 * the object destroys itself. Without that call the marker neither flashes nor goes away.
 */
#include "tiles/popups/tile_build_failed_popup.h"

#include <cmath>
#include <memory>

#include "engine/anim/animator.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/drawing/renderer.h"
#include "engine/time/time.h"
#include "worldmap/drawing/location_colours.h"
#include "worldmap/drawing/mesh_builder.h"
#include "worldmap/square_grid_data.h"

namespace sy {

namespace {

const engine::Color kMarkerRed(0.95f, 0.16f, 0.12f, 1.0f);

/// A frame round one cell, `width` wide, seen from above and below alike.
engine::MeshData FrameMesh(float width) {
    engine::MeshData d;
    MeshBuilder b(d);
    const float hx = SquareGridData::cellWidth * 0.5f, hz = SquareGridData::cellHeight * 0.5f;
    const float y = 0.0f;
    const auto band = [&](float x0, float z0, float x1, float z1) {
        const engine::Vector3 p0(x0, y, z0), p1(x1, y, z0), p2(x1, y, z1), p3(x0, y, z1);
        // The same four corners in opposite order give two faces, one for each side.
        b.Quad(p0, p1, p2, p3, engine::Color::White());
        b.Quad(p0, p3, p2, p1, engine::Color::White());
    };
    // The first two strips run the full width; the other two stop short by `width` at both ends,
    // so the corners do not overlap. With half sizes of 1 and a width of 0.32, the side strips run
    // from -0.68 to 0.68.
    band(-hx, -hz, hx, -hz + width);
    band(-hx, hz - width, hx, hz);
    band(-hx, -hz + width, -hx + width, hz - width);
    band(hx - width, -hz + width, hx, hz - width);
    return d;
}

}  // namespace

TileBuildFailedPopup& TileBuildFailedPopup::MakeMarker() {
    engine::GameObject& go = engine::GameObject::Create("TileBuildFailedPopup");
    engine::GameObject& frame = engine::GameObject::Create("Frame", &go.transform());
    frame.AddComponent<engine::MeshFilter>().SetMesh(
        std::make_shared<engine::Mesh>(FrameMesh(0.32f), "FailedBuildFrame"));
    auto& renderer = frame.AddComponent<engine::MeshRenderer>();
    // The material is shared, so ApplyFlash sets the colour through a property block on this
    // renderer; changing the material itself would recolour its other users too.
    renderer.SetSharedMaterial(LocationColours::HighlightMaterial());
    renderer.shadowCastingMode = engine::ShadowCastingMode::Off;
    return go.AddComponent<TileBuildFailedPopup>();
}

void TileBuildFailedPopup::StartFlashing() {
    if (engine::Animator* animator = popupAnimator.Get()) animator->SetTrigger(startAnimation);
    // Calling this again during a flash restarts the full length. The colour is applied at once,
    // without waiting for the next Update.
    timeLeft_ = length;
    ApplyFlash();
}

engine::Color TileBuildFailedPopup::flashColour() const {
    if (timeLeft_ < 0.0f) return kMarkerRed;
    // Bright at the start of each flash, fading to a dark red before the next.
    const float t = (length - timeLeft_) * flashesPerSecond;
    // k swings between 1 and 0 once per flash. At the start k is 1 and the colour is (0.95, 0.66,
    // 0.52); at three flashes a second it reaches 0 after a sixth of a second, giving about (0.43,
    // 0.07, 0.05).
    const float k = 0.5f + 0.5f * std::cos(2.0f * engine::Mathf::PI * t);
    return engine::Color(kMarkerRed.r * (0.45f + 0.55f * k),
                         kMarkerRed.g * (0.45f + 0.55f * k) + 0.5f * k * k,
                         kMarkerRed.b * (0.45f + 0.55f * k) + 0.4f * k * k, 1.0f);
}

void TileBuildFailedPopup::ApplyFlash() {
    auto* renderer = gameObject().GetComponentInChildren<engine::MeshRenderer>();
    if (!renderer) return;
    engine::MaterialPropertyBlock block;
    block.SetColor("_Color", flashColour());
    renderer->SetPropertyBlock(block);
}

void TileBuildFailedPopup::Update() {
    if (timeLeft_ < 0.0f) return;
    timeLeft_ -= engine::Time::deltaTime();
    if (timeLeft_ <= 0.0f) {
        // Below zero means not flashing, so a further Update returns at once and flashing() is
        // false.
        timeLeft_ = -1.0f;
        engine::Destroy(&gameObject());
        return;
    }
    ApplyFlash();
}

}  // namespace sy
