/*
 * Drives the path from game objects to draws: cameras, renderers and lights are components in a
 * world, SceneRenderer gathers them each frame, and a device receives the result. Most tests use a
 * NullRenderDevice, which records batches and counts so that they can be inspected without a GPU;
 * the last one opens an offscreen OpenGL device and reads pixels. RenderFrame has to run before
 * the batches are read, since they describe the latest frame. Several tests change objects between
 * two frames to show that nothing stale is drawn.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/screen.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/assets/texture.h"
#include "engine/render/device/null_render_device.h"
#include "engine/render/drawing/renderer.h"
#include "engine/render/drawing/scene_renderer.h"
#include "engine/render/gl/gl_render_device.h"
#include "engine/render/view/camera.h"
#include "engine/render/view/light.h"
#include "render_test_meshes.h"
#include "support/engine_fixture.h"
#include "support/offscreen_gl.h"

namespace engine {
namespace {

// Gives each test a 320 by 240 screen and a matching recording device. The active render settings
// are global, so they are saved before and put back after; otherwise a test that turns on fog
// would change the ones run later.
class RenderSceneTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(320, 240);
        saved = RenderSettings::Active();
    }
    void TearDown() override {
        RenderSettings::Active() = saved;
        EngineTest::TearDown();
    }

    Camera& MakeCamera(const std::string& name, float depth, const std::string& tag = "Untagged") {
        GameObject& go = GameObject::Create(name);
        go.tag = tag;
        // Unrotated and 10 units back, the camera looks along +Z at the origin, where the cubes
        // are placed.
        go.transform().localPosition = {0, 0, -10};
        Camera& c = go.AddComponent<Camera>();
        c.depth = depth;
        return c;
    }
    MeshRenderer& MakeCube(const std::string& name, const Vector3& at, int layer = 0) {
        GameObject& go = GameObject::Create(name);
        go.layer = layer;
        go.transform().localPosition = at;
        go.AddComponent<MeshFilter>().sharedMesh = cube;
        MeshRenderer& r = go.AddComponent<MeshRenderer>();
        // Takes whatever `shared` points to at this moment, so a test that wants another material
        // has to replace `shared` before calling.
        r.SetSharedMaterial(shared);
        return r;
    }
    // Counts batches, not instances: several cubes merged into one instanced batch count as one.
    int BatchesOf(const Mesh* mesh) const {
        int n = 0;
        for (const DrawBatch& b : device.frameBatches())
            n += b.mesh == mesh ? 1 : 0;
        return n;
    }

    RenderSettings saved;
    NullRenderDevice device{{320, 240}};
    std::shared_ptr<Mesh> cube = std::make_shared<Mesh>(render_test::Cube());
    std::shared_ptr<Material> shared = std::make_shared<Material>("Standard");
};

TEST_F(RenderSceneTest, MainCameraIsTheTaggedOneAndCamerasSortByDepth) {
    Camera& ui = MakeCamera("UI", 5.0f);
    Camera& main = MakeCamera("Main", -1.0f, "MainCamera");
    Camera& off = MakeCamera("Off", 0.0f);
    off.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &main);
    // Lowest depth first, and the disabled camera is left out although its depth of 0 lies between
    // the two.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&main, &ui}));
    main.gameObject().SetActive(false);
    // Without an active camera that has the tag the answer is null; the UI camera does not step
    // in.
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderSceneTest, KeptCameraListIsRefilledInDepthOrderWithTiesAsEnabled) {
    Camera& b = MakeCamera("B", 2.0f);
    Camera& a = MakeCamera("A", 1.0f);
    Camera& c = MakeCamera("C", 2.0f);
    Camera& d = MakeCamera("D", 1.0f);
    // Six old entries, more than the four cameras, show that the list is replaced and shortened
    // rather than added to or partly overwritten.
    std::vector<Camera*> kept{&a, &a, &a, &a, &a, &a};
    Camera::allCameras(kept);
    // Depth 1 comes first with A before D, then depth 2 with B before C: equal depths keep the
    // order in which the cameras were enabled.
    EXPECT_EQ(kept, (std::vector<Camera*>{&a, &d, &b, &c}));
    EXPECT_EQ(kept, Camera::allCameras());
    b.SetEnabled(false);
    b.SetEnabled(true);  // enabled again: now the last of its depth
    Camera::allCameras(kept);
    EXPECT_EQ(kept, (std::vector<Camera*>{&a, &d, &c, &b}));
}

TEST_F(RenderSceneTest, CameraTakesItsPoseFromItsTransformAndSizeFromTheScreen) {
    Camera& c = MakeCamera("Main", 0.0f);
    c.transform().localPosition = {1, 2, 3};
    const Vector3 s = c.WorldToScreenPoint({1, 2, 13});
    // The point is straight ahead, so it lands in the middle of the 320 by 240 screen, at (160,
    // 120). The camera has no target size set here, so this comes from Screen.
    EXPECT_NEAR(s.x, 160.0f, 1e-3f);
    EXPECT_NEAR(s.y, 120.0f, 1e-3f);
    EXPECT_NEAR(s.z, 10.0f, 1e-4f);
    EXPECT_EQ(c.pixelWidth(), 320);
    const Ray r = c.ScreenPointToRay(s);
    EXPECT_NEAR(r.direction.z, 1.0f, 1e-5f);
}

TEST_F(RenderSceneTest, DrawsEnabledRenderersOnActiveObjectsOnly) {
    device.SetInstanceRepeats(false);  // each renderer's draw a batch of its own, to count them
    MakeCamera("Main", 0.0f, "MainCamera");
    MeshRenderer& shown = MakeCube("Shown", {0, 0, 0});
    MeshRenderer& disabled = MakeCube("Disabled", {1, 0, 0});
    MeshRenderer& inactive = MakeCube("Inactive", {-1, 0, 0});
    disabled.SetEnabled(false);
    inactive.gameObject().SetActive(false);
    SceneRenderer scene(device);
    scene.RenderFrame();
    EXPECT_EQ(BatchesOf(cube.get()), 1);
    // Column 3 of the matrix holds the translation. An x of 0 belongs to the shown cube, as the
    // other two stand at 1 and -1.
    EXPECT_EQ(device.frameBatches()[0].matrices[0][3].x, 0.0f);
    (void)shown;

    inactive.gameObject().SetActive(true);
    scene.RenderFrame();
    // The inactive cube is back, while the one whose renderer is disabled stays out.
    EXPECT_EQ(BatchesOf(cube.get()), 2);
}

TEST_F(RenderSceneTest, AMeshRendererDrawsWhateverMeshFilterItsObjectHoldsNow) {
    MakeCamera("Main", 0.0f, "MainCamera");
    MeshRenderer& r = MakeCube("Cube", {0, 0, 0});
    GameObject& go = r.gameObject();
    SceneRenderer scene(device);
    scene.RenderFrame();
    EXPECT_EQ(BatchesOf(cube.get()), 1);

    Destroy(go.GetComponent<MeshFilter>());  // marked now, gone at the end of the frame
    // The filter still exists here, as no engine frame has ended yet, but being marked is enough
    // to stop the draw.
    scene.RenderFrame();
    EXPECT_EQ(BatchesOf(cube.get()), 0);
    // Ends an engine frame, which really removes the filter. The renderer then has no mesh, and
    // its bounds shrink to zero size.
    eng().Frame(1.0 / 60);
    scene.RenderFrame();
    EXPECT_EQ(BatchesOf(cube.get()), 0);
    EXPECT_EQ(r.bounds().size(), Vector3(0.0f));

    auto other = std::make_shared<Mesh>(render_test::Cube());
    go.AddComponent<MeshFilter>().sharedMesh = other;
    scene.RenderFrame();
    EXPECT_EQ(BatchesOf(cube.get()), 0);
    EXPECT_EQ(BatchesOf(other.get()), 1);
    // Neither the renderer nor the filter is replaced here, so a renderer that kept the mesh from
    // its last draw would show the wrong one.
    go.GetComponent<MeshFilter>()->sharedMesh = cube;  // a new mesh in the same filter
    scene.RenderFrame();
    EXPECT_EQ(BatchesOf(cube.get()), 1);
}

TEST_F(RenderSceneTest, EachCameraSeesOnlyTheLayersOfItsMask) {
    Camera& main = MakeCamera("Main", 0.0f, "MainCamera");
    Camera& ui = MakeCamera("UI", 1.0f);
    // The main camera sees each layer but 5 and the UI camera only 5. Both cubes stand in the same
    // place, so the mask alone decides which camera draws which.
    main.cullingMask = ~(1u << 5);
    ui.cullingMask = 1u << 5;
    MakeCube("World", {0, 0, 0}, 0);
    MakeCube("Overlay", {0, 0, 0}, 5);
    std::vector<std::string> order;
    auto sub = Camera::onPreRender.Subscribe([&](Camera& c) { order.push_back(c.gameObject().name); });

    SceneRenderer scene(device);
    scene.RenderFrame();
    ASSERT_EQ(device.frameBatches().size(), 2u);
    EXPECT_EQ(device.frameBatches()[0].layer, 0);  // the main camera's, drawn first
    EXPECT_EQ(device.frameBatches()[1].layer, 5);
    EXPECT_EQ(order, (std::vector<std::string>{"Main", "UI"}));
    EXPECT_EQ(device.stats().cameras, 2);
}

TEST_F(RenderSceneTest, AScreenPictureLeavesOutCamerasDrawingIntoTexturesOfTheirOwn) {
    MakeCamera("Main", 0.0f, "MainCamera");
    Camera& preview = MakeCamera("Preview", 1.0f);
    preview.targetTexture = std::make_shared<RenderTexture>(64, 32);
    MakeCamera("UI", 2.0f);
    std::vector<std::string> order;
    auto sub = Camera::onPreRender.Subscribe([&](Camera& c) { order.push_back(c.gameObject().name); });

    SceneRenderer scene(device);
    Image picture;
    // Preview's depth of 1 lies between the other two, so its absence from `order` comes from its
    // own target texture and not from its place in the list.
    ASSERT_TRUE(scene.RenderCamerasToImage(std::make_shared<RenderTexture>(320, 240), picture));
    EXPECT_EQ(order, (std::vector<std::string>{"Main", "UI"}))
        << "a preview's camera would paint over the screen";
    EXPECT_EQ(preview.targetTexture->width(), 64) << "its own texture is untouched";
}

TEST_F(RenderSceneTest, APreRenderHandlerThatDestroysALaterCameraLeavesItOut) {
    MakeCamera("Main", 0.0f, "MainCamera");
    Camera& ui = MakeCamera("UI", 1.0f);
    MakeCube("World", {0, 0, 0}, 0);
    std::vector<std::string> order;
    GameObject* doomed = &ui.gameObject();
    auto sub = Camera::onPreRender.Subscribe([&](Camera& c) {
        order.push_back(c.gameObject().name);
        // Runs while Main is being prepared and UI is still waiting its turn in the same frame.
        // DestroyImmediate takes effect at once, so a pointer to UI gathered earlier must not be
        // used again. The exchange clears `doomed` first, so a further call would not destroy it
        // twice.
        if (doomed) DestroyImmediate(std::exchange(doomed, nullptr));
    });

    SceneRenderer scene(device);
    scene.RenderFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"Main"}));
    EXPECT_EQ(device.stats().cameras, 1);
}

TEST_F(RenderSceneTest, OwnMaterialIsACopyAndTheSharedOneStaysPut) {
    shared->SetColor(Color::Red());
    MeshRenderer& a = MakeCube("A", {0, 0, 0});
    MeshRenderer& b = MakeCube("B", {1, 0, 0});
    // The first call copies the shared material and installs the copy on this renderer; later
    // calls return that same copy. B keeps the shared material and its red.
    Material* own = a.material();
    ASSERT_NE(own, nullptr);
    own->SetColor(Color::Blue());
    EXPECT_EQ(a.material(), own);  // made once
    EXPECT_EQ(shared->color(), Color::Red());
    EXPECT_EQ(b.sharedMaterial()->color(), Color::Red());
    EXPECT_EQ(a.sharedMaterial().get(), own);
}

TEST_F(RenderSceneTest, PropertyBlockQueueAndShadowSwitchReachTheDraw) {
    MakeCamera("Main", 0.0f, "MainCamera");
    MeshRenderer& r = MakeCube("Tinted", {0, 0, 0});
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::Green());
    r.SetPropertyBlock(block);
    // The renderer's own queue replaces the one from the material. At 3100 the batch counts as
    // transparent, although "Standard" belongs to the geometry queue.
    r.renderQueue = 3100;
    r.shadowCastingMode = ShadowCastingMode::Off;
    SceneRenderer scene(device);
    scene.RenderFrame();
    ASSERT_EQ(device.frameBatches().size(), 1u);
    const DrawBatch& b = device.frameBatches()[0];
    ASSERT_NE(b.block, nullptr);
    EXPECT_EQ(b.block->GetColor("_Color"), Color::Green());
    EXPECT_EQ(b.renderQueue, 3100);
    EXPECT_TRUE(b.transparent);

    MaterialPropertyBlock fetched;
    r.GetPropertyBlock(fetched);
    EXPECT_TRUE(fetched.HasProperty("_Color"));
    // Setting an empty block removes the override rather than keeping a block with no entries.
    r.SetPropertyBlock(MaterialPropertyBlock{});
    EXPECT_FALSE(r.HasPropertyBlock());
}

TEST_F(RenderSceneTest, SpriteRendererDrawsATintedQuadSizedByPixelsPerUnit) {
    MakeCamera("Main", 0.0f, "MainCamera");
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture2D>(200, 100);
    GameObject& go = GameObject::Create("Sprite");
    SpriteRenderer& sr = go.AddComponent<SpriteRenderer>();
    sr.sprite = sprite;
    sr.color = Color::Yellow();
    // 200 by 100 pixels make 2 by 1 units, so a new sprite has 100 pixels to the unit. A flat quad
    // has no depth.
    EXPECT_EQ(sr.bounds().size(), Vector3(2.0f, 1.0f, 0.0f));

    SceneRenderer scene(device);
    scene.RenderFrame();
    ASSERT_EQ(device.frameBatches().size(), 1u);
    const DrawBatch& b = device.frameBatches()[0];
    EXPECT_EQ(b.material->shaderName(), "Sprites/Default");
    EXPECT_EQ(b.block->GetTexture("_MainTex"), sprite->texture);
    // The tint travels in the quad's vertex colours and the texture in the property block, so the
    // default sprite material can serve although the renderer has none of its own.
    EXPECT_EQ(b.mesh->data().colors[0], Color::Yellow());
    EXPECT_TRUE(sr.sharedMaterials.empty());

    sr.color = Color::Red();
    // Asking for the quad is enough to bring its colours up to date; no frame has to be drawn in
    // between.
    EXPECT_EQ(sr.quad().data().colors[0], Color::Red());
    sr.sprite.reset();
    scene.RenderFrame();
    EXPECT_TRUE(device.frameBatches().empty());
}

TEST_F(RenderSceneTest, QueuedDrawsLastOneFrame) {
    MakeCamera("Main", 0.0f, "MainCamera");
    SceneRenderer scene(device);
    // Constructing a SceneRenderer makes it the current one.
    EXPECT_EQ(SceneRenderer::Current(), &scene);
    const std::vector<Matrix4x4> matrices(1500, Matrix4x4(1.0f));
    scene.DrawMeshInstanced(*cube, *shared, matrices);
    scene.DrawMesh(*cube, *shared, Matrix4x4(1.0f));
    scene.RenderFrame();
    // Two requests become three draw calls, so the 1,500 matrices are split over more than one
    // batch. No instance is lost by that: 1500 + 1 = 1501.
    EXPECT_EQ(device.stats().drawCalls, 3);
    EXPECT_EQ(device.stats().instances, 1501);
    scene.RenderFrame();
    // The queue was emptied by the first frame, so a draw that should stay has to be queued again
    // each frame.
    EXPECT_EQ(device.stats().drawCalls, 0);
}

TEST_F(RenderSceneTest, LightAndRenderSettingsAreWhatTheSceneDrawsWith) {
    GameObject& sun = GameObject::Create("Sun");
    // A quarter turn about X takes the forward axis from +Z to -Y, which is the light direction
    // checked below.
    sun.transform().SetEulerAngles({90, 0, 0});  // pointing down
    Light& light = sun.AddComponent<Light>();
    light.intensity = 0.5f;
    EXPECT_EQ(Light::active(), &light);
    const DirectionalLight v = light.Value();
    EXPECT_NEAR(v.direction.y, -1.0f, 1e-5f);
    light.SetEnabled(false);
    EXPECT_EQ(Light::active(), nullptr);

    RenderSettings::Active().fog = true;
    const RenderSettings captured = RenderSettings::Active();
    RenderSettings::Active().fogColor = Color::Red();
    // Assigning the copy back undoes the change of fog colour as one whole value.
    RenderSettings::Active() = captured;
    EXPECT_EQ(RenderSettings::Active(), captured);
}

TEST_F(RenderSceneTest, OffscreenGlDrawsTheSceneAndReadsACameraBack) {
    std::string why;
    auto gl = testing_support::OpenOffscreenGl(160, 120, why);
    // The skip also returns from the test, so `gl` is not null below.
    if (!gl) GTEST_SKIP() << "no OpenGL 3.3 context: " << why;
    // The fixture set 320 by 240 for its own recording device; the screen has to match this
    // smaller one for (80, 60) to be the middle.
    Screen::SetSize(160, 120);

    Camera& main = MakeCamera("Main", 0.0f, "MainCamera");
    main.backgroundColor = Color(0, 0, 0);
    // Replaced before MakeCube, which hands the current `shared` to the renderer.
    shared = std::make_shared<Material>("Custom/VertexColour");
    shared->SetColor(Color(0.2f, 0.4f, 0.8f));
    MakeCube("Cube", {0, 0, 0});
    SceneRenderer scene(*gl);
    scene.RenderFrame();
    Image frame;
    ASSERT_TRUE(gl->ReadFrame(frame));
    // Compared exactly, with no tolerance, because this shader applies no light and the cube
    // covers the middle pixel fully.
    EXPECT_EQ(frame.GetPixel(80, 60), Color32::FromColor(Color(0.2f, 0.4f, 0.8f)));
    EXPECT_EQ(frame.GetPixel(0, 0), Color32(0, 0, 0, 255));

    Image view;
    // Draws the one camera again, into an image of the screen's size, and must give the same
    // middle pixel as the frame.
    ASSERT_TRUE(scene.RenderToImage(main, view));
    EXPECT_EQ(view.width, 160);
    EXPECT_EQ(view.GetPixel(80, 60), Color32::FromColor(Color(0.2f, 0.4f, 0.8f)));
}

}  // namespace
}  // namespace engine
