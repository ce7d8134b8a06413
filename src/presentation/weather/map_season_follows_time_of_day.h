#pragma once
// MapSeasonFollowsTimeOfDay: on the world's weather object, makes the map's season changer show the
// season's night set while it is night, and apply the season again whenever the time of day turns.
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace sy {

class WorldMapSeasonChanger;

class MapSeasonFollowsTimeOfDay : public engine::Behaviour {
  public:
    void Start() override;
    void Update() override;

  private:
    void Link(WorldMapSeasonChanger& changer);

    engine::Ref<WorldMapSeasonChanger> changer_;
    engine::Subscription turned_;
};

}  // namespace sy
