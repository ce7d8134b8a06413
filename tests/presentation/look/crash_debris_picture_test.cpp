// A round's props as the round draws them, by the real GL device offscreen on the round's ground: crash
// debris (two shipped wagons carrying the shipped coal and piano models: riding, the cargo is hidden in the
// vans; after the crash sets it loose the heaps and the piano lie scattered beside the wagons; put back,
// the picture is the riding one again) and a street lamp of the night level dressed for Christmas. Kept
// under artefacts/look/.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/screen.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/device/quality_settings.h"
#include "engine/render/device/render_settings.h"
#include "engine/render/drawing/renderer.h"
#include "engine/render/view/camera.h"
#include "engine/render/view/light.h"
#include "presentation/dressing/decorator.h"
#include "presentation/round_view.h"
#include "round/cargo/train_cargo.h"
#include "support/engine_fixture.h"
#include "support/offscreen_gl.h"
#include "track/track_mesh.h"
#include "trains/carriage/carriage_model.h"

namespace {

constexpr int DEBRIS_W = 640, DEBRIS_H = 400;

class RoundPropsPicture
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

TEST_F(RoundPropsPicture, CrashedCargoLiesScatteredAndComesBackIntoItsWagon) {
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

TEST_F(RoundPropsPicture, AStreetLampOfTheNightLevelIsDressedForChristmas) {
    sy::EventDressing::Decorator* decorator = sy::EventDressing::Decorator::SafeInit();
    ASSERT_NE(decorator, nullptr);
    decorator->SetDecorationSet(sy::EventDressing::DecorationSetType::XmasEvent);
    auto extras = engine::Resources::Load<engine::Prefab>("round/extras/mons_3");
    ASSERT_NE(extras, nullptr);
    engine::GameObject& level = engine::Instantiate(*extras);
    eng().RunFrames(2);  // the lamps queue themselves and are dressed in the next frame
    engine::Transform* lamp = level.transform().Find("Lamp Roundhouse North");
    ASSERT_NE(lamp, nullptr);
    ASSERT_EQ(lamp->Find("Dressing Top")->children().size(), 1u);
    ASSERT_EQ(lamp->Find("Dressing Foot")->children().size(), 1u);
    engine::Camera* cam = engine::Camera::main();
    cam->transform().SetPosition(lamp->position() + engine::Vector3(-14.0f, 16.0f, -22.0f));
    cam->transform().LookAt(lamp->position() + engine::Vector3(0.0f, 5.0f, 0.0f));
    engine::QualitySettings::SetQualityLevel(3);
    const engine::Image picture = DrawScene(testing_support::ArtefactPath("look", "lamp_dressed_xmas"));
    ASSERT_FALSE(picture.pixels.empty());
    // The wreath's green and the snow's (or the presents') colours at the lamp.
    int green = 0, snowOrPresents = 0;
    for (const engine::Color32& p : picture.pixels) {
        if (p.g > p.r + 40 && p.g > p.b + 30 && p.r < 80) ++green;
        if ((p.r > 220 && p.g > 220 && p.b > 220) || (p.r > 170 && p.g < 70 && p.b < 70)) ++snowOrPresents;
    }
    std::printf("wreath pixels %d, snow or present pixels %d\n", green, snowOrPresents);
    EXPECT_GT(green, 80) << "a wreath under the lamp's head";
    EXPECT_GT(snowOrPresents, 150) << "snow or presents at its foot";
}

}  // namespace
