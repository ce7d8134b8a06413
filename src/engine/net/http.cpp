/*
 * Carries HTTP requests from the game to a backend and brings the answers back. Http forwards to
 * one process-wide Dispatcher, whose worker thread takes jobs from a queue one at a time, performs
 * them and stores each response with its callback until Pump hands them over on the calling
 * thread. Blocking sends skip that queue and call the backend directly. One mutex guards the state
 * that the worker and the callers share, and it is held neither during a transfer nor during a
 * callback. At quit, Shutdown has to run while the worker can still finish or be cut off.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/log/log.h"

namespace engine {
namespace {

bool EqualsNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Set when the process quits: a request still running is cut off.
std::atomic<bool>& QuitAbort() {
    static std::atomic<bool> abort{false};
    return abort;
}

// curl calls this during a transfer; a nonzero result makes curl_easy_perform fail, which lets the
// worker return and be joined.
int AbortOnQuit(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return QuitAbort().load() ? 1 : 0;
}

// What one transfer has read so far, with its limits: past one the transfer stops (a short count tells
// curl to abort).
struct Reading {
    HttpResponse* response;
    std::size_t maxBody;
    std::size_t headerBytes = 0;
    bool bodyTooLarge = false;
    bool headersTooLarge = false;
};

// Catches bodies whose size was not announced, or that grow past the limit while arriving. A body
// of exactly maxBody bytes still passes. The flag tells Perform why curl reports a write error.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* reading = static_cast<Reading*>(user);
    const std::size_t n = size * count;
    if (reading->response->body.size() + n > reading->maxBody) {
        reading->bodyTooLarge = true;
        return 0;
    }
    reading->response->body.append(data, n);
    return n;
}

// curl passes one header line per call. The byte count also includes lines that are not stored and
// the headers of redirects followed on the way, so the limit covers the whole transfer.
size_t WriteHeader(char* data, size_t size, size_t count, void* user) {
    auto* reading = static_cast<Reading*>(user);
    reading->headerBytes += size * count;
    if (reading->headerBytes > HttpRequest::MAX_HEADER_BYTES) {
        reading->headersTooLarge = true;
        return 0;
    }
    std::string line(data, size * count);
    // The status line and the closing blank line normally have no colon and are skipped. Splitting
    // at the first colon keeps later ones in the value: "Date: 10:30" gives "Date" and "10:30".
    const auto colon = line.find(':');
    if (colon != std::string::npos) {
        auto trim = [](std::string s) {
            const auto b = s.find_first_not_of(" \t\r\n");
            const auto e = s.find_last_not_of(" \t\r\n");
            return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
        };
        reading->response->headers.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
    }
    return size * count;
}

// One worker thread sends requests in order; finished callbacks wait for the main thread.
class Dispatcher {
  public:
    /// At quit (the save is written by then), a request still running gets this long to finish; requests
    /// not yet sent are dropped. The game owes the server those, and says so in its stored settings.
    static constexpr std::chrono::milliseconds QUIT_WAIT{2000};

    ~Dispatcher() { Shutdown(); }

    // Also run by the destructor. After an earlier call with nothing sent since, the count is 0
    // and the worker is already joined, so it returns at once.
    void Shutdown() {
        {
            std::unique_lock lock(mutex_);
            stop_ = true;
            // Dropped jobs will never reach the worker, so they have to leave the count here: with
            // one running and three queued it goes from 4 to 1, and the wait below is for the
            // running one alone. Their callbacks never run.
            inFlight_ -= static_cast<int>(queue_.size());
            queue_.clear();
            wake_.notify_all();
            idle_.wait_for(lock, QUIT_WAIT, [this] { return inFlight_ == 0; });
        }
        // Raised only after the wait, so the running request gets its grace period. The join comes
        // after the lock is released, because the worker needs the mutex to store its response and
        // would otherwise never end.
        QuitAbort().store(true);
        if (worker_.joinable()) worker_.join();
    }

    void Send(HttpRequest request, Http::Callback onDone) {
        std::lock_guard lock(mutex_);
        // The thread starts with the first request, so a process that sends none has no worker.
        // Run blocks on the mutex until the job below is queued.
        if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
        queue_.push_back({std::move(request), std::move(onDone)});
        ++inFlight_;
        wake_.notify_all();
    }

    int Pump() {
        {
            // The usual frame has nothing to hand over: no list is made for it (a deque allocates even
            // when empty).
            std::lock_guard lock(mutex_);
            if (done_.empty()) return 0;
        }
        std::deque<std::pair<Http::Callback, HttpResponse>> done;
        {
            std::lock_guard lock(mutex_);
            // Taking the whole list at once means that answers to requests sent by these callbacks
            // wait for a later Pump.
            done.swap(done_);
        }
        // Outside the lock, so a callback may send again.
        for (auto& [cb, response] : done) {
            if (cb) cb(response);
        }
        return static_cast<int>(done.size());
    }

    void WaitIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return inFlight_ == 0; });
    }

    void SetBackend(std::shared_ptr<HttpBackend> b) {
        // Has to come before the lock below: WaitIdle takes the same mutex, which is not
        // recursive.
        WaitIdle();
        std::lock_guard lock(mutex_);
        backend_ = b ? std::move(b) : std::make_shared<CurlHttpBackend>();
    }

    std::shared_ptr<HttpBackend> Backend() {
        std::lock_guard lock(mutex_);
        return backend_;
    }

  private:
    struct Job {
        HttpRequest request;
        Http::Callback onDone;
    };

    void Run() {
        for (;;) {
            Job job;
            std::shared_ptr<HttpBackend> backend;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
                // The predicate also wakes for stop_, so an empty queue here means quitting.
                if (stop_ && queue_.empty()) return;
                job = std::move(queue_.front());
                queue_.pop_front();
                // A copy of the pointer keeps the backend alive during Perform, which runs without
                // the lock so that Send and Pump are not held up by a slow transfer.
                backend = backend_;
            }
            HttpResponse response = backend->Perform(job.request);
            {
                std::lock_guard lock(mutex_);
                // Stored under the same lock as the decrement, so once WaitIdle returns, the
                // responses are ready for Pump.
                done_.emplace_back(std::move(job.onDone), std::move(response));
                --inFlight_;
            }
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    std::deque<std::pair<Http::Callback, HttpResponse>> done_;
    std::shared_ptr<HttpBackend> backend_ = std::make_shared<CurlHttpBackend>();
    std::thread worker_;
    // Jobs queued or being performed. Responses waiting for their callback are no longer counted.
    int inFlight_ = 0;
    bool stop_ = false;
};

Dispatcher& D() {
    static Dispatcher dispatcher;  // the process's one HTTP queue
    return dispatcher;
}

}  // namespace

std::string HttpResponse::Header(const std::string& name) const {
    for (const auto& [k, v] : headers) {
        if (EqualsNoCase(k, name)) return v;
    }
    return {};
}

HttpResponse CurlHttpBackend::Perform(const HttpRequest& request) {
    // A function-local static is initialised once even if the worker and a SendBlocking caller
    // arrive together.
    static const bool initialised = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)initialised;
    HttpResponse response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "curl could not start";
        return response;
    }
    curl_slist* headers = nullptr;
    for (const auto& [k, v] : request.headers)
        headers = curl_slist_append(headers, (k + ": " + v).c_str());
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    if (request.method != "GET" && request.method != "HEAD") {
        // curl does not copy this data, so request.body has to stay alive until the transfer ends.
        // The explicit size lets the body contain zero bytes. A body set on a GET or HEAD request
        // is not sent.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    // Without this curl would wait for a body that a HEAD answer does not have.
    if (request.method == "HEAD") curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // Limits the whole transfer, not just connecting: 30.0 becomes 30000 ms. curl takes 0 as no
    // limit.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000.0));
    // Keeps curl from using signals for timeouts, which do not suit a process with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    Reading reading{&response, request.maxBodyBytes};
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reading);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, WriteHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &reading);
    // An answer that announces a larger body is refused before any of it is read.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortOnQuit);
    // The progress callback is called only when progress reporting is on, so AbortOnQuit depends
    // on this.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    const CURLcode rc = curl_easy_perform(curl);
    // The limits are checked before the general error, since stopping in a write callback would
    // otherwise show up as a plain write error. All failures leave status at 0.
    if (reading.bodyTooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
        response.error = "the answer is larger than " + std::to_string(request.maxBodyBytes) + " bytes";
        response.body.clear();
        Log::Warning("HTTP: {0}; it is not read", response.error);
    } else if (reading.headersTooLarge) {
        response.error = "the answer's headers are larger than " +
                         std::to_string(HttpRequest::MAX_HEADER_BYTES) + " bytes";
        response.body.clear();
        Log::Warning("HTTP: {0}; it is not read", response.error);
    } else if (rc != CURLE_OK) {
        response.error = curl_easy_strerror(rc);
    } else {
        // Any HTTP status counts as an answer: a 404 leaves error empty, and ok() is false because
        // of the status.
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return response;
}

struct RecordingHttpBackend::Impl {
    std::mutex mutex;
    std::vector<std::pair<std::string, HttpResponse>> answers;
    std::vector<HttpRequest> log;
};

RecordingHttpBackend::RecordingHttpBackend() : impl_(std::make_shared<Impl>()) {}

HttpResponse RecordingHttpBackend::Perform(const HttpRequest& request) {
    std::lock_guard lock(impl_->mutex);
    impl_->log.push_back(request);
    const HttpResponse* best = nullptr;
    std::size_t bestLen = 0;
    for (const auto& [prefix, answer] : impl_->answers) {
        // Matches only at the start of the URL. With >=, a later answer for the same prefix
        // replaces the earlier one, and an empty prefix serves as a fallback for every URL.
        if (request.url.rfind(prefix, 0) == 0 && (prefix.size() >= bestLen || !best)) {
            best = &answer;
            bestLen = prefix.size();
        }
    }
    if (best) return *best;
    HttpResponse none;
    none.error = "no recorded answer for " + request.url;
    return none;
}

void RecordingHttpBackend::Respond(std::string prefix, HttpResponse response) {
    std::lock_guard lock(impl_->mutex);
    impl_->answers.emplace_back(std::move(prefix), std::move(response));
}

std::vector<HttpRequest> RecordingHttpBackend::Requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->log;
}

void Http::Send(HttpRequest request, Callback onDone) {
    D().Send(std::move(request), std::move(onDone));
}
// Runs on the caller's thread, possibly while the worker is using the same backend, so a backend
// has to cope with concurrent calls. WaitIdle does not count this request.
HttpResponse Http::SendBlocking(const HttpRequest& request) {
    return D().Backend()->Perform(request);
}
int Http::PumpCallbacks() {
    return D().Pump();
}
void Http::Shutdown() {
    D().Shutdown();
}
void Http::WaitIdle() {
    D().WaitIdle();
}
void Http::SetBackend(std::shared_ptr<HttpBackend> backend) {
    D().SetBackend(std::move(backend));
}

}  // namespace engine
