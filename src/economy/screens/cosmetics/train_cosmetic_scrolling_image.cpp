/*
 * Skips the base update, leaving the picture still, unless its cosmetic is set and active.
 */
#include "economy/screens/cosmetics/train_cosmetic_scrolling_image.h"

namespace sy::economy {

void TrainCosmeticScrollingImage::Update() {
    if (!cosmetic || TrainCosmetics::Instance().ActiveCosmetic() != cosmetic->cosmeticSkin) return;
    ScrollingImage::Update();
}

}  // namespace sy::economy
