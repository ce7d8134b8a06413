// The web-page window: its states and displays with a recording page view, the edge fade, and the
// desktop's view, which only follows HTTPS pages of the configured host and treats 400 and above as errors.
#include <gtest/gtest.h>

#include "engine/net/http.h"
#include "engine/platform/platform_services.h"
#include "engine/settings/settings.h"
#include "engine/ui/core/canvas_group.h"
#include "engine/ui/ui_test_scene.h"
#include "ui/web/browser_web_page_view.h"
#include "ui/web/ui_web_view.h"

namespace {

using sy::UIWebView;

// Runs the web-page window without a real browser or network. Panel builds the page with the view
// type a test names, its group and its two displays; the test then plays the browser's part by
// invoking the view's events, or lets canned HTTP replies do it, and checks states, alpha and
// reported addresses. The shell records what is opened outside the game. Shell and HTTP backend
// are set through static calls, so both are put back before the base fixture is torn down.
class WebViewTest : public ui_test::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        SetScreen(1280, 720);
        shell = std::make_shared<engine::RecordingSystemShell>();
        engine::PlatformServices::SetShell(shell);
    }
    void TearDown() override {
        engine::PlatformServices::Reset();
        engine::Http::SetBackend(nullptr);
        UiTest::TearDown();
    }
    /// A panel whose bottom edge lies `bottom` pixels above the screen's bottom.
    template <typename View>
    UIWebView& Panel(float bottom) {
        // Anchors and pivot sit at the lower left corner, so the y position is directly the height
        // of the panel's lower edge.
        auto& rt = ui_test::Element(*canvasObject, "page", {0, 0}, {0, 0}, {600, 400}, {300, bottom}, {0, 0});
        panel = &rt.gameObject();
        group = &panel->AddComponent<engine::ui::CanvasGroup>();
        // The view goes on before the UIWebView, which is handed the group and both displays but
        // no pointer to the view.
        view = &panel->AddComponent<View>();
        loading = &engine::GameObject::Create("Loading", &panel->transform());
        error = &engine::GameObject::Create("Error", &panel->transform());
        auto& web = panel->AddComponent<UIWebView>();
        web.canvasGroup = group;
        web.loadingDisplay = loading;
        web.errorDisplay = error;
        Update();  // lays the canvas out over the screen
        return web;
    }
    // Unchecked cast: valid only after Panel was called with RecordingWebPageView, since the
    // desktop test puts another type in the same pointer.
    sy::RecordingWebPageView& Recording() { return *static_cast<sy::RecordingWebPageView*>(view); }

    std::shared_ptr<engine::RecordingSystemShell> shell;
    engine::GameObject* panel = nullptr;
    engine::ui::CanvasGroup* group = nullptr;
    sy::WebPageView* view = nullptr;
    engine::GameObject* loading = nullptr;
    engine::GameObject* error = nullptr;
};

TEST_F(WebViewTest, APageEightPixelsFromTheBottomShowsAtHalfAlphaAndFollowsItsGroup) {
    auto& web = Panel<sy::RecordingWebPageView>(8);
    eng().RunFrames(1);
    ASSERT_EQ(Recording().loads.size(), 1u);
    EXPECT_NE(Recording().loads[0].find("platform=android&version="), std::string::npos);
    EXPECT_EQ(web.loadingState(), UIWebView::LoadState::Loading);
    EXPECT_TRUE(loading->activeSelf());
    eng().RunFrames(1);
    EXPECT_FLOAT_EQ(web.webViewAlpha(), 0.0f);  // hidden while loading
    // The test answers for the browser here; the new alpha is read only after another frame.
    view->OnPageFinished.Invoke(200, Recording().loads[0]);
    eng().RunFrames(1);
    EXPECT_NEAR(view->frame().y, 8.0f, 1e-3f);
    EXPECT_NEAR(web.webViewAlpha(), 0.5f, 1e-4f);
    EXPECT_TRUE(view->shown());
    // The smaller of the edge fade and the group's alpha wins: min(0.5, 0.3) is 0.3, where a
    // product would give 0.15.
    group->alpha = 0.3f;
    eng().RunFrames(1);
    EXPECT_NEAR(web.webViewAlpha(), 0.3f, 1e-4f);
    group->alpha = 0.005f;  // below the visible limit: hidden and switched off
    eng().RunFrames(1);
    EXPECT_FALSE(view->shown());
    EXPECT_FALSE(view->enabled());
}

TEST_F(WebViewTest, AnErrorShowsTheRetryDisplayAndReopeningLoadsAfresh) {
    auto& web = Panel<sy::RecordingWebPageView>(200);
    eng().RunFrames(1);
    view->OnPageErrorReceived.Invoke(-2, "no answer");
    eng().RunFrames(1);
    EXPECT_TRUE(web.IsShowingErrorMessage());
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_FLOAT_EQ(web.GetAlpha(), 0.0f);
    panel->SetActive(false);
    EXPECT_FALSE(web.isShowing());
    EXPECT_GE(Recording().stops, 1);
    panel->SetActive(true);
    // No frame runs in between, so the second load starts inside SetActive, which also swaps the
    // error display for the loading one.
    EXPECT_EQ(Recording().loads.size(), 2u);
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_FALSE(error->activeSelf());
}

TEST_F(WebViewTest, DesktopViewFollowsOnlyHttpsPagesOfItsHostAndTreats400AsAnError) {
    engine::Settings::Main().SetString(sy::BrowserWebPageView::HOST_SETTING, "news.example");
    auto http = std::make_shared<engine::RecordingHttpBackend>();
    engine::HttpResponse ok;
    ok.status = 200;
    http->Respond("https://news.example/ok", ok);
    engine::HttpResponse missing;
    missing.status = 404;
    http->Respond("https://news.example/missing", missing);
    engine::HttpResponse away;
    away.status = 302;
    away.headers = {{"Location", "https://elsewhere.example/ok"}};
    http->Respond("https://news.example/away", away);
    engine::HttpResponse hop;
    hop.status = 301;
    hop.headers = {{"Location", "https://news.example/ok"}};
    http->Respond("https://news.example/hop", hop);
    engine::Http::SetBackend(http);

    auto& web = Panel<sy::BrowserWebPageView>(200);
    (void)web;
    std::vector<int> errors;
    std::vector<std::string> finished;
    view->OnPageErrorReceived.Subscribe(panel->id(),
                                        [&](int code, const std::string&) { errors.push_back(code); });
    view->OnPageFinished.Subscribe(panel->id(),
                                   [&](int, const std::string& url) { finished.push_back(url); });
    eng().RunFrames(1);
    errors.clear();  // the panel's own page, on another host
    // Each round lets pending requests finish, then runs a frame for the view to take the reply. A
    // followed redirect needs two requests in turn, so the four rounds leave room for both.
    const auto load = [&](const std::string& url) {
        view->Load(url);
        for (int i = 0; i < 4; ++i) {
            engine::Http::WaitIdle();
            eng().RunFrames(1);
        }
    };
    load("https://news.example/missing");
    load("http://news.example/ok");
    // Begins with the configured host's name but is a different host, so the check has to compare
    // the whole host and not a prefix.
    load("https://news.example.evil.example/ok");
    // The first request is allowed and answers 302; its Location on another host is refused before
    // being asked for, as the loop at the end confirms.
    load("https://news.example/away");
    EXPECT_EQ(errors, (std::vector<int>{404, sy::BrowserWebPageView::REFUSED_ADDRESS,
                                        sy::BrowserWebPageView::REFUSED_ADDRESS,
                                        sy::BrowserWebPageView::REFUSED_ADDRESS}));
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(shell->Opened().empty());
    load("https://news.example/hop");  // a redirect on the same host is followed
    // The address reported is the one the redirect ended at, not the one loaded.
    EXPECT_EQ(finished, (std::vector<std::string>{"https://news.example/ok"}));
    view->Show();
    // A second Show of the same page must not open it again.
    view->Show();
    EXPECT_EQ(shell->Opened(), (std::vector<std::string>{"https://news.example/ok"}));
    // Nothing but the allowed host was ever asked for.
    for (const auto& r : http->Requests())
        EXPECT_EQ(r.url.rfind("https://news.example/", 0), 0u) << r.url;
}

}  // namespace
