#pragma once
// SpeedTrainsOffScreen: in a tutorial round, once no scripted train waits and every train is on the track
// of its right exit, hurries them all off the level (the last-train movement: three times as fast, no
// stopping, no touch), unless two of them would meet on the way. Two trains meet when the stretches they
// occupy or will use pass within TRAIN_COLLISION_DISTANCE of each other on the ground; even then they are
// hurried when none uses a connection the player laid and no two leave by the same exit track from
// opposite headings.
//
// Authored in a tutorial level's scene: {"type": "SpeedTrainsOffScreen"}. Works on the update of the
// Game_Tutorial state; its working lists keep their storage from frame to frame.
#include <vector>

#include "core/heading.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace sy {

class Track;
class Train;

class SpeedTrainsOffScreen : public engine::Behaviour {
  public:
    static constexpr float TRAIN_COLLISION_DISTANCE = 12.0f;

    /// Trains handed to the last-train movement by this component.
    int trainsHurried = 0;

    void Start() override;
    void OnDestroy() override;
    /// One tutorial frame's check (the Game_Tutorial update).
    void TutorialUpdate();

  private:
    /// The ground points, TRAIN_COLLISION_DISTANCE apart, from a train's tail to its exit.
    struct TrainPath {
        std::vector<engine::Vector2> points;
    };
    /// The exit track a train takes and the heading it came in with.
    struct TakenTrack {
        const Track* track = nullptr;
        Heading heading = Heading::Right;
    };
    void TracePath(const Train& train, TrainPath& path) const;
    static bool ComeClose(const TrainPath& a, const TrainPath& b);
    void Hurry(Train& train);

    std::vector<TrainPath> paths_;
    std::vector<TakenTrack> taken_;
    std::vector<engine::Ref<Train>> hurried_;
    bool subscribed_ = false;
};

}  // namespace sy
