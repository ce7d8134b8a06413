/*
 * Reads a replacement list of advert gaps and copies it to the AdsHelper on the same object when
 * the group is enabled. Read must come before ModifyObject, which relies on the list and on
 * listValid_.
 */
#include "services/ab/ab_modified_ads_helper.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "services/ads_helper.h"

namespace sy {

SY_REGISTER_COMPONENT(ABModifiedAdsHelper);

void ABModifiedAdsHelper::Read(const engine::FieldReader& r) {
    ReadGroup(r);
    std::vector<float> times = r.Get<std::vector<float>>("newTimesBetweenFirstXAds", {});
    for (float t : times) {
        // Written as a negated test so that NaN, which fails every comparison, is refused along
        // with negative numbers.
        if (!(t >= 0.0f)) {
            engine::Log::Error("{0}: field {1}: gaps must be 0 or more; the wrapper keeps its own", r.file(),
                               r.FieldPath("newTimesBetweenFirstXAds"));
            listValid_ = false;
            return;
        }
    }
    // Stored only after every entry has passed: {5, -1} changes nothing here, not even the first
    // gap.
    newTimesBetweenFirstXAds = std::move(times);
    listValid_ = true;
}

void ABModifiedAdsHelper::ModifyObject(bool groupIsEnabled) {
    if (!groupIsEnabled || !listValid_) return;
    if (AdsHelper* ads = gameObject().GetComponent<AdsHelper>()) {
        ads->timesBetweenFirstXAds = newTimesBetweenFirstXAds;
    }
}

}  // namespace sy
