/*
 * Reads a layout's carriage range and its ordered rules, mends both, and answers which rule and
 * which carriage fit a position. Read resolves each rule's set and ends with Validate, so lookups
 * on a layout loaded that way can count on a closing ANY rule. The methods that work on the sets
 * go through each rule's raw set pointer and skip rules that have none.
 */
#include "trains/data/component_layout_data.h"

#include <utility>

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "trains/component_base/component_data_types.h"
#include "trains/component_base/data_fields.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT_DATA(ComponentLayoutData);

void ComponentLayoutData::CarriageRule::SetCarriageSet(std::shared_ptr<engine::DataAsset> asset) {
    carriageSetAsset = std::move(asset);
    // The raw pointer looks into the object that carriageSetAsset owns, so the two must change
    // together. The cast reads the member because the parameter is empty after the move; it gives
    // null for a null asset or one that does not implement ICarriageSet.
    carriageSet = dynamic_cast<ICarriageSet*>(carriageSetAsset.get());
}

void ComponentLayoutData::Read(const engine::FieldReader& r) {
    TrainComponentData::Read(r);
    data_fields::Read(r, "numCarriages", numCarriages);
    std::vector<engine::FieldReader> rules;
    try {
        // If this throws, the list stays empty and Validate below still adds one ANY rule, without
        // a set.
        rules = r.Array("carriageRules");
    } catch (const engine::AssetError& e) {
        engine::Log::Error("{0}; no rules are read", e.what());
    }
    for (const engine::FieldReader& rr : rules) {
        CarriageRule rule;
        data_fields::ReadEnum(rr, "end", rule.end,
                              {{"FRONT", CarriageRule::End::FRONT},
                               {"BACK", CarriageRule::End::BACK},
                               {"ANY", CarriageRule::End::ANY}});
        data_fields::Read(rr, "index", rule.index);
        data_fields::Read(rr, "carriageSet", rule.carriageSetPath);
        if (!rule.carriageSetPath.empty()) {
            // A missing set is reported by the resource lookup; the rule then yields no carriage.
            if (auto asset = engine::Resources::LoadAsset(rule.carriageSetPath)) {
                rule.SetCarriageSet(asset);
                if (!rule.carriageSet) {
                    data_fields::Report(
                        rr, "carriageSet",
                        "'" + rule.carriageSetPath + "' is not a carriage set; the rule has none");
                }
            }
        }
        // A rule whose set could not be resolved is kept, so it still claims its positions instead
        // of passing them to a later rule.
        carriageRules.push_back(std::move(rule));
    }
    Validate(r.path().empty() ? r.file() : r.file() + ": " + r.path());
}

bool ComponentLayoutData::Validate(std::string_view where) {
    bool mended = false;
    // The swap comes before the minimum check, which relies on the lower end being in from: 3 to 0
    // becomes 0 to 3, then 1 to 3. An unauthored 0 to 0 becomes 1 to 1.
    if (numCarriages.to < numCarriages.from) {
        engine::Log::Error("{0}: field 'numCarriages': {1} is reversed; its ends are swapped", where,
                           numCarriages.ToString());
        std::swap(numCarriages.from, numCarriages.to);
        mended = true;
    }
    if (numCarriages.from < 1) {
        engine::Log::Error(
            "{0}: field 'numCarriages': {1} allows a train without carriages; at least 1 is used", where,
            numCarriages.ToString());
        numCarriages.from = 1;
        if (numCarriages.to < 1) numCarriages.to = 1;
        mended = true;
    }
    if (carriageRules.empty() || carriageRules.back().end != CarriageRule::End::ANY) {
        CarriageRule any;
        any.end = CarriageRule::End::ANY;
        // The added rule repeats the last rule's path and set, taken before push_back changes what
        // back() refers to. FRONT 0 with set A and BACK 0 with set B thus gain ANY with B; an
        // empty list gains ANY without a set.
        if (!carriageRules.empty()) {
            any.carriageSetPath = carriageRules.back().carriageSetPath;
            any.SetCarriageSet(carriageRules.back().carriageSetAsset);
        }
        engine::Log::Error(
            "{0}: field 'carriageRules': the last rule must be ANY so that every carriage finds one; an ANY "
            "rule "
            "with the set '{1}' is added",
            where, any.carriageSetPath);
        carriageRules.push_back(std::move(any));
        mended = true;
    }
    return mended;
}

const ComponentLayoutData::CarriageRule* ComponentLayoutData::GetRuleForCarriage(int index,
                                                                                 int length) const {
    // List order decides, so rules after an ANY are not reached. With length 5, index 4 meets BACK
    // 0 because 5 − 1 − 4 = 0; with length 1, index 0 meets both FRONT 0 and BACK 0, and the
    // earlier one is taken.
    for (const CarriageRule& rule : carriageRules) {
        switch (rule.end) {
            case CarriageRule::End::FRONT:
                if (index == rule.index) return &rule;
                break;
            case CarriageRule::End::BACK:
                if (length - 1 - index == rule.index) return &rule;
                break;
            case CarriageRule::End::ANY:
                return &rule;
        }
    }
    return nullptr;
}

Carriage* ComponentLayoutData::GetPreferredMatch(int index, int length,
                                                 const Destination& destination) const {
    const CarriageRule* rule = GetRuleForCarriage(index, length);
    if (!rule) {
        engine::Log::Error("{0}.GetRuleForCarriage({1}, {2}) returned null", name, index, length);
        return nullptr;
    }
    // A matching rule without a set gives null with no log here, unlike a missing rule.
    return rule->carriageSet ? rule->carriageSet->GetCarriage(destination) : nullptr;
}

bool ComponentLayoutData::CanCarryCargo() const {
    for (const CarriageRule& rule : carriageRules)
        if (rule.carriageSet && rule.carriageSet->CanCarryCargo()) return true;
    return false;
}

void ComponentLayoutData::LoadCarriageMeshes(int cosmeticSkin,
                                             const std::vector<Destination>& destinations) const {
    // The call is made per rule, so a set shared by two rules, as after Validate copies one, gets
    // it twice; UnloadCarriageMeshes repeats calls in the same way.
    for (const CarriageRule& rule : carriageRules)
        if (rule.carriageSet) rule.carriageSet->LoadCarriagesForLevel(cosmeticSkin, destinations);
}

void ComponentLayoutData::UnloadCarriageMeshes() const {
    for (const CarriageRule& rule : carriageRules)
        if (rule.carriageSet) rule.carriageSet->Unload();
}

}  // namespace sy
