/*
 * Passes calls both ways between the crash manager and the realtime cleaner, so that neither needs
 * to know the other's type. Install puts the link and the cleaner on the manager's object, points
 * them at each other and registers the link; wrecks then flow from the manager to the cleaner, and
 * finished pieces return through the host methods. References are checked before these forwarding
 * calls, so a call does nothing once its target is gone.
 */
#include "trains/components/crash/realtime_crash_cleaner_link.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "trains/crash/crash_debris.h"
#include "trains/crash/train_collision_round.h"
#include "trains/trains_round.h"

namespace sy {

TrainCrashRealtimeCleaner& TrainCrashRealtimeCleanerLink::Install(
    TrainCrashManager& manager, std::shared_ptr<const TrainCrashRealtimeCleanerData> data) {
    engine::GameObject& go = manager.gameObject();
    // A later call finds the existing link, so it replaces only the data and registers the link
    // again instead of adding a second cleaner.
    auto* link = go.GetComponent<TrainCrashRealtimeCleanerLink>();
    if (!link) {
        link = &go.AddComponent<TrainCrashRealtimeCleanerLink>();
        link->manager = &manager;
        TrainCrashRealtimeCleaner& cleaner = go.AddComponent<TrainCrashRealtimeCleaner>();
        cleaner.host = link;
        link->cleaner = &cleaner;
    }
    TrainCrashRealtimeCleaner& cleaner = *link->cleaner.Get();
    cleaner.crashCleanerData = std::move(data);
    manager.SetCrashCleaner(link);
    return cleaner;
}

void TrainCrashRealtimeCleanerLink::HandleCrashedCarriages(const std::vector<Carriage*>& carriages,
                                                           const std::vector<Carriage::CargoLoad>& cargo,
                                                           engine::Object* star) {
    if (TrainCrashRealtimeCleaner* c = cleaner.Get()) c->HandleCrashedCarriages(carriages, cargo, star);
}

void TrainCrashRealtimeCleanerLink::RemoveCarriageWaitingToBeCleared(Carriage& carriage) {
    if (TrainCrashManager* m = manager.Get()) m->RemoveCarriageWaitingToBeCleared(carriage);
}

void TrainCrashRealtimeCleanerLink::RemoveCargoWaitingToBeCleared(const Carriage::CargoLoad& cargo) {
    TrainCrashManager* m = manager.Get();
    if (!m) return;
    auto& waiting = m->cargoWaitingToBeCleared;
    // Kind and weight decide only when neither side has a piece. Of two waiting crates with equal
    // kind and weight but different pieces, just the one holding the same piece matches.
    auto it = std::find_if(waiting.begin(), waiting.end(), [&](const Carriage::CargoLoad& c) {
        // The very piece when there is one: two pieces of one kind are different debris.
        if (cargo.piece.Get() || c.piece.Get()) return c.piece.Get() == cargo.piece.Get();
        return c.cargoKind == cargo.cargoKind && c.cargoWeight == cargo.cargoWeight;
    });
    if (it == waiting.end()) return;
    // Fetched before the erase, which invalidates the iterator.
    auto* debris = dynamic_cast<ICrashDebris*>(it->piece.Get());
    waiting.erase(it);
    // Like a cleaned carriage, the piece goes straight back to be reused (put together again first).
    if (debris) debris->ReturnCrashDebris();
}

std::vector<engine::Rigidbody*> TrainCrashRealtimeCleanerLink::GetAllFreeRigidBodies(
    const Carriage::CargoLoad& cargo) {
    const auto* debris = dynamic_cast<const ICrashDebris*>(cargo.piece.Get());
    // An empty list makes the cleaner treat the cargo as at rest, so cargo without debris still
    // runs its rest clock.
    return debris ? debris->GetAllFreeBodies() : std::vector<engine::Rigidbody*>{};
}

void TrainCrashRealtimeCleanerLink::CollectStar(engine::Object& star) {
    // A collected star is no longer part of the wreck.
    if (TrainCrashManager* m = manager.Get())
        std::erase_if(m->starsToBeCleared, [&](const engine::Ref<engine::Object>& s) { return s == &star; });
    if (ICrashRound* round = TrainsRound::CrashRoundOf(*this)) round->CollectReleasedStar(star);
}

void TrainCrashRealtimeCleanerLink::OnDestroy() {
    // Unregisters only itself: if another cleaner has been set on the manager meanwhile, that one
    // stays.
    if (TrainCrashManager* m = manager.Get(); m && m->crashCleaner() == this) m->SetCrashCleaner(nullptr);
}

}  // namespace sy
