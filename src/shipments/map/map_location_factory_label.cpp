/*
 * Builds a name line and a status line over a factory and rewrites them every frame from the
 * factory's data. Create wires the references and fills the lines once, Start subscribes to focus
 * and edit mode changes, and LateUpdate advances the flash timer before calling Refresh. The event
 * handlers only set flags, which Refresh reads on its next run. One timer drives both the pulsing
 * of the status colour and the switch between its two texts, so the two stay in step.
 */
#include "shipments/map/map_location_factory_label.h"

#include <algorithm>
#include <cmath>

#include "core/time/date_utils.h"
#include "core/time/zintu_time.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/view/camera.h"
#include "engine/text/text_mesh.h"
#include "engine/time/time.h"
#include "shipments/controller/shipment_controller.h"
#include "shipments/factory_location.h"
#include "shipments/map/factory_map_services.h"
#include "shipments/map_location_factory.h"
#include "shipments/shipment_events.h"
#include "shipments/shipment_transit_helper.h"
#include "tiles/editmode/map_tile_edit_mode.h"
#include "tiles/map_context.h"
#include "ui/localisation/language/localisation.h"
#include "worldmap/drawing/map_location_looks.h"

namespace sy {

namespace {
constexpr float FACTORY_LABEL_HEIGHT = 3.4f;
constexpr float FACTORY_NAME_SIZE = 1.3f;
constexpr float FACTORY_STATUS_SIZE = 1.05f;
const engine::Color FACTORY_STATUS_COLOUR{1.0f, 0.93f, 0.6f, 1.0f};
const engine::Color FACTORY_FULL_COLOUR{1.0f, 0.45f, 0.35f, 1.0f};

engine::TextMesh& FactoryLabelLine(const char* name, engine::Transform& parent, float y, float size,
                                   const engine::Color& colour) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent);
    go.transform().localPosition = engine::Vector3(0.0f, y, 0.0f);
    auto& text = go.AddComponent<engine::TextMesh>();
    text.layout.characterSize = size;
    text.layout.color = colour;
    text.renderQueue = 3100;
    return text;
}
}  // namespace

MapLocationFactoryLabel& MapLocationFactoryLabel::Create(MapLocationFactory& factory,
                                                         engine::Ref<ShipmentController> shipments) {
    engine::GameObject& go = engine::GameObject::Create("FactoryLabel", &factory.transform());
    go.transform().localPosition = engine::Vector3(0.0f, FACTORY_LABEL_HEIGHT, 0.0f);
    auto& label = go.AddComponent<MapLocationFactoryLabel>();
    label.factory_ = factory;
    label.shipments_ = std::move(shipments);
    engine::TextMesh& name =
        FactoryLabelLine("Name", go.transform(), 0.0f, FACTORY_NAME_SIZE, engine::Color::White());
    label.name_ = name;
    label.status_ =
        FactoryLabelLine("Status", go.transform(), -1.3f, FACTORY_STATUS_SIZE, FACTORY_STATUS_COLOUR);
    // The label may be built while the layout editor is already open, when the enter event that
    // Start subscribes to has passed.
    label.showConnectionCount = MapContext::IsEditing(MapContext::Of(factory));
    // Fills both lines now, so they have text before the first LateUpdate.
    label.Refresh();
    return label;
}

void MapLocationFactoryLabel::Start() {
    if (const MapLocationFactory* factory = factory_.Get())
        if (FactoryMapHooks* map = factory->mapServices().hooks()) {
            // Focus on any other location clears the flag as well, since the focused location is
            // compared with this factory each time.
            subscriptions_ += map->locationFocused.Subscribe(
                [this](MapTileLocation& l) { portIsFocused_ = &l == factory_.Get(); });
            subscriptions_ +=
                map->locationUnfocused.Subscribe([this](MapTileLocation&) { portIsFocused_ = false; });
        }
    // The layout editor shows how the edit connects the factory.
    if (MapContext* map = MapContext::Of(*this)) {
        subscriptions_ +=
            map->editSession.OnEnterEditLayoutMode.Subscribe([this] { showConnectionCount = true; });
        subscriptions_ +=
            map->editSession.OnExitEditLayoutMode.Subscribe([this] { showConnectionCount = false; });
    }
}

void MapLocationFactoryLabel::OnDestroy() {
    // The handlers capture this label, so they must be gone before it is.
    subscriptions_.Clear();
}

std::string MapLocationFactoryLabel::nameText() const {
    const engine::TextMesh* t = name_.Get();
    return t ? t->text : std::string();
}

std::string MapLocationFactoryLabel::statusText() const {
    const engine::TextMesh* t = status_.Get();
    return t ? t->text : std::string();
}

int MapLocationFactoryLabel::VisibleRoutes() const {
    const ShipmentController* shipments = shipments_.Get();
    const MapLocationFactory* factory = factory_.Get();
    if (!shipments || !factory) return 0;
    // Counts routes that start at this factory and do not hide their cargo; empty entries are
    // skipped.
    return static_cast<int>(std::count_if(shipments->ActiveShipmentRoutes().begin(),
                                          shipments->ActiveShipmentRoutes().end(), [&](const auto& d) {
                                              return d &&
                                                     d->shipmentRoute().GetMapLocationFactory() == factory &&
                                                     !d->isCargoHidden();
                                          }));
}

std::string MapLocationFactoryLabel::TimeRemaining() const {
    const MapLocationFactory* factory = factory_.Get();
    DateTime first{}, last{};
    // With no factory, no data or no fill times to be had, the partly full text with two zeros
    // stands in for a time.
    if (!factory || !factory->factoryData ||
        !ShipmentEvents::GetFirstAndLastStackFillTimeForFactory(*factory->factoryData, first, last))
        return Localisation::Format(PARTIAL_FULL_KEY, {0, 0});
    // A fill time already past would give a negative span, so it is shown as zero.
    const TimeSpan left = (countDownShowsFirstFull ? first : last) - ZintuTime::UtcNow();
    return DateUtils::ToPrettyString(left < TimeSpan(0) ? TimeSpan(0) : left);
}

void MapLocationFactoryLabel::SetStatus(const std::string& text, bool flashing) {
    flashing_ = flashing;
    engine::TextMesh* t = status_.Get();
    if (!t) return;
    // Runs every frame, so the text is written only when it differs.
    if (t->text != text) t->text = text;
    t->layout.color = flashing ? FACTORY_FULL_COLOUR : FACTORY_STATUS_COLOUR;
    // Alpha swings between 1.0 and 0.1 once every PARTIAL_FLASH_SECONDS: at 0 seconds the cosine
    // is 1 and alpha 1.0, at 0.75 it is -1 and alpha 0.1, and at 1.5 alpha is back at 1.0.
    if (flashing)
        t->layout.color.a =
            0.55f + 0.45f * std::cos(flashTimer_ * 2.0f * engine::Mathf::PI / PARTIAL_FLASH_SECONDS);
}

// Without factory data it returns early and the lines keep what they showed.
void MapLocationFactoryLabel::Refresh() {
    const MapLocationFactory* factory = factory_.Get();
    if (!factory || !factory->factoryData) return;
    const FactoryLocation& data = *factory->factoryData;
    // The name as the map's screens write it (the language may change while the map is open).
    if (engine::TextMesh* name = name_.Get()) {
        // Searched for on each refresh until found, then kept; NameOf gets null in the meantime.
        if (!looks_.IsSet())
            if (MapLocationLooks* looks = MapLocationLooks::Of(*this))
                looks_ = engine::Ref<MapLocationLooks>(*looks);
        std::string shown = MapLocationLooks::NameOf(looks_.Get(), *factory);
        if (name->text != shown) name->text = std::move(shown);
    }
    // A factory off the network has nothing to tell yet.
    if (engine::TextMesh* status = status_.Get())
        if (status->gameObject().activeSelf() != factory->IsLocationConnected())
            status->gameObject().SetActive(factory->IsLocationConnected());
    // The branches are ordered by precedence: the edit mode count hides even a full factory's
    // state, and the all-full case has to come before the any-full case, which would otherwise
    // take it over.
    if (showConnectionCount) {
        SetStatus(Localisation::Format(CONNECTION_COUNT_KEY, {VisibleRoutes(), factory->GetSlotsOpen()}),
                  false);
    } else if (data.IsAllCargoFull()) {
        // Focusing the factory stops the flashing but leaves the text.
        SetStatus(Localisation::GetString(FULL_KEY), !portIsFocused_);
    } else if (data.IsAnySlotFullOfCargo()) {
        // The time until the next stack fills, alternating with how many are full.
        const bool showCount = std::fmod(flashTimer_, 2.0f * PARTIAL_FLASH_SECONDS) > PARTIAL_FLASH_SECONDS;
        // The timer runs from 0 to 3 seconds, so at 1.0 the remaining time shows and at 2.0 the
        // count of full stacks does. Each half lasts exactly one pulse of the colour.
        SetStatus(showCount ? Localisation::Format(PARTIAL_FULL_KEY,
                                                   {data.GetCountOfFullCargoSlots(), VisibleRoutes()})
                            : TimeRemaining(),
                  !flashWhenAllFull && !portIsFocused_);
    } else {
        SetStatus(TimeRemaining(), false);
    }
}

void MapLocationFactoryLabel::LateUpdate() {
    // Wraps after both halves, for example from 2.98 plus 0.04 to 0.02. That is two whole pulses,
    // so neither the colour nor the alternation jumps.
    flashTimer_ = std::fmod(flashTimer_ + engine::Time::deltaTime(), 2.0f * PARTIAL_FLASH_SECONDS);
    Refresh();
    // Takes the camera's own rotation instead of turning towards its position, so the plate stays
    // parallel to the screen.
    if (const engine::Camera* cam = engine::Camera::main())
        transform().SetRotation(cam->transform().rotation());
}

}  // namespace sy
