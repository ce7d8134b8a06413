/*
 * Looks up materials and colours per destination in lists that Read fills from authored data. A
 * model picks one of the material lists, and the first matching pair in it gives the material;
 * particle colours sit in a separate list that goes through the same search. The sign colour tries
 * the exit platform material first and falls back to the direction colour. List order matters: it
 * settles repeated destinations and decides what the wildcard gets.
 */
#include "track/track_colours.h"

#include <string>

#include "engine/assets/type_registry.h"
#include "engine/math/json.h"
#include "engine/render/assets/material.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TrackColours);

namespace {

// The result points into the list, so it holds only until that list changes; Read clears and
// refills the lists.
template <typename Pair>
const Pair* FindPair(const std::vector<Pair>& list, const Destination& destination) {
    // Calling front() on an empty vector is undefined, so this test must come before the wildcard
    // case.
    if (list.empty()) return nullptr;
    if (destination.IsWildcard()) return &list.front();
    for (const Pair& p : list)
        if (p.destination == destination) return &p;
    return nullptr;
}

void ReadMaterials(const engine::FieldReader& r, std::string_view key,
                   std::vector<DestinationMaterialPair>& out) {
    // An absent key keeps the current entries, while a present key replaces them all, even with an
    // empty array.
    if (!r.Has(key)) return;
    out.clear();
    for (const engine::FieldReader& e : r.Array(key)) {
        const auto destination = e.Get<Destination>("destination", Destination::Wildcard());
        auto material = std::make_shared<engine::Material>(e.Get<std::string>("shader", "Standard"));
        material->name = std::string(key) + " " + destination.label;
        material->SetColor(e.Get<engine::Color>("color", engine::Color::White()));
        out.emplace_back(destination, std::move(material));
    }
}

}  // namespace

const std::vector<DestinationMaterialPair>* TrackColours::GetArrayForModelType(Model model) const {
    switch (model) {
        case Model::StopGoIndicator:
            return &stopGoIndicatorMaterials;
        case Model::ExitPlatform:
            return &exitPlatformMaterials;
        case Model::TrackHighlight:
            return &trackHighlightMaterials;
        case Model::TrackArrowsHighlight:
            return &trackArrowHighlightMaterials;
        case Model::Train:
        case Model::Track:
            break;
    }
    return nullptr;
}

std::shared_ptr<engine::Material> TrackColours::GetMaterialForObject(Model model,
                                                                     const Destination& destination) const {
    const auto* list = GetArrayForModelType(model);
    if (!list) return nullptr;
    const DestinationMaterialPair* p = FindPair(*list, destination);
    return p ? p->Component() : nullptr;
}

engine::Color TrackColours::GetDirectionColorForObject(const Destination& destination) const {
    const DestinationColorPair* p = FindPair(trackParticleColors, destination);
    return p ? p->Component() : MissingColour();
}

void TrackColours::Read(const engine::FieldReader& r) {
    ReadMaterials(r, "exitPlatformMaterials", exitPlatformMaterials);
    ReadMaterials(r, "stopGoIndicatorMaterials", stopGoIndicatorMaterials);
    ReadMaterials(r, "trackHighlightMaterials", trackHighlightMaterials);
    ReadMaterials(r, "trackArrowHighlightMaterials", trackArrowHighlightMaterials);
    if (r.Has("trackParticleColors")) {
        // An entry without a colour becomes magenta here, whereas material entries default to
        // white.
        trackParticleColors.clear();
        for (const engine::FieldReader& e : r.Array("trackParticleColors"))
            trackParticleColors.emplace_back(e.Get<Destination>("destination", Destination::Wildcard()),
                                             e.Get<engine::Color>("color", MissingColour()));
    }
}

}  // namespace sy

namespace sy {

engine::Color TrackColours::GetSignColour(const Destination& destination) const {
    // A null material moves on to the particle colours; if those have no entry either, the sign is
    // magenta.
    if (const std::shared_ptr<engine::Material> m = GetMaterialForObject(Model::ExitPlatform, destination))
        return m->color();
    return GetDirectionColorForObject(destination);
}

}  // namespace sy
