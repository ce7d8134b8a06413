#include "objectives/calculators/objective_calculator_factory.h"

#include "engine/log/log.h"
#include "objectives/calculators/connection_objective_calculator.h"
#include "objectives/calculators/meta_objective_calculator.h"
#include "objectives/calculators/round_action_calculators.h"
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
    SmashTargets,
    Boosts,
    Tutorial,
    BuyTilePack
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
        case 110:
        case 111:
        case 200:
        case 201:
        case 202:
            return Kind::Shipment;
        case 120:
        case 121:
        case 122:
            return Kind::SmashTargets;
        case 130:
        case 131:
            return Kind::Boosts;
        case 150:
        case 155:
            return Kind::Tutorial;
        case 232:
            return Kind::BuyTilePack;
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
            return Kind::None;
    }
}

}  // namespace

bool ObjectiveCalculatorFactory::IsMeasured(int type) {
    const Kind kind = KindOf(type);
    return kind != Kind::None;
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
        case Kind::SmashTargets:
            return std::make_unique<SmashTargetsObjectiveCalculator>(objective);
        case Kind::Boosts:
            return std::make_unique<BoostsObjectiveCalculator>(objective);
        case Kind::Tutorial:
            return std::make_unique<ObjectiveCalculatorTutorial>(objective);
        case Kind::BuyTilePack:
            return std::make_unique<BuyTilePackObjectiveCalculator>(objective);
        case Kind::None:
            break;
    }
    engine::Log::Error("Unknown Objective Type: {0}", type);
    return nullptr;
}

}  // namespace sy::objectives
