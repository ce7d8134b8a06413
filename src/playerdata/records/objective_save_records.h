/*
 * Plain records hold the objectives' saved state, each listing its members in a static Fields()
 * tuple that pairs a saved name with a member pointer. A new saved member therefore needs both a
 * declaration and a Fields() entry, while the defaulted comparisons take it in by themselves.
 * ObjectiveProgress is the shared piece: the progress maps store it by key and the custom
 * distributor's slots embed it. Dates start at year 1 except nextUpdateTime, which Create sets
 * from the clock.
 */
#pragma once
// The save's records of the objectives: progress maps (the global one and one per city), the objective
// distributor's slots and the custom distributors' states. Only their saved form lives here; the
// objectives subsystem builds its behaviour on them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/time/date_utils_date_time.h"
#include "playerdata/map_coord.h"
#include "playerdata/save/save_codec.h"

namespace sy {

/// DateTime.MinValue: 0001-01-01T00:00:00 of unspecified kind, the "zero time" of saved records.
inline DateTime SaveMinDate() {
    // Built on each call, so the member defaults below do not depend on when some global constant
    // is initialised.
    return DateTime::FromCivil(1, 1, 1);
}

// How far one objective has come. The defaults describe an objective that is unopened, unseen and
// not attempted.
struct ObjectiveProgress {
    enum class State : std::int32_t { UNOPENED = 0, INPROGRESS = 1, COMPLETE = 2, FINALIZED = 3 };

    State state = State::UNOPENED;
    std::int32_t varXProgress = 0;
    std::int32_t varYProgress = 0;
    std::int32_t pushBackDueToFailure = 0;
    bool hasBeenSeen = false;
    bool hasBeenAttempted = false;

    // True for COMPLETE as well as FINALIZED. The map's compression is stricter and takes
    // FINALIZED records alone, so a COMPLETE one keeps its counters unless its key is already
    // listed.
    bool completed() const { return state == State::COMPLETE || state == State::FINALIZED; }
    friend bool operator==(const ObjectiveProgress&, const ObjectiveProgress&) = default;
    static constexpr auto Fields() {
        // Where an entry has two names, the first is the key in the saved text, so varXProgress is
        // stored as "x". Changing that first name changes the save format, and existing saves
        // would no longer match it.
        return std::tuple{SavedField("state", "state", &ObjectiveProgress::state),
                          SavedField("x", "varXProgress", &ObjectiveProgress::varXProgress),
                          SavedField("y", "varYProgress", &ObjectiveProgress::varYProgress),
                          SavedField("xx", "pushBackDueToFailure", &ObjectiveProgress::pushBackDueToFailure),
                          SavedField("seen", "hasBeenSeen", &ObjectiveProgress::hasBeenSeen),
                          SavedField("hasBeenAttempted", &ObjectiveProgress::hasBeenAttempted)};
    }
};

// Pairs each state with its name. A new state needs a row here and a larger array size, which is
// fixed at 4.
template <>
struct SaveEnumNames<ObjectiveProgress::State> {
    using S = ObjectiveProgress::State;
    static constexpr std::array<std::pair<S, const char*>, 4> values{{{S::UNOPENED, "UNOPENED"},
                                                                      {S::INPROGRESS, "INPROGRESS"},
                                                                      {S::COMPLETE, "COMPLETE"},
                                                                      {S::FINALIZED, "FINALIZED"}}};
};

// Holds objectives in two forms: a bare key for those finished and compressed, and a full record
// for the rest. Compression is one way, since the counters and flags of a dropped record are not
// kept anywhere in the map.
struct ObjectiveProgressMap {
    // The order counts in comparisons: two maps listing the same keys in a different order are not
    // equal.
    std::vector<std::string> compressedCompletedObjectives;
    SaveDict<ObjectiveProgress> objectives;

    /// Completed ids in the compressed list plus records that are complete or finalized.
    int CountCompletedObjectives() const;
    bool IsObjectiveFullyComplete(const std::string& key) const;
    /// Moves the keys of finalized records into the compressed list (each key listed once, first place
    /// kept) and drops every listed key's record.
    void CompressCompletedObjectives();
    /// Forgets the key in the list and in the records.
    void ClearProgressForObjective(const std::string& key);

    friend bool operator==(const ObjectiveProgressMap&, const ObjectiveProgressMap&) = default;
    static constexpr auto Fields() {
        return std::tuple{
            SavedField("compressedCompletedObjectives", &ObjectiveProgressMap::compressedCompletedObjectives),
            SavedField("objectives", &ObjectiveProgressMap::objectives)};
    }
};

/// ObjectiveDistributorData.LocationObjective: one open slot.
struct LocationObjective {
    // The slot holds just its place and a flag; it carries no progress, unlike
    // CustomLocationObjective.
    MapCoord coord;
    bool hasBeenAttempted = false;
    friend bool operator==(const LocationObjective&, const LocationObjective&) = default;
    static constexpr auto Fields() {
        return std::tuple{SavedField("coord", &LocationObjective::coord),
                          SavedField("hasBeenAttempted", &LocationObjective::hasBeenAttempted)};
    }
};

/// ObjectiveDistributorData.SaveData.NextLocation.
struct ObjectiveNextLocation {
    // Wrapped in a record of its own, so the place is saved one level down, under "coord", and not
    // directly as the value of nextLocation.
    MapCoord coord;
    friend bool operator==(const ObjectiveNextLocation&, const ObjectiveNextLocation&) = default;
    static constexpr auto Fields() { return std::tuple{SavedField("coord", &ObjectiveNextLocation::coord)}; }
};

/// ObjectiveDistributorData.SaveData.
struct ObjectiveDistributorSaveData {
    std::vector<LocationObjective> objectives;
    // A record made without Create does not get the current time here, so code that starts a new
    // distributor has to go through Create.
    DateTime nextUpdateTime;  // now, for a new record (see Create)
    // Year 1 lies before any real clock time, so an unset date compares as long past.
    DateTime utcTimeObjectivesWillBeFull = SaveMinDate();
    bool objectiveGenerationEnabled = false;
    DateTime timePurchasedHurryObjectiveGeneration = SaveMinDate();
    std::int32_t unplayableObjectiveCount = 0;
    std::int32_t numberOfObjectivesGeneratedToday = 0;
    DateTime lastDayObjectivesOpenedUTC = SaveMinDate();
    // None is a state of its own here, so no special coordinate is needed to say that no next
    // location is chosen.
    std::optional<ObjectiveNextLocation> nextLocation;
    // Starts at -1, which keeps an id of 0 distinct from the starting value.
    std::int32_t lastSkipPurchaseId = -1;

    /// A new record: the next slot may open now (by the game clock).
    static ObjectiveDistributorSaveData Create();

    friend bool operator==(const ObjectiveDistributorSaveData&,
                           const ObjectiveDistributorSaveData&) = default;
    static constexpr auto Fields() {
        using D = ObjectiveDistributorSaveData;
        // The names are the keys of the saved text and happen to equal the member names; renaming
        // a member in code should leave its string alone.
        return std::tuple{
            SavedField("objectives", &D::objectives),
            SavedField("nextUpdateTime", &D::nextUpdateTime),
            SavedField("utcTimeObjectivesWillBeFull", &D::utcTimeObjectivesWillBeFull),
            SavedField("objectiveGenerationEnabled", &D::objectiveGenerationEnabled),
            SavedField("timePurchasedHurryObjectiveGeneration", &D::timePurchasedHurryObjectiveGeneration),
            SavedField("unplayableObjectiveCount", &D::unplayableObjectiveCount),
            SavedField("numberOfObjectivesGeneratedToday", &D::numberOfObjectivesGeneratedToday),
            SavedField("lastDayObjectivesOpenedUTC", &D::lastDayObjectivesOpenedUTC),
            SavedField("nextLocation", &D::nextLocation),
            SavedField("lastSkipPurchaseId", &D::lastSkipPurchaseId)};
    }
};

/// CustomObjectiveDistributor.CustomLocationObjective.
struct CustomLocationObjective {
    // A custom slot is complete in itself: it carries its progress record and the time it becomes
    // available.
    MapCoord coord;
    bool hasBeenAttempted = false;
    DateTime objectiveBecomesAvailableUTC = SaveMinDate();
    // This record has a hasBeenAttempted of its own. The slot's flag above is separate, and
    // setting one does not change the other.
    ObjectiveProgress objectiveProgress;
    friend bool operator==(const CustomLocationObjective&, const CustomLocationObjective&) = default;
    static constexpr auto Fields() {
        using C = CustomLocationObjective;
        return std::tuple{SavedField("coord", &C::coord),
                          SavedField("hasBeenAttempted", &C::hasBeenAttempted),
                          SavedField("objectiveBecomesAvailableUTC", &C::objectiveBecomesAvailableUTC),
                          SavedField("objectiveProgress", &C::objectiveProgress)};
    }
};

/// CustomObjectiveDistributor.SaveData.
struct CustomObjectiveDistributorSaveData {
    std::vector<CustomLocationObjective> objectives;
    bool generationEnabled = false;
    std::int32_t lastObjective = 0;
    // Starts at -1 while the other counters start at 0, so the first increment gives 0 and not 1.
    std::int32_t numberOfObjectivesGenerated = -1;
    std::int32_t purchasedTimeCount = 0;
    std::int32_t unplayableObjectiveCount = 0;
    // No location is marked by a special coordinate here, not by an empty optional as in
    // nextLocation, so code must compare with MapCoord::Invalid() before using it.
    MapCoord lastCompletedLocation = MapCoord::Invalid();
    DateTime dailyObjectiveTimeUTC = SaveMinDate();
    // Compares the slots in order and, through them, each embedded progress record.
    friend bool operator==(const CustomObjectiveDistributorSaveData&,
                           const CustomObjectiveDistributorSaveData&) = default;
    static constexpr auto Fields() {
        using C = CustomObjectiveDistributorSaveData;
        return std::tuple{SavedField("objectives", &C::objectives),
                          SavedField("generationEnabled", &C::generationEnabled),
                          SavedField("lastObjective", &C::lastObjective),
                          SavedField("numberOfObjectivesGenerated", &C::numberOfObjectivesGenerated),
                          SavedField("purchasedTimeCount", &C::purchasedTimeCount),
                          SavedField("unplayableObjectiveCount", &C::unplayableObjectiveCount),
                          SavedField("lastCompletedLocation", &C::lastCompletedLocation),
                          SavedField("dailyObjectiveTimeUTC", &C::dailyObjectiveTimeUTC)};
    }
};

}  // namespace sy
