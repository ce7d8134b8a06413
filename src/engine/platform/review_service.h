#pragma once
// The store's in-app review flow. The desktop has none (not supported; a request answers an error); the
// recording twin counts requests and answers as a test sets it.
#include <functional>
#include <string>

namespace engine {

class ReviewService {
  public:
    /// Empty on success, else the service's error.
    using Done = std::function<void(const std::string& error)>;
    virtual ~ReviewService() = default;
    virtual bool IsSupported() const = 0;
    /// Requests a review flow and launches it; `done` runs on the main thread with the outcome.
    virtual void RequestAndLaunch(Done done) = 0;
};

class DesktopReviewService final : public ReviewService {
  public:
    static constexpr const char* NOT_AVAILABLE = "no in-app review on this device";
    bool IsSupported() const override { return false; }
    void RequestAndLaunch(Done done) override {
        if (done) done(NOT_AVAILABLE);
    }
};

class RecordingReviewService final : public ReviewService {
  public:
    bool IsSupported() const override { return supported; }
    void RequestAndLaunch(Done done) override {
        ++requests;
        if (done) done(error);
    }
    bool supported = true;
    std::string error;  // the answer to every request
    int requests = 0;
};

}  // namespace engine
