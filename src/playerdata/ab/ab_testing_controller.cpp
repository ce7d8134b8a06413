/*
 * Reads which test groups are live and with what weights new saves are spread over them, draws a
 * group for a new save, and answers whether a group's variant is on for the active save. Authored
 * data enters through the Read methods. After Awake, the new-player event leads to AssignGroup,
 * which writes the drawn group into the save. Later questions from ABGroupTest and the modified
 * objects meet in ABTestingController::IsGroupEnabled, which needs both a matching save and a live
 * group.
 */
#include "playerdata/ab/ab_testing_controller.h"

#include <algorithm>

#include "core/seeded_random.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "playerdata/device/build_versions_data.h"
#include "playerdata/player_progression.h"
#include "playerdata/records/progress_records.h"

namespace sy {

SY_REGISTER_COMPONENT(ABTestingController);
SY_REGISTER_COMPONENT(ABActivatedObject);

// A missing field gives none silently, while a value that is present but no string, or no known
// name, is logged first. Callers turn none into Unassigned or skip the entry.
std::optional<ABGroup> ReadABGroupName(const engine::FieldReader& r, std::string_view key) {
    if (!r.Has(key)) return std::nullopt;
    const nlohmann::json& v = r.json().at(std::string(key));
    if (v.is_string()) {
        if (std::optional<ABGroup> g = EnumFromName<ABGroup>(v.get<std::string>())) return g;
    }
    engine::Log::Error("{0}: field {1}: {2} is not an A/B group; left out", r.file(), r.FieldPath(key),
                       v.dump());
    return std::nullopt;
}

void ABTestingController::Read(const engine::FieldReader& r) {
    // Both containers are emptied before filling, so a second Read replaces the earlier settings
    // instead of adding to them.
    enabledGroups.clear();
    if (r.Has("enabledGroups")) {
        const std::vector<engine::FieldReader> names = r.Array("enabledGroups");
        for (std::size_t i = 0; i < names.size(); ++i) {
            const nlohmann::json& v = names[i].json();
            // The type is tested first because get<std::string>() throws on a JSON value that is
            // not a string; this way one bad entry costs only itself.
            std::optional<ABGroup> g =
                v.is_string() ? EnumFromName<ABGroup>(v.get<std::string>()) : std::optional<ABGroup>{};
            if (g) {
                enabledGroups.push_back(*g);
            } else {
                engine::Log::Error("{0}: field {1}: {2} is not an A/B group; left out", r.file(),
                                   names[i].path(), v.dump());
            }
        }
    }
    ABGroupWeightings = WeightedSelector<ABGroup>();
    for (const engine::FieldReader& entry : r.Array("ABGroupWeightings")) {
        const std::optional<ABGroup> g = ReadABGroupName(entry, "name");
        const float weight = entry.Get<float>("weight", 0.0f);
        if (!g) continue;
        // A missing weight has been read as 0 and is rejected here too, so what reaches the
        // selector has a positive weight.
        if (!(weight > 0.0f)) {
            engine::Log::Error("{0}: field {1}: a weight above 0 is needed; left out", r.file(),
                               entry.FieldPath("weight"));
            continue;
        }
        ABGroupWeightings.Add(*g, weight);
    }
}

ABGroupTest ABGroupTest::Read(const engine::FieldReader& r) {
    ABGroupTest test;
    // Unassigned gets no special treatment later: IsGroupEnabled compares it like another group,
    // and it passes only if enabledGroups lists it.
    test.group = ReadABGroupName(r, "group").value_or(ABGroup::Unassigned);
    test.enableForHigher = r.Get<bool>("enableForHigher", false);
    return test;
}

void ABModifiedObject::ReadGroup(const engine::FieldReader& r) {
    enableWhenInGroup = ReadABGroupName(r, "enableWhenInGroup").value_or(ABGroup::Unassigned);
    enableWhenInHigherGroup = r.Get<bool>("enableWhenInHigherGroup", false);
}

void ABActivatedObject::Read(const engine::FieldReader& r) {
    ReadGroup(r);
    invert = r.Get<bool>("invert", false);
}

void ABTestingController::Awake() {
    SingletonBehaviour::Awake();
    newPlayer_ =
        PlayerDataStore::OnNewPlayerCreated.Subscribe([this](PlayerDataStore& save) { AssignGroup(save); });
}

void ABTestingController::OnDestroy() {
    // The callback captures this, so the subscription is let go before the base class tears the
    // singleton down.
    newPlayer_ = engine::Subscription();
    SingletonBehaviour::OnDestroy();
}

void ABTestingController::AssignGroup(PlayerDataStore& newSave) const {
    // Without weights the save keeps the group it already holds.
    if (!ABGroupWeightings.Any()) return;
    // Drawn from the new save's own random seeds (salted), not from the game's shared random source: the
    // draw is random across players, repeatable for a seeded run, and leaves every later draw of the game
    // where it would have been.
    newSave.playerSeeds.RunInitialisationCheck();
    // XOR with a non-zero constant starts this draw from another seed than the stored one.
    // Changing the constant would change which group a given seed leads to.
    constexpr std::int32_t kABGroupSalt = 0x41424752;
    SeededRandom draw(newSave.playerSeeds.GetValue(RandomSeeds::Keys::GachaBag, 0) ^ kABGroupSalt);
    newSave.abGroup = ABGroupWeightings.Select(draw);
}

bool ABTestingController::IsGroupAvailableForUse(ABGroup group) const {
    return std::find(enabledGroups.begin(), enabledGroups.end(), group) != enabledGroups.end();
}

bool ABTestingController::IsGroupEnabled(ABGroup groupToCheck, bool enableIfHigherGroupIsActive) const {
    PlayerProgression* owner = PlayerProgression::IsInitialised() ? PlayerProgression::instance() : nullptr;
    const PlayerDataStore* save = owner ? owner->activePlayerData() : nullptr;
    // No active save means no group, whatever is asked. ABModifiedObject asks once, in its Awake,
    // so the save must be active before such objects wake.
    if (!save) return false;
    const auto p = static_cast<std::int32_t>(save->abGroup);
    const auto g = static_cast<std::int32_t>(groupToCheck);
    // Groups are ordered by their enum numbers, so reordering the enum changes results. With a
    // save in group 3 and group 2 asked, the exact test fails and the higher test passes; group 2
    // itself, not 3, must then be in enabledGroups.
    const bool inGroup = enableIfHigherGroupIsActive ? p >= g : p == g;
    return inGroup && IsGroupAvailableForUse(groupToCheck);
}

bool ABGroupTest::IsEnabled() const {
    const ABTestingController* controller = ABTestingController::instance();
    return controller && controller->IsGroupEnabled(group, enableForHigher);
}

bool ABModifiedObject::IsGroupEnabled() const {
    const ABTestingController* controller = ABTestingController::instance();
    return controller && controller->IsGroupEnabled(enableWhenInGroup, enableWhenInHigherGroup);
}

void ABActivatedObject::ModifyObject(bool groupIsEnabled) {
    // The inequality flips the answer when invert is set: enabled and inverted hides the object,
    // not enabled and inverted shows it. An inverted object therefore also shows when there is no
    // controller.
    gameObject().SetActive(groupIsEnabled != invert);
}

void ABActivatedComponents::ModifyObject(bool groupIsEnabled) {
    for (const engine::Ref<engine::Behaviour>& component : activatedComponents) {
        // References that resolve to nothing are skipped, so one lost component does not stop the
        // rest.
        if (engine::Behaviour* b = component.Get()) b->SetEnabled(groupIsEnabled);
    }
}

bool ExperimentalFeatures::IsSetInBuild(ExperimentalFeaturesEnum flags) {
    // A combined value needs all its bits: asking for 8 | 16 = 24 against a build set of 8 gives
    // 8, not 24, hence false.
    return IsSet(BuildVersionsData::ExperimentalFeatures, flags);
}

}  // namespace sy
