/*
 * Delegates reading to one process-wide installed function.
 */
#include "round/spawning/progress_condition.h"

#include <utility>

namespace sy {
namespace {

// The local static is built on first use, so installing works even during static initialisation.
ProgressCondition::Reader& InstalledReader() {
    static ProgressCondition::Reader reader;
    return reader;
}

}  // namespace

ProgressCondition ProgressCondition::Read(const engine::FieldReader& r) {
    if (!InstalledReader()) r.Fail({}, "no reader of tutorial conditions is installed");
    return ProgressCondition{InstalledReader()(r)};
}

// The returned reader lets a caller restore it later.
ProgressCondition::Reader ProgressCondition::InstallReader(Reader reader) {
    return std::exchange(InstalledReader(), std::move(reader));
}

}  // namespace sy
