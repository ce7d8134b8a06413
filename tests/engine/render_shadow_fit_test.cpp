// The sun's shadow map as fitted on the CPU for one camera: which draws receive and cast, and when there
// is nothing to draw at all.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/drawing/draw_list.h"
#include "engine/render/view/camera_params.h"
#include "engine/render/view/shadow_map_fit.h"
#include "render_test_meshes.h"

namespace {

using namespace engine;

// Draw items keep raw pointers to the meshes and materials, so these are members that live as long
// as list_. A material made inside a test must likewise stay alive until its last Build.
class ShadowFitTest : public ::testing::Test {
  protected:
    ShadowFitTest()
        : ground_(render_test::Ground(100.0f)),
          cube_(render_test::Cube(4.0f)),
          lit_("Standard"),
          unlit_("Custom/VertexColour"),
          sprite_("Sprites/Default") {
        // From 60 up and 60 back, looking along (0, -1, 1), the view centre meets the ground at
        // the origin, where the tests put their cubes.
        camera_.position = {0.0f, 60.0f, -60.0f};
        camera_.rotation = LookRotation(glm::normalize(Vector3(0.0f, -1.0f, 1.0f)));
        camera_.targetSize = {320, 240};
        lighting_.light.direction = glm::normalize(Vector3(0.3f, -1.0f, 0.2f));
        // Any resolution above zero would do here; zero is the value that switches the map off.
        lighting_.shadowResolution = 1024;
    }
    void Add(const Mesh& mesh, const Material& material, const Vector3& at, bool casts = true,
             int layer = 0) {
        DrawItem item;
        item.mesh = &mesh;
        item.material = &material;
        item.matrix = glm::translate(Matrix4x4(1.0f), at);
        item.castShadows = casts;
        item.layer = layer;
        list_.Add(item);
    }
    Mesh ground_, cube_;
    Material lit_, unlit_, sprite_;
    CameraParams camera_;
    Lighting lighting_;
    DrawList list_;
    ShadowMapFit fit_;
};

TEST_F(ShadowFitTest, ACasterOverTheGroundIsDrawnIntoTheMap) {
    // With casts false the ground can only receive, which leaves the cube as the one possible
    // caster.
    Add(ground_, unlit_, {0.0f, 0.0f, 0.0f}, false);
    // A cube of side 4 centred at y = 2 stands exactly on the ground plane.
    Add(cube_, lit_, {0.0f, 2.0f, 0.0f});
    ASSERT_TRUE(fit_.Build(camera_, list_, lighting_));
    ASSERT_EQ(fit_.casters().size(), 1u);
    EXPECT_EQ(fit_.casters()[0].mesh, &cube_);
    EXPECT_GT(fit_.texelWorldSize(), 0.0f);
    // The cube's centre lies inside the light's view.
    const Vector4 clip = fit_.lightViewProjection() * Vector4(0.0f, 2.0f, 0.0f, 1.0f);
    EXPECT_LE(std::abs(clip.x / clip.w), 1.0f);
    EXPECT_LE(std::abs(clip.y / clip.w), 1.0f);
    EXPECT_LE(std::abs(clip.z / clip.w), 1.0f);
}

TEST_F(ShadowFitTest, NothingIsDrawnWithoutLightResolutionOrCaster) {
    Add(ground_, unlit_, {0.0f, 0.0f, 0.0f}, false);
    EXPECT_FALSE(fit_.Build(camera_, list_, lighting_)) << "no caster";
    Add(cube_, lit_, {0.0f, 2.0f, 0.0f});
    // Each case changes one field of a fresh copy, so a false result has a single cause and
    // lighting_ stays usable.
    Lighting off = lighting_;
    off.shadowResolution = 0;
    EXPECT_FALSE(fit_.Build(camera_, list_, off)) << "the quality preset draws no shadows";
    off = lighting_;
    off.light.enabled = false;
    EXPECT_FALSE(fit_.Build(camera_, list_, off)) << "no sun";
}

TEST_F(ShadowFitTest, OnlyOpaqueLitDrawsOnShownLayersTakePart) {
    Add(ground_, unlit_, {0.0f, 0.0f, 0.0f}, false);
    Add(cube_, sprite_, {0.0f, 2.0f, 0.0f});        // sprites cast nothing
    Add(cube_, lit_, {0.0f, 2.0f, 5.0f}, true, 7);  // a layer the camera does not show
    Add(cube_, lit_, {5000.0f, 2.0f, 0.0f});        // far outside the view
    // All layers but 7 stay visible, so the cube on layer 7 drops out for its layer alone.
    camera_.cullingMask = ~(1u << 7);
    EXPECT_FALSE(fit_.Build(camera_, list_, lighting_));
    // Same shader name as lit_, so only the render queue sets this material apart.
    Material glass("Standard");
    glass.SetRenderQueue(render_queue::TRANSPARENT);
    Add(cube_, glass, {0.0f, 2.0f, 0.0f});
    EXPECT_FALSE(fit_.Build(camera_, list_, lighting_)) << "blended draws neither cast nor receive";
}

}  // namespace
