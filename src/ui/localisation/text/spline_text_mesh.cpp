/*
 * Turns a localised string into a mesh whose letters follow a spline. Awake makes sure the object
 * has a mesh filter and a renderer, Start subscribes to language changes and does the first build,
 * and Refresh lays the text out flat, bends it with BendAlongCurve and gives the result to the
 * filter. A change to the public fields shows only after another Refresh.
 */
#include "ui/localisation/text/spline_text_mesh.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/drawing/renderer.h"
#include "engine/spline/spline_curve.h"
#include "engine/text/font.h"
#include "engine/text/text_mesh_builder.h"
#include "ui/localisation/language/localisation.h"

namespace sy {

SY_REGISTER_COMPONENT(SplineTextMesh);

namespace {

// The curve's placement at a distance along it; beyond either end it runs straight on along the end's
// tangent, so a text a little longer than its curve still reads.
void CurvePlacementAtDistance(const engine::SplineCurve& curve, float distance, engine::Vector3& position,
                              engine::Vector3& tangent) {
    // On a curve of length 10, a distance of 12 is clamped to 10 and the last line then adds 2
    // units along the tangent. A curve of length 0 uses parameter 0, which avoids a division by
    // zero.
    const float length = curve.Length();
    const float clamped = std::clamp(distance, 0.0f, length);
    curve.GetPositionAndTangent(length > 0.0f ? clamped / length : 0.0f, position, tangent);
    // Only the direction is flattened, so letters stay level on a sloping curve while the position
    // keeps its height. A vertical or zero tangent has no length left to normalise and falls back
    // to the right vector.
    tangent.y = 0.0f;
    tangent = glm::length(tangent) > 1e-6f ? glm::normalize(tangent) : engine::vec3::right;
    position += tangent * (distance - clamped);
}

const std::shared_ptr<engine::Material>& SplineTextMaterial() {
    // Built on the first call and then shared, so a change to this material shows on every text
    // using it. The font atlas is looked up just that once.
    static const std::shared_ptr<engine::Material> material = [] {
        auto m = std::make_shared<engine::Material>("Sprites/Default");
        m->name = "SplineText";
        if (const auto font = engine::Font::Default()) m->SetMainTexture(font->atlas());
        return m;
    }();
    return material;
}

}  // namespace

engine::MeshData SplineTextMesh::BendAlongCurve(const engine::MeshData& flat,
                                                const engine::SplineCurve& curve) {
    engine::MeshData bent = flat;
    const float middle = curve.Length() * 0.5f;
    for (engine::Vector3& p : bent.positions) {
        engine::Vector3 at, tangent;
        // x is signed from the text's centre: with a curve of length 10, x = -3 lands at distance
        // 2.
        CurvePlacementAtDistance(curve, middle + p.x, at, tangent);
        // The reader's up on the ground: to the left of the direction of travel, seen from above.
        const engine::Vector3 across = glm::cross(tangent, engine::vec3::up);
        p = at + across * p.y + engine::vec3::up * (-p.z);
    }
    // Replaces whatever normals the flat mesh had, and keeps their count equal to the positions.
    bent.normals.assign(bent.positions.size(), engine::vec3::up);
    return bent;
}

void SplineTextMesh::Read(const engine::FieldReader& r) {
    r.Read("key", key);
    if (key.empty())
        engine::Log::Error("{0}: field {1}: a text key is needed; nothing is shown", r.file(),
                           r.FieldPath("key"));
    points = r.Get<std::vector<engine::Vector3>>("points", {});
    if (points.size() < 2) {
        engine::Log::Error("{0}: field {1}: at least two points are needed; nothing is shown", r.file(),
                           r.FieldPath("points"));
        points.clear();
    }
    r.Read("fontSize", fontSize);
    // Written as a negated comparison so that NaN is caught as well as zero and negative sizes.
    if (!(fontSize > 0.0f)) {
        engine::Log::Error("{0}: field {1}: the size must be above 0; 4 is used", r.file(),
                           r.FieldPath("fontSize"));
        fontSize = 4.0f;
    }
    r.Read("color", color);
}

void SplineTextMesh::Awake() {
    // Components already on the object are kept, so an authored renderer keeps its own material.
    if (!GetComponent<engine::MeshFilter>()) gameObject().AddComponent<engine::MeshFilter>();
    if (!GetComponent<engine::MeshRenderer>())
        gameObject().AddComponent<engine::MeshRenderer>().SetSharedMaterial(SplineTextMaterial());
}

void SplineTextMesh::Start() {
    Localisation::OnLanguageDidChange().Subscribe(gameObject().id(), [this](LanguageId) { Refresh(); });
    Refresh();
}

void SplineTextMesh::Refresh() {
    engine::MeshFilter* filter = GetComponent<engine::MeshFilter>();
    const std::shared_ptr<engine::Font> font = engine::Font::Default();
    // Returning here leaves the filter's present mesh as it is.
    if (!filter || !font || points.size() < 2 || key.empty()) return;
    engine::TextLayout layout;
    layout.characterSize = fontSize;  // units per em
    layout.anchor = engine::TextAnchor::MiddleCenter;
    layout.color = color;
    const engine::MeshData flat = engine::BuildTextMesh(*font, Localisation::GetString(key), layout);
    const engine::SplineCurve curve(points);
    // Later calls refill the same mesh object, so a pointer taken from mesh() stays current.
    if (!mesh_) mesh_ = std::make_shared<engine::Mesh>();
    mesh_->SetData(BendAlongCurve(flat, curve));
    mesh_->name = key;
    filter->SetMesh(mesh_);
}

}  // namespace sy
