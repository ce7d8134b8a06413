#pragma once
// A/B groups: each player belongs to one group for life, drawn with set weights when the save is first
// made. ABTestingController tells whether a group's variants are live for the player; the modified
// objects switch prepared variants on; ExperimentalFeatures are the build's own flags of unfinished
// features (none are set in this build).
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/containers/weighted_selector.h"
#include "core/singletons/singleton_behaviour.h"
#include "engine/event/event.h"
#include "engine/object/ref.h"
#include "playerdata/ab/ab_group.h"

namespace engine {
class FieldReader;
}

namespace sy {

class PlayerDataStore;

/// A group by its member name in an authored field; none (logged with the file and field) for an unknown
/// name.
std::optional<ABGroup> ReadABGroupName(const engine::FieldReader& r, std::string_view key);

class ABTestingController : public SingletonBehaviour<ABTestingController> {
  public:
    /// The groups whose variants are live; a player in another group sees none.
    std::vector<ABGroup> enabledGroups;
    /// The draw for new players.
    WeightedSelector<ABGroup> ABGroupWeightings;

    /// Authored: "enabledGroups" (group names) and "ABGroupWeightings" ([{"name", "weight"}]: a group by name
    /// and its weight). An unknown group or a weight that is not above 0 is logged with the file and field
    /// and left out.
    void Read(const engine::FieldReader& r);

    /// The active save's group is the group (or, with the option, that group or any later one), and the
    /// asked group is live.
    bool IsGroupEnabled(ABGroup groupToCheck, bool enableIfHigherGroupIsActive) const;
    bool IsGroupAvailableForUse(ABGroup group) const;
    /// Draws a new save's group (the player random source); nothing when no weights are set.
    void AssignGroup(PlayerDataStore& newSave) const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Subscription newPlayer_;
};

/// A group test inside a data asset.
struct ABGroupTest {
    ABGroup group = ABGroup::Unassigned;
    bool enableForHigher = false;
    /// Authored {"group": name, "enableForHigher": bool}; an unknown group is logged and stays Unassigned.
    static ABGroupTest Read(const engine::FieldReader& r);
    /// False without a controller.
    bool IsEnabled() const;
};

/// A scene component that switches a prepared variant on for players in its group, once, when made.
class ABModifiedObject : public engine::Behaviour {
  public:
    ABGroup enableWhenInGroup = ABGroup::Unassigned;
    bool enableWhenInHigherGroup = false;
    /// False without a controller.
    bool IsGroupEnabled() const;
    /// Authored: "enableWhenInGroup" (a group name), "enableWhenInHigherGroup" (bool).
    void ReadGroup(const engine::FieldReader& r);

  protected:
    void Awake() override { ModifyObject(IsGroupEnabled()); }
    virtual void ModifyObject(bool groupIsEnabled) = 0;
};

/// Shows its object for players in the group (or, inverted, for everyone else).
class ABActivatedObject : public ABModifiedObject {
  public:
    bool invert = false;
    /// The group fields and "invert".
    void Read(const engine::FieldReader& r);

  protected:
    void ModifyObject(bool groupIsEnabled) override;
};

/// Enables the listed components for players in the group, disables them for the others.
class ABActivatedComponents : public ABModifiedObject {
  public:
    std::vector<engine::Ref<engine::Behaviour>> activatedComponents;

  protected:
    void ModifyObject(bool groupIsEnabled) override;
};

enum class ExperimentalFeaturesEnum : std::int32_t {
    None = 0,
    CLOUD_STATUS_DISPLAY = 8,
    DAYCYCLE_24H = 16,
    PLATINUM_TILES = 32,
    CUSTOM_OBJECTIVE_CARGO = 64,
    TEMPORARY_PORTS = 128,
    LVL_PORTO = 1048576,
    LVL_ROMA = 2097152,
    LVL_METEORA = 8388608,
};

struct ExperimentalFeatures {
    /// Every bit of `flags` is in `set` (so None always is).
    static bool IsSet(std::int32_t set, ExperimentalFeaturesEnum flags) {
        const auto f = static_cast<std::int32_t>(flags);
        return (set & f) == f;
    }
    /// Against the build's set.
    static bool IsSetInBuild(ExperimentalFeaturesEnum flags);
};

}  // namespace sy
