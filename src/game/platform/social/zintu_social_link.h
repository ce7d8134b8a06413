#pragma once
// ZintuSocialLink: the sign-in's link to the game's play spaces, on the social object's own game object.
// Rounds post their scores to the platform's boards through it, and the first, silent sign-in starts when
// either play space exists: the map once its locations are ready, or a joined round when it begins (or
// at once when one exists as this starts).
#include <memory>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace sy {

class LevelStatsPlayServices;
class RoundContext;
class SocialRoundScores;
class ZintuSocial;

class ZintuSocialLink : public engine::Behaviour {
  public:
    ZintuSocialLink();
    ~ZintuSocialLink() override;

    /// Where rounds post their scores on to the platform's boards; null beside a second social object.
    LevelStatsPlayServices* roundScores() const;
    /// A round was put together: its scores go to the platform's boards through this object (unless the
    /// round already has play services), and until the first sign-in the round's beginning starts it.
    void JoinRound(RoundContext& round);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    /// The social object this links, when it is the registered one.
    ZintuSocial* Social() const;
    void StartFirstSignIn();

    engine::Ref<ZintuSocial> social_;
    /// The map's readiness, heard until the first sign-in.
    engine::Subscription mapReady_;
    /// The joined round's beginning, heard until the first sign-in.
    engine::Subscription roundBegan_;
    /// Rounds post their scores through this object while it lives.
    std::unique_ptr<SocialRoundScores> roundScores_;
    engine::Ref<RoundContext> round_;
};

}  // namespace sy
