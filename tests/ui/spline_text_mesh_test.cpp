// A name written along a curve: the bend of a flat text mesh along a curve, the authored fields' errors,
// the language switch, and a picture of the shipped lake's name drawn by the real GL device (kept as an
// artefact).
#include "ui/localisation/text/spline_text_mesh.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/app/screen.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/drawing/renderer.h"
#include "engine/render/view/camera.h"
#include "engine/spline/spline_curve.h"
#include "support/engine_fixture.h"
#include "support/offscreen_gl.h"
#include "ui/localisation/language/localisation.h"

namespace {

using engine::Vector3;
using sy::SplineTextMesh;

TEST(SplineTextBend, LettersFollowTheCurveFromItsMiddleAndLieFlatFacingUp) {
    engine::MeshData flat;
    flat.positions = {{-1, 0, 0}, {1, 0, 0}, {-1, 1, 0}, {1, 1, 0}};
    flat.indices = {0, 1, 2, 1, 3, 2};
    // Straight along +X: the middle at 5, the reader's up to the left of travel (+Z seen from above).
    const engine::SplineCurve straight({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
    const engine::MeshData bent = SplineTextMesh::BendAlongCurve(flat, straight);
    EXPECT_NEAR(bent.positions[0].x, 4.0f, 0.05f);
    EXPECT_NEAR(bent.positions[1].x, 6.0f, 0.05f);
    EXPECT_NEAR(bent.positions[3].z, 1.0f, 0.05f);
    EXPECT_NEAR(bent.positions[3].y, 0.0f, 1e-4f);
    EXPECT_EQ(bent.normals, std::vector<Vector3>(4, engine::vec3::up));
    // A quarter circle, anticlockwise seen from above: the baseline stays on the curve and the letters' tops,
    // to the left of travel, turn inward with it.
    std::vector<Vector3> arc;
    for (int i = 0; i <= 8; ++i) {
        const float a = 3.14159265f * 0.5f * static_cast<float>(i) / 8.0f;
        arc.push_back({10.0f * std::cos(a), 0.0f, 10.0f * std::sin(a)});
    }
    const engine::MeshData round = SplineTextMesh::BendAlongCurve(flat, engine::SplineCurve(arc));
    for (int i : {0, 1})
        EXPECT_NEAR(glm::length(round.positions[i]), 10.0f, 0.1f) << i;
    for (int i : {2, 3})
        EXPECT_NEAR(glm::length(round.positions[i]), 9.0f, 0.1f) << "tops lie inward";
    // Longer than its curve, the text runs straight on past the ends.
    engine::MeshData wide = flat;
    wide.positions[1].x = 8.0f;
    const engine::MeshData past = SplineTextMesh::BendAlongCurve(wide, straight);
    EXPECT_NEAR(past.positions[1].x, 13.0f, 0.05f);
}

TEST(SplineTextFields, BadFieldsAreLoggedWithTheFileAndField) {
    engine::Engine eng;
    engine::LogCapture log;
    SplineTextMesh& name = engine::GameObject::Create("Name").AddComponent<SplineTextMesh>();
    name.Read(engine::FieldReader(nlohmann::json::parse(R"({"points": [[0, 0, 0]], "fontSize": -2})"),
                                  "World.json"));
    EXPECT_TRUE(name.points.empty());
    EXPECT_FLOAT_EQ(name.fontSize, 4.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "World.json: field "), 3) << "key, points and size";
    name.Refresh();
    EXPECT_EQ(name.mesh(), nullptr) << "nothing to show";
}

class SplineTextPictureTest
    : public testing_support::OffscreenSceneTest<testing_support::EngineTest, 480, 240> {
  protected:
    void SetUp() override {
        OffscreenSceneTest::SetUp();
        if (IsSkipped()) return;
        engine::Resources::SetRoot(SWITCHYARD_DATA_DIR);
        sy::Localisation::SetLanguage(sy::LanguageId::English);
        engine::Screen::SetSize(480, 240);
        engine::GameObject& cam = engine::GameObject::Create("Camera");
        cam.transform().SetPosition(Vector3(108, 40, 39));
        cam.transform().localRotation = engine::LookRotation(Vector3(0, -1, 0), Vector3(0, 0, 1));
        camera_ = &cam.AddComponent<engine::Camera>();
        camera_->orthographic = true;
        camera_->orthographicSize = 6.0f;
        camera_->backgroundColor = engine::Color(0.55f, 0.72f, 0.86f, 1);  // the lake's water
    }
    void TearDown() override {
        if (!IsSkipped()) sy::Localisation::SetLanguage(sy::LanguageId::English);
        OffscreenSceneTest::TearDown();
    }
    /// The pixels clearly darker than the water.
    static int InkPixels(const engine::Image& image) {
        int n = 0;
        for (const engine::Color32& p : image.pixels)
            n += (p.r < 90 && p.b < 190) ? 1 : 0;
        return n;
    }
    engine::Camera* camera_ = nullptr;
};

TEST_F(SplineTextPictureTest, TheLakesNameFollowsItsCurveInTheLanguageInUse) {
    // The shipped lake's name, as the World scene authors it.
    SplineTextMesh& name = engine::GameObject::Create("LakeGeneva").AddComponent<SplineTextMesh>();
    name.key = "UI_Map_LakeGeneva";
    name.points = {{101.5f, 0.1f, 38.5f}, {108, 0.1f, 41.5f}, {114.5f, 0.1f, 38.5f}};
    name.fontSize = 2.4f;
    name.color = engine::Color(0.16f, 0.31f, 0.52f, 0.9f);
    eng().Frame(1.0 / 60);
    ASSERT_NE(name.mesh(), nullptr);
    const std::size_t englishVertices = name.mesh()->vertexCount();
    EXPECT_EQ(englishVertices, 4u * 10u) << "four corners for each of the ten letters of \"Lake Geneva\"";
    const engine::Image english = DrawScene(testing_support::ArtefactPath("spline_text", "lake_geneva_en"));
    EXPECT_GT(InkPixels(english), 300);
    // The ink lies along the curve: above its middle, and not in the corners far from it.
    const auto at = [&](Vector3 world) {
        const Vector3 s = camera_->WorldToScreenPoint(world);
        return english.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    int nearMiddle = 0;
    for (float dx = -2; dx <= 2; dx += 0.25f)
        for (float dz = -0.5f; dz <= 2; dz += 0.25f) {
            const engine::Color32 p = at({108 + dx, 0, 40.5f + dz});
            nearMiddle += (p.r < 90 && p.b < 190) ? 1 : 0;
        }
    EXPECT_GT(nearMiddle, 5);
    const engine::Color32 corner = at({102, 0, 34});
    EXPECT_GT(corner.b, 190) << "water far from the curve";

    sy::Localisation::SetLanguage(sy::LanguageId::French);
    EXPECT_EQ(name.mesh()->vertexCount(), 4u * 8u) << "\"Lac Léman\": eight letters";
    const engine::Image french = DrawScene(testing_support::ArtefactPath("spline_text", "lake_geneva_fr"));
    EXPECT_GT(InkPixels(french), 200);
}

}  // namespace
