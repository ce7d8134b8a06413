#pragma once
// BrowserWebPageView: the desktop's web-page view. The desktop has no page view to lay over the game, so
// the page opens in the user's browser once it has been found to load: each address is first asked for
// (redirects judged one by one), and only an HTTPS address on the configured host is followed or opened.
// An answer of 400 or more, a refused address or no answer is an error.
#include <string>

#include "ui/web/web_page_view.h"

namespace sy {

class BrowserWebPageView : public WebPageView {
  public:
    static constexpr const char* HOST_SETTING = "WebPageHost";
    static constexpr const char* DEFAULT_HOST = "www.switchyard-game.example";
    static constexpr int MAX_REDIRECTS = 5;
    /// The error code of an address that is not followed (not HTTPS, or another host).
    static constexpr int REFUSED_ADDRESS = -1;
    /// The error code of a request that got no answer.
    static constexpr int NO_ANSWER = -2;

    void Load(const std::string& url) override;
    void Stop() override;
    void Show() override;
    void Hide() override;

    /// The only host pages may come from: the stored setting, else the default.
    static std::string AllowedHost();
    /// An HTTPS address on the allowed host.
    static bool IsAllowed(const std::string& url);

  private:
    void Request(const std::string& url, int redirects);
    void OpenIfReady();

    int generation_ = 0;  // a newer load (or a stop) makes earlier answers stale
    std::string readyUrl_;
    bool opened_ = false;
};

}  // namespace sy
