/*
 * Asks for a page itself first and hands its address to the user's browser once an answer below
 * 300 has arrived and the view is shown. Load starts a chain of requests in which every redirect
 * target passes the same host check as the first address. Answers and Show both end in
 * OpenIfReady, so the two may come in either order, and generation_ drops answers that belong to
 * an earlier load.
 */
#include "ui/web/browser_web_page_view.h"

#include <fmt/format.h>

#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/net/http.h"
#include "engine/object/ref.h"
#include "engine/platform/platform_services.h"
#include "engine/settings/settings.h"

namespace sy {

SY_REGISTER_COMPONENT(BrowserWebPageView);

namespace {
/// The host of an "https://host[:port]/..." address; empty for anything else.
std::string HttpsHost(const std::string& url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size() || url.compare(0, scheme.size(), scheme) != 0) return {};
    const std::size_t start = scheme.size();
    std::size_t end = url.find_first_of("/?#", start);
    if (end == std::string::npos) end = url.size();
    std::string authority = url.substr(start, end - start);
    if (authority.find('@') != std::string::npos) return {};  // no credentials in a page address
    // Drops the port, so "Host:8443" ends up as "host" and the port plays no part in the check.
    if (const auto colon = authority.find(':'); colon != std::string::npos) authority.resize(colon);
    for (char& c : authority)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return authority;
}
}  // namespace

std::string BrowserWebPageView::AllowedHost() {
    return engine::Settings::Main().GetString(HOST_SETTING, DEFAULT_HOST);
}

// The setting is compared as stored while the address's host is in lower case, so the setting has
// to be in lower case to match.
bool BrowserWebPageView::IsAllowed(const std::string& url) {
    const std::string host = HttpsHost(url);
    return !host.empty() && host == AllowedHost();
}

void BrowserWebPageView::Load(const std::string& url) {
    ++generation_;
    readyUrl_.clear();
    opened_ = false;
    OnPageStarted.Invoke(url);
    Request(url, 0);
}

void BrowserWebPageView::Request(const std::string& url, int redirects) {
    if (!IsAllowed(url)) {
        OnPageErrorReceived.Invoke(REFUSED_ADDRESS,
                                   fmt::format("not an HTTPS page of {0}: {1}", AllowedHost(), url));
        return;
    }
    engine::HttpRequest request;
    request.url = url;
    // Redirects come back as answers, so that each new address goes through IsAllowed before it is
    // asked for.
    request.followRedirects = false;
    request.timeoutSeconds = 15.0;
    const int generation = generation_;
    engine::Ref<BrowserWebPageView> self(this);
    engine::Http::Send(request, [self, generation, url, redirects](const engine::HttpResponse& r) {
        BrowserWebPageView* view = self.Get();
        // The view may be gone or have moved on to another load by the time the answer arrives.
        if (!view || view->generation_ != generation) return;
        if (!r.error.empty() || r.status == 0) {
            view->OnPageErrorReceived.Invoke(NO_ANSWER, r.error.empty() ? std::string("no answer") : r.error);
            return;
        }
        if (r.status >= 300 && r.status < 400) {
            const std::string next = r.Header("Location");
            // The first request counts 0, so five redirects are followed and a sixth one is the
            // error.
            if (next.empty() || redirects >= MAX_REDIRECTS) {
                view->OnPageErrorReceived.Invoke(static_cast<int>(r.status), "redirect not followed");
                return;
            }
            view->Request(next, redirects + 1);
            return;
        }
        if (r.status >= 400) {
            view->OnPageErrorReceived.Invoke(static_cast<int>(r.status), fmt::format("HTTP {0}", r.status));
            return;
        }
        // Set before the event because a handler may call Show, which opens the page at once;
        // opened_ then makes the call below do nothing.
        view->readyUrl_ = url;
        view->OnPageFinished.Invoke(static_cast<int>(r.status), url);
        view->OpenIfReady();
    });
}

void BrowserWebPageView::Stop() {
    ++generation_;
    readyUrl_.clear();
}

void BrowserWebPageView::Show() {
    shown_ = true;
    OpenIfReady();
}

void BrowserWebPageView::Hide() {
    shown_ = false;
}

void BrowserWebPageView::OpenIfReady() {
    // Once per load, when the panel wants the page seen.
    if (!shown_ || opened_ || readyUrl_.empty()) return;
    opened_ = true;
    engine::Log::Info(this, "Opening the web page {0} in the browser", readyUrl_);
    engine::PlatformServices::Shell().OpenUrl(readyUrl_);
}

}  // namespace sy
