#pragma once
// RewardedAdverts: what a purchase needs of the advert service: whether a rewarded placement is ready, and
// showing it with a result callback (called later, on the main thread). The advert service registers
// itself; without one no advert is ever ready.
#include <functional>
#include <string>

#include "round/assembly/round_link.h"

namespace sy::economy {

enum class AdvertResult { Finished, Failed, Skipped };

class RewardedAdverts : public RoundLink<RewardedAdverts> {
  public:
    virtual bool IsReady(const std::string& placement) const = 0;
    /// False when refused (not ready, or already waiting for another advert's result).
    virtual bool ShowAdWithCallback(const std::string& placement, std::function<void(AdvertResult)> done) = 0;
};

}  // namespace sy::economy
