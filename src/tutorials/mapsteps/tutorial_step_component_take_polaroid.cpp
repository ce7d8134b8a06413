/*
 * Shows a picture made from a template for the length of a tutorial step and dresses the map for
 * it. StepStarted clears what an earlier run left, loads the template, calls PrepareMap and then
 * creates the picture under the context's routine owner. PrepareMap records in three lists what it
 * changed, and CleanUp walks those lists to undo it. CleanUp is reached from a cancel press, a
 * delayed share press, the step's end and the next start; createdPolaroid tells it whether there
 * is anything to undo.
 */
#include "tutorials/mapsteps/tutorial_step_component_take_polaroid.h"

#include "core/routines/coroutine_runner.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/component.h"
#include "engine/object/world.h"
#include "shipments/map/factory_connections_highlighter.h"
#include "shipments/map/waiting_cargo_stacks.h"
#include "shipments/map_location_factory.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "tutorials/runner/tutorial_runner_context.h"
#include "ui/buttons/capture_screen_on_awake.h"
#include "worldmap/drawing/map_location_base.h"
#include "worldmap/world_map.h"

namespace sy {

SY_REGISTER_DATA_ASSET(TutorialStepComponentTakePolaroid);

void TutorialStepComponentTakePolaroid::Read(const engine::FieldReader& r) {
    polaroidPrefabToCreate = r.Get<std::string>("polaroidPrefabToCreate");
    r.Read("worldScale", worldScale);
    r.Read("trackHighlightColor", trackHighlightColor);
    if (worldScale.x <= 0.0f || worldScale.y <= 0.0f || worldScale.z <= 0.0f)
        r.Fail("worldScale", "every axis must be above 0");
}

void TutorialStepComponentTakePolaroid::StepStarted(const TutorialStepContext& context) {
    // Has to come before map_ is replaced, so that an earlier picture's changes are undone on the
    // map they were made on.
    CleanUp();
    map_ = context.map;
    const std::shared_ptr<engine::Prefab> prefab =
        engine::Resources::Load<engine::Prefab>(polaroidPrefabToCreate);
    engine::Behaviour* host = context.routineOwner.Get();
    // Leaving here keeps the map undressed and createdPolaroid unset, so IsFinished is true at
    // once and this component does not hold the step up.
    if (!prefab || !host) {
        engine::Log::Error("Tutorial step: no picture template '{0}' (or no window to show it on)",
                           polaroidPrefabToCreate);
        return;
    }
    // The map is dressed first: the picture is drawn as its screen starts.
    PrepareMap();
    engine::GameObject& created = engine::Instantiate(*prefab, &host->transform());
    createdPolaroid = &created;
    // A template without this component gets no button handling: its picture then stays until
    // StepEnded or a new start calls CleanUp.
    if (CaptureScreenOnAwake* capture = created.GetComponentInChildren<CaptureScreenOnAwake>(true)) {
        const engine::Ref<engine::GameObject> shown = createdPolaroid;
        pressed_ += capture->OnSharePressed.Subscribe([this, shown] {
            // A second to see it go; a later picture is not taken away by this one's press.
            CoroutineRunner::DoAfterDelay(1.0f, [this, shown] {
                if (createdPolaroid == shown) CleanUp();
            });
        });
        pressed_ += capture->OnCancelPressed.Subscribe([this] { CleanUp(); });
    }
}

void TutorialStepComponentTakePolaroid::StepEnded(const TutorialStepContext& /*context*/) {
    CleanUp();
}

void TutorialStepComponentTakePolaroid::PrepareMap() {
    for (MapLocationBase* base : engine::FindObjectsOfType<MapLocationBase>()) {
        // A label that something else had already hidden is not recorded, so CleanUp will not
        // reveal it by mistake.
        if (base->labelHidden) continue;
        base->labelHidden = true;
        if (engine::GameObject* label = base->label()) label->SetActive(false);
        labelsModifiedDuringSnapshot_.emplace_back(base);
    }
    for (MapLocationFactory* factory : engine::FindObjectsOfType<MapLocationFactory>()) {
        // The picture shows the connected factories' routes as thick lines.
        if (FactoryConnectionsHighlighter* routes = factory->factoryShipments();
            routes && factory->IsLocationConnected()) {
            routes->ShowFatHighlights(trackHighlightColor);
            fatHighlights_.emplace_back(factory);
        }
        if (WaitingCargoStacks* stacks = factory->cargoStack.Get()) {
            stacks->HideAllStacks();
            factoriesModifiedDuringSnapshot_.emplace_back(stacks);
        }
    }
    if (const MapContext* map = map_.Get())
        if (WorldMap* world = map->worldMap()) world->transform().localScale = worldScale;
}

// A second call finds createdPolaroid reset and stops, so the step may end after a cancel press
// has already tidied up. The map's scale goes back to 1, not to a remembered value.
void TutorialStepComponentTakePolaroid::CleanUp() {
    pressed_.Clear();
    // Tests whether a picture was recorded, not whether it still lives: if the object was
    // destroyed elsewhere, the map still has to be put back.
    if (!createdPolaroid.IsSet()) return;
    if (engine::GameObject* go = createdPolaroid.Get()) engine::Destroy(go);
    createdPolaroid.Reset();
    for (const engine::Ref<MapLocationBase>& ref : labelsModifiedDuringSnapshot_)
        if (MapLocationBase* base = ref.Get()) base->labelHidden = false;  // its next frame shows it again
    labelsModifiedDuringSnapshot_.clear();
    for (const engine::Ref<WaitingCargoStacks>& ref : factoriesModifiedDuringSnapshot_)
        if (WaitingCargoStacks* stacks = ref.Get()) stacks->ShowAllStacks();
    factoriesModifiedDuringSnapshot_.clear();
    // The factory is what was recorded, so its highlighter is looked up again here, and either may
    // be gone by now.
    for (const engine::Ref<MapLocationFactory>& ref : fatHighlights_)
        if (MapLocationFactory* factory = ref.Get())
            if (FactoryConnectionsHighlighter* routes = factory->factoryShipments())
                routes->EndFatHighlights();
    fatHighlights_.clear();
    // In the edit mode the map keeps the scale it was given (the edit mode's own view).
    if (const MapContext* map = map_.Get())
        if (WorldMap* world = map->worldMap(); world && !MapContext::IsEditing(map))
            world->transform().localScale = engine::Vector3(1.0f);
}

}  // namespace sy
