#include "presentation/round_view.h"

#include <algorithm>

#include "core/game_object_utils.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_mesh.h"
#include "engine/text/text_mesh.h"
#include "presentation/camera_fit_view_to_bounds.h"
#include "round/level/global_game_settings.h"
#include "track/level_world.h"
#include "track/track.h"
#include "track/track_colours.h"
#include "track/track_connection.h"
#include "track/track_mesh.h"
#include "trains/carriage.h"
#include "trains/carriage_model.h"
#include "trains/components/train_indicator.h"
#include "trains/train.h"

namespace sy {
namespace {

std::uint64_t Key(engine::ObjectId id) {
    return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
}

/// Text lying flat, read from above with the level's far side (+z) at the top.
engine::Quaternion FlatFacingUp() {
    return engine::Euler(90.0f, 0.0f, 0.0f);
}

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

std::shared_ptr<engine::Material> Unlit(const engine::Color& colour, const char* name) {
    auto m = std::make_shared<engine::Material>("Custom/VertexColour");
    m->name = name;
    m->SetColor(colour);
    return m;
}

engine::GameObject& MeshObject(const char* name, engine::MeshData data,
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

bool RoundView::ExitSignPlace(const Track& track, bool rightEnd, engine::Vector3& position) {
    const TrackGate& gate = rightEnd ? track.rightGate : track.leftGate;
    const engine::Spline* spline = track.GetSplineOrNull();
    if (!gate.allowExit || !spline || track.IsLoopedTrack()) return false;
    const float end = rightEnd ? track.VisibleRightLimit() : track.VisibleLeftLimit();
    engine::Vector3 outward = spline->GetTangent(end);
    if (glm::dot(outward, outward) <= 0.0f) outward = engine::Vector3(1.0f, 0.0f, 0.0f);
    outward = glm::normalize(outward) * (rightEnd ? 1.0f : -1.0f);
    position = spline->GetPosition(end) + outward * (SIGN_GAP + SIGN_SIZE * 0.5f);
    return true;
}

engine::Bounds RoundView::LevelBounds(const LevelWorld& world) {
    bool any = false;
    engine::Bounds box;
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
    if (!any) return engine::Bounds(world.transform().position(), engine::Vector3(100.0f));
    // Room round the drawn parts, and height for the trains and signs above the ground.
    engine::Vector3 mn = box.min() - engine::Vector3(LEVEL_MARGIN, 0.0f, LEVEL_MARGIN);
    engine::Vector3 mx = box.max() + engine::Vector3(LEVEL_MARGIN, 0.0f, LEVEL_MARGIN);
    mn.y = std::min(mn.y, 0.0f) - 5.0f;
    mx.y = std::max(mx.y, 0.0f) + 40.0f;
    box.SetMinMax(mn, mx);
    return box;
}

void RoundView::LateUpdate() {
    if (!world_.IsAlive()) {
        if (LevelWorld* world = engine::FindObjectOfType<LevelWorld>()) ShowLevel(*world);
    }
    if (LevelWorld* world = world_.Get()) {
        for (Track* track : world->Tracks())
            if (!dressedTracks_.count(Key(track->id()))) DressTrack(*track);
    }
    for (TrackConnection* c : engine::FindObjectsOfType<TrackConnection>())
        DressConnection(*c);
    for (Carriage* c : engine::FindObjectsOfType<Carriage>())
        PaintCarriage(*c);
    for (Train* t : engine::FindObjectsOfType<Train>())
        PlaceTrainSign(*t);
}

void RoundView::ShowLevel(LevelWorld& world) {
    world_ = world;
    for (Track* track : world.Tracks())
        DressTrack(*track);

    const engine::Bounds box = LevelBounds(world);
    engine::GameObject& view = engine::GameObject::Create("LevelView");

    // The ground: a slab under the whole level and well beyond, so the screen edge never shows its end.
    engine::MeshData ground;
    const engine::Vector3 reach(box.extents.x + GROUND_MARGIN, 0.0f, box.extents.z + GROUND_MARGIN);
    AppendBox(ground, {box.center.x - reach.x, -1.5f, box.center.z - reach.z},
              {box.center.x + reach.x, -0.5f, box.center.z + reach.z}, engine::Color::White());
    MeshObject("Ground", std::move(ground), Unlit(GroundColour(), "Ground"), &view.transform());

    for (const Track* track : world.Tracks()) {
        MakeExitSign(*track, false, view.transform());
        MakeExitSign(*track, true, view.transform());
    }

    // The camera frames the level's box.
    engine::GameObject& bounds = engine::GameObject::Create("LevelBounds", &view.transform());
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
    if (!track.leftHeadingHighlightMat)
        track.leftHeadingHighlightMat =
            colours->GetMaterialForObject(TrackColours::Model::TrackHighlight, track.leftGate.destination);
    if (!track.rightHeadingHighlightMat)
        track.rightHeadingHighlightMat =
            colours->GetMaterialForObject(TrackColours::Model::TrackHighlight, track.rightGate.destination);
}

void RoundView::MakeExitSign(const Track& track, bool rightEnd, engine::Transform& parent) {
    engine::Vector3 at;
    if (!ExitSignPlace(track, rightEnd, at)) return;
    const TrackGate& gate = rightEnd ? track.rightGate : track.leftGate;
    const std::shared_ptr<const TrackColours> colours = Colours();
    std::shared_ptr<engine::Material> plate =
        colours->GetMaterialForObject(TrackColours::Model::ExitPlatform, gate.destination);
    if (!plate) plate = Unlit(colours->GetDirectionColorForObject(gate.destination), "ExitSign");

    engine::GameObject& sign = engine::GameObject::Create("ExitSign " + gate.destination.label, &parent);
    sign.transform().SetPosition(at);
    engine::MeshData board;
    const float h = SIGN_SIZE * 0.5f;
    AppendBox(board, {-h - 1.5f, 0.0f, -h - 1.5f}, {h + 1.5f, 1.0f, h + 1.5f}, {0.95f, 0.95f, 0.95f, 1.0f});
    AppendBox(board, {-h, 1.0f, -h}, {h, 2.0f, h}, engine::Color::White());
    // The rim stays white whatever the plate's tint: a second, white material would need a second mesh.
    MeshObject("Board", std::move(board), plate, &sign.transform());
    engine::TextMesh& label = Label(gate.destination.label, SIGN_SIZE * 0.8f, sign.transform());
    label.transform().localPosition = engine::Vector3(0.0f, 2.5f, 0.0f);
    label.transform().localRotation = FlatFacingUp();
}

void RoundView::DressConnection(TrackConnection& connection) {
    const std::uint64_t key = Key(connection.id());
    if (dressedConnections_.count(key)) return;
    dressedConnections_.insert(key);
    if (!connectionMaterial_) connectionMaterial_ = TrackMeshes::MakeMaterial({1.0f, 0.97f, 0.85f, 1.0f});
    for (TrackConnection::SplineMeshRef& ref : connection.splines) {
        engine::SplineMesh* mesh = ref.mesh;
        if (!mesh) continue;
        engine::GameObject& go = mesh->gameObject();
        if (!mesh->segmentMesh()) mesh->SetSegmentMesh(TrackMeshes::Segment());
        // A template may bring its renderer and filter without a mesh or material of their own.
        auto* filter = go.GetComponent<engine::MeshFilter>();
        if (!filter) filter = &go.AddComponent<engine::MeshFilter>();
        if (!filter->mesh()) filter->SetMesh(mesh->mesh());
        auto* renderer = go.GetComponent<engine::MeshRenderer>();
        if (!renderer) renderer = &go.AddComponent<engine::MeshRenderer>();
        if (!renderer->sharedMaterial()) renderer->SetSharedMaterial(connectionMaterial_);
    }
}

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
        model->SetColour({c.r * WRECK_SHADE, c.g * WRECK_SHADE, c.b * WRECK_SHADE, 1.0f});
    }
}

void RoundView::PlaceTrainSign(Train& train) {
    const TrainIndicator* indicator = train.GetTrainComponent<TrainIndicator>();
    const Carriage* locomotive = train.Locomotive();
    if (!indicator || !locomotive || !indicator->destinationObject.IsAlive()) return;
    engine::Transform& sign = *indicator->destinationObject.Get();
    // Beside the locomotive towards the top of the screen, so the label does not hide the train.
    sign.SetPosition(locomotive->transform().position() + engine::Vector3(0.0f, LABEL_HEIGHT, LABEL_OFFSET));
    sign.SetRotation(FlatFacingUp());
    engine::TextMesh* text = indicator->destinationText.Get();
    if (!text) return;
    text->layout.characterSize = TRAIN_LABEL_SIZE;
    text->layout.color = engine::Color::White();
    if (sign.Find("Plate")) return;
    // A dark plate with a rim of the destination's colour, behind the text (local +z points away from the
    // camera once the sign lies flat).
    const engine::Color rim = Colours()->GetDirectionColorForObject(train.destination());
    const float h = TRAIN_LABEL_SIZE * 0.55f;
    engine::MeshData plate;
    AppendBox(plate, {-h, -h, 0.5f}, {h, h, 1.0f}, {0.12f, 0.12f, 0.14f, 1.0f});
    AppendBox(plate, {-h - 1.2f, -h - 1.2f, 1.0f}, {h + 1.2f, h + 1.2f, 1.5f}, rim);
    MeshObject("Plate", std::move(plate), Unlit(engine::Color::White(), "TrainSign"), &sign);
}

}  // namespace sy
