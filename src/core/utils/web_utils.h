#pragma once
// WebUtils: downloads of a text or a texture from a URL (as routines, or blocking), and URL query strings.
// Downloads go through the engine's HTTP requests; failures never throw: they are logged and call back with
// an empty text or no texture.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/routine/routine.h"

namespace engine {
class Texture2D;
}

namespace sy {

class WebUtils {
  public:
    using DataFunctionDelegate = std::function<void(const std::string& url, const std::string& content)>;
    using TextureDataFunctionDelegate =
        std::function<void(const std::string& url, std::shared_ptr<engine::Texture2D> texture)>;
    using QueryParams = std::map<std::string, std::string>;

    /// For the blocking download.
    WebUtils(std::string url, DataFunctionDelegate callback)
        : URL(std::move(url)), callback(std::move(callback)) {}

    std::string URL;
    DataFunctionDelegate callback;

    /// The text of the last finished download (empty after a failure).
    static std::string Content();
    /// False while a DownloadAndCallback runs; true once it or RunDownload has finished.
    static bool IsDownloadComplete() { return isDownloadComplete_.load(); }

    /// Blocking download of URL as text, for a worker thread or a tool.
    void RunDownload();
    /// Download as text, logging, and setting Content and IsDownloadComplete.
    static engine::Routine DownloadAndCallback(std::string url, DataFunctionDelegate callback);
    /// Download as text.
    static engine::Routine DownloadEnumerator(std::string url, DataFunctionDelegate callback);
    /// Download as a texture (PNG or JPEG).
    static engine::Routine DownloadToTexture(std::string url, TextureDataFunctionDelegate callback);

    /// The parameters after the first "?" (and before any second "?"); empty without a "?".
    static QueryParams GetQueryParamsFromURL(const std::string& url);
    /// "k=v&k2=v2": pieces without "=" or starting with "=" are skipped; keys and values are unescaped.
    static QueryParams ParseQueryString(const std::string& query);
    static std::optional<std::string> GetQueryParameterFromURL(const std::string& url,
                                                               const std::string& key);
    /// "true" or "false" in any letter case; `fallback` when absent or anything else.
    static bool GetBoolParameterFromURL(const std::string& url, const std::string& key, bool fallback);
    /// A 32-bit integer; `fallback` when absent or not a whole number.
    static int GetIntParameterFromURL(const std::string& url, const std::string& key, int fallback);
    /// "?k=v&k2=v2" with escaped keys and values, in the given order; empty for no pairs.
    static std::string QueryString(const std::vector<std::pair<std::string, std::string>>& pairs);

    static std::string EscapeURL(const std::string& text);
    static std::string UnEscapeURL(const std::string& text);

    /// Back to the state at start (tests).
    static void ResetForTest();

  private:
    static void SetContent(std::string text);

    static inline std::mutex contentMutex_;
    static inline std::string content_;
    static inline std::atomic<bool> isDownloadComplete_{false};
};

}  // namespace sy
