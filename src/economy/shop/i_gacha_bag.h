#pragma once
// IGachaBag: one of the bags a gacha pull chooses from. It gives one thing when drawn, and may be forced the
// first time it becomes available.
#include <string>

#include "engine/assets/data_asset.h"

namespace engine {
class Transform;
}

namespace sy::economy {

class IGachaBag : public engine::DataAsset {
  public:
    std::string id;  // keys the save's pull and pity counters: bags sharing an id share them
    bool forceGiveItemWhenFirstAvailable = false;

    virtual void GiveItemFromBag(engine::Transform* owner) = 0;
    virtual bool IsAvailable() const = 0;

  protected:
    void ReadBag(const engine::FieldReader& r) {
        id = r.Get<std::string>("id", name);
        if (id.empty()) r.Fail("id", "a bag needs an id");
        r.Read("forceGiveItemWhenFirstAvailable", forceGiveItemWhenFirstAvailable);
    }
};

}  // namespace sy::economy
