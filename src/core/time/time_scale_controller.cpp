/*
 * Keeps named time-scale requests in slots and hands the winning scale to the engine on each
 * Update. slotOf_ maps an id to its slot index and freeSlots_ lists the emptied slots, so both
 * must change together with slots_. Adding, updating or removing a request touches only these
 * records; the engine sees the result at the next Update.
 */
#include "core/time/time_scale_controller.h"

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/time/time.h"

namespace sy {

TimeScaleController& TimeScaleController::FindOrCreate() {
    if (TimeScaleController* found = engine::FindObjectOfType<TimeScaleController>()) return *found;
    return engine::GameObject::Create("TimeScaleController").AddComponent<TimeScaleController>();
}

void TimeScaleController::AddTimeScalar(const std::string& id, float scale, int priority) {
    // A repeated id keeps its first scale and priority; AddOrUpdateTimeScalar is the call for
    // changing them.
    if (slotOf_.count(id)) {
        engine::Log::Warning("Trying to add scalar which already exists! (id: {0})", id);
        return;
    }
    int index;
    if (!freeSlots_.empty()) {
        // After slots 0 and then 1 are freed, the next request takes slot 1. The slot matters, as
        // it decides ties.
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<int>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index] = Slot{id, TimeScaleInfo{scale, priority}, true};
    slotOf_[id] = index;
}

void TimeScaleController::UpdateTimeScalar(const std::string& id, float scale, int priority) {
    auto it = slotOf_.find(id);
    if (it == slotOf_.end()) {
        engine::Log::Warning("Trying to update scalar which does not exist! (id: {0})", id);
        return;
    }
    TimeScaleInfo& info = slots_[it->second].info;
    info.scale = scale;
    if (priority >= 0) info.priority = priority;
}

void TimeScaleController::AddOrUpdateTimeScalar(const std::string& id, float scale, int priority) {
    if (slotOf_.count(id)) {
        UpdateTimeScalar(id, scale, priority);
    } else {
        AddTimeScalar(id, scale, priority);
    }
}

void TimeScaleController::RemoveTimeScalar(const std::string& id) {
    auto it = slotOf_.find(id);
    if (it == slotOf_.end()) {
        engine::Log::Warning("Trying to remove scalar which does not exist! (id: {0})", id);
        return;
    }
    // Blanked rather than erased, since erasing would shift the indices held in slotOf_ and
    // freeSlots_.
    slots_[it->second] = Slot{};
    freeSlots_.push_back(it->second);
    slotOf_.erase(it);
}

float TimeScaleController::GetHighestPriorityScalarValue() const {
    const Slot* best = nullptr;
    for (const Slot& s : slots_) {
        // Strictly greater, so the lower slot wins a tie: priorities 1, 5, 5 pick the second slot.
        if (s.used && (!best || s.info.priority > best->info.priority)) best = &s;
    }
    return best ? best->info.scale : DEFAULT_TIME_SCALE;
}

void TimeScaleController::Update() {
    // Switching scaling off keeps the requests, and they count again once it is back on.
    const float scale = scaleTime ? GetHighestPriorityScalarValue() : DEFAULT_TIME_SCALE;
    engine::Time::SetTimeScale(scale);
    // At scale 0.5 a default step of 0.02 becomes 0.01.
    engine::Time::SetFixedDeltaTime(PhysicsDefaultTimeStep * scale);
}

void TimeScaleController::OnDestroy() {
    for (const Slot& s : slots_) {
        if (s.used) engine::Log::Error("Time Scaler still active at level end: {0}", s.id);
    }
    SingletonBehaviour::OnDestroy();
    // Both go back: a physics step left scaled down would run the next scene's physics slowly.
    engine::Time::SetTimeScale(DEFAULT_TIME_SCALE);
    engine::Time::SetFixedDeltaTime(PhysicsDefaultTimeStep);
}

}  // namespace sy
