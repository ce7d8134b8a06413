/*
 * Loads the sound bank from its authored fields and looks up groups and buses by name. Read goes
 * in a fixed order: the sample rate comes first because each clip is made with it, and the buses
 * come before the groups because a group's bus is checked against the names gathered so far.
 * Duplicate names, unknown buses and groups without variations are reported on the entry that
 * holds them.
 */
#include "engine/audio/sound_bank.h"

#include <set>

#include "engine/assets/type_registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/synth.h"

namespace engine {

SY_REGISTER_DATA_ASSET(SoundBank);

void SoundBank::Read(const FieldReader& r) {
    r.Read("sampleRate", sampleRate);
    if (sampleRate < 8000 || sampleRate > 96000) r.Fail("sampleRate", "expected 8000..96000");
    std::set<std::string> busNames;
    for (const FieldReader& b : r.Array("buses")) {
        BusData bus{b.Get<std::string>("name"), b.Get<std::string>("mixer", "")};
        // insert gives false in second when the name was already there, so the later of two equal
        // names is the one reported.
        if (!busNames.insert(bus.name).second) b.Fail("name", "bus '" + bus.name + "' twice");
        buses.push_back(bus);
    }
    std::set<std::string> groupNames;
    for (const FieldReader& g : r.Array("groups")) {
        SoundGroupData group;
        group.name = g.Get<std::string>("name");
        if (!groupNames.insert(group.name).second) g.Fail("name", "group '" + group.name + "' twice");
        group.bus = g.Get<std::string>("bus", "");
        // An empty bus is allowed and means the group is on none.
        if (!group.bus.empty() && !busNames.count(group.bus)) g.Fail("bus", "no bus '" + group.bus + "'");
        g.Read("loop", group.loop);
        g.Read("volume", group.volume);
        g.Read("voices", group.voices);
        g.Read("pitchJitter", group.pitchJitter);
        // Each variation's clip takes the group's name, so clip names do not tell variations
        // apart; a log kept by clip name counts them together.
        for (const FieldReader& v : g.Array("variations"))
            group.variations.push_back(SynthRecipe::Read(v).MakeClip(group.name, sampleRate));
        if (group.variations.empty()) g.Fail("variations", "a group needs at least one variation");
        groups.push_back(std::move(group));
    }
    if (r.Has("customEvents")) {
        // Only the key is used from the loop; the list itself is read through a FieldReader on the
        // same object, which converts it to strings.
        for (const auto& [name, list] : r.json().at("customEvents").items())
            customEvents[name] = FieldReader(r.json().at("customEvents"), r.file(), "customEvents")
                                     .Get<std::vector<std::string>>(name);
    }
    if (r.Has("playlists")) {
        for (const auto& [name, list] : r.json().at("playlists").items())
            playlists[name] = FieldReader(r.json().at("playlists"), r.file(), "playlists")
                                  .Get<std::vector<std::string>>(name);
    }
    if (r.Has("spatial")) {
        const FieldReader s = r.Child("spatial");
        s.Read("panWidth", spatial.panWidth);
        s.Read("minDistance", spatial.minDistance);
        s.Read("maxDistance", spatial.maxDistance);
    }
}

// The result points into groups, so it holds only until that vector changes. Null when no group
// has the name.
const SoundGroupData* SoundBank::FindGroup(const std::string& name) const {
    for (const SoundGroupData& g : groups)
        if (g.name == name) return &g;
    return nullptr;
}

const BusData* SoundBank::FindBus(const std::string& name) const {
    for (const BusData& b : buses)
        if (b.name == name) return &b;
    return nullptr;
}

}  // namespace engine
