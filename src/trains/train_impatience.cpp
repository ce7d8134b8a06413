/*
 * Holds one process-wide factory in a function-local static, built on first use, so SetFactory
 * works even during static initialisation; Create returns null until one is registered.
 */
#include "trains/train_impatience.h"

namespace sy {
namespace {
ITrainImpatience::Factory& CurrentFactory() {
    static ITrainImpatience::Factory factory;  // registered by the impatience helper's owner
    return factory;
}
}  // namespace

void ITrainImpatience::SetFactory(Factory factory) {
    CurrentFactory() = std::move(factory);
}

std::unique_ptr<ITrainImpatience> ITrainImpatience::Create(TrainController& controller) {
    return CurrentFactory() ? CurrentFactory()(controller) : nullptr;
}

}  // namespace sy
