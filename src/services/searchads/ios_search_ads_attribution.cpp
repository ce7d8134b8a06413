/*
 * Listens for the three reply kinds and turns an acquired reply into a parsed record, an event and
 * a mark in the save. Start subscribes, creates the handler object and schedules the first check;
 * a reply then leads to a report, a mark alone or another delayed check. CheckForAdAttribution
 * itself only counts and logs, so no reply follows from it, while TestSample feeds the parsing
 * path directly.
 */
#include "services/searchads/ios_search_ads_attribution.h"

#include "core/routines/coroutine_runner.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene_manager.h"
#include "playerdata/player_progression.h"

namespace sy {

void iOSSearchAdsAttribution::Start() {
    // The events are static members of the handler class, so the subscriptions can be made before
    // the handler object exists and no reply falls in between.
    subscriptions_.push_back(iOSSearchAdsAttributionHandler::OnAttributionAcquired.Subscribe(
        [this](const std::string& reply) { AttributionAcquired(reply); }));
    subscriptions_.push_back(iOSSearchAdsAttributionHandler::OnAttributionUnknown.Subscribe(
        [this](const std::string& reply) { AttributionUnknown(reply); }));
    subscriptions_.push_back(iOSSearchAdsAttributionHandler::OnRequiredRetry.Subscribe(
        [this](const std::string& reply) { TryAgainLater(reply); }));
    engine::GameObject& go = engine::GameObject::Create(iOSSearchAdsAttributionHandler::OBJECT_NAME);
    handler_ = &go.AddComponent<iOSSearchAdsAttributionHandler>();
    // The object outlives scene changes from here on, which is why OnDestroy destroys it
    // explicitly.
    if (engine::SceneManager* scenes = engine::SceneManager::Current()) scenes->DontDestroyOnLoad(go);
    // The component may be destroyed during the delay, so the callback holds a Ref and checks it
    // rather than capturing this.
    CoroutineRunner::DoAfterDelay(initialDelay, [self = engine::Ref<iOSSearchAdsAttribution>(this)] {
        if (iOSSearchAdsAttribution* s = self.Get()) s->CheckForAdAttribution();
    });
}

void iOSSearchAdsAttribution::OnDestroy() {
    subscriptions_.clear();
    if (iOSSearchAdsAttributionHandler* h = handler_.Get()) engine::Destroy(&h->gameObject());
    handler_.Reset();
}

void iOSSearchAdsAttribution::CheckForAdAttribution() {
    ++requestsMade_;
    if (!loggedNoSource_)
        engine::Log::Info(
            "Search-ads attribution: this platform has no attribution source; nothing is reported");
    loggedNoSource_ = true;
}

void iOSSearchAdsAttribution::AttributionAcquired(const std::string& reply) {
    const std::optional<OrderedJson> json = JsonHelper::Parse(reply, JsonHelper::MakeReaderSettings());
    if (!json || !json->is_object()) return;
    // The single key names the format version; its text is not compared, so any version name is
    // accepted. The size test also makes begin() valid below.
    if (json->size() != 1) {
        engine::Log::Error("There should be 1 key for version! Has {0}", json->size());
        return;
    }
    const OrderedJson& inner = json->begin().value();
    if (!inner.is_object()) {
        engine::Log::Error("Attribution dictionary is null!");
        return;
    }
    // The try block covers the subscribers as well: if one throws, the error is logged and
    // MarkReported is skipped, leaving the save unmarked.
    try {
        iOSSearchAdsAttributionParams params;
        params.AssignFromDictionary(inner);
        OnAttributionAcquired.Invoke(params);
        MarkReported();
    } catch (const std::exception& e) {
        engine::Log::Error("Exception parsing search ads JSON: {0}", e.what());
    }
}

void iOSSearchAdsAttribution::AttributionUnknown(const std::string&) {
    // An unknown origin is a final answer, so it is marked just like a reported one.
    MarkReported();
}

void iOSSearchAdsAttribution::TryAgainLater(const std::string&) {
    CoroutineRunner::DoAfterDelay(tryAgainDelay, [self = engine::Ref<iOSSearchAdsAttribution>(this)] {
        if (iOSSearchAdsAttribution* s = self.Get()) s->CheckForAdAttribution();
    });
}

void iOSSearchAdsAttribution::TestSample() {
    // Takes the whole path, so it also raises the event and marks the active save. The ids fit a
    // 32-bit integer, as ConvertToInt requires.
    AttributionAcquired(R"({"Version3.1": {"iad-attribution": "true", "iad-org-name": "Org Name",
        "iad-campaign-id": "1234567890", "iad-campaign-name": "Campaign Name",
        "iad-click-date": "2017-07-21T08:00:19Z", "iad-conversion-date": "2017-07-21T08:00:19Z",
        "iad-adgroup-id": "1234567890", "iad-adgroup-name": "Ad Group Name", "iad-keyword": "Keyword",
        "iad-lineitem-id": "1234567890", "iad-lineitem-name": "Line Item Name",
        "iad-creative-id": "1234567890", "iad-creative-name": "Creative Name"}})");
}

void iOSSearchAdsAttribution::MarkReported() {
    // Without active player data nothing is written.
    if (PlayerProgression* p = PlayerProgression::instance(); p && p->activePlayerData())
        p->SetInt(IOS_SEARCH_ADS_REPORTED_KEY, 1);
}

}  // namespace sy
