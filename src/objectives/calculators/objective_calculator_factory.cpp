#include "objectives/calculators/objective_calculator_factory.h"

#include "engine/log/log.h"
#include "objectives/calculators/connection_objective_calculator.h"
#include "objectives/calculators/meta_objective_calculator.h"
#include "objectives/calculators/round_objective_calculator.h"
#include "objectives/calculators/shipment_objective_calculator.h"
#include "objectives/calculators/train_delivery_calculator.h"

namespace sy::objectives {

namespace {

enum class Kind {
    None,
    TrainDelivery,
    Round,
    AllStars,
    Connection,
    Trigger,
    NearMiss,
    Shipment,
    Crash,
    Meta,
    ShipmentAction,
    Global,
    Unmeasured
};

Kind KindOf(int type) {
    if (IsObjectiveType(type) && ObjectiveCalculatorTrainDelivery::Measures(static_cast<ObjectiveType>(type)))
        return Kind::TrainDelivery;
    switch (type) {
        case 5:
        case 6:
        case 12:
        case 13:
        case 30:
            return Kind::Round;
        case 16:
            return Kind::AllStars;
        case 50:
        case 51:
        case 52:
        case 53:
            return Kind::Connection;
        case 126:
        case 127:
        case 141:
            return Kind::Trigger;
        case 123:
        case 124:
        case 125:
            return Kind::NearMiss;
        case 100:
        case 101:
        case 200:
            return Kind::Shipment;
        case 140:
            return Kind::Crash;
        case 500:
        case 501:
            return Kind::Meta;
        case 230:
        case 231:
            return Kind::ShipmentAction;
        case 320:
        case 321:
        case 322:
        case 323:
            return Kind::Global;
        default:
            return IsObjectiveType(type) ? Kind::Unmeasured : Kind::None;
    }
}

}  // namespace

bool ObjectiveCalculatorFactory::IsMeasured(int type) {
    const Kind kind = KindOf(type);
    return kind != Kind::None && kind != Kind::Unmeasured;
}

std::unique_ptr<ObjectiveCalculator> ObjectiveCalculatorFactory::CreateCalculator(CityObjective& objective) {
    const int type = static_cast<int>(objective.data().objective);
    switch (KindOf(type)) {
        case Kind::TrainDelivery:
            return std::make_unique<ObjectiveCalculatorTrainDelivery>(objective);
        case Kind::Round:
            return std::make_unique<RoundObjectiveCalculator>(objective);
        case Kind::AllStars:
            return std::make_unique<ObjectiveCalculatorAllStars>(objective);
        case Kind::Connection:
            return std::make_unique<ConnectionObjectiveCalculator>(objective);
        case Kind::Trigger:
            return std::make_unique<TriggerObjectiveCalculator>(objective);
        case Kind::NearMiss:
            return std::make_unique<NearMissObjectiveCalculator>(objective);
        case Kind::Shipment:
            return std::make_unique<ShipmentObjectiveCalculator>(objective);
        case Kind::Crash:
            return std::make_unique<CrashObjectiveCalculator>(objective);
        case Kind::Meta:
            return std::make_unique<MetaObjectiveCalculator>(objective);
        case Kind::ShipmentAction:
            return std::make_unique<ShipmentActionObjectiveCalculator>(objective);
        case Kind::Global:
            return std::make_unique<GlobalObjectiveCalculator>(objective);
        case Kind::Unmeasured:
            engine::Log::Error("Objective Type {0} has no calculator in this game",
                               Name(objective.data().objective));
            return nullptr;
        case Kind::None:
            break;
    }
    engine::Log::Error("Unknown Objective Type: {0}", type);
    return nullptr;
}

}  // namespace sy::objectives
