#pragma once
// The analytics service: custom events and the standard events, and the limit on user tracking. The
// desktop form writes every delivered event as one JSON line to "analytics.jsonl" beside the save; the
// recording twin keeps them for tests.
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sy {

/// One call to the service: a custom event by its name, or a standard event with its parameters.
struct AnalyticsServiceCall {
    std::string event;
    bool standard = false;
    nlohmann::json standardParameters = nlohmann::json::object();
    nlohmann::json parameters = nlohmann::json::object();
};

class IAnalyticsService {
  public:
    virtual ~IAnalyticsService() = default;
    /// True when the event was delivered.
    virtual bool Deliver(const AnalyticsServiceCall& call) = 0;
    virtual void SetLimitUserTracking(bool limited) = 0;

    /// The service every sender uses; made on first use (the desktop form) unless one is set.
    static IAnalyticsService& Current();
    static void SetCurrent(std::shared_ptr<IAnalyticsService> service);
    static void Reset();
};

class JsonLinesAnalyticsService final : public IAnalyticsService {
  public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    explicit JsonLinesAnalyticsService(std::filesystem::path file) : file_(std::move(file)) {}
    /// The file beside the stored settings.
    static std::shared_ptr<JsonLinesAnalyticsService> CreateDefault();

    bool Deliver(const AnalyticsServiceCall& call) override;
    void SetLimitUserTracking(bool limited) override { limitUserTracking_ = limited; }
    const std::filesystem::path& file() const { return file_; }

  private:
    std::filesystem::path file_;
    bool limitUserTracking_ = false;
    bool reportedFailure_ = false;
};

class RecordingAnalyticsService final : public IAnalyticsService {
  public:
    bool Deliver(const AnalyticsServiceCall& call) override {
        if (failDeliveries) return false;
        calls.push_back(call);
        return true;
    }
    void SetLimitUserTracking(bool limited) override { limitUserTracking = limited; }

    std::vector<AnalyticsServiceCall> calls;
    bool limitUserTracking = false;
    bool failDeliveries = false;
};

}  // namespace sy
