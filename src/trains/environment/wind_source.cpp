#include "trains/environment/wind_source.h"

namespace sy {
namespace {
IWindSource* currentWindSource = nullptr;  // the round's wind manager while it exists
}

IWindSource* IWindSource::Current() {
    return currentWindSource;
}

void IWindSource::SetCurrent(IWindSource* source) {
    currentWindSource = source;
}

}  // namespace sy
