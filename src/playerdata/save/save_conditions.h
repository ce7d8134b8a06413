#pragma once
// When a requested save becomes due: at once (CountedSaveCondition) or a fixed time after the first
// request (TimedSaveCondition). The save owner asks both after every frame; a write consumes both.
#include <cstdint>
#include <functional>

namespace sy {

class ISaveCondition {
  public:
    virtual ~ISaveCondition() = default;
    virtual bool IsRequired() const = 0;
    virtual void Consume() = 0;
    virtual void Request() = 0;
};

class CountedSaveCondition : public ISaveCondition {
  public:
    explicit CountedSaveCondition(std::int32_t threshold = 1) : requestThreshold(threshold) {}
    bool IsRequired() const override { return requestCount >= requestThreshold; }
    void Consume() override { requestCount = 0; }
    void Request() override { ++requestCount; }

    std::int32_t requestCount = 0;
    std::int32_t requestThreshold;
};

/// Due `duration` seconds of game time after the first unanswered request.
class TimedSaveCondition : public ISaveCondition {
  public:
    /// `now` gives the game time in seconds (the engine's scaled time since start).
    TimedSaveCondition(float duration, std::function<float()> now)
        : requestDuration(duration), now_(std::move(now)) {}

    bool IsRequired() const override { return isRequested && now_() - requestTime >= requestDuration; }
    void Consume() override { isRequested = false; }
    void Request() override;
    /// A request due `limit` seconds after the previous request (see the save owner's medium priority).
    void RequestWithNewLimit(float limit);

    float requestTime = 0.0f;
    float requestDuration;
    bool isRequested = false;

  private:
    std::function<float()> now_;
};

}  // namespace sy
