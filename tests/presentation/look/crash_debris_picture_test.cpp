// Crash debris as the round draws it: two shipped wagons carrying the shipped coal and piano models on the
// round's ground, drawn by the real GL device offscreen. Riding, the cargo is hidden in the vans; after the
// crash sets it loose the heaps and the piano lie scattered beside the wagons; put back, the picture is
// the riding one again. Kept under artefacts/look/.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/screen.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "presentation/round_view.h"
#include "round/cargo/train_cargo.h"
#include "support/engine_fixture.h"
#include "support/offscreen_gl.h"
#include "track/track_mesh.h"
#include "trains/carriage/carriage_model.h"

namespace {

constexpr int DEBRIS_W = 640, DEBRIS_H = 400;

class CrashDebrisPicture
    : public testing_support::OffscreenSceneTest<testing_support::EngineTest, DEBRIS_W, DEBRIS_H> {
  protected:
    void SetUp() override {
        OffscreenSceneTest::SetUp();
        if (IsSkipped()) return;
        engine::Resources::SetRoot(std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "data");
        engine::Screen::SetSize(DEBRIS_W, DEBRIS_H);
        saved_ = engine::RenderSettings::Active();
        Ground();
    }
    void TearDown() override {
        engine::RenderSettings::Active() = saved_;
        engine::QualitySettings::SetQualityLevel(2);
        OffscreenSceneTest::TearDown();
    }
    /// The round's unlit ground with a solid top at y = 0, its sun and flat ambient light.
    void Ground() {
        engine::MeshData ground;
        sy::AppendBox(ground, {-200.0f, -1.0f, -200.0f}, {200.0f, 0.0f, 200.0f}, engine::Color::White());
        engine::GameObject& go = engine::GameObject::Create("Ground");
        go.AddComponent<engine::MeshFilter>().SetMesh(
            std::make_shared<engine::Mesh>(std::move(ground), "Ground"));
        auto material = std::make_shared<engine::Material>("Custom/VertexColour");
        material->SetColor(sy::RoundView::GroundColour());
        go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.center = {0.0f, -0.5f, 0.0f};
        box.size = {400.0f, 1.0f, 400.0f};
        engine::GameObject& sun = engine::GameObject::Create("Sun");
        sun.transform().SetEulerAngles({70.0f, -30.0f, 0.0f});
        sun.AddComponent<engine::Light>().intensity = 0.6f;
        engine::RenderSettings& s = engine::RenderSettings::Active();
        s.fog = false;
        s.ambientMode = engine::AmbientMode::Flat;
        s.ambientLight = {0.45f, 0.45f, 0.45f, 1.0f};
        engine::GameObject& cam = engine::GameObject::Create("Camera");
        cam.tag = "MainCamera";
        auto& camera = cam.AddComponent<engine::Camera>();
        camera.backgroundColor = sy::RoundView::GroundColour();
        camera.fieldOfView = 30.0f;
        cam.transform().SetPosition({-30.0f, 42.0f, -42.0f});
        cam.transform().LookAt({2.0f, 0.0f, 4.0f});
    }
    /// A wagon along x at `z`, carrying the model of `cargo` as the round attaches it.
    sy::TrainCargo* LoadedWagon(const char* cargo, float z) {
        auto wagon = engine::Resources::Load<engine::Prefab>("trains/carriages/wagon");
        auto model = engine::Resources::Load<engine::Prefab>(std::string("round/cargo/models/") + cargo);
        if (!wagon || !model) return nullptr;
        engine::GameObject& w = engine::Instantiate(*wagon);
        w.transform().SetPosition({0.0f, 0.0f, z});
        if (auto* look = w.GetComponent<sy::CarriageModel>()) look->SetColour({0.25f, 0.45f, 0.8f, 1.0f});
        engine::GameObject& piece = engine::Instantiate(*model, &w.transform());
        return &piece.AddComponent<sy::TrainCargo>();
    }
    /// Pixels of the cargo's dark and wooden colours: coal, the piano's black, the stool.
    static int CargoPixels(const engine::Image& image) {
        int n = 0;
        for (const engine::Color32& p : image.pixels) {
            const int lo = std::min({p.r, p.g, p.b}), hi = std::max({p.r, p.g, p.b});
            if (hi < 70 && hi - lo < 18) ++n;
        }
        return n;
    }
    engine::RenderSettings saved_;
};

TEST_F(CrashDebrisPicture, CrashedCargoLiesScatteredAndComesBackIntoItsWagon) {
    sy::TrainCargo* coal = LoadedWagon("coal", 0.0f);
    sy::TrainCargo* piano = LoadedWagon("piano", 16.0f);
    ASSERT_NE(coal, nullptr);
    ASSERT_NE(piano, nullptr);
    engine::QualitySettings::SetQualityLevel(3);
    eng().RunFrames(2);
    const engine::Image riding = DrawScene(testing_support::ArtefactPath("look", "crash_debris_riding"));

    coal->EnterCrashPhysics({3.0f, 5.0f, -7.0f});
    piano->EnterCrashPhysics({-2.0f, 5.0f, 6.0f});
    eng().RunSeconds(3.0);
    const engine::Image scattered =
        DrawScene(testing_support::ArtefactPath("look", "crash_debris_scattered"));
    for (engine::Transform* part : coal->GetAllFreeRigidBodies())
        EXPECT_GT(part->position().y, -0.5f) << "resting on the ground, not through it";

    coal->DisablePhysicsAndReset();
    piano->DisablePhysicsAndReset();
    eng().RunFrames(2);
    const engine::Image mended = DrawScene(testing_support::ArtefactPath("look", "crash_debris_mended"));

    const int before = CargoPixels(riding), loose = CargoPixels(scattered), after = CargoPixels(mended);
    std::printf("dark cargo pixels: riding %d, scattered %d, put back %d\n", before, loose, after);
    EXPECT_GT(loose, before + 600) << "the heaps and the piano lie in the open";
    EXPECT_NEAR(after, before, 60) << "back in the vans";
}

}  // namespace
