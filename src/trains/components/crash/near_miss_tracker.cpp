/*
 * Follows pairs of trains reported as about to collide and settles, once per frame, whether each
 * pair crashed, got away or is still close. The round's collision event adds a pair through
 * HandleOnCollisionImminent, and Update measures it again until it is settled, then drops it. A
 * miss spawns a flavour text and raises the static event, while a crash ends the entry silently.
 * The subscription lasts from OnEnable to OnDisable; the list itself is kept across a disable.
 */
#include "trains/components/crash/near_miss_tracker.h"

#include "engine/assets/type_registry.h"
#include "trains/components/crash/crash_feedback_services.h"
#include "trains/train.h"
#include "trains/trains_round.h"

namespace sy {

SY_REGISTER_COMPONENT(TrainNearMissTracker);

namespace {

bool IsLive(const engine::Ref<Train>& t) {
    return t.IsAlive() && t.Get()->alive;
}

}  // namespace

TrainNearMissTracker::ImminentCollision::ImminentCollision(Train& t1, Train& t2, Measure m)
    : train1(&t1), train2(&t2), measure_(std::move(m)) {
    // Measured in both argument orders, as the measure need not be symmetric; these are the
    // baselines for the first check.
    trainDistance1From2 = measure_(t1, t2);
    trainDistance2From1 = measure_(t2, t1);
}

TrainNearMissTracker::NearMissState TrainNearMissTracker::ImminentCollision::UpdateNearMissCheck() {
    // Must come before measuring, which dereferences both trains.
    if (!IsLive(train1) || !IsLive(train2)) return NearMissState::Crashed;
    const float d1 = measure_(*train1.Get(), *train2.Get());
    const float d2 = measure_(*train2.Get(), *train1.Get());
    // Both values must strictly grow since the previous check: from 4 and 5, a step to 6 and 7 is
    // a miss, but 6 and 5 stays in progress.
    const bool movingApart = d1 > trainDistance1From2 && d2 > trainDistance2From1;
    trainDistance1From2 = d1;
    trainDistance2From1 = d2;
    return movingApart ? NearMissState::Missed : NearMissState::InProgress;
}

bool TrainNearMissTracker::ImminentCollision::ContainsTrain(const Train& train) const {
    return train1.Get() == &train || train2.Get() == &train;
}

TrainNearMissTracker::TrainNearMissTracker()
    : measure([](const Train& a, const Train& b) { return a.GetClosestDistanceSqToOtherTrain(b); }) {}

void TrainNearMissTracker::OnEnable() {
    imminent_ = TrainsRound::Of(*this).crashes.OnCollisionImminent.Subscribe(
        [this](Train& a, Train& b) { HandleOnCollisionImminent(a, b); });
}

void TrainNearMissTracker::OnDisable() {
    imminent_.Reset();
}

void TrainNearMissTracker::HandleOnCollisionImminent(Train& train, Train& otherTrain) {
    // Both trains' warnings report the same encounter; keep one entry for it.
    for (const ImminentCollision& c : imminentCollisions)
        if (c.ContainsTrain(train) && c.ContainsTrain(otherTrain)) return;
    imminentCollisions.emplace_back(train, otherTrain, measure);
}

void TrainNearMissTracker::Update() {
    // Runs backwards so that erasing entry i shifts only entries already visited.
    for (int i = static_cast<int>(imminentCollisions.size()) - 1; i >= 0; --i) {
        ImminentCollision& c = imminentCollisions[static_cast<std::size_t>(i)];
        switch (c.UpdateNearMissCheck()) {
            case NearMissState::Crashed:
                break;
            case NearMissState::Missed:
                if (ICrashFeedbackServices* s = TrainsRound::CrashFeedbackOf(*this))
                    s->SpawnFlavourText(FlavourTextKind::NearMiss, c.GetTrain1()->GetPosition(), nullptr);
                if (OnNearMissedConfirmed.HasSubscribers()) {
                    // Raised before the event, so the first listener call receives 1; without
                    // subscribers the count stands still.
                    ++numberOfConfirmedMisses;
                    OnNearMissedConfirmed.Invoke(*c.GetTrain1(), *c.GetTrain2(), numberOfConfirmedMisses);
                }
                break;
            case NearMissState::InProgress:
                continue;
        }
        imminentCollisions.erase(imminentCollisions.begin() + i);
    }
}

}  // namespace sy
