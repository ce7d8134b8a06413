#pragma once
// ModifyTrainSpawningData: a scene marker that limits how many kinds of the level's default trains a round
// uses; the spawn controller draws that many kinds at random when it fills its bag of trains.
#include "engine/object/component.h"

namespace engine {
class FieldReader;
}

namespace sy {

class ModifyTrainSpawningData : public engine::Behaviour {
  public:
    int trainTypesToKeep = 1;

    void Read(const engine::FieldReader& r);
};

}  // namespace sy
