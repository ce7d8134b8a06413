#include "economy/purchase/purchases.h"

namespace sy::economy {

void Purchases::SetAdverts(engine::Component& owner, RewardedAdverts& adverts) {
    owner_ = engine::Ref<engine::Component>(owner);
    ownedByComponent_ = true;
    adverts_ = &adverts;
}

void Purchases::SetAdverts(RewardedAdverts* adverts) {
    owner_.Reset();
    ownedByComponent_ = false;
    adverts_ = adverts;
}

RewardedAdverts* Purchases::adverts() const {
    if (ownedByComponent_ && !owner_.IsAlive()) return nullptr;
    return adverts_;
}

}  // namespace sy::economy
