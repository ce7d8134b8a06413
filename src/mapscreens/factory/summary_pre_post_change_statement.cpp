/*
 * Compares the row's city and slot snapshots from before and after the edit, which sit side by
 * side as optionals. The answers are worked out afresh on each call and nothing is cached, so a
 * change to a snapshot shows at once. An absent snapshot needs no special handling by callers: it
 * counts as no keys, as index -1, or as the text "null".
 */
#include "mapscreens/factory/summary_pre_post_change_statement.h"

#include "engine/object/game_object.h"
#include "mapscreens/factory/factory_connection_tile_value_summary.h"

namespace sy {
namespace {

const char* TrueFalse(bool v) {
    return v ? "True" : "False";
}

std::string SnapshotText(const std::optional<FactoryConnectionSnapshot>& s) {
    return s ? s->ToString() : std::string("null");
}

}  // namespace

bool SummaryPrePostChangeStatement::becameCityUpgraded() const {
    const int after = postCity ? postCity->KeysUnlocked() : 0;
    const int before = preCity ? preCity->KeysUnlocked() : 0;
    // Only reaching two keys or more counts: 1 to 2 and 2 to 3 are upgrades, while 0 to 1 and 3 to
    // 2 are not.
    return after >= 2 && after > before;
}

bool SummaryPrePostChangeStatement::rowReconnectedToNewCity() const {
    // Both sides need a city, so filling or emptying a row is left to emptyBecameCityConnected and
    // becameCityDisconnected.
    return HasCity(preCity) && HasCity(postCity) && preCity->toCity.Get() != postCity->toCity.Get();
}

bool SummaryPrePostChangeStatement::cityMovedIndex() const {
    // With -1 for a missing snapshot, a row that first appears at index 0 counts as moved, but one
    // missing on both sides does not.
    const int before = preCity ? preCity->factorySlotIndex : -1;
    const int after = postCity ? postCity->factorySlotIndex : -1;
    return before != after;
}

bool SummaryPrePostChangeStatement::newKeysIron() const {
    // A missing earlier snapshot counts as having no key, so a newly filled row that has the key
    // also answers true.
    return !(preCity && preCity->ironKey()) && postCity && postCity->ironKey();
}

bool SummaryPrePostChangeStatement::newKeysAlloy() const {
    return !(preCity && preCity->alloyKey()) && postCity && postCity->alloyKey();
}

bool SummaryPrePostChangeStatement::newKeysPlatinum() const {
    return !(preCity && preCity->platinumKey()) && postCity && postCity->platinumKey();
}

std::string SummaryPrePostChangeStatement::ToString() const {
    const FactoryConnectionTileValueSummary* row = summary.Get();
    std::string s = "FCSPrePost becameConn:";
    s += TrueFalse(emptyBecameCityConnected() || rowReconnectedToNewCity());
    s += " emptyRow:";
    s += TrueFalse(becameCityDisconnected() || remainedEmptyRow());
    s += " slotBecameLocked:";
    s += TrueFalse(becameSlotLocked());
    s += " slotBecameUnlocked:";
    s += TrueFalse(becameSlotUnlocked());
    s += " becameUpgraded:";
    s += TrueFalse(becameCityUpgraded());
    s += " moved:";
    s += TrueFalse(cityMovedIndex());
    s += " summary=(";
    s += row ? row->gameObject().name : std::string("null");
    s += ")\n\t-preCity" + SnapshotText(preCity) + "\n\t-postCity" + SnapshotText(postCity);
    s += ")\n\t-preSlot" + SnapshotText(preSlot) + "\n\t-postSlot" + SnapshotText(postSlot);
    return s;
}

}  // namespace sy
