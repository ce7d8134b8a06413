// Train feedback as a player sees it, drawn by the real GL device offscreen and kept under
// artefacts/trains/: two trains of the shipped locomotive run side by side close enough for their spark
// bags to overlap, and sparks fly between them (sparks.png); a train running under a slab inside a
// see-through zone shows through it (see_through.png).
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/screen.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/assets/image.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/drawing/renderer.h"
#include "engine/render/drawing/scene_renderer.h"
#include "engine/render/view/camera.h"
#include "engine/render/view/light.h"
#include "support/offscreen_gl.h"
#include "support/played_round.h"
#include "track/track_mesh.h"
#include "train_fixture.h"
#include "trains/carriage/carriage_model.h"
#include "trains/components/driving/train_engine.h"
#include "trains/feedback/emit_particles_on_train_collision.h"
#include "trains/feedback/make_trains_see_through.h"
#include "trains/feedback/particle_billboard_look.h"
#include "trains/trains_round.h"

namespace {

using sy::Heading;

constexpr int W = 640, H = 360;

class TrainFeedbackPictureTest : public testing_support::OffscreenSceneTest<trains_testing::TrainTest, W, H> {
  protected:
    void SetUp() override {
        OffscreenSceneTest::SetUp();
        if (IsSkipped()) return;
        engine::Resources::SetRoot(std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "data");
        engine::Screen::SetSize(W, H);
    }
    engine::Image Draw(const std::string& name) {
        const std::string path = testing_support::ArtefactPath("trains", name);
        std::printf("spark picture: %s\n", path.c_str());
        return DrawScene(path);
    }
    /// Pixels of the sparks' warm yellow (bright red, fairly bright green, little blue).
    static int SparkPixels(const engine::Image& image) {
        int n = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const engine::Color32 c = image.GetPixel(x, y);
                if (c.r > 200 && c.g > 140 && c.g < 230 && c.b < 120) ++n;
            }
        return n;
    }
    /// A camera looking straight down at `at` from `height`.
    static void LookDownAt(const engine::Vector3& at, float height) {
        engine::GameObject& cam = engine::GameObject::Create("Camera");
        cam.tag = "MainCamera";
        auto& camera = cam.AddComponent<engine::Camera>();
        camera.backgroundColor = {0.33f, 0.50f, 0.30f, 1.0f};
        camera.fieldOfView = 30.0f;
        camera.farClipPlane = 1000.0f;
        cam.transform().SetPosition(at + engine::Vector3(0.0f, height, 0.0f));
        cam.transform().SetRotation(engine::Euler(90.0f, 0.0f, 0.0f));
        engine::GameObject::Create("Sun").AddComponent<engine::Light>();
    }
    sy::Carriage* Locomotive() {
        auto prefab = engine::Resources::Load<engine::Prefab>("trains/carriages/locomotive");
        return prefab ? engine::Instantiate(*prefab, templates).GetComponent<sy::Carriage>() : nullptr;
    }
};

TEST_F(TrainFeedbackPictureTest, TrainsBrushingPastEachOtherThrowSparks) {
    sy::Carriage* loco = Locomotive();
    ASSERT_NE(loco, nullptr);
    // Two tracks 9 apart: the carriages (5 wide) pass clear, their spark bags (11 wide) overlap.
    sy::LevelWorld& world = TwoTracks(600.0f, 9.0f);
    sy::Train& a = Spawn(Definition(2, {}, {}, false, loco), TrackAt(world, 0), Heading::Right, "1");
    sy::Train& b = Spawn(Definition(2, {}, {}, false, loco), TrackAt(world, 1), Heading::Right, "3");
    a.engine()->StartEngine();
    b.engine()->StartEngine();
    int began = 0;
    auto s = testing_support::PlayedRound().parts.OnBeginSparks.Subscribe(
        [&](sy::EmitParticlesOnTrainCollision&) { ++began; });
    Step(150);
    ASSERT_GT(began, 0) << "the spark bags met";
    // The round paints carriages in their destination's colour; here red and yellow.
    for (sy::Carriage* c : a.carriages())
        c->gameObject().GetComponent<sy::CarriageModel>()->SetColour({0.9f, 0.2f, 0.2f, 1.0f});
    for (sy::Carriage* c : b.carriages())
        c->gameObject().GetComponent<sy::CarriageModel>()->SetColour({0.2f, 0.45f, 0.95f, 1.0f});

    LookDownAt((a.GetPosition() + b.GetPosition()) * 0.5f + engine::Vector3(-10.0f, 0.0f, 0.0f), 200.0f);
    Step(1);
    const engine::Image sparks = Draw("sparks");
    const int lit = SparkPixels(sparks);
    std::printf("spark pixels: %d\n", lit);
    EXPECT_GT(lit, 40) << "sparks fly between the trains";
}

TEST_F(TrainFeedbackPictureTest, ATrainUnderASlabShowsThroughInASeeThroughZone) {
    sy::Carriage* loco = Locomotive();
    ASSERT_NE(loco, nullptr);
    sy::LevelWorld& world = TwoTracks(600.0f, 100.0f);
    sy::Train& t = Spawn(Definition(2, {}, {}, false, loco), TrackAt(world, 0), Heading::Right, "1");
    t.engine()->StartEngine();
    Step(90);
    for (sy::Carriage* c : t.carriages())
        c->gameObject().GetComponent<sy::CarriageModel>()->SetColour({0.9f, 0.2f, 0.2f, 1.0f});
    const engine::Vector3 at = t.GetPosition();
    // A grey slab (a bridge, say) high above the train, wide enough to hide it whole.
    engine::GameObject& slab = engine::GameObject::Create("Slab");
    engine::MeshData box;
    sy::AppendBox(box, at + engine::Vector3(-30.0f, 20.0f, -12.0f), at + engine::Vector3(30.0f, 22.0f, 12.0f),
                  engine::Color::White());
    slab.AddComponent<engine::MeshFilter>().SetMesh(std::make_shared<engine::Mesh>(std::move(box), "Slab"));
    auto slabMaterial = std::make_shared<engine::Material>("Custom/VertexColour");
    slabMaterial->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    slab.AddComponent<engine::MeshRenderer>().SetSharedMaterial(slabMaterial);
    LookDownAt(at, 200.0f);
    Step(1);
    const engine::Image hidden = Draw("see_through_off");
    // The zone round the train: its carriages get the see-through material in their lists.
    engine::GameObject& zoneObject = engine::GameObject::Create("SeeThroughZone");
    auto& volume = zoneObject.AddComponent<engine::BoxCollider>();
    volume.isTrigger = true;
    volume.center = at;
    volume.size = engine::Vector3(400.0f, 100.0f, 100.0f);
    auto& zone = zoneObject.AddComponent<sy::MakeTrainsSeeThrough>();
    auto see = std::make_shared<engine::Material>("Custom/VertexColour");
    see->SetColor({1.0f, 0.85f, 0.3f, 0.7f});
    see->SetRenderQueue(engine::render_queue::OVERLAY);
    zone.seeThroughMaterial = see;
    zone.indexForMaterial = 1;
    Step(3);
    ASSERT_EQ(
        t.carriages().front()->gameObject().GetComponent<engine::MeshRenderer>()->sharedMaterials.size(), 2u);
    const engine::Image shown = Draw("see_through");
    int changed = 0;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            const engine::Color32 a = hidden.GetPixel(x, y), b = shown.GetPixel(x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60) ++changed;
        }
    std::printf("see-through pixels: %d\n", changed);
    EXPECT_GT(changed, 200) << "the train shows through the slab";
}

}  // namespace
