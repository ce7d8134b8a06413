/*
 * Turns authored override data into one SetDestination call on the train at the moment of
 * attachment. AttachedToTrain stores the cast data, which is null for data of another type, and
 * AssignDestination then does nothing.
 */
#include "trains/components/route/train_exit_override.h"

#include <string>

#include "engine/log/log.h"
#include "trains/component_base/train_component_types.h"
#include "trains/data/component_route_data.h"
#include "trains/train.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT(TrainExitOverride);

namespace {

std::string TypeName(ComponentExitOverride::Type type) {
    switch (type) {
        case ComponentExitOverride::Type::ANY:
            return "ANY";
        case ComponentExitOverride::Type::SPECIFIC_TRACK:
            return "SPECIFIC_TRACK";
    }
    // A value outside the enum, say 7, is printed as its number.
    return std::to_string(static_cast<int>(type));
}

}  // namespace

void TrainExitOverride::AttachedToTrain(ITrainHost&, const std::shared_ptr<TrainComponentData>& data) {
    compData = std::dynamic_pointer_cast<ComponentExitOverride>(data);
    AssignDestination();
}

void TrainExitOverride::AssignDestination() {
    // Null when the component has no train or its host's behaviour is not a Train; the destination
    // then stays as it was.
    Train* owner = train() ? dynamic_cast<Train*>(&train()->trainBehaviour()) : nullptr;
    if (!compData || !owner) return;
    switch (compData->type) {
        case ComponentExitOverride::Type::SPECIFIC_TRACK:
            owner->SetDestination(compData->specificDestination);
            return;
        case ComponentExitOverride::Type::ANY:
            owner->SetDestination(Destination::Wildcard());
            return;
    }
    engine::Log::Error("Unsupported Exit Override [{0}]", TypeName(compData->type));
}

}  // namespace sy
