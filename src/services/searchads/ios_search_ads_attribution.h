#pragma once
// iOSSearchAdsAttribution: asks the platform, a while after start, whether this install came from a
// search advert, and raises OnAttributionAcquired with the attribution (the analytics report it once per
// save). The platform answers through the handler object by name with one of three reply kinds.
//
// The desktop has no attribution source: the request is logged as such and nothing is ever reported.
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "services/searchads/ios_search_ads_attribution_params.h"

namespace sy {

/// Receives the platform's replies on its scene object "iOSSearchAdsAttributionHandler".
class iOSSearchAdsAttributionHandler : public engine::Behaviour {
  public:
    static constexpr const char* OBJECT_NAME = "iOSSearchAdsAttributionHandler";
    static inline engine::Event<const std::string&> OnAttributionAcquired;
    static inline engine::Event<const std::string&> OnAttributionUnknown;
    static inline engine::Event<const std::string&> OnRequiredRetry;

    void AttributionAcquired(const std::string& reply) { OnAttributionAcquired.Invoke(reply); }
    void AttributionUnknown(const std::string& reply) { OnAttributionUnknown.Invoke(reply); }
    void TryAgainLater(const std::string& reply) { OnRequiredRetry.Invoke(reply); }
};

class iOSSearchAdsAttribution : public engine::Behaviour {
  public:
    static constexpr const char* IOS_SEARCH_ADS_REPORTED_KEY = "IOS_SEARCH_ADS_REPORTED";
    static inline engine::Event<const iOSSearchAdsAttributionParams&> OnAttributionAcquired;

    float initialDelay = 30.0f;
    float tryAgainDelay = 30.0f;

    /// Asks the platform; on the desktop there is no source and nothing follows.
    void CheckForAdAttribution();
    void AttributionAcquired(const std::string& reply);
    void AttributionUnknown(const std::string& reply);
    void TryAgainLater(const std::string& reply);
    /// A debug entry: a sample reply through AttributionAcquired.
    void TestSample();
    /// How many requests were made (the desktop answers none of them).
    int requestsMade() const { return requestsMade_; }
    iOSSearchAdsAttributionHandler* handler() const { return handler_.Get(); }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    static void MarkReported();

    engine::Ref<iOSSearchAdsAttributionHandler> handler_;
    std::vector<engine::Subscription> subscriptions_;
    int requestsMade_ = 0;
    bool loggedNoSource_ = false;
};

}  // namespace sy
