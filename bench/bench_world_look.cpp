// One frame of the World scene's look on the real GL device offscreen, at the lowest and the highest
// quality level: the whole shipped map with its weather object (sun, sky and shadow colour), drawn at
// two thirds of the resolution without shadows, and at full resolution with the finest shadow map. Draw
// calls and triangles of the cameras and of the shadow pass are reported as counters. Mesa's llvmpipe
// draws on the CPU, so the time is the software rasteriser's.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/app/screen.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/render/device/quality_settings.h"
#include "engine/render/drawing/scene_renderer.h"
#include "engine/render/gl/gl_render_device.h"
#include "presentation/weather/weather_manager.h"
#include "worldmap/drawing/world_map_view.h"
#include "worldmap/world_map.h"
#include "worldmap/world_map_data.h"

namespace {

constexpr int FRAME_W = 1280, FRAME_H = 720;

void RunWorldLookFrames(benchmark::State& state, int qualityLevel, float resolutionShare) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::Engine eng;
    engine::Log::SetLevel(engine::LogLevel::Error);
    engine::Screen::SetSize(FRAME_W, FRAME_H);
    engine::Screen::SetResolution(static_cast<int>(FRAME_W * resolutionShare),
                                  static_cast<int>(FRAME_H * resolutionShare));
    engine::QualitySettings::SetQualityLevel(qualityLevel);
    engine::WindowOptions options;
    options.width = FRAME_W;
    options.height = FRAME_H;
    options.hidden = true;
    options.vsync = false;
    std::string error;
    std::unique_ptr<engine::GlRenderDevice> device = engine::GlRenderDevice::Create(options, &error);
    if (!device) {
        state.SkipWithError(("no OpenGL context: " + error).c_str());
        return;
    }
    engine::SceneRenderer renderer(*device);
    auto& map = engine::GameObject::Create("WorldMap").AddComponent<sy::WorldMap>();
    if (!map.Build(engine::Resources::Load<sy::WorldMapData>("worldmap/WorldMapData"))) {
        state.SkipWithError("the shipped map did not load");
        return;
    }
    sy::WeatherManager::OverrideTimeOfDay = sy::WeatherManager::MIDDAY;
    if (auto weather = engine::Resources::Load<engine::Prefab>("presentation/weather/WorldWeather")) {
        engine::Instantiate(*weather);
    } else {
        state.SkipWithError("the shipped weather object did not load");
        return;
    }
    engine::GameObject::Create("View").AddComponent<sy::WorldMapView>();
    for (int i = 0; i < 3; ++i)
        eng.Frame(1.0 / 60.0);
    for (auto _ : state) {
        eng.Frame(1.0 / 60.0);
        renderer.RenderFrame();
    }
    const engine::RenderStats& s = renderer.stats();
    state.counters["drawCalls"] = s.drawCalls;
    state.counters["triangles"] = s.triangles;
    state.counters["shadowDrawCalls"] = s.shadowDrawCalls;
    state.counters["shadowTriangles"] = s.shadowTriangles;
    state.counters["pixels"] = static_cast<double>(device->FrameSize().x) * device->FrameSize().y *
                               resolutionShare * resolutionShare;
    sy::WeatherManager::OverrideTimeOfDay = -1.0f;
    engine::Screen::SetResolution(FRAME_W, FRAME_H);
}

void BM_WorldFrameLowestQuality(benchmark::State& state) {
    RunWorldLookFrames(state, 0, 2.0f / 3.0f);
}
BENCHMARK(BM_WorldFrameLowestQuality)->Unit(benchmark::kMillisecond);

void BM_WorldFrameHighestQuality(benchmark::State& state) {
    RunWorldLookFrames(state, 3, 1.0f);
}
BENCHMARK(BM_WorldFrameHighestQuality)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
