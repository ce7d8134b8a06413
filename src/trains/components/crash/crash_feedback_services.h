#pragma once
// What the crash feedback components (crash counting, its badges, the near-miss tracker) need of the
// round and the presentation, which sit above the trains: flavour texts, localised nouns, giving currency
// and the 3D user-interface camera. The round sets its ICrashFeedbackServices on the round's TrainsRound
// while it runs and raises its events. Without one nothing is shown or paid.
#include <cstdint>
#include <string>

#include "engine/event/event.h"
#include "engine/math/types.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace sy {

/// The flavour-text templates of the flavour-text manager used here.
enum class FlavourTextKind : std::int32_t { NearMiss = 1, Crash = 3 };

/// An amount of one currency, known by its name ("Coins", "Tokens", …).
struct CrashReward {
    std::string currency = "Coins";
    std::int32_t value = 0;

    friend CrashReward operator*(const CrashReward& a, int n) { return {a.currency, a.value * n}; }
    friend bool operator==(const CrashReward&, const CrashReward&) = default;
};

class ICrashFeedbackServices {
  public:
    virtual ~ICrashFeedbackServices() = default;
    ICrashFeedbackServices() = default;
    /// A copy (of a scene template) starts with no subscribers to its events.
    ICrashFeedbackServices(const ICrashFeedbackServices&) {}
    ICrashFeedbackServices& operator=(const ICrashFeedbackServices&) { return *this; }

    /// Spawns a flavour text of `kind` at the world position with `text`, or with the template's own
    /// text when `text` is null; false when none was spawned (the manager is switched off).
    virtual bool SpawnFlavourText(FlavourTextKind kind, const engine::Vector3& position,
                                  const std::string* text) = 0;
    /// The noun of a localisation key in the selected language.
    virtual std::string LocaliseNoun(const std::string& key) const = 0;
    /// Starts the flying-currency effect from the viewport point, then adds the value to the balance.
    virtual void GiveCurrency(const CrashReward& amount, float viewportX, float viewportY) = 0;
    /// The camera of the 3D user interface, or null.
    virtual engine::Camera* UiCamera() const = 0;

    // Events of the round and the wreck cleaner that the crash feedback follows, raised on the services
    // (the crash feedback subscribes to the round's ones when it starts).
    /// The round's pause screen opened / closed.
    engine::Event<> OnGamePaused;
    engine::Event<> OnGameResumed;
    /// A crashed carriage was removed at the end of its float-away.
    engine::Event<engine::Transform&> OnCarriagePopped;
};

}  // namespace sy
