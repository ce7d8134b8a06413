#pragma once
// TrainCosmeticLook: the colours a train skin is shown in (its carriages' body and trim, and the sky of its
// page in the cosmetics window), shared by the window and the pictures drawn of the skin's train.
#include "engine/math/types.h"
#include "playerdata/records/other_save_records.h"

namespace sy::economy {

struct TrainCosmeticLook {
    engine::Color body;
    engine::Color trim;
    engine::Color sky;

    static TrainCosmeticLook Of(TrainCosmeticSkin skin);
};

}  // namespace sy::economy
