#include "trains/components/look/train_material_override.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "trains/component_base/train_component_types.h"
#include "trains/data/component_protection_data.h"
#include "trains/train_host.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT(TrainMaterialOverride);

namespace {

/// The authored {"newMaterial": {"shader", "color"}}; none (logged) when it names none.
std::optional<TempReplaceMaterial::ReplacementData> MaterialOverrideReplacement(
    const ComponentMaterialOverrideData& data) {
    const nlohmann::json& j = data.replacementMaterial;
    if (!j.is_object() || !j.contains("newMaterial") || !j["newMaterial"].is_object()) {
        engine::Log::Error("{0}: replacementMaterial.newMaterial is missing; the train keeps its look",
                           data.name);
        return std::nullopt;
    }
    try {
        return TempReplaceMaterial::ReplacementData::Read(
            engine::FieldReader(j, data.name, "replacementMaterial"));
    } catch (const engine::AssetError& e) {
        engine::Log::Error("{0}; the train keeps its look", e.what());
        return std::nullopt;
    }
}

}  // namespace

void TrainMaterialOverride::AttachedToTrain(ITrainHost& host, const std::shared_ptr<TrainComponentData>& d) {
    auto data = std::dynamic_pointer_cast<ComponentMaterialOverrideData>(d);
    const std::optional<TempReplaceMaterial::ReplacementData> replacement =
        data ? MaterialOverrideReplacement(*data) : std::nullopt;
    if (!replacement) return;
    std::vector<engine::GameObject*> roots{&host.trainBehaviour().gameObject()};
    for (int i = 0; i < host.CarriageCount(); ++i)
        if (engine::Transform* t = host.CarriageTransform(i)) roots.push_back(&t->gameObject());
    // A carriage under the train's own object is already part of its tree: each mesh is swapped once.
    const auto under = [](const engine::GameObject& go, const engine::GameObject& root) {
        for (const engine::Transform* t = go.transform().parent(); t; t = t->parent())
            if (&t->gameObject() == &root) return true;
        return false;
    };
    for (engine::GameObject* root : roots) {
        const bool covered = std::any_of(roots.begin(), roots.end(), [&](const engine::GameObject* other) {
            return other != root && under(*root, *other);
        });
        if (covered) continue;
        for (TempReplaceMaterial* swap : replacement->ReplaceAllMaterialsOnGameObject(*root))
            materialOverrides.emplace_back(*swap);
    }
}

void TrainMaterialOverride::CleanUp() {
    // Disabled now, so the meshes show their own materials at once; the components go at the frame's end.
    // Last swap first, so that each renderer ends with its own materials.
    for (auto it = materialOverrides.rbegin(); it != materialOverrides.rend(); ++it) {
        if (TempReplaceMaterial* swap = it->Get()) {
            swap->SetEnabled(false);
            engine::Destroy(swap);
        }
    }
    materialOverrides.clear();
}

}  // namespace sy
