/*
 * Loads a list of currency amounts with weights and, on each give, draws one of them and queues it
 * for the bank. The drawn amount stays in lastGiven until the next give. Whether the bag may be
 * drawn depends on tutorial flags in the loaded save.
 */
#include "economy/shop/currency_weighted_bag.h"

#include "core/containers/weighted_selector.h"
#include "economy/shop/asset_field.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "playerdata/player_progression.h"
#include "playerdata/save/active_save.h"

namespace sy::economy {

SY_REGISTER_DATA_ASSET(CurrencyWeightedBag);

void CurrencyWeightedBag::Read(const engine::FieldReader& r) {
    ReadBag(r);
    for (const engine::FieldReader& w : r.Array("currencyWeights")) {
        CurrencyWeighting weighting;
        weighting.amount = CurrencyAmount::Read(w.Child("amount"));
        weighting.weight = w.Get<float>("weight", 1.0f);
        // Written as a negated comparison so that NaN fails as well as zero and negatives.
        if (!(weighting.weight > 0.0f)) w.Fail("weight", "a weight must be above 0");
        if (weighting.amount.value < 0) w.Fail("amount", "a bag never takes currency away");
        currencyWeights.push_back(weighting);
    }
    if (currencyWeights.empty()) r.Fail("currencyWeights", "a bag needs at least one weighting");
    conditionToUnlock = ReadFlagsField(r, "conditionToUnlock");
}

void CurrencyWeightedBag::GiveItemFromBag(engine::Transform*) {
    if (currencyWeights.empty()) {
        engine::Log::Error("CurrencyWeightedBag '{0}' has nothing to give", name);
        return;
    }
    WeightedSelector<std::size_t> selector;
    // Draws an index, not an amount: weights 1 and 3 make entry 1 three times as likely as entry
    // 0.
    for (std::size_t i = 0; i < currencyWeights.size(); ++i)
        selector.Add(i, currencyWeights[i].weight);
    lastGiven = currencyWeights[selector.Select()].amount;
    lastGiven.AddToBank(CurrencyQueueID::CARGO_COLLECTION);
    if (PlayerProgression::IsLoaded()) PlayerProgression::instance()->SaveImmediately();
}

// Without a loaded save the bag counts as unavailable.
bool CurrencyWeightedBag::IsAvailable() const {
    const PlayerDataStore* save = ActiveSave();
    return save && save->tutorialProgress.IsSet(conditionToUnlock);
}

}  // namespace sy::economy
