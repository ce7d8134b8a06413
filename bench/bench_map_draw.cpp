// One frame of the whole world map as a new save shows it (64 x 64 cells of terrain drawn instanced and
// culled by the fog, the cloud blanket, the towns and labels, the starting tiles): the frame's updates
// and its draw, with the null device (the CPU side: culling, batching) and with the real GL device
// offscreen (Mesa's llvmpipe draws on the CPU too, so its time is the software rasteriser's). Draw calls,
// instances and triangles per frame are reported as counters, and the run closes with the draw calls
// beside the offscreen frame time.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/app/screen.h"
#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/render/device/null_render_device.h"
#include "engine/render/drawing/scene_renderer.h"
#include "engine/render/gl/gl_render_device.h"
#include "summary_reporter.h"
#include "worldmap/drawing/world_map_view.h"
#include "worldmap/drawing/world_mesh_instancing_renderer.h"
#include "worldmap/world_map.h"
#include "worldmap/world_map_data.h"

namespace {

void RunMapFrames(benchmark::State& state, engine::RenderDevice& device) {
    engine::Engine eng;
    engine::Log::SetLevel(engine::LogLevel::Error);
    engine::Screen::SetSize(1280, 720);
    engine::SceneRenderer renderer(device);
    auto& map = engine::GameObject::Create("WorldMap").AddComponent<sy::WorldMap>();
    if (!map.Build(engine::Resources::Load<sy::WorldMapData>("worldmap/WorldMapData"))) {
        state.SkipWithError("the shipped map did not load");
        return;
    }
    auto& view = engine::GameObject::Create("View").AddComponent<sy::WorldMapView>();
    eng.Frame(1.0 / 60.0);
    eng.Frame(1.0 / 60.0);
    for (auto _ : state) {
        eng.Frame(1.0 / 60.0);
        renderer.RenderFrame();
    }
    const engine::RenderStats& s = renderer.stats();
    state.counters["drawCalls"] = s.drawCalls;
    state.counters["instances"] = s.instances;
    state.counters["triangles"] = s.triangles;
    state.counters["terrainBatches"] =
        view.terrain() ? static_cast<double>(view.terrain()->cells.size()) : 0.0;
    state.counters["terrainDraws"] = view.terrain() ? view.terrain()->MergedDraws() : 0.0;
}

void BM_WholeMapFrameNullDevice(benchmark::State& state) {
    engine::NullRenderDevice device({1280, 720});
    RunMapFrames(state, device);
}
BENCHMARK(BM_WholeMapFrameNullDevice)->Unit(benchmark::kMillisecond);

void BM_WholeMapFrameOffscreenGl(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::WindowOptions options;
    options.width = 1280;
    options.height = 720;
    options.hidden = true;
    options.vsync = false;
    std::string error;
    std::unique_ptr<engine::GlRenderDevice> device = engine::GlRenderDevice::Create(options, &error);
    if (!device) {
        state.SkipWithError(("no OpenGL context: " + error).c_str());
        return;
    }
    RunMapFrames(state, *device);
}
BENCHMARK(BM_WholeMapFrameOffscreenGl)->Unit(benchmark::kMillisecond);

void PrintMapDraws(const bench::SummaryReporter& r, std::FILE* out) {
    const auto* cpu = r.Find("BM_WholeMapFrameNullDevice");
    const auto* gl = r.Find("BM_WholeMapFrameOffscreenGl");
    const auto* any = gl ? gl : cpu;
    if (!any) return;
    const auto draws =
        static_cast<int>(any->counters.count("drawCalls") ? any->counters.at("drawCalls") : 0.0);
    std::fprintf(out, "\nThe whole world map: %d draw calls a frame (goal <= 40: %s)", draws,
                 draws <= 40 ? "met" : "MISSED");
    if (gl) std::fprintf(out, ", %.1f %s a frame offscreen", gl->realTime, gl->unit.c_str());
    if (cpu) std::fprintf(out, ", %.3f %s on the null device", cpu->realTime, cpu->unit.c_str());
    std::fprintf(out, "\n");
}

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithSummary(argc, argv, PrintMapDraws);
}
