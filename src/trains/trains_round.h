#pragma once
// TrainsRound: a round's trains as one service. It holds the events every train of the round raises (one
// set per round, where they used to be process-wide) and the answers the trains ask of the round above
// them. The round's assembly makes it on the round's root beside the round's context; a train, carriage or
// component finds it through its own scene, so a scene of lone trains (a tool, a test) gets one of its own
// on first use and two rounds never hear each other.
#include <functional>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "trains/component_base/train_part_events.h"
#include "trains/crash/train_crash_events.h"
#include "trains/environment/game_effects.h"
#include "trains/round_neighbour.h"
#include "trains/train_events.h"
#include "trains/trains_moving_events.h"

namespace engine {
class Scene;
}

namespace sy {

class DeviceEffectsQuality;
class ICrashFeedbackServices;
class ICrashRound;
class ITrainHost;
class ITrainControllerRound;
struct TrainControllerSettings;

class TrainsRound : public engine::Behaviour {
  public:
    TrainsRound() = default;
    TrainsRound(const TrainsRound&) = delete;
    TrainsRound& operator=(const TrainsRound&) = delete;

    /// The service on the round's object, made there when it has none yet (or the one a user in the round's
    /// scene made before the round was built).
    static TrainsRound& On(engine::GameObject& round);
    /// The service of the scene `inScene` sits in: the one on a root object of that scene, else made on a
    /// root object of its own named "TrainsRound".
    static TrainsRound& Of(const engine::Component& inScene);
    /// The same for a scene.
    static TrainsRound& InScene(engine::Scene& scene);
    /// The service of a scene, or null when it has none yet (to raise nothing rather than make one).
    static TrainsRound* FindIn(const engine::Scene& scene);
    /// The same for the scene of `inScene` (null outside a scene): who raises an event or asks the round
    /// looks with this, so that nothing is made where nobody listens (nor while a scene is torn down).
    static TrainsRound* FindOf(const engine::Component& inScene);

    /// The trains' life and touch events.
    TrainEvents trains;
    /// Collisions and crash handling.
    TrainCrashEvents crashes;
    /// Carriages, driving components and feedback.
    TrainPartEvents parts;
    /// The round's moving states' relay to the trains.
    TrainsMovingEvents moving;

    /// What the trains' touch controllers ask of the round; null without a round's services (a controller
    /// then plays with the default settings and lays no connection toward any track).
    ITrainControllerRound* controllerRound() const { return controllerRound_.Get(); }
    /// Set by the round's services when they are made; null takes them away.
    void SetControllerRound(ITrainControllerRound* services);
    /// The settings of the round's services, else the defaults.
    const TrainControllerSettings& controllerSettings() const;

    /// The round's side of crash handling (its states, tutorials, boosts, stars); null without a round,
    /// when every question answers "no" and trains still crash.
    ICrashRound* crashRound() const { return crashRound_.Get(); }
    void SetCrashRound(ICrashRound* round);
    /// What the crash feedback shows and pays through; null without one, when nothing is shown or paid.
    ICrashFeedbackServices* crashFeedback() const { return crashFeedback_.Get(); }
    void SetCrashFeedback(ICrashFeedbackServices* services);
    /// The round's side of crash handling / crash feedback as `inScene` asks it; null without either.
    static ICrashRound* CrashRoundOf(const engine::Component& inScene);
    static ICrashFeedbackServices* CrashFeedbackOf(const engine::Component& inScene);

    /// Switches a train's collision warnings off (false) or back on (true); true when the train has a
    /// warning system. The round's train links set it; unset, protections leave warnings alone.
    std::function<bool(ITrainHost& train, bool enabled)> switchWarningSystem;
    /// The level's breadcrumb speed multiplier, set by the round's feedback; unset, markers fly at 1.
    std::function<float()> levelSpeedMultiplier;
    /// The device's effects quality, handed to the round when it is built and to the map's scene when the
    /// map is assembled; null before that and in a scene of lone trains, where every effect counts as on.
    DeviceEffectsQuality* effectsQuality() const { return effectsQuality_; }
    /// Its registered source, or null.
    IEffectsQuality* effectsQualitySource() const;
    /// Takes the device's quality (which outlives the scene); who waits for its choices hears them now
    /// when they are known already, else when its source registers.
    void SetEffectsQuality(DeviceEffectsQuality* quality);
    /// Calls `handler` each time the device's effect choices become known to this scene while the
    /// subscription lives: at the hand-over when a source is registered then, and at each source registered
    /// later. A scene object may subscribe before the hand-over.
    engine::Subscription SubscribeEffectsQualityKnown(std::function<void()> handler);
    /// Whether the device's quality known to the scene of `inScene` switches `effect` off; false without
    /// one (nothing is made to ask).
    static bool IsEffectSwitchedOff(const engine::Component& inScene, GameEffects effect);

  private:
    DeviceEffectsQuality* effectsQuality_ = nullptr;
    engine::Subscription effectsQualityKnown_;
    engine::Event<> effectsQualityKnownHere_;
    RoundNeighbour<ITrainControllerRound> controllerRound_;
    RoundNeighbour<ICrashRound> crashRound_;
    RoundNeighbour<ICrashFeedbackServices> crashFeedback_;
    /// Made by a scene's first user rather than by a round: the round made later in that scene takes it.
    bool madeOnFirstUse_ = false;
};

}  // namespace sy
