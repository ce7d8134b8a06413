// Layout and batching of a shop-sized screen: a scroll list of 500 rows (panel, icon, two labels), laid
// out by a vertical group under a content size fitter, drawn with the null device: scrolled every frame,
// left alone, and with one label changing every frame. Reports draw calls, and layout passes and batch
// rebuilds per frame, and closes with what a still frame and a one-label frame cost against a scrolled
// one (which places and batches every row again).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/app/screen.h"
#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "engine/render/device/null_render_device.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/rect_mask.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text/text.h"
#include "summary_reporter.h"

namespace {

using namespace engine;
using namespace engine::ui;

RectTransform& Child(GameObject& parent, const char* name) {
    GameObject& go = GameObject::Create(name, &parent.transform());
    return RectTransform::Of(go);
}

/// The shop screen: a canvas with a clipped scroll list of 500 rows. Returns the list's content.
RectTransform& BuildShop() {
    Screen::SetSize(720, 1280);
    GameObject& canvasGo = GameObject::Create("Canvas");
    canvasGo.AddComponent<Canvas>();
    RectTransform& view = Child(canvasGo, "viewport");
    view.StretchToParent();
    view.gameObject().AddComponent<RectMask>();
    RectTransform& content = Child(view.gameObject(), "content");
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    auto& group = content.gameObject().AddComponent<VerticalLayoutGroup>();
    group.spacing = 8;
    group.childForceExpandHeight = false;
    content.gameObject().AddComponent<ContentSizeFitter>().verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    const auto panel = UiSprites::Get("panel");
    const auto knob = UiSprites::Get("knob");
    for (int i = 0; i < 500; ++i) {
        RectTransform& row = Child(content.gameObject(), "row");
        row.gameObject().AddComponent<LayoutElement>().preferredH = 120;
        auto& bg = row.gameObject().AddComponent<ui::Image>();
        bg.SetSprite(panel);
        bg.SetType(ui::Image::Type::Sliced);
        RectTransform& icon = Child(row.gameObject(), "icon");
        icon.SetAnchors({0, 0.5f}, {0, 0.5f});
        icon.SetSizeDelta({80, 80});
        icon.SetAnchoredPosition({60, 0});
        icon.gameObject().AddComponent<ui::Image>().SetSprite(knob);
        RectTransform& title = Child(row.gameObject(), "title");
        title.SetAnchors({0, 0.5f}, {1, 1});
        title.SetOffsetMin({120, 0});
        title.SetOffsetMax({-20, -10});
        auto& t = title.gameObject().AddComponent<Text>();
        t.SetFontSize(32);
        t.SetText("Item " + std::to_string(i));
        RectTransform& price = Child(row.gameObject(), "price");
        price.SetAnchors({0, 0}, {1, 0.5f});
        price.SetOffsetMin({120, 10});
        price.SetOffsetMax({-20, 0});
        auto& p = price.gameObject().AddComponent<Text>();
        p.SetFontSize(24);
        p.SetText("<b>" + std::to_string(100 + i * 5) + "</b> <color=#FFD040>coins</color>");
    }
    return content;
}

/// The shop on the null device after its first frame (which lays out and measures every text); the
/// counts of layout passes and batch rebuilds start there.
struct Shop {
    Engine eng;
    RectTransform& content = BuildShop();
    Canvas& canvas = *Canvas::enabledCanvases().front();
    NullRenderDevice device{Vector2Int(720, 1280)};
    std::uint64_t passes = 0;
    std::uint64_t rebuilds = 0;

    Shop() {
        device.SetRecording(false);
        Frame();
        passes = canvas.layoutPassCount();
        rebuilds = canvas.batchRebuildCount();
    }
    int Frame() {
        device.BeginFrame();
        return Canvas::DrawOverlays(device);
    }
    void Report(benchmark::State& state, int draws) const {
        const auto frames = static_cast<double>(state.iterations());
        const auto perFrame = [&](std::uint64_t n) {
            return frames > 0 ? static_cast<double>(n) / frames : 0.0;
        };
        state.counters["draw_calls"] = draws;
        state.counters["elements"] = 500 * 4;
        state.counters["layout_passes_per_frame"] = perFrame(canvas.layoutPassCount() - passes);
        state.counters["batch_rebuilds_per_frame"] = perFrame(canvas.batchRebuildCount() - rebuilds);
    }
};

/// The timed frames: `change` (what the player or the game does), then layout and batching.
template <typename Change>
void Frames(benchmark::State& state, Shop& shop, Change&& change) {
    int draws = 0;
    for (auto _ : state) {
        change();
        draws = shop.Frame();
        benchmark::DoNotOptimize(draws);
    }
    shop.Report(state, draws);
}

void BM_UiShopList500(benchmark::State& state) {
    Shop shop;
    float y = 0.0f;
    // Scroll a little each frame, as a user flicking through the shop would.
    Frames(state, shop, [&] {
        y = y > 60000.0f ? 0.0f : y + 37.0f;
        shop.content.SetAnchoredPosition({0, y});
    });
}
BENCHMARK(BM_UiShopList500)->Unit(benchmark::kMicrosecond);

/// The same screen left alone: what a frame costs when nothing on it changes.
void BM_UiShopList500Still(benchmark::State& state) {
    Shop shop;
    Frames(state, shop, [] {});
}
BENCHMARK(BM_UiShopList500Still)->Unit(benchmark::kMicrosecond);

/// One row's price changes each frame (a sale ticking down): one layout pass and one rebuild a frame.
void BM_UiShopList500OneLabelChanges(benchmark::State& state) {
    Shop shop;
    Text& price = *shop.content.GetChild(0)->GetChild(2)->gameObject().GetComponent<Text>();
    int tick = 0;
    Frames(state, shop, [&] { price.SetText(std::to_string(1000 - (tick++ % 1000)) + " coins"); });
}
BENCHMARK(BM_UiShopList500OneLabelChanges)->Unit(benchmark::kMicrosecond);

void PrintUiRatios(const bench::SummaryReporter& r, std::FILE* out) {
    const auto* full = r.Find("BM_UiShopList500");
    const auto* still = r.Find("BM_UiShopList500Still");
    const auto* label = r.Find("BM_UiShopList500OneLabelChanges");
    if (!full || !still || !label || full->realTime <= 0.0) return;
    const double stillRatio = still->realTime / full->realTime;
    const double labelRatio = label->realTime / full->realTime;
    std::fprintf(out, "\nUI frame costs against a full rebuild (BM_UiShopList500, %.1f %s a frame):\n",
                 full->realTime, full->unit.c_str());
    std::fprintf(out, "  still frame        %.3f  (goal <= 0.1: %s)\n", stillRatio,
                 stillRatio <= 0.1 ? "met" : "MISSED");
    std::fprintf(out, "  one label changes  %.3f  (goal <= 0.3: %s)\n", labelRatio,
                 labelRatio <= 0.3 ? "met" : "MISSED");
    std::fprintf(out, "  one label / still  %.3f\n",
                 still->realTime > 0.0 ? label->realTime / still->realTime : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithSummary(argc, argv, PrintUiRatios);
}
