/*
 * Builds the visible side of a level out of meshes, materials and labels made in code, and keeps
 * them in step with the round. OnEnable subscribes to spawn, sign and touch events whose handlers
 * dress each new object, while LateUpdate waits for a LevelWorld, hands it once to ShowLevel and
 * then refreshes train signs, carriage colours and warning lights. The lists of trains, carriages
 * and signs hold weak references, so LateUpdate drops the dead ones before it uses the rest.
 * Colours come from one table shared by all views, and ids of objects already handled keep pooled
 * ones from being dressed twice.
 */
#include "presentation/round_view.h"
#include "presentation/weather/weather_manager.h"

#include <algorithm>
#include <cmath>

#include "core/effects/outline_highlight.h"
#include "core/utils/game_object_utils.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/device/render_settings.h"
#include "engine/render/drawing/renderer.h"
#include "engine/render/view/camera.h"
#include "engine/render/view/light.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_mesh.h"
#include "engine/text/text_mesh.h"
#include "engine/time/time.h"
#include "presentation/camera/facing/keep_consistent_world_rotation.h"
#include "presentation/camera/facing/keep_consistent_world_scale.h"
#include "presentation/camera_fit_view_to_bounds.h"
#include "round/assembly/round_context.h"
#include "round/feedback/highlights/track_highlight.h"
#include "round/feedback/signs/track_lollipop.h"
#include "round/feedback/signs/track_lollipop_creator.h"
#include "round/feedback/signs/track_lollipop_placement.h"
#include "round/feedback/signs/track_lollipop_placement_controller.h"
#include "round/feedback/signs/world_track_bits_creator.h"
#include "round/level/global_game_settings.h"
#include "round/night/round_time_of_day.h"
#include "track/connections/track_connection.h"
#include "track/connections/track_connection_spline.h"
#include "track/track.h"
#include "track/track_colours.h"
#include "track/track_mesh.h"
#include "track/world/level_world.h"
#include "trains/carriage/carriage.h"
#include "trains/carriage/carriage_model.h"
#include "trains/components/look/train_indicator.h"
#include "trains/control/train_controller.h"
#include "trains/feedback/flying_indicator.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {
namespace {

// Packs the index into the high 32 bits and the generation into the low ones: index 2, generation
// 5 gives 0x0000000200000005. A slot reused under a new generation therefore gets a new key and
// does not pass for the object that held it before.
std::uint64_t Key(engine::ObjectId id) {
    return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
}

/// Text lying flat, read from above with the level's far side (+z) at the top.
engine::Quaternion FlatFacingUp() {
    return engine::Euler(90.0f, 0.0f, 0.0f);
}

// Fallback for Colours(). Row i of the table belongs to destination i + 1, so destinations 1 to 7
// are covered; the loop's count has to follow the number of rows.
std::shared_ptr<TrackColours> BuiltInColours() {
    auto colours = std::make_shared<TrackColours>();
    const engine::Color table[] = {{0.90f, 0.20f, 0.20f, 1.0f}, {0.20f, 0.45f, 0.95f, 1.0f},
                                   {0.98f, 0.80f, 0.15f, 1.0f}, {0.60f, 0.30f, 0.85f, 1.0f},
                                   {1.00f, 0.55f, 0.10f, 1.0f}, {0.15f, 0.80f, 0.85f, 1.0f},
                                   {0.95f, 0.45f, 0.70f, 1.0f}};
    for (int i = 0; i < 7; ++i)
        colours->trackParticleColors.emplace_back(Destination(i + 1), table[i]);
    return colours;
}

// Makes a new material on every call, so recolouring one leaves the others alone. Where several
// objects should share one, as the held outlines do, the caller keeps the pointer.
std::shared_ptr<engine::Material> Unlit(const engine::Color& colour, const char* name) {
    auto m = std::make_shared<engine::Material>("Custom/VertexColour");
    m->name = name;
    m->SetColor(colour);
    return m;
}

// Takes the mesh data by value and moves it into a new mesh that belongs to this object's filter;
// callers pass theirs with std::move and must not use it afterwards.
engine::GameObject& RoundMeshObject(const char* name, engine::MeshData data,
                                    std::shared_ptr<engine::Material> material, engine::Transform* parent) {
    engine::GameObject& go = engine::GameObject::Create(name, parent);
    go.AddComponent<engine::MeshFilter>().SetMesh(std::make_shared<engine::Mesh>(std::move(data), name));
    go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
    return go;
}

engine::TextMesh& Label(const std::string& text, float size, engine::Transform& parent) {
    engine::GameObject& go = engine::GameObject::Create("Label", &parent);
    auto& mesh = go.AddComponent<engine::TextMesh>();
    mesh.text = text;
    mesh.layout.characterSize = size;
    mesh.layout.color = engine::Color::White();
    return mesh;
}

}  // namespace

// The lambda runs on the first call only and its result stays for the life of the program. That is
// why a missing table is logged once, and why a later change of the settings path has no effect
// here.
std::shared_ptr<const TrackColours> RoundView::Colours() {
    static std::shared_ptr<const TrackColours> colours = [] {
        const std::string& path = GlobalGameSettings::Settings().trackColourData;
        std::shared_ptr<const TrackColours> loaded =
            path.empty() ? nullptr : engine::Resources::Load<TrackColours>(path);
        if (loaded) return loaded;
        engine::Log::Error("No track colour table at '{0}' (trackColourData); the built-in colours are used",
                           path);
        return std::shared_ptr<const TrackColours>(BuiltInColours());
    }();
    return colours;
}

// Looped tracks and tracks without a spline also give false. The position is written only when the
// result is true, so callers must test the result before using it.
bool RoundView::ExitSignPlace(const Track& track, bool rightEnd, engine::Vector3& position) {
    const TrackGate& gate = rightEnd ? track.rightGate : track.leftGate;
    const engine::Spline* spline = track.GetSplineOrNull();
    if (!gate.allowExit || !spline || track.IsLoopedTrack()) return false;
    const float end = rightEnd ? track.VisibleRightLimit() : track.VisibleLeftLimit();
    engine::Vector3 outward = spline->GetTangent(end);
    // A tangent of zero length cannot be normalised, so +x stands in for it. The tangent runs from
    // left to right along the track, so the left end flips it to point away from the track.
    if (glm::dot(outward, outward) <= 0.0f) outward = engine::Vector3(1.0f, 0.0f, 0.0f);
    outward = glm::normalize(outward) * (rightEnd ? 1.0f : -1.0f);
    // The centre lies the gap plus half a sign past the drawn end: 8 + 15 = 23 units, which leaves
    // 8 units free between the track and the sign's near edge.
    position = spline->GetPosition(end) + outward * (SIGN_GAP + SIGN_SIZE * 0.5f);
    return true;
}

engine::Bounds RoundView::LevelBounds(const LevelWorld& world) {
    bool any = false;
    engine::Bounds box;
    // The first point starts the box. Growing a default box instead would pull its own starting
    // point into the result, even for a level that lies far from it.
    auto add = [&](const engine::Vector3& p) {
        if (!any) {
            box = engine::Bounds(p, engine::Vector3(0.0f));
            any = true;
        } else {
            box.Encapsulate(p);
        }
    };
    for (const Track* track : world.Tracks()) {
        const engine::Spline* spline = track->GetSplineOrNull();
        if (!spline) continue;
        // A loop has no ends to hide, so its whole spline from 0 to 1 counts; other tracks count
        // only between their visible limits. The 48 steps give 49 samples, with both ends
        // included.
        const float from = track->IsLoopedTrack() ? 0.0f : track->VisibleLeftLimit();
        const float to = track->IsLoopedTrack() ? 1.0f : track->VisibleRightLimit();
        constexpr int kSteps = 48;
        for (int i = 0; i <= kSteps; ++i)
            add(spline->GetPosition(from + (to - from) * static_cast<float>(i) / kSteps));
        for (bool right : {false, true}) {
            engine::Vector3 sign;
            if (ExitSignPlace(*track, right, sign)) {
                add(sign - engine::Vector3(SIGN_SIZE * 0.5f));
                add(sign + engine::Vector3(SIGN_SIZE * 0.5f));
            }
        }
    }
    // With no spline to measure, a box of size 100 round the world's own position gives the camera
    // something to frame.
    if (!any) return engine::Bounds(world.transform().position(), engine::Vector3(100.0f));
    // Room round the drawn parts, and height for the trains and signs above the ground.
    // Room for the exit signs beside the tracks and, above the top track, for the trains' signs.
    const float above = std::max(LABEL_OFFSET + TRAIN_LABEL_SIZE * 0.7f, SIGN_SIDE_ROOM);
    // With the present constants both sides of z get 12 + 35 = 47 units: the train label needs 18
    // + 15.4 = 33.4, less than the 35 the exit signs ask for, so the larger value wins. The x
    // sides get the margin alone.
    engine::Vector3 mn = box.min() - engine::Vector3(LEVEL_MARGIN, 0.0f, LEVEL_MARGIN + SIGN_SIDE_ROOM);
    engine::Vector3 mx = box.max() + engine::Vector3(LEVEL_MARGIN, 0.0f, LEVEL_MARGIN + above);
    // Clamping against 0 first keeps the ground plane inside the box even when the tracks lie
    // wholly above or below it.
    mn.y = std::min(mn.y, 0.0f) - 5.0f;
    mx.y = std::max(mx.y, 0.0f) + 40.0f;
    // The box grows by the HUD's bands (the far side, +z, is the top of the screen; -x its left), so the
    // drawn level fills only the screen the HUD leaves free.
    const float depth = mx.z - mn.z;
    // Dividing by the free share makes the level fill exactly that share of the grown box. A depth
    // of 800 gives 800 / 0.8 = 1000, of which 75 goes to the near side and 125 to the far side.
    // The width follows the same rule: 850 becomes 1000, with all 150 added on the left.
    const float framedDepth = depth / (1.0f - HUD_TOP_SHARE - HUD_BOTTOM_SHARE);
    mn.z -= framedDepth * HUD_BOTTOM_SHARE;
    mx.z += framedDepth * HUD_TOP_SHARE;
    const float width = mx.x - mn.x;
    mn.x -= width / (1.0f - HUD_LEFT_SHARE) * HUD_LEFT_SHARE;
    box.SetMinMax(mn, mx);
    return box;
}

// Every subscription goes into events_, which OnDisable clears; the handlers capture this, so none
// may outlive the view. The exit sign event exists only with a RoundContext; without one, signs
// are dressed by ShowLevel.
void RoundView::OnEnable() {
    events_ +=
        TrackConnection::OnConnectionSpawned.Subscribe([this](TrackConnection& c) { DressConnection(c); });
    events_ += TrainsRound::Of(*this).trains.OnTrainSpawned.Subscribe([this](Train& t) { DressTrain(t); });
    if (RoundContext* round = RoundContext::Of(*this))
        events_ +=
            round->signs().OnSignStarted.Subscribe([this](TrackLollipop& sign) { DressExitSign(sign); });
    events_ += TrainsRound::Of(*this).trains.OnTouchBeganOnTrain.Subscribe(
        [this](Train& t, int, const engine::Vector3&) { OutlineHeldTrain(t, true); });
    events_ += TrainsRound::Of(*this).trains.OnTouchOnTrainEnded.Subscribe(
        [this](Train& t, int, const engine::Vector3&) { OutlineHeldTrain(t, false); });
    events_ += TrainsRound::Of(*this).trains.OnTouchOnTrainCancelled.Subscribe(
        [this](Train& t) { OutlineHeldTrain(t, false); });
    events_ += TrainsRound::Of(*this).parts.OnSpawnedMarker.Subscribe(
        [this](engine::Transform& t, const Destination& d, bool breadcrumb) {
            DressMarker(t, d, breadcrumb);
        });
}

void RoundView::OnDisable() {
    events_.Clear();
    // Resets the hour only if this view forced it and it is still midnight, so an hour set by
    // other code in the meantime is left as it is.
    if (forcedNight_ && WeatherManager::OverrideTimeOfDay == WeatherManager::MIDNIGHT) {
        WeatherManager::OverrideTimeOfDay = -1.0f;
        forcedNight_ = false;
    }
}

void RoundView::LateUpdate() {
    clock_ += engine::Time::deltaTime();
    // Until the level is there, look for it; after that everything is dressed as it appears.
    if (!world_.IsAlive()) {
        // The search repeats each frame until a world turns up. ShowLevel stores it in world_,
        // which stops the search; if that world dies, the search starts again and the next one
        // found is shown.
        if (LevelWorld* world = engine::FindObjectOfType<LevelWorld>()) ShowLevel(*world);
    }
    // Dead entries must go before the loop below, because PlaceTrainSign dereferences the train
    // without a check. The carriage and sign lists follow the same order for the same reason.
    std::erase_if(trains_, [](const ShownTrain& t) { return !t.train.IsAlive(); });
    for (ShownTrain& t : trains_)
        PlaceTrainSign(t);
    std::erase_if(carriages_, [](const engine::Ref<Carriage>& c) { return !c.IsAlive(); });
    for (const engine::Ref<Carriage>& c : carriages_)
        if (c->gameObject().activeInHierarchy()) PaintCarriage(*c.Get());  // idle in the pool: not drawn
    // The material does not exist until a train is first held. All outlines share it, so one
    // colour change makes them glow together. The remainder divided by the pulse is a phase from 0
    // to 1: a clock of 0.75 leaves 0.15 of 0.6 seconds, a phase of 0.25.
    if (outlineMaterial_)
        outlineMaterial_->SetColor(
            outlinePulse_.GetValue(std::fmod(clock_, HELD_OUTLINE_PULSE) / HELD_OUTLINE_PULSE));
    std::erase_if(signs_, [](const ShownSign& s) { return !s.sign.IsAlive(); });
    for (ShownSign& sign : signs_)
        LightExitSign(sign);
}

void RoundView::ShowLevel(LevelWorld& world) {
    // Set before anything else, so levelShown() is true from here on and LateUpdate does not call
    // this again while the world lives.
    world_ = world;
    for (Track* track : world.Tracks())
        DressTrack(*track);

    const engine::Bounds box = LevelBounds(world);
    engine::GameObject& view = engine::GameObject::Create("LevelView");

    // The ground: a slab under the whole level and well beyond, so the screen edge never shows its end.
    engine::MeshData ground;
    const engine::Vector3 reach(box.extents.x + VIEW_GROUND_MARGIN, 0.0f, box.extents.z + VIEW_GROUND_MARGIN);
    // The slab's top is at -0.5, below the zero plane, so flat things laid just above zero, such
    // as the held train's footprint at 0.05, do not fight with it for depth.
    AppendBox(ground, {box.center.x - reach.x, -1.5f, box.center.z - reach.z},
              {box.center.x + reach.x, -0.5f, box.center.z + reach.z}, engine::Color::White());
    // At night the ground and the daylight dim, so the level's lamps (drawn unlit) stand out.
    const bool night = RoundTimeOfDay::IsNight(RoundContext::Of(*this));
    RoundMeshObject("Ground", std::move(ground),
                    Unlit(night ? NightGroundColour() : GroundColour(), "Ground"), &view.transform());
    if (night) {
        // The whole game turns to its night look for the round (themes, night-time components); the
        // forced hour ends with the round.
        WeatherManager::OverrideTimeOfDay = WeatherManager::MIDNIGHT;
        forcedNight_ = true;
        // The hour is already forced at this point, so this update runs with midnight in place;
        // swapping the two steps would update with the old hour.
        if (WeatherManager* weather = engine::FindObjectOfType<WeatherManager>()) weather->UpdateTimeOfDay();
        engine::RenderSettings::Active().shadowColour = NightShadowColour();
        engine::RenderSettings::Active().ambientLight = {0.30f, 0.31f, 0.40f, 1.0f};
        // Multiplies whatever intensity a light has now, so it must reach a light once only: a
        // second pass would leave 0.6 * 0.6 = 0.36 of the original.
        for (engine::Light* light : engine::World::Current()->FindObjectsOfType<engine::Light>())
            light->intensity *= NIGHT_LIGHT_SHARE;
        if (engine::Camera* camera = engine::Camera::main()) camera->backgroundColor = NightGroundColour();
    }

    // A round places its exit signs itself; a level shown on its own gets them here.
    if (!engine::FindObjectOfType<WorldTrackBitsCreator>(true)) {
        auto creator = engine::Resources::Load<TrackLollipopCreator>(WorldTrackBitsCreator::DEFAULT_CREATOR);
        engine::GameObject& placements = engine::GameObject::Create("lollipopPlacement", &view.transform());
        auto& controller = placements.AddComponent<TrackLollipopPlacementController>();
        engine::Transform& signs =
            GameObjectUtils::FindCreateChild(view.transform(), TrackLollipopCreator::PARENT_TRANSFORM_NAME);
        if (creator) {
            // Placements come first, since the signs are put where the controller's placements
            // say; both steps use the same list of tracks.
            creator->CreateLollipopPlacementsIfRequired(world.Tracks(), controller);
            creator->PlaceLollipopSigns(world.Tracks(), controller, signs);
        } else {
            // Without the shipped creator: the default placement rules and plain signs.
            const TrackLollipopCreator rules;
            rules.CreateLollipopPlacementsIfRequired(world.Tracks(), controller);
            for (const engine::Ref<TrackLollipopPlacement>& ref : controller.lollipopPlacements) {
                const TrackLollipopPlacement* p = ref.Get();
                // trackIndex is used to index the world's tracks below, so a placement that is
                // gone, or whose index lies past the last track, is passed over.
                if (!p || p->trackIndex >= static_cast<int>(world.Tracks().size())) continue;
                engine::GameObject& go = engine::GameObject::Create("ExitSign", &signs);
                go.transform().SetPosition(p->lollipop->position());
                go.AddComponent<TrackLollipop>().AssignTrack(
                    world.Tracks()[static_cast<std::size_t>(p->trackIndex)], p->entranceHeading, false);
            }
        }
        // Signs made in this branch are dressed directly, without relying on OnSignStarted. One
        // that the event has already brought in is recognised by its id in DressExitSign and not
        // dressed again.
        for (TrackLollipop* sign : signs.gameObject().GetComponentsInChildren<TrackLollipop>())
            DressExitSign(*sign);
    }

    // The camera frames the level's box.
    engine::GameObject& bounds = engine::GameObject::Create("LevelBounds", &view.transform());
    // Kept inactive while the collider and the camera fit are set up, so the fit first becomes
    // active with its extents assigned and the box at its final size. Activating it earlier would
    // let it start on an empty setup.
    bounds.SetActive(false);
    auto& collider = bounds.AddComponent<engine::BoxCollider>();
    collider.isTrigger = true;
    collider.center = box.center;
    collider.size = box.size();
    auto& fit = bounds.AddComponent<CameraFitViewToBounds>();
    fit._extents = &collider;
    bounds.SetActive(true);
}

void RoundView::DressTrack(Track& track) {
    dressedTracks_.insert(Key(track.id()));
    TrackMeshes::DressTrack(track);
    // A selected track shows the colour of the exit the train would head for.
    const std::shared_ptr<const TrackColours> colours = Colours();
    // Fills in only a missing material, so a track that brings its own highlight keeps it. Each
    // heading takes the destination of the gate on its own side.
    if (!track.leftHeadingHighlightMat)
        track.leftHeadingHighlightMat =
            colours->GetMaterialForObject(TrackColours::Model::TrackHighlight, track.leftGate.destination);
    if (!track.rightHeadingHighlightMat)
        track.rightHeadingHighlightMat =
            colours->GetMaterialForObject(TrackColours::Model::TrackHighlight, track.rightGate.destination);
    // The arrows a dragged connection shows on the track.
    if (!track.GetComponent<TrackHighlight>())
        track.gameObject().AddComponent<TrackHighlight>().Initialize(&track, colours);
}

// Can be reached twice for one sign, through the event and through ShowLevel. The id check makes
// the second call do nothing; otherwise the sign would get two plates and two entries in signs_.
void RoundView::DressExitSign(TrackLollipop& sign) {
    if (std::any_of(signs_.begin(), signs_.end(),
                    [&](const ShownSign& s) { return s.sign.id() == sign.id(); }))
        return;
    const Destination destination = sign.destination();
    const std::shared_ptr<const TrackColours> colours = Colours();
    std::shared_ptr<engine::Material> plate =
        colours->GetMaterialForObject(TrackColours::Model::ExitPlatform, destination);
    if (!plate) plate = Unlit(colours->GetDirectionColorForObject(destination), "ExitSign");

    // A plate in the destination's colour on a white rim, lying flat and read from above, with a lamp
    // ring round it that the warning lights switch on.
    engine::GameObject& look = engine::GameObject::Create("SignLook", &sign.transform());
    // Undoes the turn inherited from the sign, so the plate's sides stay in line with the world
    // axes and the label stays upright, whichever way the sign faces.
    look.transform().SetRotation(engine::IdentityQuaternion());
    engine::MeshData board;
    // With a size of 30, h is 15. The rim reaches 16.5 and fills heights 0 to 1, the coloured
    // plate sits on it from 1 to 2, and the label floats at 2.5, so no two faces share a height
    // where they overlap.
    const float h = SIGN_SIZE * 0.5f;
    AppendBox(board, {-h - 1.5f, 0.0f, -h - 1.5f}, {h + 1.5f, 1.0f, h + 1.5f}, {0.95f, 0.95f, 0.95f, 1.0f});
    AppendBox(board, {-h, 1.0f, -h}, {h, 2.0f, h}, engine::Color::White());
    RoundMeshObject("Board", std::move(board), plate, &look.transform());
    engine::MeshData lamp;
    // The ring runs from the rim's edge at 16.5 out to 19.5. Two strips span the full width at the
    // near and far sides, and the other two fit between them, so the corners are covered once.
    const float r = h + 4.5f;
    AppendBox(lamp, {-r, 0.2f, -r}, {r, 0.8f, -h - 1.5f}, engine::Color::White());
    AppendBox(lamp, {-r, 0.2f, h + 1.5f}, {r, 0.8f, r}, engine::Color::White());
    AppendBox(lamp, {-r, 0.2f, -h - 1.5f}, {-h - 1.5f, 0.8f, h + 1.5f}, engine::Color::White());
    AppendBox(lamp, {h + 1.5f, 0.2f, -h - 1.5f}, {r, 0.8f, h + 1.5f}, engine::Color::White());
    engine::GameObject& light = RoundMeshObject(
        "WarningLight", std::move(lamp), Unlit(WarningLightColour(), "WarningLight"), &look.transform());
    // Starts dark; the entry added to signs_ is what lets LightExitSign find the lamp and switch
    // it each frame.
    light.SetActive(false);
    signs_.push_back({sign, light});
    engine::TextMesh& label = Label(destination.label, SIGN_SIZE * 0.8f, look.transform());
    label.transform().localPosition = engine::Vector3(0.0f, 2.5f, 0.0f);
    label.transform().SetRotation(FlatFacingUp());
}

// Expects a live sign, which LateUpdate ensures by removing dead entries first. The lamp is
// checked here because it is a separate object that can go on its own.
void RoundView::LightExitSign(ShownSign& shown) {
    const TrackLollipop& sign = *shown.sign.Get();
    engine::GameObject* light = shown.light.Get();
    if (!light) return;
    // On: steady; fast: blinking four times a second.
    const bool lit = sign.on() && (!sign.onFast() || std::fmod(clock_, 0.25f) < 0.125f);
    // Acts only on a change. The blink follows the shared clock, so fast signs flash in step: at
    // 1.30 the remainder is 0.05 and the lamp is lit, at 1.45 it is 0.20 and the lamp is dark.
    if (light->activeSelf() != lit) light->SetActive(lit);
}

// A connection that comes round again with the same id is already dressed and returns at once. The
// key includes the generation, so a new connection in a reused slot is dressed afresh.
void RoundView::DressConnection(TrackConnection& connection) {
    const std::uint64_t key = Key(connection.id());
    if (dressedConnections_.count(key)) return;
    dressedConnections_.insert(key);
    if (!connectionMaterial_) connectionMaterial_ = TrackMeshes::MakeMaterial({1.0f, 0.97f, 0.85f, 1.0f});
    for (TrackConnection::SplineMeshRef& ref : connection.splines) {
        engine::SplineMesh* mesh = ref.mesh.Get();
        if (!mesh) continue;
        engine::GameObject& go = mesh->gameObject();
        // Comes before the filter asks for mesh(), so the filter gets the mesh of a spline that
        // already has its segment. A segment, mesh or material that is already there is kept.
        if (!mesh->segmentMesh()) mesh->SetSegmentMesh(TrackMeshes::Segment());
        // A template may bring its renderer and filter without a mesh or material of their own.
        auto* filter = go.GetComponent<engine::MeshFilter>();
        if (!filter) filter = &go.AddComponent<engine::MeshFilter>();
        if (!filter->mesh()) filter->SetMesh(mesh->mesh());
        auto* renderer = go.GetComponent<engine::MeshRenderer>();
        if (!renderer) renderer = &go.AddComponent<engine::MeshRenderer>();
        if (!renderer->sharedMaterial()) renderer->SetSharedMaterial(connectionMaterial_);
    }
    // While dragged the connection shows as a light band along its curve.
    auto* arched = dynamic_cast<TrackConnectionSpline*>(&connection);
    // Only a TrackConnectionSpline has a drag band. For other connections the cast gives null and
    // the work ends here, with the rails already dressed.
    engine::SplineMesh* band = arched ? arched->connectionHighlight.Get() : nullptr;
    if (!band) return;
    if (!band->segmentMesh()) band->SetRibbonWidth(DRAG_BAND_WIDTH);
    engine::GameObject& go = band->gameObject();
    auto* filter = go.GetComponent<engine::MeshFilter>();
    if (!filter) filter = &go.AddComponent<engine::MeshFilter>();
    if (!filter->mesh()) filter->SetMesh(band->mesh());
    auto* renderer = go.GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = &go.AddComponent<engine::MeshRenderer>();
    if (!renderer->sharedMaterial()) renderer->SetSharedMaterial(Unlit(DragBandColour(), "DragBand"));
}

void RoundView::DressTrain(Train& train) {
    // The sign id and the plate start empty; PlaceTrainSign fills them in on a later pass, once
    // the train has an indicator and a locomotive.
    trains_.push_back({train, {}, {}});
    for (Carriage* c : train.carriages()) {
        if (!c) continue;
        // A pooled carriage serves train after train: it is kept once, or the list would grow all round.
        const bool known = std::any_of(carriages_.begin(), carriages_.end(),
                                       [c](const engine::Ref<Carriage>& r) { return r.Get() == c; });
        if (!known) carriages_.emplace_back(*c);
        // Paints at once, for known carriages too, so a carriage taken over from an earlier train
        // shows its new colour without waiting for the next LateUpdate.
        PaintCarriage(*c);
    }
}

void RoundView::DressMarker(engine::Transform& marker, const Destination& destination, bool breadcrumb) {
    if (marker.Find("Look")) return;  // a pooled marker keeps its look
    const engine::Color c = Colours()->GetDirectionColorForObject(destination);
    engine::MeshData mesh;
    // This is half the width and also the full height: a breadcrumb is 3.2 wide and 1.6 high,
    // other markers 6.4 wide and 3.2 high. Both stand with their base 2 units above the marker's
    // origin.
    const float s = breadcrumb ? 1.6f : 3.2f;
    AppendBox(mesh, {-s, 2.0f, -s}, {s, 2.0f + s, s}, engine::Color::White());
    engine::GameObject& look = RoundMeshObject("Look", std::move(mesh), Unlit(c, "Marker"), &marker);
    look.transform().localPosition = engine::Vector3(0.0f);
}

// Gathers the footprints of the train's carriages into one OutlineHighlight and switches them
// together. The helper lives for this call only; what lasts between holding and letting go are the
// named child objects and the two materials.
void RoundView::OutlineHeldTrain(Train& train, bool held) {
    constexpr const char* OUTLINE_NAME = "HeldOutline";
    if (!outlineMaterial_) {
        outlineMaterial_ = Unlit(HeldOutlineColour(), "HeldTrainOutline");
        // Up to the bright colour and back once a pulse.
        outlinePulse_ = ColorCurve(HeldOutlineColour(), HeldOutlineBrightColour(),
                                   engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}));
        outlineMaterial_->SetRenderQueue(engine::render_queue::GEOMETRY);
        bodyMaterial_ = std::make_shared<engine::Material>("Standard");
    }
    OutlineHighlight outline;
    outline.outlineMaterial = outlineMaterial_;
    outline.defaultMaterial = bodyMaterial_;
    for (Carriage* carriage : train.carriages()) {
        if (!carriage) continue;
        engine::Transform* made = carriage->transform().Find(OUTLINE_NAME);
        // Footprints are made only when the train is held. Letting go uses the ones that exist, so
        // a release without an earlier hold creates nothing, and a later hold finds the old
        // footprint by its name.
        if (!made && held) {
            // A flat footprint a little wider than the carriage, just above the ground, so the held train
            // stands out from above without the outline covering it.
            const CarriageModel* model = carriage->gameObject().GetComponent<CarriageModel>();
            const engine::Bounds box = model && model->mesh() ? model->mesh()->bounds() : engine::Bounds();
            const engine::Vector3 half =
                box.extents + engine::Vector3(HELD_OUTLINE_MARGIN, 0.0f, HELD_OUTLINE_MARGIN);
            engine::MeshData footprint;
            // The box comes from the model's mesh in its own space, and the footprint is a child
            // of the carriage, so it moves and turns with it. A half width of 3 becomes 4.6 with
            // the margin, while the height is fixed and ignores the model's.
            AppendBox(footprint, {box.center.x - half.x, 0.05f, box.center.z - half.z},
                      {box.center.x + half.x, 0.35f, box.center.z + half.z}, engine::Color::White());
            engine::GameObject& go =
                RoundMeshObject(OUTLINE_NAME, std::move(footprint), outlineMaterial_, &carriage->transform());
            go.GetComponent<engine::MeshRenderer>()->shadowCastingMode = engine::ShadowCastingMode::Off;
            made = &go.transform();
        }
        if (made)
            outline.highlightModels.emplace_back(made->gameObject().GetComponent<engine::MeshRenderer>());
    }
    if (held)
        outline.Highlight();
    else
        outline.Unhighlight();
}

// Runs every frame for active carriages. While there is a train, its colour is stored under the
// carriage's id, because the destination can no longer be asked for once the train is gone.
void RoundView::PaintCarriage(Carriage& carriage) {
    // A carriage template without a model of its own gets the default body.
    CarriageModel* model = &GameObjectUtils::GetOrAddComponent<CarriageModel>(carriage.gameObject());
    const std::uint64_t key = Key(carriage.id());
    if (const Train* train = carriage.train()) {
        const engine::Color c = Colours()->GetDirectionColorForObject(train->destination());
        carriageColours_[key] = c;
        model->SetColour(c);
    } else if (auto it = carriageColours_.find(key); it != carriageColours_.end()) {
        // A wreck: its train is gone; it keeps a dark shade of its colour until it is cleared away.
        const engine::Color c = it->second;
        // Shades the stored colour, not the one on the model, so repeating this each frame does
        // not darken it further: a red of 0.90 stays at 0.315. A carriage that never had a train
        // here has no entry and is left alone.
        model->SetColour({c.r * WRECK_SHADE, c.g * WRECK_SHADE, c.b * WRECK_SHADE, 1.0f});
    }
}

// Needs a live train. If the indicator, locomotive or sign object is not there yet it simply
// returns, and the next frame tries again.
void RoundView::PlaceTrainSign(ShownTrain& shown) {
    Train& train = *shown.train.Get();
    const TrainIndicator* indicator = train.GetTrainComponent<TrainIndicator>();
    const Carriage* locomotive = train.Locomotive();
    if (!indicator || !locomotive || !indicator->destinationObject.IsAlive()) return;
    engine::Transform& sign = *indicator->destinationObject.Get();
    // Beside the locomotive towards the top of the screen, so the label does not hide the train.
    sign.SetPosition(locomotive->transform().position() + engine::Vector3(0.0f, LABEL_HEIGHT, LABEL_OFFSET));
    // The sign rides on the train: it lies flat and keeps its size however the train turns and scales.
    if (!sign.gameObject().GetComponent<KeepConsistentWorldRotation>()) {
        sign.gameObject().AddComponent<KeepConsistentWorldRotation>().rotation = FlatFacingUp();
        sign.gameObject().AddComponent<KeepConsistentWorldScale>();
    }
    // Applied by hand after the move, so the rotation and scale are right for this frame,
    // including the one in which the components were just added.
    sign.gameObject().GetComponent<KeepConsistentWorldRotation>()->Apply();
    if (auto* size = sign.gameObject().GetComponent<KeepConsistentWorldScale>()) size->Apply();
    engine::TextMesh* text = indicator->destinationText.Get();
    if (!text) return;
    text->layout.characterSize = TRAIN_LABEL_SIZE;
    text->layout.color = engine::Color::White();
    // The usual way out: placement and text settings are renewed each frame, but the plate is
    // looked for only when the train shows a different sign object or its plate is gone.
    if (shown.sign == sign.id() && shown.plate.IsAlive()) return;
    shown.sign = sign.id();
    // The sign may already carry a plate that this entry does not know about; it is adopted, so a
    // second one is not stacked on top.
    if (engine::Transform* made = sign.Find("Plate")) {
        shown.plate = &made->gameObject();
        return;
    }
    // A dark plate with a rim of the destination's colour, behind the text (local +z points away from the
    // camera once the sign lies flat).
    const engine::Color rim = Colours()->GetDirectionColorForObject(train.destination());
    std::shared_ptr<engine::Mesh> mesh;
    // Looks for an exact colour match among the plates made so far. The list has one entry for
    // each rim colour, so a plain search is enough, and only the first sign of a colour builds a
    // mesh.
    for (const auto& [colour, made] : plateMeshes_) {
        if (colour == rim) mesh = made;
    }
    if (!mesh) {
        // With a label size of 22, h is 12.1 and the rim reaches 13.3. The dark face lies at
        // depths 0.5 to 1 and the rim at 1 to 1.5, so the rim is behind it and shows only as a
        // border 1.2 wide.
        const float h = TRAIN_LABEL_SIZE * 0.55f;
        engine::MeshData plate;
        AppendBox(plate, {-h, -h, 0.5f}, {h, h, 1.0f}, {0.12f, 0.12f, 0.14f, 1.0f});
        AppendBox(plate, {-h - 1.2f, -h - 1.2f, 1.0f}, {h + 1.2f, h + 1.2f, 1.5f}, rim);
        mesh = std::make_shared<engine::Mesh>(std::move(plate), "Plate");
        plateMeshes_.emplace_back(rim, mesh);
    }
    // The dark and rim colours are stored in the mesh's vertices, so one white material serves the
    // plates of all destinations.
    if (!plateMaterial_) {
        // Drawn without writing depth, so the train under its own sign does not count as hidden there.
        plateMaterial_ = Unlit(engine::Color::White(), "TrainSign");
        plateMaterial_->SetRenderQueue(engine::render_queue::TRANSPARENT);
    }
    engine::GameObject& made = engine::GameObject::Create("Plate", &sign);
    made.AddComponent<engine::MeshFilter>().SetMesh(mesh);
    made.AddComponent<engine::MeshRenderer>().SetSharedMaterial(plateMaterial_);
    // Remembered together with the sign id set above; both must match for the early return to work
    // on the next frame.
    shown.plate = &made;
}

}  // namespace sy
