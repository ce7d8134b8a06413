/*
 * Drives a WebPageView from a UI panel: each opening of the panel builds the address and loads it,
 * and the view's events set the load state and the loading or error display. Update passes the
 * panel's rectangle to the view and works out an alpha, which is zero until the page is Ready.
 * setWebViewAlpha turns that number into Show and Hide calls as it crosses INVISIBLE_UNDER, so
 * visibility mainly follows cachedAlpha_.
 */
#include "ui/web/ui_web_view.h"

#include <algorithm>
#include <cmath>

#include "engine/app/screen.h"
#include "engine/assets/resources.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/render/view/camera.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "playerdata/device/build_versions_data.h"
#include "ui/localisation/language/localised_format.h"

namespace sy {

SY_REGISTER_COMPONENT(UIWebView);

void UIWebView::Read(const engine::FieldReader& r) {
    r.Read("webpageURLFormat", webpageURLFormat);
    r.Read("fadeNearEdge", fadeNearEdge);
}

std::string UIWebView::BuildURL() const {
    // A build without its versions asset still has a version text.
    const BuildVersionsData* build =
        engine::Resources::Exists(BuildVersionsData::kResourceName) ? BuildVersionsData::instance() : nullptr;
    const std::string version = build ? build->buildVersion : std::string(BuildVersionsData::VERSION_STRING);
    const int number = build ? build->buildNumber : 0;
    return LocalisedFormat::Format(webpageURLFormat, {GetPlatformString(), version, number});
}

void UIWebView::Awake() {
    isInitialised_ = false;
    webView_ = GetComponent<WebPageView>();
    if (WebPageView* view = webView_.Get()) {
        started_ = view->OnPageStarted.Subscribe([this](const std::string&) { ShowLoading(); });
        finished_ = view->OnPageFinished.Subscribe([this](int, const std::string&) {
            loadingState_ = LoadState::Ready;
            WebPageView* v = webView_.Get();
            // If the alpha is still above zero from before the load, the next Update may see no
            // crossing and never call Show, so it is called here. From zero, Update raises the
            // alpha and shows the page itself.
            if (isShowing_ && cachedAlpha_ > 0.0f) {
                if (v) v->Show();
            } else {
                setWebViewAlpha(0.0f);
            }
        });
        error_ = view->OnPageErrorReceived.Subscribe([this](int code, const std::string& message) {
            engine::Log::Warning(this, "WebView_OnPageErrorReceived({0}, {1})", code, message);
            ShowRetry();
            if (WebPageView* v = webView_.Get()) v->Hide();
        });
        // Matches cachedAlpha_, which starts at 0: the view stays off until the alpha first
        // becomes visible.
        view->SetEnabled(false);
    }
}

void UIWebView::Start() {
    isInitialised_ = true;
    if (auto* b = reloadButton.Get()) reload_ = b->onClick.Subscribe([this] { ReloadWebpage(); });
    DoInit();
}

void UIWebView::OnEnable() {
    // The flag is false until Start has run, so the first opening loads once, from Start.
    if (isInitialised_) DoInit();  // a page loaded afresh every time the panel opens
}

void UIWebView::OnDisable() {
    if (WebPageView* v = webView_.Get()) {
        v->Hide();
        // In BrowserWebPageView this makes a request under way stale, so its late answer raises no
        // event on the closed panel.
        v->Stop();
    }
    isShowing_ = false;
}

void UIWebView::DoInit() {
    isShowing_ = true;
    if (WebPageView* v = webView_.Get()) {
        loadingState_ = LoadState::Loading;
        v->Load(BuildURL());
    }
    ShowLoading();
}

void UIWebView::ReloadWebpage() {
    if (WebPageView* v = webView_.Get()) {
        loadingState_ = LoadState::Loading;
        v->Load(BuildURL());
    }
    ShowLoading();
}

void UIWebView::ShowLoading() {
    if (auto* go = loadingDisplay.Get()) go->SetActive(true);
    if (auto* go = errorDisplay.Get()) go->SetActive(false);
}

void UIWebView::ShowRetry() {
    if (auto* go = loadingDisplay.Get()) go->SetActive(false);
    if (auto* go = errorDisplay.Get()) go->SetActive(true);
}

bool UIWebView::IsShowingErrorMessage() const {
    const engine::GameObject* go = errorDisplay.Get();
    return go && go->activeInHierarchy();
}

// Caps the alpha inside the fade band. With a band of 16, a distance of 4 gives at most 0.25, a
// negative one gives 0, and 16 or more leaves the alpha alone. GetAlpha calls this only with a
// band above 0, which keeps the division sound.
float UIWebView::ClampAlpha(float a, float d) const {
    if (d < fadeNearEdge) return std::min(a, std::clamp(d / fadeNearEdge, 0.0f, 1.0f));
    return a;
}

engine::Rect UIWebView::ScreenRect() const {
    const auto corners = engine::ui::RectTransform::Of(gameObject()).GetWorldCorners();
    const engine::ui::Canvas* canvas = gameObject().GetComponentInParent<engine::ui::Canvas>();
    const engine::Camera* cam = canvas && canvas->renderMode != engine::ui::RenderMode::ScreenSpaceOverlay
                                    ? canvas->worldCamera.Get()
                                    : nullptr;
    // Corners 0 and 2 are diagonal opposites, so two points give the whole rectangle. An overlay
    // canvas, or none, is converted with a null camera.
    const engine::Vector2 lo = engine::ui::RectTransformUtility::WorldToScreenPoint(cam, corners[0]);
    const engine::Vector2 hi = engine::ui::RectTransformUtility::WorldToScreenPoint(cam, corners[2]);
    return engine::Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

float UIWebView::GetAlpha() const {
    if (IsShowingErrorMessage() || loadingState_ != LoadState::Ready) return 0.0f;
    float a = 1.0f;
    if (const engine::ui::CanvasGroup* g = canvasGroup.Get())
        a = g->gameObject().activeInHierarchy() ? g->alpha : 0.0f;
    if (fadeNearEdge > 0.0f) {
        const engine::Rect f = webView_.IsAlive() ? webView_->frame() : ScreenRect();
        const float w = static_cast<float>(engine::Screen::width());
        const float h = static_cast<float>(engine::Screen::height());
        // The nearest screen edge decides: on a screen 1920 wide, a page at x 1500 with width 412
        // leaves 8 on the right, which caps the alpha at 0.5 for a band of 16.
        a = ClampAlpha(a, h - (f.y + f.height));
        a = ClampAlpha(a, f.y);
        a = ClampAlpha(a, w - (f.x + f.width));
        a = ClampAlpha(a, f.x);
    }
    return a;
}

void UIWebView::setWebViewAlpha(float v) {
    if (std::abs(v - cachedAlpha_) < 1e-6f) return;
    const float previous = cachedAlpha_;
    cachedAlpha_ = v;
    WebPageView* view = webView_.Get();
    if (!view) return;
    view->SetAlpha(v);
    // Only a crossing of 0.01 switches the view: 0 to 0.5 enables and shows it, 0.5 to 0.3 changes
    // just the alpha, and 0.3 to 0.005 hides and disables it.
    if (!IsInvisible(v) && IsInvisible(previous)) {
        view->SetEnabled(true);
        view->Show();
    } else if (IsInvisible(v) && !IsInvisible(previous)) {
        view->Hide();
        view->SetEnabled(false);
    }
}

void UIWebView::Update() {
    WebPageView* view = webView_.Get();
    if (!view) return;
    // The rectangle goes first, because GetAlpha measures the edge distances from the view's
    // frame.
    view->UpdateFrame(ScreenRect());
    setWebViewAlpha(GetAlpha());
}

}  // namespace sy
