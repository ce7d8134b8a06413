#pragma once
// Each scene gets its own weather object (its WeatherManager, sun and sky), made while the scene loads and
// dropped when the next load begins:
//
//   LoadingCreateWeatherPrefab       (Loading scene) at the first started-loading event, makes the
//                                    weather template of the scene being loaded, if it has one.
//                                    Authored: "weatherPrefabs", one template path per scene by build
//                                    index ("" for none).
//   DestroyWeatherObjectOnLoadScene  (on the weather object) keeps it across the load that made it; at
//                                    the next load it destroys the current WeatherManager's object.
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"

namespace engine {
class FieldReader;
}

namespace sy {

class LoadingCreateWeatherPrefab : public engine::Behaviour {
  public:
    std::vector<std::string> weatherPrefabs;

    void Read(const engine::FieldReader& r);
    void Start() override;

  private:
    engine::Subscription started_;
};

class DestroyWeatherObjectOnLoadScene : public engine::Behaviour {
  public:
    void Awake() override;

  private:
    engine::Subscription load_;
};

}  // namespace sy
