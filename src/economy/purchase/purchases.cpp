/*
 * Holds the advert service as a bare pointer, guarded by an optional owner.
 */
#include "economy/purchase/purchases.h"

namespace sy::economy {

void Purchases::SetAdverts(engine::Component& owner, RewardedAdverts& adverts) {
    owner_ = engine::Ref<engine::Component>(owner);
    adverts_ = &adverts;
}

void Purchases::SetAdverts(RewardedAdverts* adverts) {
    owner_.Reset();
    adverts_ = adverts;
}

RewardedAdverts* Purchases::adverts() const {
    // An owner never set means unguarded adverts, not dead ones.
    if (owner_.IsSet() && !owner_.IsAlive()) return nullptr;
    return adverts_;
}

}  // namespace sy::economy
