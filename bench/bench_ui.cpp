// Layout and batching of a shop-sized screen: a scroll list of 500 rows (panel, icon, two labels), laid
// out by a vertical group under a content size fitter, drawn with the null device. Reports draw calls.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/screen.h"
#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "engine/render/null_render_device.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/rect_mask.h"
#include "engine/ui/graphics/ui_sprites.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text/text.h"

namespace {

using namespace engine;
using namespace engine::ui;

RectTransform& Child(GameObject& parent, const char* name) {
    GameObject& go = GameObject::Create(name, &parent.transform());
    return RectTransform::Of(go);
}

void BM_UiShopList500(benchmark::State& state) {
    Engine eng;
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
    NullRenderDevice device({720, 1280});
    device.SetRecording(false);
    int draws = 0;
    float y = 0.0f;
    for (auto _ : state) {
        // Scroll a little each frame, as a user flicking through the shop would.
        y = y > 60000.0f ? 0.0f : y + 37.0f;
        content.SetAnchoredPosition({0, y});
        device.BeginFrame();
        draws = Canvas::DrawOverlays(device);
        benchmark::DoNotOptimize(draws);
    }
    state.counters["draw_calls"] = draws;
    state.counters["elements"] = 500 * 4;
}
BENCHMARK(BM_UiShopList500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
