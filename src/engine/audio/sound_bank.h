#pragma once
// SoundBank: the authored sounds of the game (a data asset, type "SoundBank"): named sound groups, each
// with one or more variations (synthesiser recipes) played on one bus; the buses with the mixer parameter
// (a level in decibels) each one follows; custom events (named lists of groups to play); playlists
// (named lists of groups played one after the other, round and round); and the 3D settings.
//
//   {"type": "SoundBank",
//    "buses": [{"name": "GameplaySFX", "mixer": "SFXVolume"}],
//    "groups": [{"name": "Train_Crash", "bus": "GameplaySFX", "voices": 3, "pitchJitter": 0.05,
//                "variations": [{"layers": [...]}]}],
//    "customEvents": {"Cheer": ["UI_Star_New"]}, "playlists": {"Map": ["Music_Map"]},
//    "spatial": {"panWidth": 400, "minDistance": 900, "maxDistance": 3000}}
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"

namespace engine {

class AudioClip;

struct SoundGroupData {
    std::string name;
    std::string bus;
    bool loop = false;
    float volume = 1.0f;
    /// Most voices at once (0: any number); the oldest stops for a new one.
    int voices = 0;
    /// Each play picks a pitch in 1 ± this.
    float pitchJitter = 0.0f;
    std::vector<std::shared_ptr<AudioClip>> variations;
};

struct BusData {
    std::string name;
    /// The mixer parameter whose level scales the bus ("SFXVolume", "MusicVolume"); empty: none.
    std::string mixer;
};

struct SpatialSettings {
    float panWidth = 400.0f;  // world units to one side for a full pan
    float minDistance = 900.0f;
    float maxDistance = 3000.0f;  // silent beyond
};

class SoundBank : public DataAsset {
  public:
    int sampleRate = 44100;
    std::vector<SoundGroupData> groups;
    std::vector<BusData> buses;
    std::map<std::string, std::vector<std::string>> customEvents;
    std::map<std::string, std::vector<std::string>> playlists;
    SpatialSettings spatial;

    void Read(const FieldReader& r) override;

    const SoundGroupData* FindGroup(const std::string& name) const;
    const BusData* FindBus(const std::string& name) const;
};

}  // namespace engine
