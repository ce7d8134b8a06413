/*
 * Reads the sound asset, section by section, into the plain structs that the sound code uses. The
 * music, train, connection and round sections are optional and are tested for first; the bank, the
 * bus lists and the two top-level trigger arrays are read directly. Plain group names are kept as
 * strings, while triggers are built by SFXGroupTrigger::Read with a type that tells music from
 * effects.
 */
#include "presentation/audio/library/sound_library_settings.h"

#include "engine/assets/type_registry.h"

namespace sy {

SY_REGISTER_DATA_ASSET(SoundLibrarySettings);

namespace {

using Type = SFXGroupTrigger::Type;

// Each item is an object with a "destination" and a "group"; pairs keep their authored order and
// repeats are not removed.
std::vector<DestinationSFXGroupPair> GroupPairs(const engine::FieldReader& r, std::string_view key) {
    std::vector<DestinationSFXGroupPair> pairs;
    for (const engine::FieldReader& p : r.Array(key))
        pairs.emplace_back(Destination(p.Get<std::string>("destination")), p.Get<std::string>("group"));
    return pairs;
}

}  // namespace

void SoundLibrarySettings::Read(const engine::FieldReader& r) {
    // The strings are the authored keys and must match the asset's spelling, "busses" included; a
    // member can be renamed without touching the data, a key cannot.
    r.Read("bank", bank);
    r.Read("sfxBusses", sfxBusses);
    r.Read("musicBusses", musicBusses);
    r.Read("bussesToKillOnExitScene", bussesToKillOnExitScene);
    // Without this section the delays stay at 0 and the triggers stay as default-built.
    if (r.Has("music")) {
        const engine::FieldReader m = r.Child("music");
        m.Read("mapMusicDelay", music.mapMusicDelay);
        m.Read("gameMusicDelay", music.gameMusicDelay);
        m.Read("scoreScreenMusicDelay", music.scoreScreenMusicDelay);
        // The short stings further down, such as portCleared, are read as music too, not as
        // effects.
        music.mapIntro = SFXGroupTrigger::Read(m, "mapIntro", Type::Music);
        music.gameIntro = SFXGroupTrigger::Read(m, "gameIntro", Type::Music);
        music.scoreWinIntro = SFXGroupTrigger::Read(m, "scoreWinIntro", Type::Music);
        music.scoreLoseIntro = SFXGroupTrigger::Read(m, "scoreLoseIntro", Type::Music);
        music.portCleared = SFXGroupTrigger::Read(m, "portCleared", Type::Music);
        music.newCityConnected = SFXGroupTrigger::Read(m, "newCityConnected", Type::Music);
        music.objectiveComplete = SFXGroupTrigger::Read(m, "objectiveComplete", Type::Music);
    }
    // Without this section the names keep their shared defaults, such as "Train_Loop", and the
    // on-enter lists stay empty.
    if (r.Has("train")) {
        const engine::FieldReader t = r.Child("train");
        train.normalOnEnterSFX = GroupPairs(t, "normalOnEnterSFX");
        train.longOnEnterSFX = GroupPairs(t, "longOnEnterSFX");
        train.fastOnEnterSFX = GroupPairs(t, "fastOnEnterSFX");
        train.bulletOnEnterSFX = GroupPairs(t, "bulletOnEnterSFX");
        train.xmasOnEnterSFX = GroupPairs(t, "xmasOnEnterSFX");
        // One table ties each key to the member it fills, so a new train sound name needs both a
        // member and a row here. The first row spells out std::pair so that the element type can
        // be deduced; the bare braces after it take that type.
        for (auto [key, field] : {std::pair{"normalTrainLoop", &train.normalTrainLoop},
                                  {"bulletTrainLoop", &train.bulletTrainLoop},
                                  {"xmasTrainLoop", &train.xmasTrainLoop},
                                  {"normalTrainHighlight", &train.normalTrainHighlight},
                                  {"bulletTrainHighlight", &train.bulletTrainHighlight},
                                  {"xmasTrainHighlight", &train.xmasTrainHighlight},
                                  {"normalTrainBrake", &train.normalTrainBrake},
                                  {"bulletTrainBrake", &train.bulletTrainBrake},
                                  {"xmasTrainBrake", &train.xmasTrainBrake},
                                  {"trainResumeFromStop", &train.trainResumeFromStop},
                                  {"trainCrash", &train.trainCrash},
                                  {"carriageHitJunction", &train.carriageHitJunction},
                                  {"trainOnConnectionLoop", &train.trainOnConnectionLoop}})
            t.Read(key, *field);
    }
    if (r.Has("connection")) {
        const engine::FieldReader c = r.Child("connection");
        // Unlike the train pairs, which hold only a group name, each item here nests a whole
        // trigger beside its destination.
        for (const engine::FieldReader& p : c.Array("trackSelectedSFX"))
            connection.trackSelectedSFX.push_back({Destination(p.Get<std::string>("destination")),
                                                   SFXGroupTrigger::Read(p, "trigger", Type::SFX)});
        // The fallback and the created-track triggers belong to the section itself, so they are
        // read from it and not from an array item.
        connection.trackSelectedDefaultSFX = SFXGroupTrigger::Read(c, "trackSelectedDefaultSFX", Type::SFX);
        connection.trackCreatedWrongDestination =
            SFXGroupTrigger::Read(c, "trackCreatedWrongDestination", Type::SFX);
        connection.trackCreatedCorrectDestination =
            SFXGroupTrigger::Read(c, "trackCreatedCorrectDestination", Type::SFX);
        connection.trackDefaultDestination = SFXGroupTrigger::Read(c, "trackDefaultDestination", Type::SFX);
    }
    // No category is stored with a trigger, so its position is its meaning: reordering the array
    // changes which cargo makes which sound.
    for (const engine::FieldReader& t : r.Array("cargoCrash"))
        cargo.onCrashedWithCargo.push_back(SFXGroupTrigger::Read(t, "trigger", Type::SFX));
    // Two items for one destination are both kept, in order, because every matching pair is fired.
    for (const engine::FieldReader& p : r.Array("trainEntering"))
        trainEntering.push_back(
            {Destination(p.Get<std::string>("destination")), SFXGroupTrigger::Read(p, "trigger", Type::SFX)});
    // Without this section the four round cues stay default-built triggers.
    if (r.Has("round")) {
        const engine::FieldReader e = r.Child("round");
        round.exitCorrect = SFXGroupTrigger::Read(e, "exitCorrect", Type::SFX);
        round.exitWrong = SFXGroupTrigger::Read(e, "exitWrong", Type::SFX);
        round.coin = SFXGroupTrigger::Read(e, "coin", Type::SFX);
        round.countdownTick = SFXGroupTrigger::Read(e, "countdownTick", Type::SFX);
    }
}

}  // namespace sy
