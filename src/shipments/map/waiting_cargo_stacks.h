#pragma once
// WaitingCargoStacks: the cargo waiting at a factory, shown as one stack per port slot around the factory:
// each stack stands on an attach point, carries the short name of the city whose route fills it, rises
// with the units, shows a lock on a locked slot and an empty base on an empty one. A clearing empties the
// stacks one box at a time in a timed sequence paced by the frame time, lined up so the stacks finish
// together where their sizes allow, and reports each emptied stack and the end of the sequence. Each emptied
// stack worth something sends its coins flying from where it stands (the map's coin animation, when one
// listens, flies them; whatever is left of the clearing's queued coins is claimed at the end) and writes
// the amount over itself. The factory's crane hangs lower as the stack being emptied loses its boxes, and a
// route whose cargo starts to show puffs particles in its city's colour at its stack. In the layout editor
// every stack sinks to nothing and grows back afterwards.
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/prefab.h"
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "playerdata/records/other_save_records.h"

namespace sy {

class FactorySnapshot;
class MapLocationFactory;
class MapTileLocation;
class ShipmentTransitHelper;
class WaitingCargoStack;

class WaitingCargoStacks : public engine::Behaviour {
  public:
    /// How hard the map camera shakes when a stack has emptied, by the number of stacks cleared.
    enum class ShakeType { NONE = -1, TINY = 0, LIGHT = 1, MEDIUM = 2, HEAVY = 3 };

    /// A clearing begins (not a silent one), a stack starts to empty, and one of its boxes goes: the
    /// clearing's sounds.
    static engine::Event<>& OnClearingBegan();
    static engine::Event<>& OnStackClearBegan();
    static engine::Event<>& OnStackBoxCleared();
    /// A stack has emptied and its value is above 0.
    static engine::Event<>& OnSingleStackClear();
    /// A whole clearing has finished (not a silent one).
    static engine::Event<ShakeType>& OnAllStacksCleared();
    /// A stack has emptied: the camera shake and the end sound of that stack.
    static engine::Event<ShakeType>& OnStackEmptied();
    /// The biggest stack cleared, the number of stacks cleared, whether all of them were full.
    engine::Event<int, int, bool> OnClearStacksFinished;

    WaitingCargoStacks() = default;
    WaitingCargoStacks(const WaitingCargoStacks& other) : Behaviour(other) {}
    WaitingCargoStacks& operator=(const WaitingCargoStacks&) = delete;

    /// Makes `count` attach points in a ring around the factory and one hidden stack on each.
    void Build(int count);

    std::vector<engine::Ref<WaitingCargoStack>> stacks;
    std::vector<engine::Ref<engine::GameObject>> attachPoints;
    bool isRunningClearAnimation() const { return running_; }
    int maxStackHeight = 0;
    /// Seconds per box at a total of units: linear from 0.05 s at 0 to 0.01 s at 100, constant outside.
    static float DelayBetweenCargoCollection(int totalUnits);
    std::vector<float> delayBetweenStacks{0.25f, 0.2f, 0.15f, 0.2f, 0.1f};
    std::vector<ShakeType> shakeForStack{ShakeType::TINY,  ShakeType::TINY,   ShakeType::LIGHT,
                                         ShakeType::LIGHT, ShakeType::MEDIUM, ShakeType::HEAVY};
    float editModeCargoTransitionSpeed = 24.0f;
    float moveStackSeconds = 0.2f;

    /// The coins fly from this far above a stack (world units).
    engine::Vector3 worldCoinOffset{0.0f, 0.6f, 0.0f};
    /// The amount's text size over the amounts 1 to 80: small for a little, large for a full stack.
    engine::Vector2 scaleTextOverRange{0.8f, 1.6f};
    static float TextScaleFor(const engine::Vector2& range, std::int64_t amount);
    /// The crane's top rises along `craneUpVector` by this many world units per box of `maxStackHeight`.
    engine::Vector3 craneUpVector{0.0f, 1.0f, 0.0f};
    float craneHeightPerBox = 0.04f;
    float craneMaxHeight = 1.0f;
    float HeightOfCraneForStackHeight(int units) const;
    engine::GameObject* craneTop() const { return craneTop_.Get(); }
    /// Puffed at a stack when its route's cargo starts to show; none for no puff.
    std::shared_ptr<engine::Prefab> newCargoStackAddedParticlesPrefab;

    void HideAllStacks();
    void ShowAllStacks();
    void ClearStack();
    void SetStacks(const FactorySnapshot& snapshot);
    void UpdateStacks(const MultiCargoList& cargo);
    WaitingCargoStack* GetCargoStack(const Cargo& cargo) const;
    WaitingCargoStack* GetBestStackForLocation(const MapTileLocation& city) const;
    WaitingCargoStack* GetTallestWaitingStack() const;
    void EnterEditMode();
    void ExitEditMode();

  protected:
    void Update() override;

  private:
    void BuildCrane();
    void PayOut(WaitingCargoStack& stack, const Cargo& cargo, int units);
    struct ClearJob {
        int boxCount = 0;
        engine::Ref<WaitingCargoStack> stack;
        std::optional<Cargo> cargo;
        float start = 0.0f;
        float boxTimer = 0.0f;
        int left = 0;
        bool begun = false;
        bool done = false;
    };
    void StepClearing(float dt);
    void StepJob(ClearJob& job, float dt);
    void StepMoves(float dt);

    bool running_ = false;
    std::vector<ClearJob> jobs_;
    float remaining_ = 0.0f;
    float perBox_ = 0.0f;
    bool extraFrame_ = false;
    int biggest_ = 0, count_ = 0;
    bool allFull_ = true;
    ShakeType shake_ = ShakeType::TINY;
    std::int64_t startFrame_ = -1;
    struct Move {
        engine::Ref<WaitingCargoStack> stack;
        engine::Vector3 from;
        float t = 0.0f;
    };
    std::vector<Move> moves_;
    engine::Ref<engine::GameObject> craneTop_;
    engine::Vector3 craneInitialPosition_{0.0f};
};

class WaitingCargoStack : public engine::Behaviour {
  public:
    /// Base rise for 4 units.
    engine::Vector3 heightOffset{0.0f, 1.0f, 0.0f};
    engine::Vector3 baseOffset{0.0f};

    engine::Ref<WaitingCargoStacks> owner;
    std::optional<Cargo> assignedCargo;
    int cargoCount = 0;
    int currentCargoCount() const { return currentCargoCount_; }
    MapTileLocation* location() const { return location_.Get(); }
    MapLocationFactory* factory() const { return factory_.Get(); }
    bool IsAssigned() const { return location_.IsSet(); }
    /// What is drawn: the label, the base, the lock.
    bool labelShown() const { return labelShown_; }
    /// The label's text: the city's abbreviated name.
    std::string labelText() const;
    bool baseShown() const { return baseShown_; }
    bool lockShown() const { return lockShown_; }
    bool showsEmptyBase() const { return emptyBase_; }
    float shownHeight() const { return shown_; }

    /// Makes the stack's parts under this object.
    void Build();
    void Show(MapLocationFactory& factory, MapTileLocation& city);
    void Hide(bool locked);
    void SetHeight(int units);
    void SetDisplayHeight(int units);
    void RemoveAndClear();
    void EnterEditMode(float speed);
    void ExitEditMode(float speed);
    bool IsTransitioning() const { return transitioning_; }
    int GetMaxStackHeight() const;
    /// Where effects of this stack start: above its base, in world space.
    engine::Vector3 offsetForFeedback{0.0f, 0.5f, 0.0f};
    engine::Vector3 GetPositionToSpawnFeedback() const;
    void HandleOnShipmentCargoVisibilityChanged(ShipmentTransitHelper& route);

  protected:
    void Update() override;

  protected:
    void OnDestroy() override;

  private:
    void ApplyShown(float units);
    void StartTransition();

    engine::Ref<MapTileLocation> location_;
    engine::Ref<MapLocationFactory> factory_;
    engine::Ref<engine::GameObject> base_, body_, lock_, label_;
    int currentCargoCount_ = 0;
    float shown_ = 0.0f;
    bool showNoStack_ = false;
    bool transitioning_ = false;
    float transitionSpeed_ = 24.0f;
    bool labelShown_ = false, baseShown_ = false, lockShown_ = false, emptyBase_ = true;
    engine::Subscription cargoShown_;
};

}  // namespace sy
