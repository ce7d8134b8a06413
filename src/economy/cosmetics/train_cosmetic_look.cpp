/*
 * Maps each train skin to its fixed body, trim and sky colours, in that order, without keeping any
 * state.
 */
#include "economy/cosmetics/train_cosmetic_look.h"

namespace sy::economy {

TrainCosmeticLook TrainCosmeticLook::Of(TrainCosmeticSkin skin) {
    switch (skin) {
        case TrainCosmeticSkin::SteamTrains:
            return {{0.20f, 0.22f, 0.26f, 1.0f}, {0.78f, 0.22f, 0.18f, 1.0f}, {0.55f, 0.70f, 0.82f, 1.0f}};
        case TrainCosmeticSkin::ElectroTrains:
            return {{0.86f, 0.84f, 0.78f, 1.0f}, {0.20f, 0.46f, 0.78f, 1.0f}, {0.62f, 0.78f, 0.86f, 1.0f}};
        case TrainCosmeticSkin::AeroTrains:
            return {{0.78f, 0.80f, 0.84f, 1.0f}, {0.92f, 0.62f, 0.16f, 1.0f}, {0.80f, 0.66f, 0.56f, 1.0f}};
        case TrainCosmeticSkin::DieselTrains:
            return {{0.88f, 0.70f, 0.18f, 1.0f}, {0.24f, 0.28f, 0.34f, 1.0f}, {0.66f, 0.80f, 0.70f, 1.0f}};
    }
    // Reached only by a value outside the cases above, which gets neutral colours. Leaving out a
    // default case lets compilers warn when a new skin has no colours.
    return {{0.5f, 0.5f, 0.5f, 1.0f}, {0.3f, 0.3f, 0.3f, 1.0f}, {0.6f, 0.7f, 0.8f, 1.0f}};
}

}  // namespace sy::economy
