#include "trains/wind_source.h"

namespace sy {
namespace {
IWindSource* current = nullptr;  // the round's wind manager while it exists
}

IWindSource* IWindSource::Current() {
    return current;
}

void IWindSource::SetCurrent(IWindSource* source) {
    current = source;
}

}  // namespace sy
