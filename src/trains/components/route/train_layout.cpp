/*
 * Builds a train's carriages when attached, hands them over to the train, and places them along
 * the track history, first after the host's post-initialise event and again on each late update.
 * One placement passes a single iterator from the front of the train through the carriages in list
 * order, so that afterwards it tells whether the earliest connection lies behind the train and can
 * be dropped.
 */
#include "trains/components/route/train_layout.h"

#include <vector>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "track/connections/track_connection.h"
#include "trains/carriage/carriage.h"
#include "trains/carriage/carriage_pool.h"
#include "trains/component_base/train_component_types.h"
#include "trains/data/component_layout_data.h"
#include "trains/train.h"

namespace sy {

SY_REGISTER_TRAIN_COMPONENT(TrainLayout);

void TrainLayout::AttachedToTrain(ITrainHost& host, const std::shared_ptr<TrainComponentData>& data) {
    owner_ = dynamic_cast<Train*>(&host);
    if (!owner_) {
        engine::Log::Error("TrainLayout needs a Train to lay out; it does nothing");
        return;
    }
    owner_->SetTrainLayout(this);
    totalWeight = 0.0f;
    componentData = data;
    const auto layoutData = std::dynamic_pointer_cast<ComponentLayoutData>(data);
    if (!layoutData) return;

    const int n = layoutData->numCarriages.RandomValue();
    std::vector<Carriage*> made;
    made.reserve(n);
    for (int i = 0; i < n; ++i) {
        // Position and count stay as first drawn even if a carriage is left out: with n = 4 and
        // nothing for position 1, the rest are still asked for as 0, 2 and 3 of 4.
        const Carriage* carriageTemplate = layoutData->GetPreferredMatch(i, n, owner_->destination());
        if (!carriageTemplate) {
            engine::Log::Error(
                "{0}: no carriage for position {1} of {2} and destination '{3}'; it is left out",
                layoutData->name, i, n, owner_->destination().label);
            continue;
        }
        Carriage* c = CarriageSpawnPoolManager::StaticCreate(*carriageTemplate, &owner_->transform());
        if (!c) continue;
        totalWeight += c->GetTotalMass();
        made.push_back(c);
    }
    owner_->TakeCarriages(std::move(made));
    postInitialise_ = host.OnPostInitialise().Subscribe([this] { PositionCarriages(); });
}

void TrainLayout::CleanUp() {
    postInitialise_.Reset();
    // Clears the train's pointer only while it still names this layout, so a layout set since then
    // is kept.
    if (owner_ && owner_->layout() == this) owner_->SetTrainLayout(nullptr);
}

void TrainLayout::PositionCarriages() {
    if (!owner_) return;
    TrackHistory& history = owner_->trackHistory();
    if (history.IsEmpty()) return;
    TrackHistory::PooledIterator it = history.GetIterator();
    it->MoveForwards(TRAIN_FRONT_POSITION_OFFSET);
    if (placingNow_) {
        // Placed again from inside a carriage's event: the outer pass owns the kept list.
        for (Carriage* c : owner_->carriages())
            if (c) c->UpdatePosition(*it);
    } else {
        placingNow_ = true;
        placing_.assign(owner_->carriageRefs().begin(), owner_->carriageRefs().end());
        // Each ref is resolved just before use, because an event raised by one carriage may have
        // destroyed a later one.
        for (const engine::Ref<Carriage>& ref : placing_)
            if (Carriage* c = ref.Get()) c->UpdatePosition(*it);
        placingNow_ = false;
    }
    // At most one connection is dropped per placement.
    if (history.HasAnyConnection() && it->IsAfterEarliestConnection()) {
        TrackConnection* passed = history.PopConnection();
        if (passed) passed->Destroy();
    }
}

}  // namespace sy
