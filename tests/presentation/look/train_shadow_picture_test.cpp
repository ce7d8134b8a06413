// A train's shadow as the round draws it: the shipped locomotive and a wagon on the round's ground under
// the round's sun, drawn by the real GL device offscreen with the highest and the lowest quality preset.
// The shadow beside the carriages is there at the highest and gone at the lowest. Kept under
// artefacts/look/.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/screen.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/device/quality_settings.h"
#include "engine/render/device/render_settings.h"
#include "engine/render/drawing/renderer.h"
#include "engine/render/view/camera.h"
#include "engine/render/view/light.h"
#include "presentation/round_view.h"
#include "support/engine_fixture.h"
#include "support/offscreen_gl.h"
#include "track/track_mesh.h"
#include "trains/carriage/carriage_model.h"

namespace {

// Builds a small lit scene of ground, sun, camera and two carriages, draws it at two quality
// levels, and counts the pixels that have the colour of shadowed ground. RoundGround has to run
// first, as it sets the light and the camera the pictures depend on; Carriage then adds the models
// and Near does the counting. The expected shadow colour is worked out from the ground colour and
// the active shadow colour, so the test follows changes to either.
constexpr int PICTURE_W = 480, PICTURE_H = 320;

class TrainShadowPicture
    : public testing_support::OffscreenSceneTest<testing_support::EngineTest, PICTURE_W, PICTURE_H> {
  protected:
    void SetUp() override {
        OffscreenSceneTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so it has to be checked
        // here before the rest of the set-up goes on.
        if (IsSkipped()) return;
        engine::Resources::SetRoot(std::filesystem::path(SWITCHYARD_SOURCE_DIR) / "data");
        engine::Screen::SetSize(PICTURE_W, PICTURE_H);
        saved_ = engine::RenderSettings::Active();
    }
    // The test ends at quality level 0, and the level is shared, so it goes back to 2 here along
    // with the saved render settings.
    void TearDown() override {
        engine::RenderSettings::Active() = saved_;
        engine::QualitySettings::SetQualityLevel(2);
        OffscreenSceneTest::TearDown();
    }
    /// The round's look: its unlit ground, its sun and its flat ambient light.
    void RoundGround() {
        engine::MeshData ground;
        // The box's top is at y -0.5, half a unit below the carriages, which stand at y 0.
        sy::AppendBox(ground, {-200.0f, -1.5f, -200.0f}, {200.0f, -0.5f, 200.0f}, engine::Color::White());
        engine::GameObject& go = engine::GameObject::Create("Ground");
        go.AddComponent<engine::MeshFilter>().SetMesh(
            std::make_shared<engine::Mesh>(std::move(ground), "Ground"));
        auto material = std::make_shared<engine::Material>("Custom/VertexColour");
        // This is the same colour the test later multiplies by the shadow colour, so the ground
        // and the searched colour have to stay tied to this one source.
        material->SetColor(sy::RoundView::GroundColour());
        go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
        engine::GameObject& sun = engine::GameObject::Create("Sun");
        // At 75 degrees the sun stands high: a point one unit above the ground throws its shadow
        // about 0.27 units sideways (1 / tan 75), enough to show beside a carriage and not only
        // under it.
        sun.transform().SetEulerAngles({75.0f, -30.0f, 0.0f});
        sun.AddComponent<engine::Light>().intensity = 0.55f;
        engine::RenderSettings& s = engine::RenderSettings::Active();
        s.fog = false;
        s.ambientMode = engine::AmbientMode::Flat;
        s.ambientLight = {0.4f, 0.4f, 0.4f, 1.0f};

        engine::GameObject& cam = engine::GameObject::Create("Camera");
        cam.tag = "MainCamera";
        auto& camera = cam.AddComponent<engine::Camera>();
        // Picture areas outside the ground box get the plain ground colour, so they cannot be
        // counted as shadow.
        camera.backgroundColor = sy::RoundView::GroundColour();
        camera.fieldOfView = 30.0f;
        cam.transform().SetPosition({0.0f, 90.0f, -40.0f});
        cam.transform().LookAt({0.0f, 0.0f, 0.0f});
    }
    // Returns null when the prefab does not load, which the test turns into a failure. The colour
    // is set only if the prefab's root carries a CarriageModel; without one the carriage keeps its
    // own look.
    engine::GameObject* Carriage(const char* path, float x) {
        auto prefab = engine::Resources::Load<engine::Prefab>(path);
        if (!prefab) return nullptr;
        engine::GameObject& go = engine::Instantiate(*prefab);
        go.transform().SetPosition({x, 0.0f, 0.0f});
        go.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
        if (auto* model = go.GetComponent<sy::CarriageModel>()) model->SetColour({0.9f, 0.2f, 0.2f, 1.0f});
        return &go;
    }
    /// Ground pixels: the ground's colour in full sun or tinted by the shadow colour.
    static int Near(const engine::Image& image, const engine::Color& c, int tolerance) {
        // The colour is turned into 8-bit channels first, so the tolerance is in steps of 255.
        const engine::Color32 want = engine::Color32::FromColor(c);
        int n = 0;
        // Red, green and blue must each lie within the tolerance: with 4, a wanted 100 accepts 96
        // to 104. Alpha is not compared.
        for (const engine::Color32& p : image.pixels)
            if (std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance &&
                std::abs(p.b - want.b) <= tolerance)
                ++n;
        return n;
    }
    engine::RenderSettings saved_;
};

TEST_F(TrainShadowPicture, ATrainCastsItsShadowOnTheGroundAtTheHighestQualityOnly) {
    RoundGround();
    ASSERT_NE(Carriage("trains/carriages/locomotive", 8.0f), nullptr);
    ASSERT_NE(Carriage("trains/carriages/wagon", -8.0f), nullptr);
    eng().RunFrames(2);
    const engine::Color g = sy::RoundView::GroundColour();
    const engine::Color tint = engine::RenderSettings::Active().shadowColour;
    // Shadow tints the ground channel by channel: a ground value of 0.5 under a tint of 0.4 gives
    // 0.2, which is 51 in 8 bits.
    const engine::Color shadowed{g.r * tint.r, g.g * tint.g, g.b * tint.b, 1.0f};

    // Both pictures show the same scene from the same camera, so a difference in the shadow count
    // comes from the quality level.
    engine::QualitySettings::SetQualityLevel(3);
    const engine::Image high = DrawScene(testing_support::ArtefactPath("look", "train_shadow_high"));
    engine::QualitySettings::SetQualityLevel(0);
    const engine::Image low = DrawScene(testing_support::ArtefactPath("look", "train_shadow_low"));
    ASSERT_FALSE(high.pixels.empty());
    const int highShadow = Near(high, shadowed, 4), lowShadow = Near(low, shadowed, 4);
    std::printf("shadowed ground pixels: highest %d, lowest %d\n", highShadow, lowShadow);
    // 150 pixels are about a tenth of a percent of the 480 by 320 picture, so a few stray pixels
    // of a similar colour do not pass for a shadow.
    EXPECT_GT(highShadow, 150) << "the carriages' shadow lies on the ground";
    EXPECT_EQ(lowShadow, 0) << "the lowest preset draws no shadows";
    EXPECT_GT(renderer_->stats().cameras, 0);
}

}  // namespace
