#pragma once
// Train: one moving train of a round. A component on a scene object of its own that owns the train's
// carriages, its track history and its components, and raises the round's train events (TrainsRound::trains)
// through which the rest of the game learns that a train spawned, entered, began to exit, scored, finished
// exiting, crashed or is about to be destroyed.
//
// It never moves on its own frame callbacks: the round's moving states relay their updates through the
// round's TrainsRound::moving, and on each update the train runs its components (the engine moves the
// history), recomputes its best exit and runs its death timer; on each late update the layout places the
// carriages. It ends 1 s of paced round time after its last carriage has left, or at once when it crashes.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/heading.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "track/destinations/destination.h"
#include "track/gates/track_gate_ref.h"
#include "track/track_position.h"
#include "trains/component_base/train_component_list.h"
#include "trains/track_history.h"
#include "trains/train_comparers.h"
#include "trains/train_host.h"
#include "trains/trigger_zone_train.h"

namespace sy {

class Carriage;
class Track;
class TrackConnection;
class TrackGate;
class TrainAnimator;
class TrainDefinition;
class TrainLayout;
class TrainLookAhead;
struct TrainCollisionData;
class Train;
class TrainsRound;

/// What the train reads of the round's spawn settings.
class ITrainSpawnSettings {
  public:
    virtual ~ITrainSpawnSettings() = default;
    /// The speed multiplier of trains at the round's difficulty.
    virtual float speedMultiplier() const = 0;
};

/// The round's owner of wrecks: takes over a crashed train's carriages and popped connections.
class ITrainCrashHandler {
  public:
    virtual ~ITrainCrashHandler() = default;
    virtual void CrashTrain(Train& train, const std::vector<Carriage*>& carriages,
                            const std::vector<TrackConnection*>& connections, const TrainCollisionData& data,
                            bool gameEndingCrash, bool scoreAlreadyCounted) = 0;
    /// The registered handler, or null (a crash then only destroys the connections and carriages).
    static ITrainCrashHandler* Current();
    static void SetCurrent(ITrainCrashHandler* handler);
};

class Train : public engine::Behaviour, public ITrainHost, public ITriggerZoneTrain {
  public:
    static constexpr float TIME_OF_DEATH_AFTER_EXIT = 1.0f;
    /// Cost, in world units, of an exit that faces the other way in the nearest-exit fallback.
    static constexpr float TURNING_AROUND_COST = 1000.0f;

    Train();
    ~Train() override;
    Train(const Train&) = delete;

    // Per-train events.
    engine::Event<Train&, Track*, Heading> OnTrainTrackChanged;
    engine::Event<Train&, const Destination&> OnTrainTargetTrackChanged;

    /// A new train object with this definition and destination and the definition's components, under
    /// `parent` (the scene root when null).
    static Train& BuildTrain(std::shared_ptr<const TrainDefinition> definition,
                             const Destination& destination, engine::Transform* parent = nullptr,
                             bool tutorialPreventsStoppingWhenNoValidPath = false);

    /// The built train stands on `track` entering with `heading`, that far behind the entrance that at full
    /// speed it needs the definition's warning time × `warningTimeMultiplier` to reach it.
    void Initialise(Track* track, Heading heading, const ITrainSpawnSettings* spawnData,
                    float warningTimeMultiplier);

    /// The moving state's update and after-update (also run at the end of a round).
    void HandleTrainsUpdate();
    void HandleTrainsLateUpdate();
    void DoEndGameUpdate() { HandleTrainsUpdate(); }
    void DoEndGameLateUpdate() { HandleTrainsLateUpdate(); }

    /// Releases the current carriages and takes these, locomotive first.
    void TakeCarriages(std::vector<Carriage*> newCarriages);
    /// The carriages, locomotive first (nullptr where one was destroyed).
    std::vector<Carriage*> carriages() const;
    /// The carriages as held, locomotive first, for the loops of every frame (no list is made).
    const std::vector<engine::Ref<Carriage>>& carriageRefs() const { return carriages_; }
    Carriage* Locomotive() const;

    // Route.
    TrackHistory& trackHistory() { return trackHistory_; }
    const TrackHistory& trackHistory() const { return trackHistory_; }
    engine::Vector3 GetPosition() const { return trackHistory_.GetPosition(); }
    engine::Vector3 GetCurrentDirection() const { return trackHistory_.GetTangentAtCurrentPosition(); }
    TrackPosition CurrentTrackPosition() const { return trackHistory_.CurrentTrackPosition(); }
    TrackParameter GetCurrentTrackPosition() const { return trackHistory_.GetCurrentTrackParameter(); }
    Track* exitingTrack() const { return trackHistory_.GetExitTrack(); }
    TrackGate* GetExitGate() const { return trackHistory_.GetExitGate(); }
    TrackGate* GetEntranceGate() const { return trackHistory_.GetEntranceGate(); }
    bool IsFirstCarriageOnTargetTrack() const { return !trackHistory_.HasFutureTrack(); }
    bool Stopped() const;

    // Destination and exits.
    const Destination& destination() const { return destination_; }
    /// Stores the destination, then raises OnTrainTargetTrackChanged (also when it is unchanged).
    void SetDestination(const Destination& d);
    /// The open exits that accept the train's destination, as found when it was last given one (those whose
    /// track has gone left out).
    std::vector<TrackGate*> potentialExits() const;
    /// The exit the train is best headed for, found at its last update; null when none (or its track went).
    TrackGate* GetBestTargetExit() const { return bestPotentialExit_.Get(); }
    void UpdatePotentialExits();
    void UpdateBestPotentialExit();
    Track* GetClosestTrack() const;
    Track* GetFurthestTrack() const;
    float GetClosestDistanceSqToOtherTrain(const Train& other) const;
    /// The smallest ground-plane (x, z) squared distance from `position` to a carriage; the largest float
    /// without carriages.
    float GetDistanceSq(const engine::Vector3& position) const;
    /// The smallest squared distance from the ray to a carriage's centre of volume, every carriage after
    /// the locomotive counted × `laterCarriageMultiplier` (picks the touched train); the largest float
    /// without carriages.
    float GetDistanceSq(const engine::Ray& ray, float laterCarriageMultiplier) const;
    /// The union of the carriages' collider bounds (empty at the train's position without any).
    engine::Bounds CalculateBounds() const;
    /// A carriage from the pool inserted at `index` (wrapped into 0..n − 1), placed at once.
    Carriage* AddCarriageInPosition(const Carriage& carriageTemplate, int index);
    /// Any carriage is on a connection.
    bool IsOnConnection() const;
    /// Along the current section to a point of its track, positive ahead; the largest float when the
    /// current section is not on that point's track.
    float GetDistanceFromTrackPositionOnCurrentTrack(const TrackParameter& p) const;

    // Components.
    void SetTrainController(ITrainControl* c) { controller_ = c; }
    void SetTrainLayout(TrainLayout* l) { layout_ = l; }
    TrainLayout* layout() const { return layout_; }
    bool HasTrainComponent(const TrainComponentData* data) const { return components_.Has(data); }
    const TrainComponentList& components() const { return components_; }

    // Boosts, by boost id.
    void AddBoost(const std::string& boostId) { activeBoosts.push_back(boostId); }
    void RemoveBoost(const std::string& boostId);
    bool IsBoosted() const { return !activeBoosts.empty(); }
    bool IsBoostActive(const std::string& boostId) const;

    /// Called by the collision component when this train is to crash; ignored unless alive.
    void TrainCrashed(const TrainCollisionData& data);
    void LocomotiveWasCountedForScore(Carriage& carriage, bool exitedSuccessfully);
    /// Raises OnTrainTrackChanged with the history's exit track and its exit heading.
    void NotifyTrackChanged();
    void CountAsExitedSuccessfully();
    void BeginDeathTimer(float seconds) { deathTimer = seconds; }
    void DestroyTrain();
    /// "[{name} {destination}]".
    std::string ToString() const;

    // ITrainHost.
    engine::Behaviour& trainBehaviour() override { return *this; }
    engine::Event<>& OnTrainUpdate() override { return onTrainUpdate_; }
    engine::Event<>& OnTrainLateUpdate() override { return onTrainLateUpdate_; }
    engine::Event<>& OnPostInitialise() override { return onPostInitialise_; }
    engine::Event<ITrainHost&>& OnTrainDestroyed() override { return onTrainDestroyed_; }
    TrainComponent* AddTrainComponent(std::shared_ptr<TrainComponentData> data) override;
    TrainComponent* AddTimedTrainComponent(std::shared_ptr<TrainComponentData> data, float seconds) override;
    void RemoveTrainComponent(TrainComponent& component) override { components_.Remove(component); }
    TrainComponent* FindTrainComponent(std::type_index type) const override { return components_.Find(type); }
    void SetTrainEngine(TrainEngine* e) override { engine_ = e; }
    TrainEngine* engine() const override { return engine_; }

    // What the round's trigger zones ask of a train passing them.
    bool IsAlive() const override { return alive; }
    bool HasEngine() const override { return engine_ != nullptr; }
    Heading CurrentHeading() const override { return CurrentTrackPosition().heading; }
    void AddOrUpdateSpeedMultiplier(const std::string& id, float multiplier) override;
    void RemoveSpeedMultiplier(const std::string& id) override;
    float GetMass() const override;
    float LayoutTotalWeight() const override;
    float SpawnSpeedMultiplier() const override;
    float CurrentTrackSpeedModifier() const override;
    void MoveTrackHistory(float distance) override { trackHistory_.MoveForwards(distance); }
    bool IsLookAheadBlocked() const override;
    engine::Vector3 LocomotiveVelocity() const override;
    engine::Event<>& OnBeganExit() override { return onBeganExit_; }
    ITrainControl* controller() const override { return controller_; }
    bool HasBegunEntering() const override;
    bool IsExiting() const override;
    bool IsOnTargetTrack() const override;
    bool ExitGateAllowsExit() const override;
    float GetDistanceToCurrentExit() const override { return trackHistory_.DistanceToExit(); }
    bool HistoryHasExited() const override { return trackHistory_.HasExited(); }
    bool HistoryHasExistingOrFutureConnection() const override {
        return trackHistory_.HasExistingOrFutureConnection();
    }
    int CarriageCount() const override { return static_cast<int>(carriages_.size()); }
    engine::Transform* CarriageTransform(int index) const override;
    engine::Material* LocomotivePrimaryMaterial() const override { return nullptr; }
    engine::Color LocomotiveDefaultColour() const override { return engine::Color::White(); }
    [[nodiscard]] engine::Subscription SubscribeLocomotiveExited(std::function<void()> handler) override;

    void Awake() override;
    void OnDestroy() override;

    /// The round's trains this train belongs to (those of its scene, found when it woke); null once they
    /// are gone.
    TrainsRound* round();

    /// The train behind the handle still exists and is running (spawned, neither crashed nor gone).
    static bool IsRunning(const engine::Ref<Train>& train) {
        const Train* t = train.Get();
        return t && t->alive;
    }

    // Fields.
    std::shared_ptr<const TrainDefinition> definition;
    engine::Ref<TrainAnimator> trainAnimator;
    bool alive = false;
    const ITrainSpawnSettings* spawnData = nullptr;
    float deathTimer = -1.0f;
    std::vector<std::string> activeBoosts;

  private:
    /// Joins the round's moving relay (once).
    void JoinRound();
    Track* GetNextTrack(float startValue, bool closest) const;
    void HookCarriages();
    void UnhookCarriages();
    void RunDeathTimer();
    void HandleLocomotiveBeginEntry();
    void HandleLocomotiveBeginExiting();
    void HandleLastCarriageExited();

    TrainEngine* engine_ = nullptr;
    ITrainControl* controller_ = nullptr;
    TrainLayout* layout_ = nullptr;
    TrackHistory trackHistory_;
    TrackGateRef bestPotentialExit_;
    std::vector<TrackGateRef> potentialExits_;
    std::vector<TrackGateRef> exitCandidates_;  // gates matching the destination, open or not
    std::vector<engine::Ref<Carriage>> carriages_;
    Destination destination_{""};
    TrainComponentList components_;

    engine::Event<> onTrainUpdate_;
    engine::Event<> onTrainLateUpdate_;
    engine::Event<> onPostInitialise_;
    engine::Event<ITrainHost&> onTrainDestroyed_;
    engine::Event<> onBeganExit_;

    engine::Ref<TrainsRound> round_;
    engine::SubscriptionSet roundSubscriptions_;
    engine::Subscription locomotiveEntry_;
    engine::Subscription locomotiveExiting_;
    engine::Subscription lastCarriageExited_;
};

}  // namespace sy
