#pragma once
// State_LocationDetail: the one location (city or factory) the player has focused on the world map, and
// where a round begins. Focusing a connected city fills the next round's launch configuration with it,
// stores it as the last played location and shows the location detail state; playing starts that city's
// round unless something forbids it now (a city fades into it: the screen darkens and the camera flies
// in before the Game scene loads; it answers the cities' own taps for that). It also keeps the reasons that
// forbid starting a round: each is a flag set and cleared by its owner, and a round may start only when none
// is set.
//
// Fields (scene): "locationDetailState", "mapBrowsingState", "locationLevelUpState": state names.
#include <cstdint>
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "ui/windows/state_manager.h"

namespace sy {

class MapTileLocation;
class RoundTutorials;

class State_LocationDetail : public engine::Behaviour {
  public:
    enum class BlockPlayReason : std::int32_t {
        None = 0,
        FinalizingObjectives = 2,
        PlayingOtherLocation = 4,
        GettingReward = 8,
        StarReward = 16,
    };
    /// Why a round cannot start from the focused location now (the first that applies, in this order).
    enum class PlayRefusal {
        None,
        NothingFocused,
        NotACity,
        NotConnected,
        TutorialQueued,
        Blocked,
        RewardContainer,
    };

    State_LocationDetail() = default;
    State_LocationDetail(const State_LocationDetail& other)
        : Behaviour(other),
          locationDetailState(other.locationDetailState),
          mapBrowsingState(other.mapBrowsingState),
          locationLevelUpState(other.locationLevelUpState) {}

    static State_LocationDetail* instance() { return instance_.Get(); }
    static inline engine::Event<MapTileLocation&> OnLocationFocused;
    static inline engine::Event<MapTileLocation&> OnLocationUnfocused;

    SimpleStateRef locationDetailState;
    SimpleStateRef mapBrowsingState;
    SimpleStateRef locationLevelUpState;

    void Read(const engine::FieldReader& r);
    /// The tutorials whose queue holds a round back (a queued tutorial plays first); the map's assembly
    /// hands them over. Without them nothing is held back for a tutorial. They must outlive the state.
    void SetTutorials(const RoundTutorials* tutorials) { tutorials_ = tutorials; }

    void FocusOnMapLocation(MapTileLocation& location);
    /// Removes the focus (not while a purchase runs).
    void ClearFocus();
    /// The detail, browsing or level-up state has the focus.
    bool CanFocus() const;
    bool IsFocused() const { return focused_.IsAlive(); }
    MapTileLocation* focusedLocation() const { return focused_.Get(); }

    bool CanPlay() const { return blockedPlayReasonFlags_ == 0; }
    void BlockPlaying(BlockPlayReason reason) {
        blockedPlayReasonFlags_ |= static_cast<std::int32_t>(reason);
    }
    void UnblockPlaying(BlockPlayReason reason) {
        blockedPlayReasonFlags_ &= ~static_cast<std::int32_t>(reason);
    }
    bool IsPlayBlockedBy(BlockPlayReason reason) const {
        return (blockedPlayReasonFlags_ & static_cast<std::int32_t>(reason)) != 0;
    }
    std::int32_t blockedPlayReasonFlags() const { return blockedPlayReasonFlags_; }

    PlayRefusal WhyPlayIsRefused() const;
    /// The first set flag's reason, for telling the player (None when play is allowed).
    BlockPlayReason FirstBlockReason() const;
    /// Starts the focused city's round: fills the launch configuration for that city, marks the map as
    /// leaving for it and loads the Game scene. False (nothing started) when WhyPlayIsRefused says why.
    bool PlayFocusedLocation();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    /// The launch configuration of the next round: the focused city at its reached level.
    bool PrepareRoundOf(const MapTileLocation& location) const;
    void HandleXPBarState(int state);
    void ShowPathHighlightsOf(const MapTileLocation* location);
    /// Answers the cities' taps (MapLocationCity::cityServices) for this scene: the focus, whether
    /// playing is allowed, the fade and the camera's flight into the city.
    void InstallCityServices();

    bool cityServicesInstalled_ = false;
    const RoundTutorials* tutorials_ = nullptr;

    engine::Ref<MapTileLocation> focused_;
    std::int32_t blockedPlayReasonFlags_ = 0;
    bool isFocusing_ = false;
    engine::Subscription xpBarChanged_;
    engine::Subscription rewardFinished_;
    engine::Subscription browsingFocused_;
    engine::Subscription editMode_;
    static inline engine::Ref<State_LocationDetail> instance_;
};

}  // namespace sy
