#pragma once
// ObjectiveCalculatorFactory: the calculator class for each objective kind.
#include <memory>

namespace sy::objectives {

class CityObjective;
class ObjectiveCalculator;

struct ObjectiveCalculatorFactory {
    /// A new, unopened calculator for the objective's kind; none (logged) for a kind that is not a member
    /// or that nothing in this game measures yet.
    static std::unique_ptr<ObjectiveCalculator> CreateCalculator(CityObjective& objective);
    /// Whether CreateCalculator makes a calculator for the kind.
    static bool IsMeasured(int type);
};

}  // namespace sy::objectives
