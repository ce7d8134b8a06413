#pragma once
// WorldTrackBitsCreator: at the start of a level, once its world is there, has its sign creator put the
// exit signs beside the level's tracks.
#include <memory>
#include <string>

#include "engine/object/component.h"

namespace engine {
class FieldReader;
}

namespace sy {

class TrackLollipopCreator;

class WorldTrackBitsCreator : public engine::Behaviour {
  public:
    static constexpr const char* DEFAULT_CREATOR = "round/signs/lollipop_creator";

    std::shared_ptr<TrackLollipopCreator> lollipopCreator;

    /// Authored: "lollipopCreator" (resource path).
    void Read(const engine::FieldReader& r);
    void Start() override;
    void Update() override;
};

}  // namespace sy
