#pragma once
// ObjectiveProgressRecord: the run-time handle of one objective's saved progress record, with the state
// event the objectives listen to. A stored handle finds its record in the save's progress map by key at
// every use (the map's storage moves when records are added, and a merge replaces the whole save), and
// keeps the last values it saw for when the record has left the map (compressed after its reward). A
// detached handle owns its record: the made-up finalized record of a compressed id. A custom objective's
// handle finds its record in its series' saved entry.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/event/event.h"
#include "playerdata/records/objective_save_records.h"

namespace sy::objectives {

/// The save's map; with `create` false it is not made when the save has none yet (a read never adds
/// records to the save), so the answer may be null.
using ObjectiveProgressMapSource = std::function<ObjectiveProgressMap*(bool create)>;

class ObjectiveProgressRecord {
  public:
    using State = ObjectiveProgress::State;

    static std::shared_ptr<ObjectiveProgressRecord> Stored(ObjectiveProgressMapSource source,
                                                           std::string key);
    static std::shared_ptr<ObjectiveProgressRecord> Detached(ObjectiveProgress value);
    /// A handle on a record the save keeps outside a progress map (a custom series' entry), found by
    /// `locate` at every use; null from it means the entry has gone and the last values are used.
    static std::shared_ptr<ObjectiveProgressRecord> InEntry(std::function<ObjectiveProgress*()> locate);

    /// Raised by every state change, with the new state.
    engine::Event<State> OnStateChanged;

    /// The record: the save's when it is there, else the last values seen.
    ObjectiveProgress& get();
    const ObjectiveProgress& get() const { return const_cast<ObjectiveProgressRecord*>(this)->get(); }
    State state() const { return get().state; }
    bool completed() const { return get().completed(); }
    bool inProgress() const { return state() == State::INPROGRESS; }
    bool hasCollectedReward() const { return state() == State::FINALIZED; }
    const std::string& key() const { return key_; }
    bool IsStored() const { return static_cast<bool>(source_) || static_cast<bool>(entry_); }

    void ChangeStateIf(bool condition, State newState);
    void OpenObjective() { ChangeStateIf(state() == State::UNOPENED, State::INPROGRESS); }
    void MarkObjectiveComplete() { ChangeStateIf(!completed(), State::COMPLETE); }
    void MarkRewardCollected() { ChangeStateIf(state() != State::FINALIZED, State::FINALIZED); }
    /// "[Progress: STATE]".
    std::string ToString() const;

  private:
    ObjectiveProgressMapSource source_;
    std::function<ObjectiveProgress*()> entry_;
    std::string key_;
    ObjectiveProgress last_;
};

/// The progress map of one objectives list, with one handle per stored key.
class ObjectiveProgressStore {
  public:
    explicit ObjectiveProgressStore(ObjectiveProgressMapSource source) : source_(std::move(source)) {}

    /// The map as the save holds it now; null without a save, or when it has none and `create` is false.
    ObjectiveProgressMap* map(bool create = false) const { return source_ ? source_(create) : nullptr; }
    bool HasProgress(const std::string& key) const;
    /// No record: null; a compressed id: a new made-up finalized record; else the stored record.
    std::shared_ptr<ObjectiveProgressRecord> GetOrNull(const std::string& key);
    /// As GetOrNull, after storing a new record when the key has no progress.
    std::shared_ptr<ObjectiveProgressRecord> Add(const std::string& key);
    bool Remove(const std::string& key);
    void ClearProgressForObjective(const std::string& key);
    bool IsObjectiveFullyComplete(const std::string& key) const;

    /// A new finalized record, seen and attempted, stored nowhere.
    static ObjectiveProgress GenerateCompletedObjective();

  private:
    bool IsCompressed(const ObjectiveProgressMap& m, const std::string& key) const;
    ObjectiveProgressMapSource source_;
    std::map<std::string, std::shared_ptr<ObjectiveProgressRecord>> handles_;
};

}  // namespace sy::objectives
