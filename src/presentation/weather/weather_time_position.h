#pragma once
// WeatherTimePosition: puts its object where the object of the first entry whose hours hold the current
// time of day stands (world position and rotation), so that, for example, the sun sits low in the east in
// the morning and high at noon. Without a matching entry it stays where it is.
//
// Authored: "times": [{"time": {"from": 5, "to": 9}, "obj": "SunMorning"}, ...], hours with both ends
// included; "obj" names an object below this object's parent (its siblings and their children).
#include <string>
#include <vector>

#include "core/containers/ranges.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class FieldReader;
class GameObject;
}  // namespace engine

namespace sy {

class WeatherTimePosition : public engine::Behaviour {
  public:
    struct TimeObject {
        FloatRange time;
        engine::Ref<engine::GameObject> obj;
    };

    std::vector<TimeObject> times;

    void Read(const engine::FieldReader& r);
    void Awake() override;
    void Update() override;
    /// Takes up the place of the entry for `hours`; false when none holds it.
    bool PlaceFor(float hours);

  private:
    std::vector<std::string> names_;
};

}  // namespace sy
