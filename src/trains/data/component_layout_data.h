#pragma once
// ComponentLayoutData: how many carriages a train has and which carriage set supplies each position
// (TrainLayout). Every carriage index must find a rule; a layout whose last rule is not ANY is mended at
// load by appending one.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/containers/ranges.h"
#include "trains/carriage/carriage_set.h"
#include "trains/component_base/train_component_data.h"

namespace sy {

class ComponentLayoutData : public TrainComponentData {
  public:
    struct CarriageRule {
        enum class End { FRONT = 0, BACK = 1, ANY = 2 };
        End end = End::FRONT;
        int index = 0;
        /// Resource path of the carriage set, and the set itself once loaded (null when unresolved).
        std::string carriageSetPath;
        std::shared_ptr<engine::DataAsset> carriageSetAsset;
        ICarriageSet* carriageSet = nullptr;

        /// Points the rule at a set held elsewhere (sets made in code, tests).
        void SetCarriageSet(std::shared_ptr<engine::DataAsset> asset);
    };

    IntRange numCarriages;  // 0 to 0 until authored; a loaded layout has at least one carriage
    std::vector<CarriageRule> carriageRules;

    std::string_view ComponentType() const override { return "TrainLayout"; }
    void Read(const engine::FieldReader& r) override;

    /// The first rule that matches carriage `index` of a train of `length`: FRONT when index equals the
    /// rule's index, BACK when length − 1 − index does, ANY always. Null when none matches.
    const CarriageRule* GetRuleForCarriage(int index, int length) const;
    /// The matching rule's set asked for the destination's carriage; null (logged) when no rule matches.
    Carriage* GetPreferredMatch(int index, int length, const Destination& destination) const;
    bool CanCarryCargo() const;
    void LoadCarriageMeshes(int cosmeticSkin, const std::vector<Destination>& destinations) const;
    void UnloadCarriageMeshes() const;

    /// Mends a layout that could leave a carriage without a rule or a train without carriages, logging
    /// each fix against `where`; true when it did.
    bool Validate(std::string_view where);
};

}  // namespace sy
