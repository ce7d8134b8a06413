#pragma once
// CurrencyCollectionAnimation: the coins that fly from where currency was earned into the counter. It sits
// on a UI rectangle covering the screen; positions handed to it are viewport points (0 to 1). Given
// currency waits in the one program-wide collection queue; a fly-in moves it to the "being animated" slot
// and takes it out a quarter of the way through the coins' flight, which is when the counters count up.
// One object per currency that flies; all share the queue and the static events.
#include <cstdint>
#include <utility>
#include <vector>

#include "economy/currency/currency_collection_queue.h"
#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace sy::economy {

class CurrencyCollectionAnimation : public engine::Behaviour {
  public:
    CurrencyCollectionAnimation() = default;
    // Coins in flight and pending finishes belong to one object: a copy starts from the settings alone.
    CurrencyCollectionAnimation(const CurrencyCollectionAnimation& other);

    static inline engine::Event<CurrencyQueueID, const Currency&> OnCurrencyCollectionAnimationStarted;
    static inline engine::Event<CurrencyQueueID, const Currency&> OnCurrencyCollectionAnimationFinished;
    static inline engine::Event<CurrencyQueueID, const CurrencyAmount&, engine::Vector2> OnClaimQueuedAmount;

    // Settings.
    Currency forCurrency;
    engine::Vector2 randomStartOffset{30.0f, 30.0f};
    float widthOffset = 0.0f;
    float heightOffset = 0.0f;
    engine::Vector2 delayRange{0.0f, 0.0f};     // per coin: scale-in time before it flies
    engine::Vector2 durationRange{0.0f, 0.0f};  // per coin: flight time
    engine::Vector3 heightDirection{0.0f, 1.0f, 0.0f};
    float eulerRotation = 0.0f;  // spin (degrees) per unit of the random count
    engine::Vector2 rotationRandomCount{0.0f, 0.0f};
    engine::Vector2 scaleRange{0.0f, 0.0f};
    float coinSize = 28.0f;
    engine::Color coinColor{1.0f, 0.78f, 0.18f, 1.0f};
    /// Amount → number of coins, as points joined by straight lines (held flat beyond the ends).
    std::vector<std::pair<float, float>> coinsPerAmount{{0.0f, 0.0f}, {1.0f, 1.0f}, {100.0f, 10.0f}};
    /// Where the coins fly to; the rectangle's origin when unset.
    engine::Ref<engine::Transform> target;

    // The one queue of the program.
    static CurrencyCollectionQueue& Queue();
    static MultiCurrency TotalInQueue() { return Queue().GetQueuedValue(); }
    /// What every counter subtracts from the balance.
    static CurrencyAmount GetCurrenciesInQueue(const Currency& currency);
    static const MultiCurrency& GetAmountInQueue(CurrencyQueueID slot) {
        return Queue().GetFirstMatching(slot);
    }
    static bool HasAnyQueued() { return Queue().Any(); }
    static void ClearAllCurrencyQueues() { Queue().Clear(); }
    /// Takes a slot (or an amount of it) out of the queue with no coins and no events.
    static void SilentClaimQueuedAmount(CurrencyQueueID slot) { Queue().Remove(slot); }
    static void SilentClaimQueuedAmount(CurrencyQueueID slot, const CurrencyAmount& amount) {
        Queue().Remove(slot, amount);
    }
    /// Asks the animation of the amount's currency to fly it from a viewport point.
    static void ClaimQueuedAmountFromScreenPosition(CurrencyQueueID slot, const CurrencyAmount& amount,
                                                    engine::Vector2 viewportPoint) {
        OnClaimQueuedAmount.Invoke(slot, amount, viewportPoint);
    }

    /// A point of the rectangle from a viewport point, relative to its bottom-left corner.
    engine::Vector2 LocalPosFromViewport(float x, float y) const;
    /// Where the coins fly to, in the same space.
    engine::Vector2 targetEndPosition() const;
    int CoinsFor(std::int32_t amount) const;
    /// Flies `amount`, queued under `slot`, as `coins` coins from `origin`.
    void SpawnCollectionModelAt(engine::Vector2 origin, CurrencyQueueID slot, const CurrencyAmount& amount,
                                int coins);
    int activeLoopCount() const { return activeLoopCount_; }
    int coinsInFlight() const { return static_cast<int>(coins_.size()); }

    void Read(const engine::FieldReader& r);

  protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

  private:
    struct Coin {
        engine::Ref<engine::GameObject> object;
        engine::Vector2 start;
        engine::Vector2 control;
        float scale = 1.0f;
        float delay = 0.0f;
        float duration = 0.0f;
        float spin = 0.0f;
        float elapsed = 0.0f;
    };
    struct Finish {
        float remaining = 0.0f;
        CurrencyQueueID slot = CurrencyQueueID::NONE;
        CurrencyAmount amount;
    };
    bool IsMine(const Currency& c) const { return c == forCurrency; }
    void FinishFlyIn(const Finish& finish);
    engine::GameObject& MakeCoin();

    std::vector<Coin> coins_;
    std::vector<Finish> finishes_;
    int activeLoopCount_ = 0;
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy::economy
