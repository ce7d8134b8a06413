/*
 * Finds an objective's progress anew at every use, so that callers may keep a handle while the
 * save underneath changes. The store hands out one shared handle per stored key, and separate
 * finalized records for compressed ids. State changes go through ChangeStateIf, which writes the
 * record before it tells the listeners.
 */
#include "objectives/objective_progress_record.h"

#include <algorithm>

#include <fmt/format.h>

namespace sy::objectives {

std::shared_ptr<ObjectiveProgressRecord> ObjectiveProgressRecord::Stored(ObjectiveProgressMapSource source,
                                                                         std::string key) {
    auto record = std::make_shared<ObjectiveProgressRecord>();
    record->source_ = std::move(source);
    record->key_ = std::move(key);
    // The first read fills last_ while the record is there, so the handle has values to fall back
    // on later.
    record->get();
    return record;
}

std::shared_ptr<ObjectiveProgressRecord> ObjectiveProgressRecord::Detached(ObjectiveProgress value) {
    auto record = std::make_shared<ObjectiveProgressRecord>();
    record->last_ = value;
    return record;
}

std::shared_ptr<ObjectiveProgressRecord> ObjectiveProgressRecord::InEntry(
    std::function<ObjectiveProgress*()> locate) {
    auto record = std::make_shared<ObjectiveProgressRecord>();
    record->entry_ = std::move(locate);
    record->get();
    return record;
}

// A found record is copied to last_ and returned by reference, so edits reach the save. In the
// fallback the reference is to last_, and edits stay in this handle.
ObjectiveProgress& ObjectiveProgressRecord::get() {
    if (entry_) {
        if (ObjectiveProgress* p = entry_()) {
            last_ = *p;
            return *p;
        }
        return last_;
    }
    if (source_) {
        if (ObjectiveProgressMap* m = source_(false)) {
            if (const auto it = m->objectives.find(key_); it != m->objectives.end()) {
                last_ = it->second;
                return it->second;
            }
        }
    }
    return last_;
}

void ObjectiveProgressRecord::ChangeStateIf(bool condition, State newState) {
    if (!condition) return;
    get().state = newState;
    // get() copied the record before the new state was written. Without this line a record that
    // left the map before the next read would still show its old state.
    last_.state = newState;
    OnStateChanged.Invoke(newState);
}

std::string ObjectiveProgressRecord::ToString() const {
    static constexpr const char* kNames[] = {"UNOPENED", "INPROGRESS", "COMPLETE", "FINALIZED"};
    const int s = static_cast<int>(state());
    return fmt::format("[Progress: {0}]", s >= 0 && s < 4 ? kNames[s] : "?");
}

bool ObjectiveProgressStore::IsCompressed(const ObjectiveProgressMap& m, const std::string& key) const {
    return std::find(m.compressedCompletedObjectives.begin(), m.compressedCompletedObjectives.end(), key) !=
           m.compressedCompletedObjectives.end();
}

bool ObjectiveProgressStore::HasProgress(const std::string& key) const {
    const ObjectiveProgressMap* m = map();
    return m && (IsCompressed(*m, key) || (m->objectives.find(key) != m->objectives.end()));
}

std::shared_ptr<ObjectiveProgressRecord> ObjectiveProgressStore::GetOrNull(const std::string& key) {
    ObjectiveProgressMap* m = map();
    if (!m) return nullptr;
    if (!(m->objectives.find(key) != m->objectives.end())) {
        // Reached when no full record is stored, so a stored record wins over a compressed id.
        if (IsCompressed(*m, key)) return ObjectiveProgressRecord::Detached(GenerateCompletedObjective());
        return nullptr;
    }
    auto& handle = handles_[key];
    if (!handle) handle = ObjectiveProgressRecord::Stored(source_, key);
    return handle;
}

std::shared_ptr<ObjectiveProgressRecord> ObjectiveProgressStore::Add(const std::string& key) {
    ObjectiveProgressMap* m = map(true);
    if (!m) return ObjectiveProgressRecord::Detached(ObjectiveProgress{});
    // A compressed id counts as progress and gets no second, unopened record.
    if (!HasProgress(key)) m->objectives.emplace(key, ObjectiveProgress{});
    return GetOrNull(key);
}

// The handle stays in the table, so a record added later under the key is seen by the same holders
// and listeners.
bool ObjectiveProgressStore::Remove(const std::string& key) {
    ObjectiveProgressMap* m = map();
    return m && m->objectives.erase(key) > 0;
}

void ObjectiveProgressStore::ClearProgressForObjective(const std::string& key) {
    if (ObjectiveProgressMap* m = map()) m->ClearProgressForObjective(key);
    // Dropping the handle makes the next GetOrNull build a new one, with no listeners and no old
    // values.
    handles_.erase(key);
}

bool ObjectiveProgressStore::IsObjectiveFullyComplete(const std::string& key) const {
    const ObjectiveProgressMap* m = map();
    return m && m->IsObjectiveFullyComplete(key);
}

ObjectiveProgress ObjectiveProgressStore::GenerateCompletedObjective() {
    ObjectiveProgress p;
    p.state = ObjectiveProgress::State::FINALIZED;
    p.hasBeenSeen = true;
    p.hasBeenAttempted = true;
    return p;
}

}  // namespace sy::objectives
