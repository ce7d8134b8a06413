#pragma once
// GameValueLabel: one of the player's totals on a screen (a balance, trains delivered, locations connected,
// the network's score, tiles owned…), counting to a new value over half a second. Totals kept in the save
// are read before each save; those of the world map after each rebuild of its paths.
#include <string>

#include "core/display/fluid_number_display.h"
#include "economy/currency/currency.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"

namespace engine::ui {
class Text;
}

namespace sy {

class PlayerProgression;

class GameValueLabel : public engine::Behaviour {
  public:
    enum class Value {
        Currency = 0,
        TotalTrainsDelivered = 1,
        LocationsConnected = 2,
        NetworkConnectionValue = 3,
        OwnedTiles = 4,
        OwnedTrains = 5,
        MinutesPlayed = 6,
        CoinsEarnedTotal = 7,
        GoalsCompleted = 8,
        TotalFreightDelivered = 9,
    };

    engine::Ref<engine::ui::Text> label;
    std::string formatText = "${0}";
    Value value = Value::Currency;
    economy::Currency whichCurrency = economy::Currency::Coins();

    int target() const { return displayNum_.target(); }
    void OnMapPathsRebuilt();
    void OnDataWillSave(PlayerProgression& progression);

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Show(int shown);
    engine::Routine RefreshNextFrame();

    FluidNumberDisplay displayNum_;
    engine::Subscription willSave_;
    engine::Subscription rebuilt_;
};

}  // namespace sy
