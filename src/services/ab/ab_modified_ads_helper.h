#pragma once
// ABModifiedAdsHelper: for players in its A/B group, replaces the advert wrapper's gaps between the first
// interstitials (the wrapper on the same object) with its own list, once, when its object is made.
//
// Fields: the group fields of ABModifiedObject and "newTimesBetweenFirstXAds" (numbers, in the wrapper's
// time unit; a negative entry is logged with the file and field and the list is not used).
#include <vector>

#include "playerdata/ab/ab_testing_controller.h"

namespace engine {
class FieldReader;
}

namespace sy {

class ABModifiedAdsHelper : public ABModifiedObject {
  public:
    std::vector<float> newTimesBetweenFirstXAds;

    void Read(const engine::FieldReader& r);

  protected:
    void ModifyObject(bool groupIsEnabled) override;

  private:
    bool listValid_ = true;
};

}  // namespace sy
