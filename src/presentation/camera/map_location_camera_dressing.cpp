/*
 * Searches the scene for map locations, trains, factory tap boxes and coins, and adds the camera
 * and edit-mode components they lack. LateUpdate drives it: a look runs DressLocations and then
 * DressTrainsAndFactories, and the number of additions helps set how soon the next look comes. An
 * added component also marks its object as done, so repeated looks do not add it twice. Scale and
 * pose settings come from three template components that Read fills and the dressing methods copy
 * from.
 */
#include "presentation/camera/map_location_camera_dressing.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/drawing/renderer.h"
#include "engine/render/view/camera.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/events/execute_events.h"
#include "engine/ui/events/pointer_event_data.h"
#include "presentation/camera/facing/camera_facing_billboard.h"
#include "presentation/camera/facing/camera_facing_billboard_with_offset.h"
#include "presentation/camera/facing/scale_on_camera_distance.h"
#include "presentation/camera/facing/scale_world_on_edit.h"
#include "presentation/camera/world_button.h"
#include "shipments/map/city_cargo_bank_bubble.h"
#include "shipments/map/factory_tap_target.h"
#include "shipments/map/map_location_factory_label.h"
#include "shipments/maptrains/world_map_auto_shipment_train.h"
#include "shipments/maptrains/world_map_shipment_train.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "worldmap/camera/world_panning.h"
#include "worldmap/drawing/map_location_base.h"

namespace sy {

SY_REGISTER_COMPONENT(MapLocationCameraDressing);

MapLocationCameraDressing::MapLocationCameraDressing()
    : labelScale_(std::make_unique<ScaleOnCameraDistance>()),
      townOnEdit_(std::make_unique<ScaleWorldOnEdit>()),
      trainOnEdit_(std::make_unique<ScaleWorldOnEdit>()) {}

// The templates are owned through unique_ptr, so a copy needs its own. The look counter, the
// dressed flag and the click subscriptions stay at their defaults, so a copy begins with its own
// first look.
MapLocationCameraDressing::MapLocationCameraDressing(const MapLocationCameraDressing& other)
    : Behaviour(other),
      labelScale_(std::make_unique<ScaleOnCameraDistance>()),
      townOnEdit_(std::make_unique<ScaleWorldOnEdit>(*other.townOnEdit_)),
      trainOnEdit_(std::make_unique<ScaleWorldOnEdit>(*other.trainOnEdit_)),
      factoryTapSizeInEdit_(other.factoryTapSizeInEdit_),
      factoryTapCentreInEdit_(other.factoryTapCentreInEdit_),
      plateMinDragDistance_(other.plateMinDragDistance_) {
    // Only the four authored fields are carried over, not the eased state or the panning
    // reference. DressLabel copies the same four, so a new authored field has to be added in both
    // places.
    labelScale_->defaultScale = other.labelScale_->defaultScale;
    labelScale_->scaleOverDistanceCurve = other.labelScale_->scaleOverDistanceCurve;
    labelScale_->lerpStrength = other.labelScale_->lerpStrength;
    labelScale_->defaultScaleLerpStrength = other.labelScale_->defaultScaleLerpStrength;
}

// Defined here because unique_ptr needs the complete component types to delete them, and the
// header only declares them.
MapLocationCameraDressing::~MapLocationCameraDressing() = default;

void MapLocationCameraDressing::Read(const engine::FieldReader& r) {
    if (r.Has("labelScale")) labelScale_->Read(r.Child("labelScale"));
    if (r.Has("townOnEdit")) townOnEdit_->Read(r.Child("townOnEdit"));
    if (r.Has("trainOnEdit")) trainOnEdit_->Read(r.Child("trainOnEdit"));
    if (r.Has("factoryTapOnEdit")) {
        const engine::FieldReader tap = r.Child("factoryTapOnEdit");
        tap.Read("scaleInEditMode", factoryTapSizeInEdit_);
        tap.Read("positionInEditMode", factoryTapCentreInEdit_);
    }
    if (r.Has("plateButton")) r.Child("plateButton").Read("minDragDistance", plateMinDragDistance_);
}

// When `panning` is null, the new component turns to WorldPanning::instance() in its own Start.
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

// Also returns false for a label with no "Plate" child or no mesh on it. Nothing has been added by
// then, so a later look tries again.
bool MapLocationCameraDressing::DressPlateButton(engine::Transform& label, WorldPanning* panning) {
    engine::GameObject& go = label.gameObject();
    if (go.GetComponent<WorldButton>()) return false;
    const engine::Transform* plate = label.Find("Plate");
    const engine::MeshFilter* filter =
        plate ? plate->gameObject().GetComponent<engine::MeshFilter>() : nullptr;
    if (!filter || !filter->mesh()) return false;
    // The tap box covers the plate, a little thick so that a ray along the plate's face still finds it.
    const engine::Bounds b = filter->mesh()->bounds();
    auto& box = go.AddComponent<engine::BoxCollider>();
    // Mesh bounds are relative to the plate, so its local position is added to get a centre
    // relative to the label. The minimum below turns a flat plate of size (4, 0, 1) into a box of
    // (4, 0.1, 1).
    box.center = plate->localPosition + b.center;
    box.size = glm::max(b.size(), engine::Vector3(0.1f));
    auto& button = go.AddComponent<WorldButton>();
    button.minDragDistance = plateMinDragDistance_;
    if (const engine::Transform* name = label.Find("Name"))
        button.text = name->gameObject().GetComponent<engine::TextMesh>();
    if (panning) button.dragTarget = panning->gameObject();
    // A tap on the name is a tap on its town: the location's own tap handling opens its window.
    engine::Ref<engine::GameObject> location = label.parent() ? &label.parent()->gameObject() : nullptr;
    // The location takes a whole tap (press, release, click): its pointer input counts a click only after
    // its own press.
    plateClicks_ += button.OnClicked.Subscribe([location](WorldButton&) {
        // The location is held as a Ref and looked up at each click, since it may be gone while
        // the button lives on. One event object goes through all three calls.
        engine::ui::PointerEventData e;
        engine::ui::ExecuteEvents::Execute<engine::ui::IPointerDownHandler>(
            location.Get(), [&](engine::ui::IPointerDownHandler& h) { h.OnPointerDown(e); });
        engine::ui::ExecuteEvents::Execute<engine::ui::IPointerUpHandler>(
            location.Get(), [&](engine::ui::IPointerUpHandler& h) { h.OnPointerUp(e); });
        engine::ui::ExecuteEvents::Execute<engine::ui::IPointerClickHandler>(
            location.Get(), [&](engine::ui::IPointerClickHandler& h) { h.OnPointerClick(e); });
    });
    return true;
}

// Counts additions, not locations: a new location with a plate mesh and a town adds 3, one each
// for the label's scale, its button and the town's scaler. The billboard is not counted.
int MapLocationCameraDressing::DressLocations() {
    int dressed = 0;
    WorldPanning* panning = WorldPanning::instance();
    for (MapLocationBase* base : engine::FindObjectsOfType<MapLocationBase>(true)) {
        engine::Transform* label = base->transform().Find("Label");
        if (label && !label->gameObject().GetComponent<CameraFacingBillboard>()) {
            label->gameObject().AddComponent<CameraFacingBillboard>().Face();
            // The billboard added above now turns the label, so the location's own flag for it is
            // cleared.
            base->turnLabelToCamera = false;
        }
        if (label && DressLabel(*label, panning)) ++dressed;
        if (label && DressPlateButton(*label, panning)) ++dressed;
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

int MapLocationCameraDressing::DressTrainsAndFactories() {
    int dressed = 0;
    const auto dressTrain = [&](engine::Transform* model) {
        if (!model || model->gameObject().GetComponent<ScaleTrainOnEdit>()) return;
        engine::GameObject& go = model->gameObject();
        // Read before the scaler can change it, since both poses are multiples of it. With an own
        // scale of 2 and an edit scale of 0.5, the edit pose is 1 on that axis.
        const engine::Vector3 own = model->localScale;
        const bool wasActive = go.activeSelf();
        // On an active model, OnEnable could apply the template's bare multiples before they are
        // turned into this model's scales below.
        go.SetActive(false);
        auto& onEdit = go.AddComponent<ScaleTrainOnEdit>(*trainOnEdit_);
        onEdit.scaleInBrowseMode = own * trainOnEdit_->scaleInBrowseMode;
        onEdit.scaleInEditMode = own * trainOnEdit_->scaleInEditMode;
        go.SetActive(wasActive);
        ++dressed;
    };
    for (WorldMapAutoShipmentTrain* train : engine::FindObjectsOfType<WorldMapAutoShipmentTrain>(true))
        dressTrain(train->transform().Find("TrainModel"));
    for (WorldMapShipmentTrain* train : engine::FindObjectsOfType<WorldMapShipmentTrain>(true))
        dressTrain(train->transform().Find("ShipmentTrainModel"));
    for (FactoryTapTarget* tap : engine::FindObjectsOfType<FactoryTapTarget>(true)) {
        engine::GameObject& go = tap->gameObject();
        auto* box = go.GetComponent<engine::BoxCollider>();
        if (!box || go.GetComponent<ScaleColliderOnEdit>()) continue;
        // The box's own values are the browse ones; they are read before the new scaler applies any.
        const engine::Vector3 size = box->size;
        const engine::Vector3 centre = box->center;
        auto& onEdit = go.AddComponent<ScaleColliderOnEdit>();
        // Off by default; without it the box would change size but keep its centre.
        onEdit.doPosition = true;
        onEdit.scaleInBrowseMode = size;
        onEdit.positionInBrowseMode = centre;
        onEdit.scaleInEditMode = factoryTapSizeInEdit_;
        onEdit.positionInEditMode = factoryTapCentreInEdit_;
        // The scaler's OnEnable may already have applied its default poses, so the pose is applied
        // again now that the real values are in. If OnEnable has not run, no collider has been
        // found yet and the call does nothing; OnEnable applies the values later.
        if (MapContext::IsEditing(MapContext::Of(*this)))
            onEdit.ScaleToEditMode();
        else
            onEdit.ScaleToBrowseMode();
        ++dressed;
    }
    for (CityCargoBankBubble* coin : engine::FindObjectsOfType<CityCargoBankBubble>(true)) {
        engine::GameObject& go = coin->gameObject();
        engine::Transform* location = go.transform().parent();
        if (!location || go.GetComponent<CameraFacingBillboardWithOffset>()) continue;
        // The coin stands over its location as seen from the camera, its face turned to the camera
        // rather than lying face up, so how full the works are reads from afar.
        auto& facing = go.AddComponent<CameraFacingBillboardWithOffset>();
        facing.m_Camera = engine::Camera::main();
        facing.rotateAroundPosition = *location;
        // Only the height is kept: a coin at local (1, 3, 2) gets the offset (0, 3, 0).
        facing.offset = engine::Vector3(0.0f, go.transform().localPosition.y, 0.0f);
        if (engine::Transform* face = go.transform().Find("Coin"))
            face->localRotation = engine::Euler(-90.0f, 0.0f, 0.0f);
        ++dressed;
    }
    return dressed;
}

void MapLocationCameraDressing::LateUpdate() {
    // Locations come with the map's first frames; later ones (a discovered factory) are looked for now
    // and then.
    if (framesToNextLook_-- > 0) return;
    const int dressed = DressLocations() + DressTrainsAndFactories();
    // Until the first addition the counter is set to 0, so the next frame looks again. After that
    // it is set to 30: thirty calls count down and return, and the one after them looks. The flag
    // keeps this pace when a later look adds nothing.
    framesToNextLook_ = dressed > 0 || dressedOnce_ ? LOOK_EVERY_FRAMES : 0;
    dressedOnce_ = dressedOnce_ || framesToNextLook_ > 0;
}

}  // namespace sy
