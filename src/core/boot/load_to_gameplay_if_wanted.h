#pragma once
// LoadToGameplayIfWanted: decides at boot whether the player goes straight into a round — the home city of
// the first active objective when a play-objective shortcut is pending, or the first city on a first start
// — and starts that round.
//
// A first start is decided from what the save holds: a player who never bought the gacha purchase and
// cannot afford it is still a returning player once the save holds a played round or the first city's
// first-connection tutorial as completed (which the first start itself marks). Otherwise every player short
// of coins would be sent into the first round again on each launch.
#include <memory>
#include <string>

#include "core/boot/boot_first_start_state.h"
#include "core/singletons/singleton.h"
#include "engine/routine/routine.h"

namespace sy {

class LoadToGameplayIfWanted : public Singleton<LoadToGameplayIfWanted> {
  public:
    static constexpr const char* FIRST_CITY_NAME = "Mons";

    bool isFirstBootForPlayer = false;
    /// The city whose round is to be played at once; empty for none.
    std::string cityToLoad;

    /// The owners of the save, objectives and cities provide these when they start; without them no round
    /// is started at boot.
    static void SetFirstStartState(std::shared_ptr<IFirstStartState> state);
    static void SetRoundLaunch(std::shared_ptr<IRoundLaunch> launch);
    static IFirstStartState* firstStartState();

    bool IsFirstBoot() const { return !cityToLoad.empty() && isFirstBootForPlayer; }
    /// Starts the round of cityToLoad through the loading scene; false when there is no city to load.
    bool LoadToGameplayScene();
    /// The first-playable check, run on the boot loader.
    engine::Routine CheckIfWeShouldLoadGameplaySceneCoroutine();

    /// Registered at start-up: makes the object once the first scene has loaded.
    static void AfterFirstSceneLoad();

  protected:
    void OnInit() override { cityToLoad.clear(); }
};

}  // namespace sy
