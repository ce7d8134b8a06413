/*
 * Builds a town, a name plate and a star row under one object, then keeps them in step with the
 * fog, the edit mode, the cover rectangle and the location's network state. Build comes first: it
 * creates the children and subscribes to the events, and the other methods reach those children
 * through references that they test before use. Events and the per-frame LateUpdate set separate
 * flags, which ApplyLabelVisibility joins into one decision for the label. LateUpdate also steps
 * the preview bounce and eases the tint. The cover, the level hook and the two events are static,
 * shared by all bases.
 */
#include "worldmap/drawing/map_location_base.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/math/mathf.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/drawing/renderer.h"
#include "engine/render/view/camera.h"
#include "engine/text/text_mesh.h"
#include "engine/time/time.h"
#include "engine/ui/core/rect_transform.h"
#include "playerdata/player_progression.h"
#include "playerdata/records/progress_records.h"
#include "worldmap/city_location.h"
#include "worldmap/drawing/location_colours.h"
#include "worldmap/drawing/map_location_looks.h"
#include "worldmap/drawing/mesh_builder.h"
#include "worldmap/drawing/press/scale_on_pressed.h"
#include "worldmap/drawing/stars/map_star_indicators.h"
#include "worldmap/fog/world_map_fog_of_war.h"
#include "worldmap/locations/map_tile_location.h"
#include "worldmap/square_grid_data.h"
#include "worldmap/world_map.h"

namespace sy {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// The generator is seeded with the name alone, so a location gets the same town each time it is
// built. All houses draw from it in turn, so an added or removed draw changes every house after
// it.
engine::MeshData TownMesh(const std::string& name, const Color& colour) {
    engine::MeshData data;
    MeshBuilder b(data);
    std::vector<Vector2> ring;
    for (int i = 0; i < 10; ++i) {
        const float a = 2.0f * engine::Mathf::PI * static_cast<float>(i) / 10.0f;
        ring.emplace_back(1.35f * std::cos(a), 1.15f * std::sin(a));
    }
    b.Prism(ring, 0.22f, 0.4f, {0.80f, 0.78f, 0.72f}, colour);
    std::seed_seq seq(name.begin(), name.end());
    std::mt19937 g(seq);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    const Vector2 spots[6] = {{-0.65f, -0.35f}, {0.0f, -0.55f}, {0.65f, -0.3f},
                              {-0.55f, 0.4f},   {0.55f, 0.45f}, {0.0f, 0.1f}};
    for (int i = 0; i < 6; ++i) {
        // Each house moves at most 0.075 from its spot on either axis. The last spot, near the
        // middle, holds the tower: 1.1 to 1.4 high against 0.35 to 0.6 for the others.
        const Vector2 p = spots[i] + Vector2(u(g) - 0.5f, u(g) - 0.5f) * 0.15f;
        const bool tower = i == 5;
        const float w = tower ? 0.24f : 0.18f + 0.06f * u(g);
        const float h = tower ? 1.1f + 0.3f * u(g) : 0.35f + 0.25f * u(g);
        b.Box({p.x - w, 0.22f, p.y - w}, {p.x + w, 0.22f + h, p.y + w}, {0.95f, 0.93f, 0.88f});
        b.Peak({p.x, 0.22f + h, p.y}, w * 1.45f, tower ? 0.6f : 0.32f, 4, colour, colour, 1.0f);
    }
    return data;
}

// The height of the star row over a plate of half height `hh`: high enough that the focused stars clear
// it, and away from the town, whose tap plays the city's round.
float StarRowHeight(float hh) {
    // 0.45 * 2.6 + 0.15 = 1.32 over the plate's half height: the lowest plate, with half height
    // 0.75, puts the row at 2.07.
    return hh + MapLocationBase::STAR_SIZE * MapLocationBase::FOCUSED_STAR_SCALE + 0.15f;
}

// The plate behind a name, as wide as its text.
float PlateHalfWidth(engine::TextMesh& text) {
    // The floor of 1.0 keeps a very short or empty name on a plate at least 1.45 to each side.
    return std::max(text.mesh().bounds().extents.x, 1.0f) + 0.45f;
}

float PlateHalfHeight(engine::TextMesh& text) {
    return std::max(text.mesh().bounds().extents.y, 0.5f) + 0.25f;
}

engine::MeshData PlateMesh(engine::TextMesh& text, const Color& colour) {
    const float hw = PlateHalfWidth(text), hh = PlateHalfHeight(text);
    engine::MeshData plate;
    MeshBuilder pb(plate);
    const Color dark(colour.r * 0.45f, colour.g * 0.45f, colour.b * 0.45f);
    // The quad lies at z 0.02 rather than 0, so that it does not share a plane with the text.
    pb.Quad({-hw, -hh, 0.02f}, {-hw, hh, 0.02f}, {hw, hh, 0.02f}, {hw, -hh, 0.02f}, dark);
    return plate;
}

engine::GameObject& MeshChild(const char* name, engine::MeshData data,
                              std::shared_ptr<engine::Material> material, engine::Transform& parent) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent);
    go.AddComponent<engine::MeshFilter>().SetMesh(std::make_shared<engine::Mesh>(std::move(data), name));
    go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
    return go;
}

}  // namespace

// Empty before Build, and again once the text object is gone.
std::string MapLocationBase::labelText() const {
    const engine::TextMesh* t = text_.Get();
    return t ? t->text : std::string();
}

engine::TextMesh* MapLocationBase::nameText() const {
    return text_.Get();
}

void MapLocationBase::Build(MapTileLocation& location) {
    // A living town means the base is already built; going on would add a second town, label and
    // star row beside the first.
    if (town_.IsAlive()) return;
    location_ = location;
    const std::string name = location.GetLocationName();
    const WorldMap* map = WorldMap::instance();
    transform().SetPosition(map ? map->GetCellPosition3D(location.coordinate())
                                : SquareGridData::GetPosition(location.coordinate()));
    const Color colour = LocationColours::Of(name);
    engine::GameObject& town = MeshChild("Town", TownMesh(name, colour),
                                         std::make_shared<engine::Material>("Standard"), transform());
    town_ = town;
    // The town dips under the finger while its tap box is pressed.
    ScaleOnPressed::AddTo(gameObject(), town.transform());

    engine::GameObject& label = engine::GameObject::Create("Label", &transform());
    label.transform().localPosition = Vector3(0.0f, LABEL_HEIGHT, 0.0f);
    label_ = label;
    engine::GameObject& textGo = engine::GameObject::Create("Name", &label.transform());
    auto& text = textGo.AddComponent<engine::TextMesh>();
    text.text = ShownName(location);
    text.layout.characterSize = LABEL_SIZE;
    text.layout.color = Color::White();
    text.renderQueue = 3100;
    text_ = text;
    // Measured from the text's mesh, so the text and its size must be set before this. The plate's
    // mesh and the star row's height both follow from it.
    const float hh = PlateHalfHeight(text);
    plateHalfHeight_ = hh;
    engine::GameObject& plate =
        MeshChild("Plate", PlateMesh(text, colour), LocationColours::HighlightMaterial(), label.transform());
    // A name floating over the town throws no shadow on it.
    plate.GetComponent<engine::MeshRenderer>()->shadowCastingMode = engine::ShadowCastingMode::Off;
    plate_ = plate;

    const CityLocation* data = location.locationData.get();
    // Without city data there are no stars, and a negative maximum counts as none. The earned
    // count is held within the row: a maximum of 3 with 5 unlocked gives 3 earned.
    stars_ = data ? std::max(0, data->MaxLevel()) : 0;
    earned_ = data ? std::clamp(data->UnlockedCityLevel(), 0, stars_) : 0;
    // The star row over the name; its stars are STAR_SIZE across, FOCUSED_STAR_SCALE times that when the
    // city is focused (taps choose a level then), and apart by a little more than that.
    engine::GameObject& row = engine::GameObject::Create("Stars", &label.transform());
    row.transform().localPosition = Vector3(0.0f, StarRowHeight(hh), 0.0f);
    row.transform().localScale = Vector3(STAR_SIZE);
    auto& indicators = row.AddComponent<MapStarIndicators>();
    indicators.focusedScale = Vector3(FOCUSED_STAR_SCALE);
    // Dividing by STAR_SIZE offsets the row's own scale of 0.45 set above. The value is 1.214 /
    // 0.45 * 0.9 * 2.6, about 6.31.
    indicators.spacing = Vector3(STAR_SPACING / STAR_SIZE * 0.9f * FOCUSED_STAR_SCALE, 0.0f, 0.0f);
    indicators.ShowStars(earned_, location.locationData);
    stars = indicators;
    // Hidden under the clouds: asked of the fog once now, then told by it whenever its clouds move.
    const MapCoord cell = location.coordinate();
    // The handler captures this object, so its subscription is held in a member. The cell is
    // captured by value: a later change of the location's coordinate is not followed.
    fogUpdated_ = WorldMapFogOfWar::OnFogDidUpdate().Subscribe(
        [this, cell](WorldMapFogOfWar& fog) { SetVisible(fog.IsVisible(cell)); });
    // In a scene without fog nothing calls SetVisible, and the town stays shown because
    // fogVisible_ starts true.
    if (const WorldMapFogOfWar* fog = engine::FindObjectOfType<WorldMapFogOfWar>())
        SetVisible(fog->IsVisible(cell));
    // Edit mode touches the label alone; the town stays on the map while tiles are laid.
    editModeChanged_ = OnMapEditModeChanged().Subscribe([this](bool editing) {
        editing_ = editing;
        ApplyLabelVisibility();
    });
}

std::string MapLocationBase::ShownName(const MapTileLocation& location) const {
    return MapLocationLooks::NameOf(*this, location);
}

void MapLocationBase::RefreshLabel() {
    engine::TextMesh* text = text_.Get();
    const MapTileLocation* location = location_.Get();
    if (!text || !location) return;
    const std::string shown = ShownName(*location);
    // The plate's size depends only on the text, so an unchanged name needs no new mesh.
    if (shown == text->text) return;
    text->text = shown;
    auto own = std::make_shared<engine::Mesh>(
        PlateMesh(*text, LocationColours::Of(location->GetLocationName())), "Plate");
    // A saved own plate means a custom one is on show. The new mesh then replaces the saved one
    // rather than the visible one, and the custom plate is stretched to the new text.
    if (normalPlate_) {
        normalPlate_ = own;  // shown again when the custom plate goes
        FitCustomPlate();
    } else if (engine::GameObject* plate = plate_.Get()) {
        if (auto* filter = plate->GetComponent<engine::MeshFilter>()) filter->SetMesh(own);
    }
    if (MapStarIndicators* row = stars.Get())
        row->transform().localPosition = Vector3(0.0f, StarRowHeight(PlateHalfHeight(*text)), 0.0f);
}

// Town and plate are swapped independently, so one can be custom while the other is the location's
// own. The saved mesh doubles as the flag that a custom one is shown, which ShowsCustomTown and
// ShowsCustomPlate read.
void MapLocationBase::ShowCustomLocation(std::shared_ptr<engine::Mesh> town,
                                         std::shared_ptr<engine::Mesh> plate) {
    auto swap = [](engine::GameObject* go, std::shared_ptr<engine::Mesh> custom,
                   std::shared_ptr<engine::Mesh>& normal) {
        auto* filter = go ? go->GetComponent<engine::MeshFilter>() : nullptr;
        if (!filter) return;
        if (custom) {
            // Same look already: nothing to swap (the series names one look for all its cities).
            if (normal && filter->mesh() && filter->mesh()->name == custom->name) return;
            // Saved only on the first swap. Going from own mesh A to custom B and then C keeps A
            // saved, so a later null brings back A and not B.
            if (!normal) normal = filter->mesh();
            filter->SetMesh(std::move(custom));
        } else if (normal) {
            filter->SetMesh(normal);
            normal = nullptr;
        }
    };
    swap(town_.Get(), std::move(town), normalTown_);
    swap(plate_.Get(), std::move(plate), normalPlate_);
    // The own plate has its size built into its mesh and must stand at scale 1. FitCustomPlate
    // stretches the plate again only when a custom one is shown.
    if (engine::GameObject* go = plate_.Get()) go->transform().localScale = Vector3(1.0f);
    FitCustomPlate();
}

void MapLocationBase::FitCustomPlateTo(engine::TextMesh* shown) {
    plateFitsTo_ = shown ? engine::Ref<engine::TextMesh>(*shown) : engine::Ref<engine::TextMesh>();
    FitCustomPlate();
}

// A custom plate's mesh spans -1 to 1, so the half sizes serve directly as its scale: a text with
// extents 2.0 by 0.5 gives 2.45 by 0.75. When the text set by FitCustomPlateTo is unset or gone,
// the location's name is measured instead.
void MapLocationBase::FitCustomPlate() {
    engine::GameObject* plate = plate_.Get();
    engine::TextMesh* text = plateFitsTo_.Get() ? plateFitsTo_.Get() : text_.Get();
    if (!plate || !text || !normalPlate_) return;
    plate->transform().localScale = Vector3(PlateHalfWidth(*text), PlateHalfHeight(*text), 1.0f);
}

// The hook starts empty, and calling an empty std::function throws, so a caller has to test it
// first.
std::function<int(const CityLocation&)>& MapLocationBase::MinimumAllowedLevel() {
    static std::function<int(const CityLocation&)> hook;
    return hook;
}

engine::Event<int>& MapLocationBase::OnLowerDifficultyBlockedByObjective() {
    static engine::Event<int> event;
    return event;
}

void MapLocationBase::SelectedNewStar(int level) {
    if (MapStarIndicators* row = stars.Get()) row->SelectedNewStar(level);
}

int MapLocationBase::selectedStar() const {
    const MapStarIndicators* row = stars.Get();
    return row ? row->currentSelectedStar() : -1;
}

void MapLocationBase::SetFocused(bool focused) {
    // A repeated call with the same state ends here, so the row opens or closes once per change.
    if (focused_ == focused) return;
    focused_ = focused;
    if (MapStarIndicators* row = stars.Get()) {
        if (focused)
            row->SetFocused();
        else
            row->ClearFocus();
    }
}

// The town follows the fog alone, while the label has further conditions of its own and is decided
// separately. Comparing with activeSelf first avoids switching an object that is already in the
// wanted state.
void MapLocationBase::SetVisible(bool visible) {
    fogVisible_ = visible;
    if (engine::GameObject* town = town_.Get(); town && town->activeSelf() != visible)
        town->SetActive(visible);
    ApplyLabelVisibility();
}

void MapLocationBase::ApplyLabelVisibility() {
    // A city not yet discovered may peep out of its hole in the clouds, but its name stays unknown.
    const MapTileLocation* location = location_.Get();
    // Every condition must hold at once, so no single event can show a name that another one
    // hides: the fog clearing during edit mode leaves the label off until editing ends. A location
    // that is gone counts as not hidden.
    const bool shown =
        fogVisible_ && !labelHidden && !editing_ && !covered_ && !(location && location->IsHidden());
    if (engine::GameObject* label = label_.Get(); label && label->activeSelf() != shown)
        label->SetActive(shown);
}

namespace {
// One cover serves the labels of all locations; it is held as a reference and looked up again at
// each test.
engine::Ref<engine::ui::RectTransform>& LabelCover() {
    static engine::Ref<engine::ui::RectTransform> cover;
    return cover;
}
}  // namespace

void MapLocationBase::SetLabelCover(engine::ui::RectTransform* cover) {
    LabelCover() = cover;
}

// Reads only the label's transform, which stands even while the label is switched off, so a name
// hidden by the cover can return once it has moved clear. A cover that is inactive, or has an
// inactive parent, hides nothing.
bool MapLocationBase::UnderLabelCover() const {
    const engine::ui::RectTransform* cover = LabelCover().Get();
    const engine::GameObject* label = label_.Get();
    const engine::Camera* cam = engine::Camera::main();
    if (!cover || !label || !cam || !cover->gameObject().activeInHierarchy()) return false;
    // The plate's lower edge: the name hides as soon as any of its plate would lie on the cover.
    const engine::Transform& t = label->transform();
    // The label is turned parallel to the camera, so its lower edge lies along the camera's down
    // direction. The half height is scaled into world units: 0.75 at a scale of 2 gives 1.5. Only
    // the middle of that edge is tested.
    const Vector3 bottom = t.position() - cam->transform().up() * (plateHalfHeight_ * t.lossyScale().y);
    const engine::Vector2 screen = engine::ui::RectTransformUtility::WorldToScreenPoint(cam, bottom);
    return engine::ui::RectTransformUtility::RectangleContainsScreenPoint(*cover, screen, cam);
}

engine::Event<bool>& MapLocationBase::OnMapEditModeChanged() {
    static engine::Event<bool> event;
    return event;
}

// The state comes as a plain number, cast back to the enum here; a value outside the known states
// gets the same grey as a location never connected.
Color MapLocationBase::TintOf(int baseState, float seconds) {
    switch (static_cast<MapTileLocation::BaseState>(baseState)) {
        case MapTileLocation::BaseState::CONNECTED:
            return Color::White();
        case MapTileLocation::BaseState::ERROR: {
            // Between a strong and a light red, so the cut-off town draws the eye.
            const float wave = 0.5f + 0.5f * std::sin(2.0f * engine::Mathf::PI * ERROR_PULSE_HZ * seconds);
            // Green and blue swing between 0.25 and 0.60 one and a half times a second. At 0
            // seconds the wave is 0.5, so the pulse starts from 0.425.
            const float g = 0.25f + 0.35f * wave;
            return Color(1.0f, g, g, 1.0f);
        }
        case MapTileLocation::BaseState::NEVER_CONNECTED:
            break;
    }
    return Color(0.72f, 0.72f, 0.72f, 1.0f);
}

void MapLocationBase::ApplyBaseState(float dt) {
    const MapTileLocation* location = location_.Get();
    engine::GameObject* town = town_.Get();
    auto* r = town ? town->GetComponent<engine::MeshRenderer>() : nullptr;
    if (!location || !r) return;
    const auto state = location->baseState();
    // The clock returns to zero outside the error state, so each new error starts its pulse from
    // the same point.
    pulseTime_ = state == MapTileLocation::BaseState::ERROR ? pulseTime_ + dt : 0.0f;
    const Color target = TintOf(static_cast<int>(state), pulseTime_);
    // The first look is the state's own; later ones ease in.
    const float k = lookApplied_ ? 1.0f - std::exp(-TINT_EASE_PER_SECOND * dt) : 1.0f;
    const Color next(tint_.r + (target.r - tint_.r) * k, tint_.g + (target.g - tint_.g) * k,
                     tint_.b + (target.b - tint_.b) * k, 1.0f);
    const bool changed =
        !lookApplied_ ||
        std::abs(next.r - tint_.r) + std::abs(next.g - tint_.g) + std::abs(next.b - tint_.b) > 1e-4f;
    lookApplied_ = true;
    tint_ = next;
    if (!changed) return;
    engine::MaterialPropertyBlock block;
    // The tint goes into the renderer's property block rather than the material. It is sent only
    // when the colour has visibly moved, so a settled town costs no update.
    block.SetColor("_Color", tint_);
    r->SetPropertyBlock(block);
}

void MapLocationBase::PlayPreview() {
    // Stepping by the full length always ends a running bounce at its resting scale. Without it
    // the scale saved below could be one from mid-bounce, and repeated previews would leave the
    // town ever larger.
    if (IsPreviewing()) StepPreview(PREVIEW_SECONDS);  // back to the resting poses first
    if (engine::GameObject* town = town_.Get()) townScale_ = town->transform().localScale;
    if (engine::GameObject* label = label_.Get()) labelScale_ = label->transform().localScale;
    previewTime_ = 0.0f;
}

void MapLocationBase::StepPreview(float dt) {
    previewTime_ += dt;
    const bool done = previewTime_ >= PREVIEW_SECONDS;
    // One hump: up and back down again over the preview's time.
    const float bump =
        done ? 0.0f : PREVIEW_SCALE * std::sin(engine::Mathf::PI * previewTime_ / PREVIEW_SECONDS);
    if (engine::GameObject* town = town_.Get()) town->transform().localScale = townScale_ * (1.0f + bump);
    if (engine::GameObject* label = label_.Get()) label->transform().localScale = labelScale_ * (1.0f + bump);
    if (done) previewTime_ = -1.0f;
}

// The order matters: the bounce changes the label's scale, which the cover test reads, and the
// cover test sets the flag that the visibility step uses. With visibility first, a name would
// react to the cover one frame late.
void MapLocationBase::LateUpdate() {
    if (IsPreviewing()) StepPreview(engine::Time::deltaTime());
    MapTileLocation* location = location_.Get();
    if (!location) return;
    if (engine::GameObject* label = label_.Get(); label && turnLabelToCamera) {
        if (const engine::Camera* cam = engine::Camera::main())
            label->transform().SetRotation(cam->transform().rotation());
    }
    ApplyBaseState(engine::Time::deltaTime());
    covered_ = UnderLabelCover();
    ApplyLabelVisibility();  // a discovery needs no fog update to name the city
}

}  // namespace sy
