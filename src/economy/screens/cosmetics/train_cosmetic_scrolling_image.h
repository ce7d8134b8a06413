#pragma once
// TrainCosmeticScrollingImage: the moving picture of a cosmetics panel: it scrolls only while its skin is
// the selected one, so of all the panels only the chosen skin's scenery runs past.
#include <optional>

#include "economy/cosmetics/train_cosmetics.h"
#include "ui/effects/gradient_image.h"

namespace sy::economy {

class TrainCosmeticScrollingImage : public ScrollingImage {
  public:
    std::optional<TrainCosmeticData> cosmetic;

    void Update() override;
};

}  // namespace sy::economy
