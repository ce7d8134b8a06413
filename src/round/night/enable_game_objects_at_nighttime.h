#pragma once
// EnableGameObjectsAtNighttime: switches two sets of scene objects as the round's time of day turns: by
// night the day objects go and the night objects come, by day the reverse, one object at a time after
// shuffled random delays that add up to the delay range, so lights come on and go off gradually. A new
// turn stops a switch still running and leaves its remaining objects as they are.
//
// Authored fields: randomDelay [from, to] (seconds), dayObjects and nightObjects (names of this object's
// children, any depth).
#include <string>
#include <vector>

#include "core/containers/ranges.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"

namespace engine {
class FieldReader;
class GameObject;
}  // namespace engine

namespace sy {

class EnableGameObjectsAtNighttime : public engine::Behaviour {
  public:
    EnableGameObjectsAtNighttime() = default;
    EnableGameObjectsAtNighttime(const EnableGameObjectsAtNighttime& other);

    FloatRange randomDelay{0.0f, 0.0f};
    bool wasNight = false;
    std::vector<engine::Ref<engine::GameObject>> dayObjects;
    std::vector<engine::Ref<engine::GameObject>> nightObjects;

    /// n delays that add up to `total`: pairs a − a·r and a + a·r round a = total / n, an odd last one a;
    /// shuffled.
    static std::vector<float> SwitchDelays(float total, int n);

    void Read(const engine::FieldReader& r);
    void Start() override;
    void Update() override;

  private:
    engine::Routine SwitchObjects(std::vector<engine::Ref<engine::GameObject>> hide,
                                  std::vector<engine::Ref<engine::GameObject>> show);

    std::vector<std::string> dayNames_, nightNames_;
    engine::RoutineHandle running_;
};

}  // namespace sy
