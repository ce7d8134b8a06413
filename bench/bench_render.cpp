// CPU cost of one frame's draw submission: filling the draw list, culling by mask and frustum, sorting and
// batching (the null device does all of it short of the GPU). Goal: under 1 ms per frame for 10,000
// instanced meshes and 500 single renderers.
#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>

#include <memory>
#include <vector>

#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/device/null_render_device.h"

namespace {

using namespace engine;

// Builds a fixed scene of quads once per benchmark, then times its submission through the null
// device. Scene owns the meshes, materials, matrices and the property block; the draw items in it
// only point at them, so it must outlive the loop. Each iteration refills one DrawList from the
// scene and renders it between BeginFrame and EndFrame, with one camera or with two.
MeshData Quad() {
    MeshData m;
    m.positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    m.normals.assign(4, Vector3(0, 0, -1));
    m.uv0 = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m.indices = {0, 1, 2, 0, 2, 3};
    return m;
}

struct Scene {
    static constexpr int KINDS = 10;  // instanced mesh kinds, as the world map's piece meshes

    std::vector<std::unique_ptr<Mesh>> meshes;
    std::vector<std::unique_ptr<Material>> materials;
    std::vector<std::vector<Matrix4x4>> instances;  // per kind
    std::vector<DrawItem> singles;
    MaterialPropertyBlock block;

    Scene(int instanced, int single) {
        for (int k = 0; k < KINDS; ++k) {
            meshes.push_back(std::make_unique<Mesh>(Quad()));
            materials.push_back(std::make_unique<Material>(k % 2 ? "Standard" : "Custom/VertexColour"));
        }
        // This extra material lands at index KINDS, past the ones paired with meshes, so only
        // single draws can pick it.
        materials.push_back(std::make_unique<Material>("Sprites/Default"));
        block.SetColor("_Color", Color::Red());
        instances.resize(KINDS);
        for (int i = 0; i < instanced; ++i) {
            const Vector3 p(static_cast<float>(i % 100) * 3.0f - 150.0f, 0.0f,
                            static_cast<float>(i / 100) * 2.5f);
            // The row length of 100 is a multiple of KINDS, so a kind keeps to the same columns in
            // every row: 10,000 instances give 1,000 per kind.
            instances[i % KINDS].push_back(glm::translate(Matrix4x4(1.0f), p));
        }
        for (int i = 0; i < single; ++i) {
            DrawItem d;
            d.mesh = meshes[i % KINDS].get();
            // With 500 singles, 72 take the sprite material (i = 0, 7, up to 497) and the rest the
            // material of their mesh's kind.
            d.material = materials[i % 7 == 0 ? KINDS : i % KINDS].get();
            // Points into this Scene: moving the Scene after construction would leave the pointer
            // behind.
            d.block = i % 5 == 0 ? &block : nullptr;
            d.layer = i % 3;
            d.matrix = glm::translate(Matrix4x4(1.0f), Vector3(static_cast<float>(i % 50) - 25.0f, 1.0f,
                                                               static_cast<float>(i / 50) * 4.0f));
            singles.push_back(d);
        }
    }

    void Submit(DrawList& list) const {
        // The list is reused across iterations; without this, each frame would add its draws to
        // those of the frames before.
        list.Clear();
        for (const DrawItem& d : singles)
            list.Add(d);
        for (int k = 0; k < KINDS; ++k)
            list.AddInstanced(meshes[k].get(), materials[k].get(), instances[k]);
    }
};

CameraParams MainCamera() {
    CameraParams c;
    c.position = {0, 40, -30};
    // From 40 up and 30 back, the view line meets y = 0 at z = 30, among the instance rows.
    c.rotation = LookRotation(Vector3(0, -40, 60));
    c.farClipPlane = 500.0f;
    c.targetSize = {1920, 1080};
    return c;
}

void BM_SubmitFrame(benchmark::State& state) {
    const Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    NullRenderDevice device({1920, 1080});
    device.SetRecording(false);
    DrawList list;
    const CameraParams camera = MainCamera();
    const Lighting lighting;
    for (auto _ : state) {
        scene.Submit(list);
        device.BeginFrame();
        device.RenderCamera(camera, list, lighting);
        device.EndFrame();
        benchmark::DoNotOptimize(device.stats().drawCalls);
    }
    state.counters["drawCalls"] = device.stats().drawCalls;
    state.counters["instances"] = device.stats().instances;
}
// Args are instanced count, then single count; the second case is a tenth of the first, which
// shows how the cost scales.
BENCHMARK(BM_SubmitFrame)->Args({10000, 500})->Args({1000, 50})->Unit(benchmark::kMicrosecond);

// Two cameras (main and UI) over the same list, as a frame with a UI overlay draws.
void BM_SubmitFrameTwoCameras(benchmark::State& state) {
    const Scene scene(10000, 500);
    NullRenderDevice device({1920, 1080});
    device.SetRecording(false);
    DrawList list;
    const CameraParams main = MainCamera();
    CameraParams ui = main;
    // Bit 2 matches the layer given to singles with i % 3 == 2, which is 166 of the 500.
    ui.cullingMask = 1u << 2;
    ui.clearFlags = CameraClearFlags::Depth;
    const Lighting lighting;
    for (auto _ : state) {
        scene.Submit(list);
        device.BeginFrame();
        device.RenderCamera(main, list, lighting);
        device.RenderCamera(ui, list, lighting);
        device.EndFrame();
        benchmark::DoNotOptimize(device.stats().drawCalls);
    }
}
BENCHMARK(BM_SubmitFrameTwoCameras)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
