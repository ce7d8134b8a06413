// The platform services join the boot after the back end ("PlatformServices" in the persistent-objects
// resource's "coreSingletons"): remote configuration, analytics, search-ads attribution, the social
// sign-in and the game's event counters live on one object kept across scene loads.
#include "core/boot_core_singletons.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene_manager.h"
#include "services/analytics/analytics_helper.h"
#include "services/remoteconfig/zintu_remote_config.h"
#include "services/searchads/ios_search_ads_attribution.h"
#include "services/social/gpgs_events_helper.h"
#include "services/social/zintu_social.h"

namespace sy {

SY_REGISTER_CORE_SINGLETON("PlatformServices", [] {
    if (ZintuRemoteConfig::instance()) return;
    engine::GameObject& go = engine::GameObject::Create("PlatformServices");
    go.AddComponent<ZintuRemoteConfig>();
    go.AddComponent<AnalyticsHelper>();
    go.AddComponent<iOSSearchAdsAttribution>();
    go.AddComponent<ZintuSocial>();
    go.AddComponent<GPGSEventsHelper>();
    if (engine::SceneManager* scenes = engine::SceneManager::Current()) scenes->DontDestroyOnLoad(go);
});

}  // namespace sy
