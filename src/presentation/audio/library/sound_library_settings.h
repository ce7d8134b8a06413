#pragma once
// SoundLibrarySettings: how the game's sound is set up (a data asset, type "SoundLibrarySettings", in
// data/audio/sound_library.json): the sound bank, the buses each volume mutes, the music's intros, delays
// and stings, the round's train and connection sounds, the cues of the round's events, and the buses
// stopped when a scene load begins.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "presentation/audio/cues/sfx_group_trigger.h"
#include "track/destinations/destination_pairs.h"

namespace sy {

/// A destination with a trigger fired on a transform.
struct DestinationSFXPair {
    Destination destination;
    SFXGroupTrigger trigger;
};

struct MusicSettings {
    float mapMusicDelay = 0.0f;
    SFXGroupTrigger mapIntro;
    float gameMusicDelay = 0.0f;
    SFXGroupTrigger gameIntro;
    float scoreScreenMusicDelay = 0.0f;
    SFXGroupTrigger scoreWinIntro;
    SFXGroupTrigger scoreLoseIntro;
    SFXGroupTrigger portCleared;
    SFXGroupTrigger newCityConnected;
    SFXGroupTrigger objectiveComplete;
};

/// The train sounds by archetype (the names default to the shared groups).
struct TrainSoundSettings {
    std::vector<DestinationSFXGroupPair> normalOnEnterSFX, longOnEnterSFX, fastOnEnterSFX, bulletOnEnterSFX,
        xmasOnEnterSFX;
    std::string normalTrainLoop = "Train_Loop", bulletTrainLoop = "Train_Loop", xmasTrainLoop = "Train_Loop";
    std::string normalTrainHighlight = "Train_Highlight", bulletTrainHighlight = "Train_Highlight",
                xmasTrainHighlight = "Train_Highlight";
    std::string normalTrainBrake = "Train_Brake", bulletTrainBrake = "Train_Brake",
                xmasTrainBrake = "Train_Brake";
    std::string trainResumeFromStop = "Train_Resume";
    std::string trainCrash = "Train_Crash";
    std::string carriageHitJunction = "Train_Change_Start";
    std::string trainOnConnectionLoop = "Train_Change_Lp";
};

struct ConnectionSoundSettings {
    std::vector<DestinationSFXPair> trackSelectedSFX;
    SFXGroupTrigger trackSelectedDefaultSFX, trackCreatedWrongDestination, trackCreatedCorrectDestination,
        trackDefaultDestination;
};

/// A train's cargo in a crash: one trigger per cargo category (generic, pianos, chickens), fired per unit.
struct CargoSoundSettings {
    std::vector<SFXGroupTrigger> onCrashedWithCargo;
};

/// Cues the round's own events play (the designer's event reactions of a round scene).
struct RoundEventSoundSettings {
    SFXGroupTrigger exitCorrect, exitWrong, coin, countdownTick;
};

class SoundLibrarySettings : public engine::DataAsset {
  public:
    std::string bank = "audio/sound_bank";
    std::vector<std::string> sfxBusses, musicBusses, bussesToKillOnExitScene;
    MusicSettings music;
    TrainSoundSettings train;
    ConnectionSoundSettings connection;
    CargoSoundSettings cargo;
    /// Fired on a new train's locomotive for its destination (every matching pair, in order).
    std::vector<DestinationSFXPair> trainEntering;
    RoundEventSoundSettings round;

    void Read(const engine::FieldReader& r) override;
};

}  // namespace sy
