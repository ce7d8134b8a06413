#pragma once
// HTTP requests. Sent on a worker thread; the completion callback runs on the main thread, in the frame
// after the answer arrived. The backend is libcurl (TLS verification always on) or a recording twin.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    /// The largest answer body read unless a request says otherwise; larger answers are cut off and
    /// reported as an error.
    static constexpr std::size_t DEFAULT_MAX_BODY_BYTES = std::size_t{16} << 20;
    /// The most header bytes an answer may have.
    static constexpr std::size_t MAX_HEADER_BYTES = std::size_t{64} << 10;

    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double timeoutSeconds = 30.0;
    /// Off: a redirect comes back as its own answer (status 3xx, "Location" header) for the caller to
    /// judge.
    bool followRedirects = true;
    std::size_t maxBodyBytes = DEFAULT_MAX_BODY_BYTES;
};

struct HttpResponse {
    long status = 0;  // 0 when no answer came (see error)
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string error;  // transport failure, empty when an answer came
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
    /// The first header of that name (case-insensitive), empty when missing.
    std::string Header(const std::string& name) const;
};

class HttpBackend {
  public:
    virtual ~HttpBackend() = default;
    /// Performs the request; may be called from a worker thread.
    virtual HttpResponse Perform(const HttpRequest& request) = 0;
};

/// The real backend over libcurl.
class CurlHttpBackend final : public HttpBackend {
  public:
    HttpResponse Perform(const HttpRequest& request) override;
};

/// Answers from a table and keeps a log of every request (tests, headless runs).
class RecordingHttpBackend final : public HttpBackend {
  public:
    RecordingHttpBackend();
    HttpResponse Perform(const HttpRequest& request) override;
    /// The answer to requests whose URL starts with `prefix` (the longest match wins).
    void Respond(std::string prefix, HttpResponse response);
    std::vector<HttpRequest> Requests() const;

  private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

class Http {
  public:
    using Callback = std::function<void(const HttpResponse&)>;
    /// Sends in the background; `onDone` runs on the main thread from PumpCallbacks().
    static void Send(HttpRequest request, Callback onDone);
    /// Sends and waits (for tools and tests).
    static HttpResponse SendBlocking(const HttpRequest& request);
    /// Runs the callbacks of finished requests; the engine calls it once a frame.
    static int PumpCallbacks();
    /// Waits until every request sent so far has finished (not its callback).
    static void WaitIdle();
    /// At quit: drops the requests not yet sent, gives the one in flight a short fixed time, then cuts it
    /// off and stops the worker (before the process's exit handlers tear down the TLS library it uses).
    static void Shutdown();
    /// Replaces the backend (nullptr: back to libcurl). Waits for requests in flight first.
    static void SetBackend(std::shared_ptr<HttpBackend> backend);
};

}  // namespace engine
