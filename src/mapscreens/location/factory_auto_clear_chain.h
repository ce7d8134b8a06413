#pragma once
// FactoryAutoClearChain: clears the player's factories one after another. When a clear begins with a stack
// of at least `minCargoClearedForAutoClearStart` units and another connected factory has a stack of at
// least `minCargoForFactoryToAutoClear`, a run starts; each clear that ends then moves on, half a second
// later, to the nearest such factory, with the camera and the cities' input held. When no factory is left
// the run ends. Every clear that ends lifts the clearing's save block, run or not: saving is never left
// blocked by a clear.
#include <functional>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace sy {

class MapLocationFactory;

class FactoryAutoClearChain : public engine::Behaviour {
  public:
    static constexpr float NEXT_FACTORY_DELAY = 0.5f;

    FactoryAutoClearChain() = default;
    // A copy takes the settings; a run and its listeners belong to one object.
    FactoryAutoClearChain(const FactoryAutoClearChain& o)
        : engine::Behaviour(o),
          minCargoClearedForAutoClearStart(o.minCargoClearedForAutoClearStart),
          minCargoForFactoryToAutoClear(o.minCargoForFactoryToAutoClear) {}

    int minCargoClearedForAutoClearStart = 25;
    int minCargoForFactoryToAutoClear = 15;
    /// Called when a clear has ended with nothing more to chain (the window points at the next factory).
    std::function<void(MapLocationFactory&)> onClearEnded;

    bool isAutoClearing() const { return isAutoClearing_; }
    /// The nearest other connected factory with a stack tall enough to be taken next; null when none.
    MapLocationFactory* GetNextAutoClearFactory(const MapLocationFactory& current) const;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void OnClearStarted(MapLocationFactory& factory, int largestStack);
    void OnCleared(MapLocationFactory& factory);
    void ClearNext(const engine::Ref<MapLocationFactory>& next);
    void EndRun(MapLocationFactory* cleared);

    bool isAutoClearing_ = false;
    bool holding_ = false;  // camera and cities' input held between two clears of a run
    engine::SubscriptionSet subscriptions_;
};

}  // namespace sy
