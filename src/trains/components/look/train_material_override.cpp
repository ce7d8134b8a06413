#include "trains/components/look/train_material_override.h"

#include <string>

#include "engine/assets/field_reader.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "trains/component_base/train_component_types.h"
#include "trains/data/component_protection_data.h"
#include "trains/train_host.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT(TrainMaterialOverride);

namespace {

/// The authored {"newMaterial": {"shader", "color"}}; null (logged) when it names none.
std::shared_ptr<engine::Material> NewMaterial(const ComponentMaterialOverrideData& data) {
    const nlohmann::json& j = data.replacementMaterial;
    if (!j.is_object() || !j.contains("newMaterial") || !j["newMaterial"].is_object()) {
        engine::Log::Error("{0}: replacementMaterial.newMaterial is missing; the train keeps its look",
                           data.name);
        return nullptr;
    }
    try {
        const engine::FieldReader r(j["newMaterial"], data.name, "replacementMaterial.newMaterial");
        auto m = std::make_shared<engine::Material>(r.Get<std::string>("shader", "Standard"));
        m->name = "TrainMaterialOverride";
        m->SetColor(r.Get<engine::Color>("color", engine::Color::White()));
        return m;
    } catch (const engine::AssetError& e) {
        engine::Log::Error("{0}; the train keeps its look", e.what());
        return nullptr;
    }
}

}  // namespace

void TrainMaterialOverride::AttachedToTrain(ITrainHost& host, const std::shared_ptr<TrainComponentData>& d) {
    auto data = std::dynamic_pointer_cast<ComponentMaterialOverrideData>(d);
    const std::shared_ptr<engine::Material> material = data ? NewMaterial(*data) : nullptr;
    if (!material) return;
    std::vector<engine::GameObject*> roots{&host.trainBehaviour().gameObject()};
    for (int i = 0; i < host.CarriageCount(); ++i)
        if (engine::Transform* t = host.CarriageTransform(i)) roots.push_back(&t->gameObject());
    for (engine::GameObject* root : roots) {
        for (engine::MeshRenderer* r : root->GetComponentsInChildren<engine::MeshRenderer>()) {
            materialOverrides.push_back({engine::Ref<engine::Renderer>(*r), r->sharedMaterials});
            std::vector<std::shared_ptr<engine::Material>> replaced(r->sharedMaterials.size(), material);
            if (replaced.empty()) replaced.push_back(material);
            r->sharedMaterials = std::move(replaced);
        }
    }
}

void TrainMaterialOverride::CleanUp() {
    for (Replacement& o : materialOverrides)
        if (engine::Renderer* r = o.renderer.Get()) r->sharedMaterials = std::move(o.previousMaterials);
    materialOverrides.clear();
}

}  // namespace sy
