/*
 * Supplies the map and save figures that the remote configuration's rules test, and passes events
 * both ways: growth of the network goes to the configuration, and a finished update goes to the
 * map's event queue.
 */
#include "game/platform/remoteconfig/zintu_remote_config_link.h"

#include <algorithm>
#include <cstdint>

#include "playerdata/player_progression.h"
#include "services/remoteconfig/zintu_remote_config.h"
#include "tutorials/conditions/tutorial_condition_world.h"
#include "ui/localisation/language/localisation.h"
#include "worldmap/cell_object.h"
#include "worldmap/network/world_map_locations.h"

namespace sy {

UserAttributes ZintuRemoteConfigLink::CurrentUserAttributes() const {
    UserAttributes a;
    a.numCities = TutorialConditionWorld::CountConnectedCities();
    a.numPorts = TutorialConditionWorld::CountConnectedFactories();
    // Without a progression or an active save, the days and purchases keep the defaults of
    // UserAttributes, while the map counts are still filled in.
    if (PlayerProgression* progression = PlayerProgression::instance()) {
        if (PlayerDataStore* save = progression->activePlayerData()) {
            a.daysPlayed = save->GetDailyProgress().dayNumber;
            std::int64_t purchases = 0;
            for (const std::string& id : save->GetIAPTransactionIds())
                purchases += save->GetIAPTransactionCounter(id).Value();
            // Summed in 64 bits and capped before narrowing: a total of 3,000,000,000 is reported
            // as 2,147,483,647 instead of wrapping to a negative number.
            a.realMoneyPurchases = static_cast<std::int32_t>(std::min<std::int64_t>(purchases, INT32_MAX));
        }
    }
    return a;
}

GameAttributes ZintuRemoteConfigLink::CurrentGameAttributes() const {
    return GameAttributes{Localisation::GetLanguageCode()};
}

void ZintuRemoteConfigLink::HandleConfigUpdated() {
    RemoteConfigRoundLink::HandleConfigUpdated();
}

void ZintuRemoteConfigLink::Awake() {
    networkGrew_ = WorldMapLocations::OnNewLocationAddedToNetwork().Subscribe([this](MapTileLocation&) {
        // Looked up at each event because this link is made before the configuration component and
        // could not find it in Awake.
        if (ZintuRemoteConfig* config = GetComponent<ZintuRemoteConfig>())
            config->HandleNewLocationAddedToNetwork();
    });
}

void ZintuRemoteConfigLink::OnDestroy() {
    networkGrew_.Reset();
}

}  // namespace sy
