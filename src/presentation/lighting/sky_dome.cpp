/*
 * Builds a vertex-coloured sphere and keeps it centred on one camera, so that it reads as a
 * distant sky. Awake makes the mesh, puts it on the object's filter and renderer and looks for the
 * camera. While enabled, the dome listens to two events: a change between day and night refills
 * the same mesh with new colours, and a camera about to render moves the sphere to itself if it is
 * the dome's own. Build works from the fields alone, and ColourAt gives each row of vertices its
 * colour.
 */
#include "presentation/lighting/sky_dome.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/drawing/renderer.h"
#include "engine/render/view/camera.h"

namespace sy {

SY_REGISTER_COMPONENT(SkyDome);

namespace {

constexpr int SKY_DOME_MIN_RINGS = 4;
constexpr int SKY_DOME_MIN_SEGMENTS = 6;

std::shared_ptr<engine::Material> SkyDomeMaterial() {
    // Unlit: the sky keeps its colours whatever the light; its camera draws it without fog.
    auto m = std::make_shared<engine::Material>("Custom/VertexColour");
    m->name = "SkyDome";
    return m;
}

}  // namespace

void SkyDome::Read(const engine::FieldReader& r) {
    r.Read("radius", radius);
    r.Read("rings", rings);
    r.Read("segments", segments);
    r.Read("zenith", zenith);
    r.Read("horizon", horizon);
    r.Read("nadir", nadir);
    r.Read("nightZenith", nightZenith);
    r.Read("nightHorizon", nightHorizon);
    r.Read("nightNadir", nightNadir);
    // Written as a negation so that a NaN radius is replaced as well as zero and negative ones.
    if (!(radius > 0.0f)) {
        engine::Log::Error("{0}: {1} must be above 0; 500 is used", r.file(), r.FieldPath("radius"));
        radius = 500.0f;
    }
    // Build repeats these limits, because the fields are public and can be set without passing
    // through Read.
    rings = std::max(rings, SKY_DOME_MIN_RINGS);
    segments = std::max(segments, SKY_DOME_MIN_SEGMENTS);
}

engine::Color SkyDome::ColourAt(float height, const engine::Color& top, const engine::Color& middle,
                                const engine::Color& bottom) {
    // The colour changes fastest near the horizon, as a haze lying on it does.
    const float h = std::clamp(height, -1.0f, 1.0f);
    // The square root makes the steps steep near 0: a height of 0.04 is already 0.2 of the way to
    // the top colour, and 0.25 is half way. The sign of the height only chooses between top and
    // bottom.
    const float t = std::sqrt(std::abs(h));
    return h >= 0.0f ? engine::Color::Lerp(middle, top, t) : engine::Color::Lerp(middle, bottom, t);
}

engine::MeshData SkyDome::Build(TimeOfDay timeOfDay) const {
    const bool night = timeOfDay == TimeOfDay::NIGHT;
    const engine::Color& top = night ? nightZenith : zenith;
    const engine::Color& middle = night ? nightHorizon : horizon;
    const engine::Color& bottom = night ? nightNadir : nadir;
    engine::MeshData d;
    const int rows = std::max(rings, SKY_DOME_MIN_RINGS);
    const int cols = std::max(segments, SKY_DOME_MIN_SEGMENTS);
    // Both ends are included, from the upper pole (polar 0, y = 1) to the lower one (polar PI, y =
    // -1). The default 16 rings and 24 segments give 17 * 25 = 425 vertices.
    for (int ring = 0; ring <= rows; ++ring) {
        const float polar = engine::Mathf::PI * static_cast<float>(ring) / static_cast<float>(rows);
        const float y = std::cos(polar);
        const float around = std::sin(polar);
        const engine::Color colour = ColourAt(y, top, middle, bottom);
        // The last column lies on the first one, a full turn later, so the quads below can close
        // the sphere without wrapping their indices.
        for (int s = 0; s <= cols; ++s) {
            const float a = 2.0f * engine::Mathf::PI * static_cast<float>(s) / static_cast<float>(cols);
            const engine::Vector3 dir(around * std::cos(a), y, around * std::sin(a));
            d.positions.push_back(dir * radius);
            d.normals.push_back(-dir);  // seen from inside
            d.colors.push_back(colour);
        }
    }
    // A row holds cols + 1 vertices, so that is the stride: with 24 segments, ring 2 and column 3
    // give 2 * 25 + 3 = 53.
    const auto at = [cols](int ring, int s) { return static_cast<std::uint32_t>(ring * (cols + 1) + s); };
    for (int ring = 0; ring < rows; ++ring)
        for (int s = 0; s < cols; ++s) {
            // Two triangles for each quad, wound to match the inward normals. At a pole a whole
            // row shares one point, so one triangle of each quad there has practically no area.
            d.indices.insert(d.indices.end(), {at(ring, s), at(ring + 1, s), at(ring + 1, s + 1)});
            d.indices.insert(d.indices.end(), {at(ring, s), at(ring + 1, s + 1), at(ring, s + 1)});
        }
    return d;
}

void SkyDome::Awake() {
    gameObject().layer = engine::SKY_LAYER;
    mesh_ = std::make_shared<engine::Mesh>(Build(DayNight::Current()), "SkyDome");
    // A filter or renderer already on the object is reused, and its mesh or material is replaced.
    auto* filter = GetComponent<engine::MeshFilter>();
    if (!filter) filter = &gameObject().AddComponent<engine::MeshFilter>();
    filter->SetMesh(mesh_);
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = &gameObject().AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(SkyDomeMaterial());
    renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
    const engine::Transform* parent = transform().parent();
    // The search starts at the parent so that a camera beside the dome is found. Without one,
    // BeforeRender matches no camera and the dome is not moved.
    if (parent) camera_ = parent->gameObject().GetComponentInChildren<engine::Camera>();
    if (!camera_) engine::Log::Warning(this, "SkyDome: no sky camera beside it; the sky stays where it is");
}

void SkyDome::OnEnable() {
    // Both callbacks hold a plain pointer to this dome, so the subscriptions have to end before it
    // does; OnDisable and OnDestroy each reset them.
    dayNight_ = DayNight::OnChangedDayNight().Subscribe([this](TimeOfDay t) { Apply(t); });
    preRender_ = engine::Camera::onPreRender.Subscribe([this](engine::Camera& c) { BeforeRender(c); });
    // A change of day or night while the dome was disabled was not heard, so the colours are
    // brought up to date here.
    Apply(DayNight::Current());
}

void SkyDome::OnDisable() {
    dayNight_.Reset();
    preRender_.Reset();
}

void SkyDome::OnDestroy() {
    dayNight_.Reset();
    preRender_.Reset();
}

void SkyDome::Apply(TimeOfDay timeOfDay) {
    // Refills the existing mesh, so the filter set up in Awake needs no change.
    if (mesh_) mesh_->SetData(Build(timeOfDay));
}

void SkyDome::BeforeRender(engine::Camera& camera) {
    // The event comes for other cameras too; following them would pull the sky away from its own
    // camera.
    if (&camera != camera_.Get()) return;
    // The fixed rotation cancels whatever the parent or camera turns, which keeps the zenith
    // colour overhead.
    transform().SetPositionAndRotation(camera.transform().position(), engine::IdentityQuaternion());
}

}  // namespace sy
