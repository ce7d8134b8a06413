#pragma once
// TimeScaleController: owns the engine's time scale during a round. Effects register named requests with
// a scale and a priority; each frame the request of the highest priority sets the time scale, and the
// physics step follows it. When the controller goes away, normal speed returns.
#include <string>
#include <unordered_map>
#include <vector>

#include "core/singletons/singleton_behaviour.h"

namespace sy {

class TimeScaleController : public SingletonBehaviour<TimeScaleController> {
  public:
    static constexpr const char* kResourceName = "TimeScaleController";
    static constexpr float DEFAULT_TIME_SCALE = 1.0f;
    /// The physics step at time scale 1 (set at boot for the device by the resolution controller).
    static inline float PhysicsDefaultTimeStep = 0.02f;

    struct TimeScaleInfo {
        float scale = DEFAULT_TIME_SCALE;
        int priority = 0;  // higher wins
    };

    /// The controller of the loaded scenes, made in the active scene when there is none yet (so normal
    /// speed returns with that scene).
    static TimeScaleController& FindOrCreate();

    void AddTimeScalar(const std::string& id, float scale, int priority);
    /// Sets the scale, and the priority only when `priority` is 0 or more.
    void UpdateTimeScalar(const std::string& id, float scale, int priority);
    void AddOrUpdateTimeScalar(const std::string& id, float scale, int priority);
    void RemoveTimeScalar(const std::string& id);

    void SetTimeScalingEnabled(bool enabled) { scaleTime = enabled; }
    void EnableTimeScaling() { scaleTime = true; }
    void DisableTimeScaling() { scaleTime = false; }

    /// 1 without requests; else the scale of the highest priority, the earliest in request order on a tie.
    float GetHighestPriorityScalarValue() const;

    void Update() override;

    bool scaleTime = true;

  protected:
    void OnDestroy() override;

  private:
    // Requests in the order the game has always kept them: addition order, except that a request added
    // after a removal takes the slot freed most recently.
    struct Slot {
        std::string id;
        TimeScaleInfo info;
        bool used = false;
    };
    std::vector<Slot> slots_;
    std::vector<int> freeSlots_;
    std::unordered_map<std::string, int> slotOf_;
};

}  // namespace sy
