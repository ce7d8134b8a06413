#pragma once
// MakeTrainsSeeThrough: a trigger zone of the level in which carriages get a see-through material as an
// extra entry of their renderers' material lists, drawn where something nearer hides the carriage (a
// material in the overlay queue). Leaving the zone takes every copy of that material off again. The zone
// goes away when the device has the see-through effect switched off.
//
// Authored: "seeThroughMaterial" and "perDestinationMaterial" ([{"destination", "shader", "color",
// "renderQueue"}]) materials, "indexForMaterial" (where in each list the material goes) and
// "seeThroughEffect" (the effect's number).
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "track/destinations/destination_pairs.h"
#include "trains/environment/game_effects.h"

namespace engine {
class FieldReader;
class Material;
class Renderer;
}  // namespace engine

namespace sy {

class Carriage;

class MakeTrainsSeeThrough : public engine::Behaviour {
  public:
    using Materials = std::vector<std::shared_ptr<engine::Material>>;
    MakeTrainsSeeThrough() = default;
    /// A copy takes the authored settings only, none of the listening or held state.
    MakeTrainsSeeThrough(const MakeTrainsSeeThrough& other);
    MakeTrainsSeeThrough& operator=(const MakeTrainsSeeThrough&) = delete;

    std::shared_ptr<engine::Material> seeThroughMaterial;
    int indexForMaterial = 0;
    GameEffects seeThroughEffect = GameEffects::TrainSeeThroughMaterials;
    std::vector<DestinationMaterialPair> perDestinationMaterial;

    void Read(const engine::FieldReader& r);
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    std::shared_ptr<engine::Material> GetMaterialForCarriage(const Carriage& carriage) const;
    static void UpdateMaterialOnRenderer(engine::Renderer& renderer,
                                         const std::shared_ptr<engine::Material>& m, int index);
    static void RemoveMaterialFromRenderer(engine::Renderer& renderer, const engine::Material* m);
    static int CountNonMatching(const Materials& materials, const engine::Material* m);
    /// The mesh renderers under the carriage's primary renderer (skinned meshes are drawn as meshes here).
    static std::vector<engine::Renderer*> CarriageRenderers(const Carriage& carriage);

  private:
    void EffectsQualityController_OnPostQualityControllerEnabled();

    engine::Subscription quality_;
};

}  // namespace sy
