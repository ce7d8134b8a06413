#pragma once
// Synth: the small synthesiser that makes the game's sounds from authored recipes. A recipe is a set of
// layers (a waveform with a pitch glide, an envelope, vibrato and a filter, starting at a time), plus an
// optional note sequence (tracks of note names on a beat grid) that turns into more layers. Loops (any
// recipe with a sequence) wrap their tails round to the start, so the loop point is seamless.
//
//   {"layers": [{"wave": "saw", "freq": 311, "dur": 0.6, "attack": 0.04, "release": 0.2, "vol": 0.3,
//                "lowpass": 1800}],
//    "sequence": {"bpm": 112, "step": 0.5,
//                 "tracks": [{"wave": "triangle", "vol": 0.3, "notes": "C4 - E4 G4 . G4 E4 -"}]}}
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/field_reader.h"

namespace engine {

class AudioClip;

enum class SynthWave { Sine, Square, Triangle, Saw, Noise };

struct SynthLayer {
    SynthWave wave = SynthWave::Sine;
    float freq = 440.0f;
    float freqEnd = 0.0f;   // glide target over the note (0: no glide)
    float start = 0.0f;     // seconds
    float duration = 0.2f;  // seconds the note is held, before its release
    float attack = 0.005f;
    float decay = 0.0f;  // seconds of the fall from the peak towards `sustain` (0: no fall)
    float sustain = 1.0f;
    float release = 0.05f;
    float volume = 0.5f;
    float vibratoRate = 0.0f;   // Hz
    float vibratoDepth = 0.0f;  // fraction of the frequency
    float lowpass = 0.0f;       // cut-off in Hz (0: off)
    float highpass = 0.0f;
    std::uint32_t seed = 1;  // of the noise

    float End() const { return start + duration + release; }
};

struct SynthRecipe {
    std::vector<SynthLayer> layers;
    /// Seconds of the clip: a sequence's length, else the last layer's end.
    float length = 0.0f;
    /// The tails past the end are added back at the start (a loop).
    bool wrap = false;

    /// Reads {"layers": [...], "sequence": {...}, "length": s}; errors name the file and field.
    static SynthRecipe Read(const FieldReader& r);
    /// The frequency of a note name such as "A4", "F#3", "Bb2"; 0 when it is not a note.
    static float NoteFrequency(const std::string& note);

    std::vector<float> Render(int sampleRate) const;
    /// A clip of this recipe, rendered on first use.
    std::shared_ptr<AudioClip> MakeClip(const std::string& name, int sampleRate) const;
};

}  // namespace engine
