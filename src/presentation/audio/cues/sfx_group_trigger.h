#pragma once
// SFXGroupTrigger: a stored sound trigger placed on components and data assets: a sound group, what to
// do with it (play, pause, stop, fade out), a volume, a fade time and which switch gates it (music or
// sound effects); the switch holds back only a play, never a stop, pause or fade. Play-head tracking reports,
// each frame while a played sound lasts, how far it is.
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/event/event.h"
#include "engine/routine/routine.h"

namespace engine {
class Transform;
}

namespace sy {

/// Values stored in data.
enum class SFXEventType { PLAY_GROUP = 0, PAUSE_GROUP = 1, STOP_GROUP = 2, FADE_OUT_GROUP = 3 };

struct SFXGroupTrigger {
    enum class Type { Music = 0, SFX = 1 };
    static constexpr const char* NONE = "[None]";

    std::string groupname;
    SFXEventType action = SFXEventType::PLAY_GROUP;
    float playVolume = 1.0f;
    float timeToUseForFade = 0.0f;
    /// The running play-head tracking of this trigger (run-time only).
    engine::RoutineHandle playHeadCoroutine;
    Type type = Type::Music;

    /// Raised by play-head tracking with a copy of the trigger and the play position in seconds.
    static inline engine::Event<const SFXGroupTrigger&, float> OnPlayHeadChanged;

    SFXGroupTrigger() = default;
    SFXGroupTrigger(std::string group, Type t, float volume = 1.0f)
        : groupname(std::move(group)), playVolume(volume), type(t) {}

    /// Authored: {"groupname": "Music_Map_Intro", "action": 0, "playVolume": 1, "timeToUseForFade": 0,
    /// "type": 0}; a bare string is a group played as a sound effect.
    static SFXGroupTrigger Read(const engine::FieldReader& r, std::string_view key, Type fallbackType);
    /// An authored action (0 play, 1 pause, 2 stop, 3 fade out); anything else is an error naming the field.
    static SFXEventType ReadAction(const engine::FieldReader& r, std::string_view key, SFXEventType fallback);

    /// The switch of its type holds.
    bool SwitchOn() const;
    /// A play only while its switch holds; any other action at once.
    bool MayAct() const;
    void Fire() const;
    /// On that object's voices (a play follows the object).
    void FireWithTransform(engine::Transform& transform) const;
    /// As Fire without the name test; a play also starts play-head tracking.
    void FireWithPlaybackTracking();
    bool IsValid() const { return !groupname.empty(); }
};

}  // namespace sy
