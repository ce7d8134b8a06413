#include "presentation/camera/map_location_camera_dressing.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "presentation/camera/scale_on_camera_distance.h"
#include "presentation/camera/scale_world_on_edit.h"
#include "shipments/map/map_location_factory_label.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/drawing/map_location_base.h"

namespace sy {

SY_REGISTER_COMPONENT(MapLocationCameraDressing);

MapLocationCameraDressing::MapLocationCameraDressing()
    : labelScale_(std::make_unique<ScaleOnCameraDistance>()),
      townOnEdit_(std::make_unique<ScaleWorldOnEdit>()) {}

MapLocationCameraDressing::MapLocationCameraDressing(const MapLocationCameraDressing& other)
    : Behaviour(other),
      labelScale_(std::make_unique<ScaleOnCameraDistance>()),
      townOnEdit_(std::make_unique<ScaleWorldOnEdit>(*other.townOnEdit_)) {
    labelScale_->defaultScale = other.labelScale_->defaultScale;
    labelScale_->scaleOverDistanceCurve = other.labelScale_->scaleOverDistanceCurve;
    labelScale_->lerpStrength = other.labelScale_->lerpStrength;
    labelScale_->defaultScaleLerpStrength = other.labelScale_->defaultScaleLerpStrength;
}

MapLocationCameraDressing::~MapLocationCameraDressing() = default;

void MapLocationCameraDressing::Read(const engine::FieldReader& r) {
    if (r.Has("labelScale")) labelScale_->Read(r.Child("labelScale"));
    if (r.Has("townOnEdit")) townOnEdit_->Read(r.Child("townOnEdit"));
}

bool MapLocationCameraDressing::DressLabel(engine::Transform& label, WorldPanning* panning) {
    if (label.gameObject().GetComponent<ScaleOnCameraDistance>()) return false;
    auto& scale = label.gameObject().AddComponent<ScaleOnCameraDistance>();
    scale.defaultScale = labelScale_->defaultScale;
    scale.scaleOverDistanceCurve = labelScale_->scaleOverDistanceCurve;
    scale.lerpStrength = labelScale_->lerpStrength;
    scale.defaultScaleLerpStrength = labelScale_->defaultScaleLerpStrength;
    scale.panning = panning;
    return true;
}

int MapLocationCameraDressing::DressLocations() {
    int dressed = 0;
    WorldPanning* panning = WorldPanning::instance();
    for (MapLocationBase* base : engine::FindObjectsOfType<MapLocationBase>(true)) {
        if (engine::Transform* label = base->transform().Find("Label"); label && DressLabel(*label, panning))
            ++dressed;
        engine::Transform* town = base->transform().Find("Town");
        if (town && !town->gameObject().GetComponent<ScaleWorldOnEdit>()) {
            // Enabled last, once its poses are in: enabling takes the pose of the present mode.
            engine::GameObject& go = town->gameObject();
            const bool wasActive = go.activeSelf();
            go.SetActive(false);
            auto& onEdit = go.AddComponent<ScaleWorldOnEdit>(*townOnEdit_);
            (void)onEdit;
            go.SetActive(wasActive);
            ++dressed;
        }
    }
    // The factories' name plates follow the zoom as the cities' do.
    for (MapLocationFactoryLabel* plate : engine::FindObjectsOfType<MapLocationFactoryLabel>(true))
        if (DressLabel(plate->transform(), panning)) ++dressed;
    return dressed;
}

void MapLocationCameraDressing::LateUpdate() {
    // Locations come with the map's first frames; later ones (a discovered factory) are looked for now
    // and then.
    if (framesToNextLook_-- > 0) return;
    framesToNextLook_ = DressLocations() > 0 || dressedOnce_ ? LOOK_EVERY_FRAMES : 0;
    dressedOnce_ = dressedOnce_ || framesToNextLook_ > 0;
}

}  // namespace sy
