/*
 * Adds an extra material to the renderers of carriages that enter the trigger and strips it when
 * they leave. Read builds the materials from authored fields, GetMaterialForCarriage picks one by
 * the train's destination, and the static helpers edit the renderers' shared material lists.
 * Materials are recognised by pointer, so the instances held by this component are what ties
 * removal to insertion. Start also checks whether the effect is switched off, in which case the
 * zone's object is destroyed.
 */
#include "trains/feedback/make_trains_see_through.h"

#include <algorithm>
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/physics/collider.h"
#include "engine/render/assets/material.h"
#include "engine/render/drawing/renderer.h"
#include "trains/carriage/carriage.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_COMPONENT(MakeTrainsSeeThrough);

// The subscription is left out, so the copy makes its own in Start. Materials are shared pointers,
// so a copy uses the same instances as its source.
MakeTrainsSeeThrough::MakeTrainsSeeThrough(const MakeTrainsSeeThrough& other)
    : engine::Behaviour(other),
      seeThroughMaterial(other.seeThroughMaterial),
      indexForMaterial(other.indexForMaterial),
      seeThroughEffect(other.seeThroughEffect),
      perDestinationMaterial(other.perDestinationMaterial) {}

namespace {

// Each call makes a new instance, so two entries with identical fields still count as different
// materials when they are removed. Without authored values the material is white at half opacity
// in the overlay queue.
std::shared_ptr<engine::Material> ReadMaterial(const engine::FieldReader& r, const std::string& name) {
    auto m = std::make_shared<engine::Material>(r.Get<std::string>("shader", "Custom/VertexColour"));
    m->name = name;
    m->SetColor(r.Get<engine::Color>("color", engine::Color(1.0f, 1.0f, 1.0f, 0.5f)));
    m->SetRenderQueue(r.Get<int>("renderQueue", engine::render_queue::OVERLAY));
    return m;
}

}  // namespace

void MakeTrainsSeeThrough::Read(const engine::FieldReader& r) {
    if (r.Has("seeThroughMaterial"))
        seeThroughMaterial = ReadMaterial(r.Child("seeThroughMaterial"), "SeeThrough");
    r.Read("indexForMaterial", indexForMaterial);
    if (r.Has("seeThroughEffect"))
        seeThroughEffect = static_cast<GameEffects>(r.Get<int>("seeThroughEffect"));
    if (r.Has("perDestinationMaterial")) {
        // An authored list replaces the earlier one instead of extending it. When the field is
        // absent, the list stays as it was.
        perDestinationMaterial.clear();
        for (const engine::FieldReader& e : r.Array("perDestinationMaterial")) {
            // An entry without a destination becomes a wildcard, and GetMaterialForCarriage
            // doesn't search the list for wildcard destinations.
            const auto d = e.Get<Destination>("destination", Destination::Wildcard());
            perDestinationMaterial.emplace_back(d, ReadMaterial(e, "SeeThrough " + d.label));
        }
    }
}

void MakeTrainsSeeThrough::Start() {
    // Subscribing before asking covers both orders: a controller that appears later calls back,
    // and one already present is asked directly below.
    TrainsRound& round = TrainsRound::Of(*this);
    quality_ = round.SubscribeEffectsQualityKnown(
        [this] { EffectsQualityController_OnPostQualityControllerEnabled(); });
    // A controller that is already there has made its choices: ask it now.
    if (round.effectsQualitySource()) EffectsQualityController_OnPostQualityControllerEnabled();
}

void MakeTrainsSeeThrough::OnDestroy() {
    quality_.Reset();
}

void MakeTrainsSeeThrough::EffectsQualityController_OnPostQualityControllerEnabled() {
    // The whole game object goes, not just this component, so its other components go with it.
    if (TrainsRound::IsEffectSwitchedOff(*this, seeThroughEffect)) engine::Destroy(gameObject());
}

std::shared_ptr<engine::Material> MakeTrainsSeeThrough::GetMaterialForCarriage(
    const Carriage& carriage) const {
    const Train* train = carriage.train();
    if (!train) return seeThroughMaterial;
    const Destination& d = train->destination();
    // The general material is the fallback for a carriage without a train, an invalid or wildcard
    // destination, and a destination with no usable entry. A matching entry whose material is null
    // is passed over, and the first usable match wins.
    if (d.IsValid() && !d.IsWildcard()) {
        for (const DestinationMaterialPair& p : perDestinationMaterial)
            if (p.destination == d && p.component) return p.component;
    }
    return seeThroughMaterial;
}

// The pointers are borrowed from the carriage's objects, and callers use them at once without
// keeping them.
std::vector<engine::Renderer*> MakeTrainsSeeThrough::CarriageRenderers(const Carriage& carriage) {
    std::vector<engine::Renderer*> out;
    for (engine::MeshRenderer* r :
         carriage.GetPrimaryRenderer().gameObject().GetComponentsInChildren<engine::MeshRenderer>())
        out.push_back(r);
    return out;
}

void MakeTrainsSeeThrough::UpdateMaterialOnRenderer(engine::Renderer& renderer,
                                                    const std::shared_ptr<engine::Material>& m, int index) {
    Materials& list = renderer.sharedMaterials;
    // Clamping keeps the iterator arithmetic below inside the list. For a list of two, index 5
    // becomes 2 and appends, while -1 becomes 0 and inserts at the front.
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    Materials changed;
    changed.reserve(list.size() + 1);
    // The list is rebuilt as front part, new material, rest: [A, B] with index 1 becomes [A, m,
    // B]. Nothing checks for an existing copy, so inserting twice leaves two.
    changed.insert(changed.end(), list.begin(), list.begin() + static_cast<std::ptrdiff_t>(at));
    changed.push_back(m);
    changed.insert(changed.end(), list.begin() + static_cast<std::ptrdiff_t>(at), list.end());
    list = std::move(changed);
}

// Compares addresses, not contents. The count gives RemoveMaterialFromRenderer the exact size to
// reserve.
int MakeTrainsSeeThrough::CountNonMatching(const Materials& materials, const engine::Material* m) {
    return static_cast<int>(
        std::count_if(materials.begin(), materials.end(),
                      [&](const std::shared_ptr<engine::Material>& x) { return x.get() != m; }));
}

void MakeTrainsSeeThrough::RemoveMaterialFromRenderer(engine::Renderer& renderer, const engine::Material* m) {
    Materials kept;
    kept.reserve(static_cast<std::size_t>(CountNonMatching(renderer.sharedMaterials, m)));
    // Drops every copy and keeps the order of the others: [A, m, B, m] becomes [A, B]. This undoes
    // repeated inserts in one pass.
    for (const std::shared_ptr<engine::Material>& x : renderer.sharedMaterials)
        if (x.get() != m) kept.push_back(x);
    renderer.sharedMaterials = std::move(kept);
}

void MakeTrainsSeeThrough::OnTriggerEnter(engine::Collider& other) {
    const auto* carriage = other.gameObject().GetComponent<Carriage>();
    if (!carriage) return;
    const std::shared_ptr<engine::Material> m = GetMaterialForCarriage(*carriage);
    // May be null when no general material is authored and no destination entry applies; the
    // renderers are then left alone.
    if (!m) return;
    for (engine::Renderer* r : CarriageRenderers(*carriage))
        UpdateMaterialOnRenderer(*r, m, indexForMaterial);
}

void MakeTrainsSeeThrough::OnTriggerExit(engine::Collider& other) {
    const auto* carriage = other.gameObject().GetComponent<Carriage>();
    if (!carriage) return;
    // Every material of this zone goes, not only the one the carriage would get now: a carriage whose
    // train crashed inside would otherwise keep its destination's copy when the pool hands it out again.
    std::vector<const engine::Material*> own{seeThroughMaterial.get()};
    for (const DestinationMaterialPair& p : perDestinationMaterial)
        own.push_back(p.component.get());
    // The null test matters because an unauthored general material puts a null in the list, and
    // removing null would strip empty entries from the renderer. Materials the renderer doesn't
    // carry leave its list with the same contents.
    for (engine::Renderer* r : CarriageRenderers(*carriage))
        for (const engine::Material* m : own)
            if (m) RemoveMaterialFromRenderer(*r, m);
}

}  // namespace sy
