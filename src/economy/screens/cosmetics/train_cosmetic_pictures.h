#pragma once
// TrainCosmeticPictures: what the cosmetics window asks of whoever draws pictures of the skins' trains (a
// rig of the map scene, above the shop): the picture of a skin's train, and whether the window is on show
// (the pictures need drawing only then). Either hook may be unset; a skin without a picture keeps the
// window's plain drawing of its train.
#include <functional>
#include <memory>

#include "playerdata/records/other_save_records.h"

namespace engine {
class Texture;
}

namespace sy::economy {

struct TrainCosmeticPictures {
    std::function<std::shared_ptr<engine::Texture>(TrainCosmeticSkin)> pictureOf;
    std::function<void(bool)> setShowing;
};

}  // namespace sy::economy
