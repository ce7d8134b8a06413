/*
 * Turns given currency into flying coins and keeps the shared queue in step with them. Handlers
 * set up in Awake queue an amount, fly it, or do both; SpawnCollectionModelAt moves it to the
 * animated slot and creates the coins plus one Finish. Update moves the coins and counts down each
 * Finish separately, and FinishFlyIn takes the amount out of the queue. The coins are only
 * pictures: the Finish alone decides when counters change.
 */
#include "economy/currency/currency_collection_animation.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "core/seeded_random.h"
#include "economy/currency/currency_manager.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/ui_sprites.h"

namespace sy::economy {

SY_REGISTER_COMPONENT(CurrencyCollectionAnimation);

namespace {

using engine::Vector2;
using engine::Vector3;

float Draw(RandomGenerator& random, Vector2 range) {
    return range.x + static_cast<float>(random.NextDouble()) * (range.y - range.x);
}

/// The point a quarter of the way through a range.
float AtQuarter(Vector2 range) {
    return range.x + (range.y - range.x) * 0.25f;
}

// Each end falls back on its own: with a fallback of 0 to 2, an authored {"min": 1} gives 1 to 2.
Vector2 ReadRange(const engine::FieldReader& r, const char* key, Vector2 fallback) {
    if (!r.Has(key)) return fallback;
    const engine::FieldReader range = r.Child(key);
    return {range.Get<float>("min", fallback.x), range.Get<float>("max", fallback.y)};
}

}  // namespace

// Lists the settings by hand, so a new setting must be added here or copies will lose it. Coins,
// finishes, the loop count and subscriptions start empty.
CurrencyCollectionAnimation::CurrencyCollectionAnimation(const CurrencyCollectionAnimation& o)
    : engine::Behaviour(o),
      forCurrency(o.forCurrency),
      randomStartOffset(o.randomStartOffset),
      widthOffset(o.widthOffset),
      heightOffset(o.heightOffset),
      delayRange(o.delayRange),
      durationRange(o.durationRange),
      heightDirection(o.heightDirection),
      eulerRotation(o.eulerRotation),
      rotationRandomCount(o.rotationRandomCount),
      scaleRange(o.scaleRange),
      coinSize(o.coinSize),
      coinColor(o.coinColor),
      coinsPerAmount(o.coinsPerAmount),
      target(o.target) {}

// A function-local static is built on first use, so callers do not depend on the initialization
// order of other globals.
CurrencyCollectionQueue& CurrencyCollectionAnimation::Queue() {
    static CurrencyCollectionQueue queue;
    return queue;
}

// Sums all slots, including the one being animated, so moving an amount between slots leaves what
// the counters subtract unchanged.
CurrencyAmount CurrencyCollectionAnimation::GetCurrenciesInQueue(const Currency& currency) {
    return TotalInQueue().AmountOf(currency);
}

void CurrencyCollectionAnimation::Read(const engine::FieldReader& r) {
    forCurrency = Currency(r.Get<std::string>("forCurrency", Currency::COINS));
    if (r.Has("randomStartOffset")) {
        const engine::FieldReader o = r.Child("randomStartOffset");
        randomStartOffset = {o.Get<float>("x", 30.0f), o.Get<float>("y", 30.0f)};
    }
    r.Read("widthOffset", widthOffset);
    r.Read("heightOffset", heightOffset);
    delayRange = ReadRange(r, "delayRange", delayRange);
    durationRange = ReadRange(r, "durationRange", durationRange);
    scaleRange = ReadRange(r, "scaleRange", scaleRange);
    rotationRandomCount = ReadRange(r, "rotationRandomCount", rotationRandomCount);
    r.Read("eulerRotation", eulerRotation);
    r.Read("coinSize", coinSize);
    if (r.Has("coinsPerAmount")) {
        // Authored points replace the defaults as a whole. They should be listed by rising amount,
        // because CoinsFor walks them in order and nothing sorts them.
        coinsPerAmount.clear();
        for (const engine::FieldReader& key : r.Array("coinsPerAmount"))
            coinsPerAmount.emplace_back(key.Get<float>("amount"), key.Get<float>("coins"));
        if (coinsPerAmount.empty()) r.Fail("coinsPerAmount", "needs at least one point");
    }
}

// The queue is shared, so waking one of these objects empties the slots of every currency, not
// just its own.
void CurrencyCollectionAnimation::Awake() {
    // Amounts queued in an earlier scene are never shown flying later: their balances already hold them.
    ClearAllCurrencyQueues();
    subscriptions_ += CurrencyManager::OnCurrencyGivenFromScreenPos.Subscribe(
        [this](const Currency& c, std::int32_t amount, Vector2 point) {
            if (!IsMine(c)) return;
            const int coins = CoinsFor(amount);
            if (coins <= 0) return;  // nothing flies: counters show the new balance at once
            const CurrencyAmount given(c, amount);
            // Must come before the spawn, which takes the amount out of this slot again; otherwise
            // that removal would be refused and logged.
            Queue().Add(CurrencyQueueID::NONE, given);
            SpawnCollectionModelAt(LocalPosFromViewport(point.x, point.y), CurrencyQueueID::NONE, given,
                                   coins);
        });
    // Queues without flying anything; the amount waits in its slot until it is claimed.
    subscriptions_ += CurrencyManager::OnCurrencyGivenAndQueued.Subscribe(
        [this](const Currency& c, std::int32_t amount, CurrencyQueueID slot) {
            if (IsMine(c)) Queue().Add(slot, CurrencyAmount(c, amount));
        });
    subscriptions_ += OnClaimQueuedAmount.Subscribe(
        [this](CurrencyQueueID slot, const CurrencyAmount& asked, Vector2 point) {
            if (!IsMine(asked.currency) || asked.value <= 0) return;
            // Only what the slot really holds flies: a claim for more would fly coins that the counters
            // already show, and its finish could not take them out of the queue.
            const std::int32_t held = Queue().GetFirstMatching(slot).ValueOf(asked.currency);
            // Asked for 50 with 30 held, 30 fly and a warning is logged; with none held, the claim
            // ends below.
            const CurrencyAmount taken(asked.currency, std::min(asked.value, std::max(held, 0)));
            if (taken.value < asked.value)
                engine::Log::Warning("Claim of {0} from currency queue slot {1} holding {2}; flying {2}",
                                     asked.ToString(), static_cast<int>(slot), taken.value);
            if (taken.value <= 0) return;
            const int coins = CoinsFor(taken.value);
            if (coins <= 0) {
                // An amount too small for a single coin leaves the queue at once, so counters
                // catch up without a flight or its events.
                Queue().Remove(slot, taken);
                return;
            }
            SpawnCollectionModelAt(LocalPosFromViewport(point.x, point.y), slot, taken, coins);
        });
}

void CurrencyCollectionAnimation::OnDestroy() {
    // Goes first so that a listener reacting to the finishes below cannot start a new fly-in here
    // through these events.
    subscriptions_.Clear();
    // Coins still in the air are handed on as landed: left in the queue, they would keep every label
    // short of the balance for good.
    std::vector<Finish> pending;
    // Working on a local list keeps the loop valid even if a finish listener changes finishes_.
    pending.swap(finishes_);
    for (const Finish& finish : pending)
        FinishFlyIn(finish);
    for (Coin& coin : coins_) {
        if (engine::GameObject* go = coin.object.Get()) engine::Destroy(go);
    }
    coins_.clear();
}

// Interpolates between neighbouring points, then rounds halves to even. With the default points,
// 50 lies between (1, 1) and (100, 10): 1 + 9 * 49 / 99 is about 5.45, so 5 coins. Below the first
// point its count applies, and from the last point on, the last count.
int CurrencyCollectionAnimation::CoinsFor(std::int32_t amount) const {
    if (coinsPerAmount.empty()) return 0;
    const float a = static_cast<float>(amount);
    float coins = coinsPerAmount.front().second;
    if (a >= coinsPerAmount.back().first) {
        coins = coinsPerAmount.back().second;
    } else {
        for (std::size_t i = 1; i < coinsPerAmount.size(); ++i) {
            const auto& [x0, y0] = coinsPerAmount[i - 1];
            const auto& [x1, y1] = coinsPerAmount[i];
            if (a <= x1 && a >= x0) {
                // Two points with the same amount would make the divisor zero, so the later count
                // is taken directly.
                coins = x1 > x0 ? y0 + (y1 - y0) * (a - x0) / (x1 - x0) : y1;
                break;
            }
        }
    }
    return static_cast<int>(std::nearbyint(coins));
}

// A viewport point of (0.5, 0.5) on a 1000 by 800 rectangle gives (500, 400). Without a rectangle
// the point comes back unscaled.
Vector2 CurrencyCollectionAnimation::LocalPosFromViewport(float x, float y) const {
    const engine::ui::RectTransform* rect = engine::ui::RectTransform::Find(gameObject());
    if (!rect) return {x, y};
    const Vector2 size = rect->size();
    return {size.x * x, size.y * y};
}

Vector2 CurrencyCollectionAnimation::targetEndPosition() const {
    const engine::Transform* t = target.Get();
    const engine::ui::RectTransform* rect = engine::ui::RectTransform::Find(gameObject());
    if (!t || !rect) return {0.0f, 0.0f};
    const Vector3 local = transform().InverseTransformPoint(t->position());
    const Vector3 corner = rect->GetLocalCorners()[0];
    // Local coordinates count from the rectangle's own origin, but coins are placed from its
    // corner. With that corner at x = -500, a local x of 200 becomes 700.
    return {local.x - corner.x, local.y - corner.y};
}

engine::GameObject& CurrencyCollectionAnimation::MakeCoin() {
    engine::GameObject& go = engine::GameObject::Create("Coin", &transform());
    go.layer = gameObject().layer;
    engine::ui::RectTransform& rt = engine::ui::RectTransform::Of(go);
    // Both anchors sit in one corner, so the size delta is the coin's full size and its anchored
    // position uses the same space as LocalPosFromViewport.
    rt.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rt.SetSizeDelta({coinSize, coinSize});
    // A coin: a darker rim around a lighter face.
    auto& rim = go.AddComponent<engine::ui::Image>();
    rim.SetSprite(engine::ui::UiSprites::Get("knob"));
    rim.SetColor(engine::Color(coinColor.r * 0.78f, coinColor.g * 0.62f, coinColor.b * 0.4f, coinColor.a));
    // Keeps flying coins from catching input meant for the controls beneath them.
    rim.raycastTarget = false;
    engine::GameObject& faceObject = engine::GameObject::Create("Face", &go.transform());
    faceObject.layer = go.layer;
    engine::ui::RectTransform& face = engine::ui::RectTransform::Of(faceObject);
    face.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    face.SetSizeDelta({coinSize * 0.72f, coinSize * 0.72f});
    auto& faceImage = faceObject.AddComponent<engine::ui::Image>();
    faceImage.SetSprite(engine::ui::UiSprites::Get("knob"));
    faceImage.SetColor(coinColor);
    faceImage.raycastTarget = false;
    return go;
}

void CurrencyCollectionAnimation::SpawnCollectionModelAt(Vector2 origin, CurrencyQueueID slot,
                                                         const CurrencyAmount& amount, int coins) {
    const Vector2 end = targetEndPosition();
    const Vector2 mid = origin + (end - origin) * 0.5f;
    Vector3 along(end - origin, 0.0f);
    // When origin and target coincide the length is zero, and normalizing would put NaN into the
    // coin positions.
    if (glm::length(along) > 0.0f) along = glm::normalize(along);
    Vector3 side = glm::cross(along, heightDirection);
    if (glm::length(side) > 0.0f) side = glm::normalize(side);

    // Raised before the move, so listeners still find the amount under its original slot and
    // receive that slot. The finished event carries the slot the amount flew under, normally
    // CURRENTLY_BEING_ANIMATED.
    OnCurrencyCollectionAnimationStarted.Invoke(slot, forCurrency);
    CurrencyQueueID flying = slot;
    // If the slot holds too little, the removal is refused and the coins fly under the original
    // slot, without anything being added to the animated one.
    if (Queue().Remove(slot, amount)) {
        flying = CurrencyQueueID::CURRENTLY_BEING_ANIMATED;
        Queue().Add(flying, amount);
    }

    GlobalRandomGenerator random;
    for (int i = 0; i < coins; ++i) {
        Coin coin;
        // Each coin uses seven draws in a fixed order; reordering them changes the flights that
        // come from the same random sequence.
        coin.scale = Draw(random, scaleRange);
        const float x = Draw(random, {-randomStartOffset.x, randomStartOffset.x});
        const float y = Draw(random, {-randomStartOffset.y, randomStartOffset.y});
        const float r = Draw(random, {-1.0f, 1.0f});
        coin.duration = Draw(random, durationRange);
        coin.delay = Draw(random, delayRange);
        coin.spin = eulerRotation * Draw(random, rotationRandomCount);
        coin.start = origin + Vector2(x, y);
        // The lift fades as r moves away from 0: full heightOffset at r = 0, half at 0.5 or -0.5,
        // none at either end.
        coin.control = mid + Vector2(side) * r * widthOffset +
                       Vector2(heightDirection) * (1.0f - std::abs(r)) * heightOffset;
        engine::GameObject& go = MakeCoin();
        auto& rt = engine::ui::RectTransform::Of(go);
        rt.SetAnchoredPosition(coin.start);
        // Starts invisible; Update grows the coin during its delay.
        go.transform().localScale = Vector3(0.0f);
        coin.object = &go;
        coins_.push_back(coin);
    }
    // One entry covers the whole amount however many coins fly, and it uses the ranges rather than
    // the drawn times. Delays of 0 to 0.4 and durations of 1 to 2 give 0.1 + 1.25 = 1.35 seconds.
    finishes_.push_back({AtQuarter(delayRange) + AtQuarter(durationRange), flying, amount});
    ++activeLoopCount_;
}

// The amount leaves the queue before the event, so listeners already read the reduced total. The
// loop count drops afterwards and still includes this fly-in while they run. The argument must not
// refer into finishes_, which a listener may grow.
void CurrencyCollectionAnimation::FinishFlyIn(const Finish& finish) {
    Queue().Remove(finish.slot, finish.amount);
    OnCurrencyCollectionAnimationFinished.Invoke(finish.slot, forCurrency);
    --activeLoopCount_;
}

void CurrencyCollectionAnimation::Update() {
    const float dt = engine::Time::deltaTime();
    const Vector2 end = targetEndPosition();
    for (Coin& coin : coins_) {
        // Advances even when the object is already gone, so the entry still expires and is erased
        // below.
        coin.elapsed += dt;
        engine::GameObject* go = coin.object.Get();
        if (!go) continue;
        auto& rt = engine::ui::RectTransform::Of(*go);
        if (coin.elapsed < coin.delay) {
            // Being in this branch means the delay is above zero, so the division is defined.
            // Halfway through, the scale is 1/32 of its final size.
            const float k = coin.elapsed / coin.delay;
            go->transform().localScale = Vector3(coin.scale * k * k * k * k * k);  // quintic ease-in
            continue;
        }
        go->transform().localScale = Vector3(coin.scale);
        // A quadratic Bezier towards the target as it is now, so the coins follow a moving counter.
        const float u =
            coin.duration > 0.0f ? std::min((coin.elapsed - coin.delay) / coin.duration, 1.0f) : 1.0f;
        // At u = 0 this is the start and at u = 1 the target; at 0.5 the weights are 0.25, 0.5 and
        // 0.25, so the control point bends the path without being reached.
        const Vector2 p = (1 - u) * (1 - u) * coin.start + 2 * (1 - u) * u * coin.control + u * u * end;
        rt.SetAnchoredPosition(p);
        go->transform().SetLocalEulerAngles(Vector3(0.0f, 0.0f, coin.spin * u));
    }
    std::erase_if(coins_, [](const Coin& coin) {
        if (coin.elapsed < coin.delay + coin.duration) return false;
        if (engine::GameObject* go = coin.object.Get()) engine::Destroy(go);
        return true;
    });
    // Finishing may start new fly-ins from a listener: take the due ones out first.
    std::vector<Finish> due;
    for (Finish& f : finishes_)
        f.remaining -= dt;
    // A long frame can make several entries due together; all of them are finished in this update.
    std::erase_if(finishes_, [&due](const Finish& f) {
        if (f.remaining > 0.0f) return false;
        due.push_back(f);
        return true;
    });
    // Fly-ins started by listeners here begin their countdown in the next update, since this
    // frame's time has already been subtracted.
    for (const Finish& f : due)
        FinishFlyIn(f);
}

}  // namespace sy::economy
