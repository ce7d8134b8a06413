#pragma once
// UIWebView: shows a web page of the game's makers in a panel. It keeps the page view on the panel's
// rectangle, fades it with the panel's canvas group and near the screen's edges, hides it while the page
// loads or after an error, and loads afresh each time the panel opens. The address is built from a
// format with the platform, the version and the build number.
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/canvas_group.h"
#include "ui/web/web_page_view.h"

namespace sy {

class UIWebView : public engine::Behaviour {
  public:
    enum class LoadState { NONE = 0, Loading = 1, Ready = 2 };
    static constexpr float INVISIBLE_UNDER = 0.01f;

    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    std::string webpageURLFormat =
        "https://www.switchyard-game.example/example_{0}.php?platform={0}&version={1}";
    float fadeNearEdge = 16.0f;
    engine::Ref<engine::GameObject> loadingDisplay;
    engine::Ref<engine::GameObject> errorDisplay;
    engine::Ref<engine::ui::Button> reloadButton;

    std::string BuildURL() const;
    static std::string GetPlatformString() { return "android"; }
    void DoInit();
    void ReloadWebpage();
    void ShowLoading();
    void ShowRetry();
    bool IsShowingErrorMessage() const;
    static bool IsInvisible(float v) { return v < INVISIBLE_UNDER; }
    float GetAlpha() const;
    float ClampAlpha(float alpha, float distance) const;
    float webViewAlpha() const { return cachedAlpha_; }
    void setWebViewAlpha(float v);
    LoadState loadingState() const { return loadingState_; }
    bool isShowing() const { return isShowing_; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Read(const engine::FieldReader& r);

  private:
    engine::Rect ScreenRect() const;

    engine::Ref<WebPageView> webView_;
    bool isShowing_ = false;
    bool isInitialised_ = false;
    float cachedAlpha_ = 0.0f;
    LoadState loadingState_ = LoadState::NONE;
    engine::Subscription started_, finished_, error_, reload_;
};

}  // namespace sy
