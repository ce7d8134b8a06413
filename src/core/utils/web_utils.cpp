/*
 * Fetches text and images over HTTP and takes apart or builds URL query strings. Each routine
 * sends a GET through one helper, waits on the state it shares with the HTTP callback, turns the
 * response into an error text or nothing, and then reports to its own callback. The last text and
 * the completion flag are static, so all downloads that set them share one pair; a mutex guards
 * the text and the flag is atomic. The typed query getters build on one another, from the URL to
 * the parameter map to a single value with a fallback.
 */
#include "core/utils/web_utils.h"

#include <cctype>
#include <charconv>

#include "engine/log/log.h"
#include "engine/net/http.h"
#include "engine/render/assets/image_decoder.h"
#include "engine/render/assets/texture.h"

namespace sy {
namespace {

// Waits are awaited as named objects: GCC 12 destroys a temporary awaiter twice inside a coroutine.
struct PendingRequest {
    bool done = false;
    engine::HttpResponse response;
};

// Sends a GET and hands back a state the routine waits on; the callback runs on the main thread.
std::shared_ptr<PendingRequest> SendGet(const std::string& url) {
    // Owned jointly by the HTTP callback and the waiting routine, so an answer that arrives after
    // the routine is gone still has valid memory to write to.
    auto pending = std::make_shared<PendingRequest>();
    engine::HttpRequest request;
    request.url = url;
    engine::Http::Send(std::move(request), [pending](const engine::HttpResponse& r) {
        // The response goes in before the flag, because the waiting routine reads it as soon as
        // done is true.
        pending->response = r;
        pending->done = true;
    });
    return pending;
}

// The request's failure as text, or empty when the answer came with a success status.
std::string ErrorOf(const engine::HttpResponse& r) {
    // A transport error takes precedence over the status. Without one, status 404 gives "HTTP/1.1
    // 404", while 204 gives an empty text, so callers that need a body must check for it
    // themselves.
    if (!r.error.empty()) return r.error;
    if (r.status < 200 || r.status >= 300) return "HTTP/1.1 " + std::to_string(r.status);
    return {};
}

// Gives 0 to 15, or -1 for anything but a hex digit; UnEscapeURL relies on the negative value to
// leave malformed escapes alone.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::shared_ptr<engine::Texture2D> DecodeTexture(const std::string& bytes) {
    std::optional<engine::Image> image = engine::ImageDecoder::Decode(bytes);
    if (!image) return nullptr;
    return std::make_shared<engine::Texture2D>(std::move(*image));
}

}  // namespace

std::string WebUtils::Content() {
    // The copy is made while the lock is held, so a later SetContent cannot change the text a
    // caller received.
    std::lock_guard<std::mutex> lock(contentMutex_);
    return content_;
}

void WebUtils::SetContent(std::string text) {
    std::lock_guard<std::mutex> lock(contentMutex_);
    content_ = std::move(text);
}

void WebUtils::ResetForTest() {
    SetContent({});
    isDownloadComplete_ = false;
}

void WebUtils::RunDownload() {
    std::string text;
    engine::HttpRequest request;
    request.url = URL;
    const engine::HttpResponse r = engine::Http::SendBlocking(request);
    // On failure the text stays empty, and both Content and the callback receive that empty text.
    // A success status with an empty body is not logged here.
    if (const std::string error = ErrorOf(r); !error.empty()) {
        engine::Log::Warning("{0}", error);
    } else {
        text = r.body;
    }
    isDownloadComplete_ = true;
    SetContent(text);
    // Runs on the thread that called RunDownload, so the callback must suit that thread.
    if (callback) callback(URL, text);
}

// The parameters are taken by value because they must outlive the wait: a reference could dangle
// once the routine is suspended.
engine::Routine WebUtils::DownloadAndCallback(std::string url, DataFunctionDelegate callback) {
    isDownloadComplete_ = false;
    engine::Log::Info("Downloading[{0}]", url);
    auto pending = SendGet(url);
    engine::WaitUntil answered{[pending] { return pending->done; }};
    co_await answered;
    const std::string error = ErrorOf(pending->response);
    // An empty body counts as a failure here and is logged as "no data", whereas
    // DownloadEnumerator passes it on as a normal result.
    if (error.empty() && !pending->response.body.empty()) {
        SetContent(pending->response.body);
        if (callback) callback(url, pending->response.body);
    } else {
        engine::Log::Error("Error downloading [{0}]: {1}", url, error.empty() ? "no data" : error);
        SetContent({});
        if (callback) callback(url, std::string());
    }
    // Set last, so code polling for this download finds Content already updated and the callback
    // already run.
    isDownloadComplete_ = true;
}

engine::Routine WebUtils::DownloadEnumerator(std::string url, DataFunctionDelegate callback) {
    auto pending = SendGet(url);
    engine::WaitUntil answered{[pending] { return pending->done; }};
    co_await answered;
    const std::string error = ErrorOf(pending->response);
    if (!error.empty()) {
        engine::Log::Error("Error: [{0}] downloading from: [{1}]", error, url);
        if (callback) callback(url, std::string());
    } else if (callback) {
        callback(url, pending->response.body);
    }
}

engine::Routine WebUtils::DownloadToTexture(std::string url, TextureDataFunctionDelegate callback) {
    auto pending = SendGet(url);
    engine::WaitUntil answered{[pending] { return pending->done; }};
    co_await answered;
    std::string error = ErrorOf(pending->response);
    std::shared_ptr<engine::Texture2D> texture;
    if (error.empty()) {
        // A successful answer can still hold bytes that do not decode; that becomes an error too,
        // and the callback then gets a null texture.
        texture = DecodeTexture(pending->response.body);
        if (!texture) error = "not an image";
    }
    if (!error.empty()) engine::Log::Error("Error Downloading:{0}", error);
    if (callback) callback(url, texture);
}

WebUtils::QueryParams WebUtils::GetQueryParamsFromURL(const std::string& url) {
    const std::size_t q = url.find('?');
    if (q == std::string::npos) return {};
    // For "a?x=1?y=2" the marks are at 1 and 5, so 3 characters are taken from index 2: "x=1".
    const std::size_t end = url.find('?', q + 1);
    return ParseQueryString(url.substr(q + 1, end == std::string::npos ? std::string::npos : end - q - 1));
}

WebUtils::QueryParams WebUtils::ParseQueryString(const std::string& query) {
    QueryParams out;
    std::size_t start = 0;
    // The last piece sets start to size + 1, which ends the loop. After a trailing "&" start
    // equals the size, giving one empty piece that is skipped below.
    while (start <= query.size()) {
        std::size_t amp = query.find('&', start);
        if (amp == std::string::npos) amp = query.size();
        const std::string piece = query.substr(start, amp - start);
        const std::size_t eq = piece.find('=');
        // Only the first "=" splits, so "a=b=c" maps a to "b=c". Unescaping comes after splitting,
        // so an escaped "&" or "=" stays part of its key or value. A repeated key keeps its last
        // value.
        if (eq != std::string::npos && eq > 0)
            out[UnEscapeURL(piece.substr(0, eq))] = UnEscapeURL(piece.substr(eq + 1));
        start = amp + 1;
    }
    return out;
}

std::optional<std::string> WebUtils::GetQueryParameterFromURL(const std::string& url,
                                                              const std::string& key) {
    const QueryParams params = GetQueryParamsFromURL(url);
    const auto it = params.find(key);
    if (it == params.end()) return std::nullopt;
    return it->second;
}

bool WebUtils::GetBoolParameterFromURL(const std::string& url, const std::string& key, bool fallback) {
    const auto value = GetQueryParameterFromURL(url, key);
    if (!value) return fallback;
    std::string lower;
    // The cast to unsigned char is required: tolower is undefined for negative char values, which
    // non-ASCII bytes can be.
    for (char c : *value)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true") return true;
    if (lower == "false") return false;
    return fallback;
}

int WebUtils::GetIntParameterFromURL(const std::string& url, const std::string& key, int fallback) {
    const auto value = GetQueryParameterFromURL(url, key);
    if (!value || value->empty()) return fallback;
    const char* first = value->data();
    // from_chars accepts "-" but not "+". The sign reaches this point only when the URL has it as
    // "%2B", since a bare "+" was unescaped to a space.
    if (*first == '+') ++first;  // an explicit sign is a whole number too
    int parsed = 0;
    const auto [end, ec] = std::from_chars(first, value->data() + value->size(), parsed);
    // The whole text must be consumed, so "12px" gives the fallback, and so does "3000000000",
    // which overflows an int.
    if (ec != std::errc() || end != value->data() + value->size()) return fallback;
    return parsed;
}

std::string WebUtils::QueryString(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string out;
    for (const auto& [k, v] : pairs) {
        out += out.empty() ? '?' : '&';
        out += EscapeURL(k) + "=" + EscapeURL(v);
    }
    return out;
}

std::string WebUtils::EscapeURL(const std::string& text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    // The byte must be unsigned so that c >> 4 stays within 0 to 15 as an index into HEX. A space
    // (0x20) becomes "%20", and a two-byte UTF-8 character becomes two escapes.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 15];
        }
    }
    return out;
}

// Decodes in a single pass: "%41" gives 4 * 16 + 1 = 65, "A". An escape that is cut short or has a
// non-hex digit, such as "%2" at the end or "%zz", is copied unchanged.
std::string WebUtils::UnEscapeURL(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            // Skips the two digits, and the loop's own step skips the "%". Decoded characters are
            // not examined again, so "%2541" becomes "%41".
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace sy
