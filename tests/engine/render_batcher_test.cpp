/*
 * Checks how a DrawList becomes batches for a camera: what is hidden, how draws are ordered, and
 * when they merge into instanced batches. Tests fill the fixture's list with quads or cubes,
 * build, and read the batches back in drawing order. List and batches refer to meshes, materials
 * and matrices by pointer, so those must stay alive and in place while the batches are read. The
 * last test sends such a list through a null device, which counts the draws.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <vector>

#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/device/null_render_device.h"
#include "engine/render/drawing/draw_batcher.h"
#include "render_test_meshes.h"

namespace engine {
namespace {

// The offset ends up in the fourth column, which is why the tests read an item's depth as
// matrix[3].z.
Matrix4x4 At(float x, float y, float z) {
    return glm::translate(Matrix4x4(1.0f), Vector3(x, y, z));
}

class RenderBatcherTest : public ::testing::Test {
  protected:
    RenderBatcherTest() {
        // The camera looks along +z from -10, so a larger z means farther away, and an item at z 5
        // is 15 units off.
        camera.position = {0, 0, -10};
        camera.targetSize = {320, 240};
    }
    // Keeps the address of the material and of the fixture's quad, so neither may be a temporary.
    DrawItem Item(const Material& m, float z, int layer = 0) {
        DrawItem d;
        d.mesh = &quad;
        d.material = &m;
        d.matrix = At(0, 0, z);
        d.layer = layer;
        return d;
    }

    Mesh quad{render_test::Quad()};
    Mesh cube{render_test::Cube()};
    Material opaqueA{"Standard"};
    Material opaqueB{"Custom/VertexColour"};
    Material sprite{"Sprites/Default"};
    CameraParams camera;
    DrawList list;
    DrawBatcher batcher;
};

TEST_F(RenderBatcherTest, InstancedItemsSplitIntoBatchesOfAThousand) {
    std::vector<Matrix4x4> m(2500, At(0, 0, 5));
    list.AddInstanced(&quad, &opaqueA, m);
    batcher.Build(camera, list);
    ASSERT_EQ(batcher.batches().size(), 3u);
    EXPECT_EQ(batcher.batches()[0].count, 1000u);
    EXPECT_EQ(batcher.batches()[1].count, 1000u);
    EXPECT_EQ(batcher.batches()[2].count, 500u);
    // The batch points into the list's own matrices, 1000 further on, and holds no copy. Changing
    // the list would leave it pointing at stale data.
    EXPECT_EQ(batcher.batches()[1].matrices, list.matrices().data() + 1000);
    EXPECT_TRUE(batcher.batches()[2].instanced);
}

TEST_F(RenderBatcherTest, EmptyOrIncompleteItemsDrawNothing) {
    // Four ways to have nothing to draw: no matrices, no mesh, no material, and a mesh without
    // triangles. None may leave an empty batch behind.
    list.AddInstanced(&quad, &opaqueA, {});
    list.AddInstanced(nullptr, &opaqueA, std::vector<Matrix4x4>(3));
    DrawItem noMaterial = Item(opaqueA, 5);
    noMaterial.material = nullptr;
    list.Add(noMaterial);
    Mesh empty;
    DrawItem noTriangles = Item(opaqueA, 5);
    noTriangles.mesh = &empty;
    list.Add(noTriangles);
    batcher.Build(camera, list);
    EXPECT_TRUE(batcher.batches().empty());
}

TEST_F(RenderBatcherTest, CullingMaskHidesLayers) {
    list.Add(Item(opaqueA, 5, 0));
    list.Add(Item(opaqueA, 6, 8));
    list.AddInstanced(&quad, &opaqueB, std::vector<Matrix4x4>(10, At(0, 0, 5)), 8);
    // Clears bit 8 and leaves the others set, so the single item and the ten instances on layer 8
    // vanish and layer 0 stays.
    camera.cullingMask = ~(1u << 8);
    batcher.Build(camera, list);
    ASSERT_EQ(batcher.batches().size(), 1u);
    EXPECT_EQ(batcher.batches()[0].layer, 0);
}

TEST_F(RenderBatcherTest, ItemsOutsideTheFrustumAreCulled) {
    list.Add(Item(opaqueA, 5));
    list.Add(Item(opaqueA, -20));  // behind the camera
    batcher.Build(camera, list);
    EXPECT_EQ(batcher.batches().size(), 1u);
    EXPECT_EQ(batcher.culledCount(), 1);
}

TEST_F(RenderBatcherTest, QueuesOrderDrawsAndBlendedDrawsGoFarToNear) {
    batcher.SetInstanceRepeats(false);  // the order of the single draws, each a batch of its own
    // Added out of order on purpose, so the result cannot come from the order of adding.
    list.Add(Item(sprite, 2));
    list.Add(Item(sprite, 8));
    list.Add(Item(opaqueA, 9));
    list.Add(Item(opaqueA, 1));
    DrawItem background = Item(opaqueB, 3);
    // The queue outranks depth: at z 3 this item is farther away than the opaque one at z 1, yet
    // it is drawn first.
    background.renderQueue = render_queue::BACKGROUND;
    list.Add(background);
    batcher.Build(camera, list);
    const auto& b = batcher.batches();
    ASSERT_EQ(b.size(), 5u);
    EXPECT_EQ(b[0].material, &opaqueB);
    // Opaque: near to far.
    EXPECT_EQ(b[1].material, &opaqueA);
    EXPECT_FLOAT_EQ((*b[1].matrices)[3].z, 1.0f);
    EXPECT_FLOAT_EQ((*b[2].matrices)[3].z, 9.0f);
    // Blended: far to near, after the opaque ones.
    EXPECT_TRUE(b[3].transparent);
    EXPECT_FLOAT_EQ((*b[3].matrices)[3].z, 8.0f);
    EXPECT_FLOAT_EQ((*b[4].matrices)[3].z, 2.0f);
}

TEST_F(RenderBatcherTest, OpaqueDrawsAreGroupedByMaterialThenMesh) {
    batcher.SetInstanceRepeats(false);  // the order of the single draws, each a batch of its own
    // Depth alone would put the cube at 4 before the quad at 5. Grouping wins: both quads of
    // material A, then its cube, then material B.
    DrawItem a1 = Item(opaqueA, 3), b1 = Item(opaqueB, 4), a2 = Item(opaqueA, 5), cubeA = Item(opaqueA, 4);
    cubeA.mesh = &cube;
    for (const DrawItem& d : {a1, b1, cubeA, a2})
        list.Add(d);
    batcher.Build(camera, list);
    const auto& b = batcher.batches();
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[0].material, &opaqueA);
    EXPECT_EQ(b[0].mesh, &quad);
    EXPECT_EQ(b[1].mesh, &quad);
    EXPECT_EQ(b[2].mesh, &cube);
    EXPECT_EQ(b[3].material, &opaqueB);
}

TEST_F(RenderBatcherTest, ManyMaterialsStayGroupedFromBuildToBuild) {
    batcher.SetInstanceRepeats(false);  // the order of the single draws, each a batch of its own
    // More groups than the batcher first has room for, built twice over the same batcher: every
    // material's draws still come together, in the order the materials were first met.
    std::vector<std::unique_ptr<Material>> materials;
    for (int i = 0; i < 150; ++i)
        materials.push_back(std::make_unique<Material>("Standard"));
    // The second round runs on whatever room the first one left behind, so leftover groups would
    // show up here.
    for (int round = 0; round < 2; ++round) {
        list.Clear();
        for (int pass = 0; pass < 2; ++pass) {
            // Depths cycle through 2 to 8, so sorting by depth across materials would tear the
            // pairs apart.
            for (std::size_t i = 0; i < materials.size(); ++i)
                list.Add(Item(*materials[i], 2.0f + static_cast<float>(i % 7)));
        }
        batcher.Build(camera, list);
        const auto& b = batcher.batches();
        ASSERT_EQ(b.size(), 300u);
        for (std::size_t i = 0; i < materials.size(); ++i) {
            // Two passes over 150 materials give 300 draws, with material i at places 2i and 2i +
            // 1.
            EXPECT_EQ(b[2 * i].material, materials[i].get());
            EXPECT_EQ(b[2 * i + 1].material, materials[i].get());
        }
    }
}

TEST_F(RenderBatcherTest, RepeatedOpaqueItemsDrawAsOneInstancedBatchNearToFar) {
    // Two separate blocks with equal values: merging must go by what a block sets, not by its
    // address.
    MaterialPropertyBlock white, alsoWhite, red;
    white.SetColor("_Color", Color::White());
    alsoWhite.SetColor("_Color", Color::White());
    red.SetColor("_Color", Color(1, 0, 0, 1));
    DrawItem far = Item(opaqueA, 9), near = Item(opaqueA, 2), mid = Item(opaqueA, 5);
    far.block = &white;
    near.block = &alsoWhite;
    mid.block = &white;
    DrawItem other = Item(opaqueA, 12);  // behind the others: it does not break their run
    other.block = &red;
    // The red item sits between near and mid in the list, and the three alike must still find each
    // other.
    for (const DrawItem& d : {far, near, other, mid, Item(sprite, 3), Item(sprite, 6)})
        list.Add(d);
    batcher.Build(camera, list);
    const auto& b = batcher.batches();
    // The three alike (their blocks set the same values) draw as one; the red one, and every blended
    // one, stays on its own.
    ASSERT_EQ(b.size(), 4u);
    const DrawBatch& run = b[0];
    const DrawBatch& single = b[1];
    EXPECT_TRUE(run.instanced);
    ASSERT_EQ(run.count, 3u);
    // The matrices are gathered from separate items and sorted by depth: 2, 5, 9.
    EXPECT_FLOAT_EQ(run.matrices[0][3].z, 2.0f);
    EXPECT_FLOAT_EQ(run.matrices[1][3].z, 5.0f);
    EXPECT_FLOAT_EQ(run.matrices[2][3].z, 9.0f);
    EXPECT_EQ(single.block, &red);
    EXPECT_EQ(single.count, 1u);
    EXPECT_TRUE(b[2].transparent);
    EXPECT_TRUE(b[3].transparent);
    // Blended draws must keep their far to near order, so the two sprites are not merged and count
    // one each.
    EXPECT_EQ(b[2].count + b[3].count, 2u);

    // Off, every item is a draw of its own.
    batcher.SetInstanceRepeats(false);
    // Building again replaces the batches, so b, run and single must not be read after this point.
    batcher.Build(camera, list);
    EXPECT_EQ(batcher.batches().size(), 6u);
}

TEST_F(RenderBatcherTest, NullDeviceCountsWhatItWouldDraw) {
    NullRenderDevice device({640, 480});
    list.Add(Item(opaqueA, 5));
    list.AddInstanced(&cube, &opaqueB, std::vector<Matrix4x4>(1200, At(0, 0, 5)));
    CameraParams ui = camera;
    // An empty mask hides every layer: this camera is counted but draws nothing.
    ui.cullingMask = 0;
    device.BeginFrame();
    device.RenderCamera(camera, list, {});
    device.RenderCamera(ui, list, {});
    device.EndFrame();
    EXPECT_EQ(device.stats().cameras, 2);
    // One draw for the quad and two for the cubes, since 1200 instances split into 1000 and 200.
    EXPECT_EQ(device.stats().drawCalls, 3);
    EXPECT_EQ(device.stats().instances, 1201);
    // A quad has 2 triangles and a cube 12, which makes 14402 in all.
    EXPECT_EQ(device.stats().triangles, 2 + 1200 * 12);
    EXPECT_EQ(device.frameBatches().size(), 3u);

    Image frame;
    ASSERT_TRUE(device.ReadFrame(frame));
    // The frame has the device's size, not the camera's 320 by 240, and shows the background
    // colour because nothing is really drawn.
    EXPECT_EQ(frame.width, 640);
    EXPECT_EQ(frame.GetPixel(0, 0), Color32::FromColor(camera.backgroundColor));

    // Starting a frame clears the counts and batches, so they have to be read before this call.
    device.BeginFrame();
    EXPECT_EQ(device.stats().drawCalls, 0);
    EXPECT_TRUE(device.frameBatches().empty());
}

}  // namespace
}  // namespace engine
