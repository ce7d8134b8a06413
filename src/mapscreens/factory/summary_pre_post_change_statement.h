#pragma once
// SummaryPrePostChangeStatement: how one port row of a factory changed between the start of the edit mode
// and the layout being edited: the row as seen from its city before and after, the row's slot before and
// after, and the window's row that shows it. The factory connections window pairs the rows and asks these
// questions to animate what changed. A missing city on a snapshot means an empty row.
#include <optional>
#include <string>

#include "engine/object/ref.h"
#include "shipments/factory_snapshot.h"

namespace sy {

class FactoryConnectionTileValueSummary;

class SummaryPrePostChangeStatement {
  public:
    SummaryPrePostChangeStatement(std::optional<FactoryConnectionSnapshot> preCity,
                                  std::optional<FactoryConnectionSnapshot> postCity,
                                  std::optional<FactoryConnectionSnapshot> preSlot,
                                  std::optional<FactoryConnectionSnapshot> postSlot)
        : preCity(std::move(preCity)),
          postCity(std::move(postCity)),
          preSlot(std::move(preSlot)),
          postSlot(std::move(postSlot)) {}

    std::optional<FactoryConnectionSnapshot> preCity;
    std::optional<FactoryConnectionSnapshot> postCity;
    std::optional<FactoryConnectionSnapshot> preSlot;
    std::optional<FactoryConnectionSnapshot> postSlot;
    engine::Ref<FactoryConnectionTileValueSummary> summary;

    bool becameCityUpgraded() const;
    bool remainedEmptyRow() const { return !HasCity(preCity) && !HasCity(postCity); }
    bool becameCityDisconnected() const { return HasCity(preCity) && !HasCity(postCity); }
    bool emptyBecameCityConnected() const { return !HasCity(preCity) && HasCity(postCity); }
    bool rowReconnectedToNewCity() const;
    bool becameSlotUnlocked() const { return Locked(preSlot) && !Locked(postSlot); }
    bool becameSlotLocked() const { return !Locked(preSlot) && Locked(postSlot); }
    bool cityMovedIndex() const;
    bool newKeysIron() const;
    bool newKeysAlloy() const;
    bool newKeysPlatinum() const;
    bool newKeysForIronOrAlloy() const { return newKeysIron() || newKeysAlloy(); }

    std::string ToString() const;

  private:
    static bool HasCity(const std::optional<FactoryConnectionSnapshot>& s) { return s && s->toCity.Get(); }
    static bool Locked(const std::optional<FactoryConnectionSnapshot>& s) { return s && s->isLocked; }
};

}  // namespace sy
