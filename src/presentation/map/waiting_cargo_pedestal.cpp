/*
 * Puts together one plinth, dresses it with the model of a waiting cargo and takes that model away
 * again. Create builds the plinth with an attach point at its top and leaves it inactive.
 * SetWaitingCargo removes the old model, makes the new one under the attach point and activates
 * the plinth, while ClearWaitingCargo goes the other way. Both go through KillCargo, which resets
 * the model and the cargo kind together, so neither is left over from the previous cargo.
 */
#include "presentation/map/waiting_cargo_pedestal.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/assets/prefab.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/drawing/renderer.h"
#include "presentation/animators/rotates.h"
#include "presentation/map/cargo_crate_mesh.h"
#include "round/cargo/cargo.h"
#include "worldmap/drawing/location_colours.h"
#include "worldmap/drawing/mesh_builder.h"

namespace sy {

namespace {

engine::MeshData PlinthMesh() {
    engine::MeshData d;
    MeshBuilder b(d);
    std::vector<engine::Vector2> ring;
    // Eight corners, 45 degrees apart at a radius of 0.3; the sine is negated, so i = 2 gives (0,
    // -0.3).
    for (int i = 0; i < 8; ++i) {
        const float a = 2.0f * engine::Mathf::PI * static_cast<float>(i) / 8.0f;
        ring.emplace_back(0.3f * std::cos(a), -0.3f * std::sin(a));
    }
    b.Prism(ring, WaitingCargoPedestal::PLINTH_HEIGHT, WaitingCargoPedestal::PLINTH_HEIGHT,
            engine::Color(0.86f, 0.84f, 0.78f), engine::Color(0.62f, 0.6f, 0.56f));
    return d;
}

}  // namespace

WaitingCargoPedestal& WaitingCargoPedestal::Create(engine::Transform& parent,
                                                   const engine::Vector3& localPosition) {
    engine::GameObject& go = engine::GameObject::Create("WaitingCargoPedestal", &parent);
    go.transform().localPosition = localPosition;
    go.AddComponent<engine::MeshFilter>().SetMesh(std::make_shared<engine::Mesh>(PlinthMesh(), "Plinth"));
    go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(LocationColours::LitMaterial());
    engine::GameObject& attach = engine::GameObject::Create("Attach", &go.transform());
    attach.transform().localPosition = {0.0f, PLINTH_HEIGHT, 0.0f};
    auto& pedestal = go.AddComponent<WaitingCargoPedestal>();
    pedestal.attachpoint = attach;
    pedestal.ClearWaitingCargo();
    return pedestal;
}

void WaitingCargoPedestal::SetWaitingCargo(const Cargo& cargo) {
    // The cargo alone is not enough to return early: if its model was destroyed elsewhere, or none
    // could be made last time, the same cargo is tried again.
    if (currentCargo && *currentCargo == cargo && created.IsAlive()) return;
    // Has to come before currentCargo is set, because KillCargo empties it.
    KillCargo();
    currentCargo = cargo;
    engine::GameObject* attach = attachpoint.Get();
    engine::Transform* at = attach ? &attach->transform() : &transform();
    if (const auto prefab = cargo::GetPrefabForDestination(cargo, Destination::Default())) {
        created = engine::Instantiate(*prefab, at);
    } else if (cargo::data(cargo)) {
        // The catalogue knows the kind but has no model for it: the kind's own made model stands in.
        engine::GameObject& model = engine::GameObject::Create("Cargo", at);
        model.AddComponent<engine::MeshFilter>().SetMesh(
            std::make_shared<engine::Mesh>(CargoCrateMesh::For(cargo), cargo.name()));
        model.AddComponent<engine::MeshRenderer>().SetSharedMaterial(LocationColours::LitMaterial());
        // The waiting crate turns slowly on its plinth, so it reads as something to collect.
        model.AddComponent<Rotates>().rotationAmount = 40.0f;
        created = model;
    } else {
        engine::Log::Error(this, "NO CARGO MODEL FOR {0}", cargo::ToString(cargo));
    }
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    // Sized once it is awake (a hidden plinth wakes its model only when shown).
    if (engine::GameObject* model = created.Get();
        model && cargo::GetPrefabForDestination(cargo, Destination::Default()))
        FitModelOnPlinth(*model, *at);
}

void WaitingCargoPedestal::FitModelOnPlinth(engine::GameObject& model, const engine::Transform& at) {
    // Catalogue models are made for a carriage; on the plinth one stands as wide as the made crates.
    std::optional<engine::Bounds> box;
    // The first renderer's bounds start the box, rather than an empty box at the origin, which
    // would stretch the result towards the world's centre.
    for (const engine::MeshRenderer* r : model.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (box) {
            box->Encapsulate(r->bounds());
        } else {
            box = r->bounds();
        }
    }
    // A model without mesh renderers has nothing to measure and keeps its size and place.
    if (!box) return;
    const engine::Vector3 scale = at.lossyScale();
    // Renderer bounds are in world units, so they are divided by the attach point's world scale to
    // compare with MODEL_WIDTH. The 1e-4 floor avoids a division by zero on a plinth scaled to
    // nothing.
    const engine::Vector3 size = box->size() / glm::max(scale, engine::Vector3(1e-4f));
    const float across = std::max(size.x, size.z);
    // Models are shrunk, not enlarged. One 1.1 across gets s = 0.5, and with its foot at (0.2,
    // -0.1, 0) it moves to (-0.1, 0.05, 0), which brings the middle of its underside onto the
    // attach point. The sum takes the model to be measured at a scale of 1 and at the attach
    // point's origin.
    if (across <= MODEL_WIDTH) return;
    const float s = MODEL_WIDTH / across;
    const engine::Vector3 foot = at.InverseTransformPoint({box->center.x, box->min().y, box->center.z});
    engine::Transform& t = model.transform();
    t.localScale = engine::Vector3(s);
    t.localPosition = -foot * s;
}

void WaitingCargoPedestal::ClearWaitingCargo() {
    KillCargo();
    if (gameObject().activeSelf()) gameObject().SetActive(false);
}

void WaitingCargoPedestal::KillCargo() {
    if (engine::GameObject* model = created.Get()) engine::Destroy(model);
    created.Reset();
    // With the kind forgotten, the next SetWaitingCargo builds a model even for the cargo that was
    // shown before.
    currentCargo.reset();
}

void WaitingCargoPedestal::SetMaterial(std::shared_ptr<engine::Material> material) {
    if (auto* r = GetComponent<engine::MeshRenderer>()) r->SetSharedMaterial(std::move(material));
}

}  // namespace sy
