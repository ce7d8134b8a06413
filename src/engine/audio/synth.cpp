/*
 * Turns authored recipes into audio clips. Read flattens both authored forms, plain layers and a
 * sequence of note tokens, into one list of layers with times in seconds. Render adds the layers
 * into one mono buffer and clamps the sum. MakeClip renders nothing itself: it gives the clip a
 * function that calls Render on a copy of the recipe.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "engine/audio/audio_clip.h"
#include "engine/math/mathf.h"

namespace engine {
namespace {

SynthWave WaveOf(const FieldReader& r, std::string_view key, SynthWave fallback) {
    if (!r.Has(key)) return fallback;
    const std::string name = r.Get<std::string>(key);
    if (name == "sine") return SynthWave::Sine;
    if (name == "square") return SynthWave::Square;
    if (name == "triangle") return SynthWave::Triangle;
    if (name == "saw") return SynthWave::Saw;
    if (name == "noise") return SynthWave::Noise;
    // Fail must not return here, as there is no wave left to give back.
    r.Fail(key, "unknown wave '" + name + "' (sine, square, triangle, saw, noise)");
}

// The fields a layer and a sequence track share: everything but pitch and timing.
void ReadVoice(const FieldReader& r, SynthLayer& l) {
    l.wave = WaveOf(r, "wave", l.wave);
    r.Read("attack", l.attack);
    r.Read("decay", l.decay);
    r.Read("sustain", l.sustain);
    r.Read("release", l.release);
    r.Read("vol", l.volume);
    r.Read("lowpass", l.lowpass);
    r.Read("highpass", l.highpass);
    r.Read("seed", l.seed);
    if (r.Has("vibrato")) {
        const auto v = r.Get<std::vector<float>>("vibrato");
        if (v.size() != 2) r.Fail("vibrato", "expected [rate, depth]");
        l.vibratoRate = v[0];
        l.vibratoDepth = v[1];
    }
    if (l.attack < 0.0f || l.release < 0.0f || l.decay < 0.0f)
        r.Fail("attack", "envelope times must be >= 0");
}

// Level of the layer t seconds after its start: a straight rise over attack, then an exponential
// fall from 1 towards sustain, then the release. With attack 0.1, decay 0.2 and sustain 0.5, the
// level at 0.3 s is 0.5 + 0.5 * exp(-1), about 0.68. With decay 0 the level stays at 1 and sustain
// has no effect.
float Envelope(const SynthLayer& l, float t) {
    auto held = [&](float u) {
        if (u < l.attack) return l.attack > 0.0f ? u / l.attack : 1.0f;
        if (l.decay <= 0.0f) return 1.0f;
        return l.sustain + (1.0f - l.sustain) * std::exp(-(u - l.attack) / l.decay);
    };
    if (t < l.duration) return held(t);
    if (l.release <= 0.0f) return 0.0f;
    const float after = t - l.duration;
    // The release starts from the level reached at the end of the duration, even if that is still
    // in the attack, so there is no jump. It falls in a straight line: 0.05 s into a 0.2 s
    // release, 75% is left.
    return held(l.duration) * std::max(0.0f, 1.0f - after / l.release);
}

// Adds one layer to out, which other layers share. With wrap, what runs past the end is folded
// onto the start, so the tail of a loop's last note sounds over its beginning: in 88200 samples,
// index 88300 lands on 100. Without wrap it is cut off.
void RenderLayer(const SynthLayer& l, int sampleRate, std::vector<float>& out, bool wrap) {
    const auto n = static_cast<long>(out.size());
    if (n == 0) return;
    const float dt = 1.0f / static_cast<float>(sampleRate);
    const long first = std::lround(l.start * static_cast<float>(sampleRate));
    const long count = std::lround((l.duration + l.release) * static_cast<float>(sampleRate));
    // Smoothing factors of one-pole filters: 1000 Hz at 44100 Hz gives about 0.133. With no
    // cutoff, a low-pass factor of 1 lets the signal through unchanged, and a high-pass factor of
    // 0 skips that filter.
    const float lpA = l.lowpass > 0.0f ? 1.0f - std::exp(-2.0f * engine::Mathf::PI * l.lowpass * dt) : 1.0f;
    const float hpA = l.highpass > 0.0f ? 1.0f - std::exp(-2.0f * engine::Mathf::PI * l.highpass * dt) : 0.0f;
    std::uint32_t noise = l.seed * 747796405u + 2891336453u;
    double phase = 0.0;
    float lp = 0.0f, hp = 0.0f;
    for (long i = 0; i < count; ++i) {
        long index = first + i;
        if (index >= n) {
            if (!wrap) break;
            index %= n;
        }
        const float t = static_cast<float>(i) * dt;
        float f = l.freq;
        // Glides by ratio, so equal times cover equal musical intervals: 440 to 880 Hz is at about
        // 622 Hz halfway. The cap at 1 holds the end frequency through the release.
        if (l.freqEnd > 0.0f && l.duration > 0.0f)
            f = l.freq * std::pow(l.freqEnd / l.freq, std::min(t / l.duration, 1.0f));
        // Depth is a fraction of the frequency: 0.02 at 440 Hz swings between 431.2 and 448.8 Hz.
        if (l.vibratoRate > 0.0f)
            f *= 1.0f + l.vibratoDepth * std::sin(2.0f * engine::Mathf::PI * l.vibratoRate * t);
        // The phase is summed step by step, not computed from t, so a changing frequency bends the
        // wave without jumps. Keeping only the fraction leaves it in 0..1, as the wave shapes
        // below expect.
        phase += static_cast<double>(f) * dt;
        phase -= std::floor(phase);
        const auto p = static_cast<float>(phase);
        float v = 0.0f;
        switch (l.wave) {
            case SynthWave::Sine:
                v = std::sin(2.0f * engine::Mathf::PI * p);
                break;
            case SynthWave::Square:
                v = p < 0.5f ? 0.8f : -0.8f;
                break;
            case SynthWave::Triangle:
                v = 4.0f * std::abs(p - 0.5f) - 1.0f;
                break;
            case SynthWave::Saw:
                v = 2.0f * p - 1.0f;
                break;
            case SynthWave::Noise:
                noise = noise * 1664525u + 1013904223u;
                // The top 24 bits, which a float holds exactly, are scaled to -1 up to just under
                // 1. The sequence depends only on the seed, so each render gives the same noise.
                v = static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
                break;
        }
        lp += lpA * (v - lp);
        v = lp;
        if (hpA > 0.0f) {
            // hp follows the slow part of the signal; taking it away leaves the high frequencies.
            hp += hpA * (v - hp);
            v -= hp;
        }
        out[static_cast<std::size_t>(index)] += v * l.volume * Envelope(l, t);
    }
}

}  // namespace

// Returns 0 for anything that is not a note, which callers can test because a real note is above
// 0. The octave must be plain digits, so negative octaves are refused.
float SynthRecipe::NoteFrequency(const std::string& note) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (note.size() < 2) return 0.0f;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
    if (letter < 'A' || letter > 'G') return 0.0f;
    int semitone = kSemitone[letter - 'A'];
    std::size_t i = 1;
    if (note[i] == '#')
        ++semitone, ++i;
    else if (note[i] == 'b')
        --semitone, ++i;
    if (i >= note.size()) return 0.0f;
    int octave = 0;
    for (; i < note.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(note[i]))) return 0.0f;
        octave = octave * 10 + (note[i] - '0');
    }
    // A4 is 12 * 5 + 9 = 69, giving 440 Hz; C4 is 60, about 261.6 Hz. Sharps and flats may cross
    // the octave: B#3 is 48 + 12 = 60, the same as C4.
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

SynthRecipe SynthRecipe::Read(const FieldReader& r) {
    SynthRecipe recipe;
    for (const FieldReader& lr : r.Array("layers")) {
        SynthLayer l;
        ReadVoice(lr, l);
        lr.Read("freq", l.freq);
        lr.Read("to", l.freqEnd);
        lr.Read("start", l.start);
        lr.Read("dur", l.duration);
        if (l.freq <= 0.0f) lr.Fail("freq", "must be > 0");
        if (l.duration < 0.0f || l.start < 0.0f) lr.Fail("dur", "times must be >= 0");
        recipe.layers.push_back(l);
    }
    if (r.Has("sequence")) {
        const FieldReader seq = r.Child("sequence");
        const float bpm = seq.Get<float>("bpm", 120.0f);
        const float step = seq.Get<float>("step", 0.5f);
        if (bpm <= 0.0f || step <= 0.0f) seq.Fail("bpm", "bpm and step must be > 0");
        // step is in beats: 0.5 at 120 bpm is a slot of 0.25 s.
        const float stepSeconds = step * 60.0f / bpm;
        float sequenceLength = 0.0f;
        for (const FieldReader& tr : seq.Array("tracks")) {
            SynthLayer voice;
            ReadVoice(tr, voice);
            const float gate = tr.Get<float>("gate", 0.9f);    // of each note's slot it is held
            const float glide = tr.Get<float>("glide", 0.0f);  // each note glides to freq × this (0: none)
            std::istringstream tokens(tr.Get<std::string>("notes"));
            std::vector<std::string> list;
            for (std::string tok; tokens >> tok;)
                list.push_back(tok);
            for (std::size_t i = 0; i < list.size(); ++i) {
                // A "-" was already counted into the note before it, and "." is a rest; both still
                // take up a slot, as start times come from i.
                if (list[i] == "-" || list[i] == ".") continue;
                // The fixed pitch of "x" makes no difference to a noise track, since noise does
                // not use the phase.
                const float f = list[i] == "x" ? 1000.0f : NoteFrequency(list[i]);
                if (f <= 0.0f)
                    tr.Fail("notes", "'" + list[i] + "' is not a note (e.g. C4, F#3, Bb2, x, -, .)");
                // Counts the note's own slot and each "-" right after it. In "C4 - . E4" with 0.25
                // s slots and gate 0.9, C4 holds two slots and lasts 0.45 s, and E4 starts at 0.75
                // s.
                std::size_t held = 1;
                while (i + held < list.size() && list[i + held] == "-")
                    ++held;
                SynthLayer l = voice;
                l.freq = f;
                l.freqEnd = glide > 0.0f ? f * glide : 0.0f;
                l.start = static_cast<float>(i) * stepSeconds;
                l.duration = static_cast<float>(held) * stepSeconds * gate;
                // A seed per slot makes repeated noise hits differ from one another, yet come out
                // the same on each render.
                l.seed = voice.seed + static_cast<std::uint32_t>(i);
                recipe.layers.push_back(l);
            }
            sequenceLength = std::max(sequenceLength, static_cast<float>(list.size()) * stepSeconds);
        }
        // The longest track sets the length, trailing rests included, and release tails are left
        // out: they wrap round to the start.
        recipe.length = sequenceLength;
        recipe.wrap = true;
    }
    // Read after the sequence so that an authored length overrides the computed one.
    if (r.Has("length")) recipe.length = r.Get<float>("length");
    if (recipe.length <= 0.0f) {
        for (const SynthLayer& l : recipe.layers)
            recipe.length = std::max(recipe.length, l.End());
    }
    if (recipe.layers.empty()) r.Fail("layers", "a recipe needs layers or a sequence");
    return recipe;
}

std::vector<float> SynthRecipe::Render(int sampleRate) const {
    std::vector<float> out(static_cast<std::size_t>(std::lround(length * static_cast<float>(sampleRate))),
                           0.0f);
    for (const SynthLayer& l : layers)
        RenderLayer(l, sampleRate, out, wrap);
    // Clamped only once all layers are in, so the order of the layers does not decide what is cut:
    // 0.7 + 0.6 - 0.4 stays 0.9.
    for (float& v : out)
        v = std::clamp(v, -1.0f, 1.0f);
    return out;
}

std::shared_ptr<AudioClip> SynthRecipe::MakeClip(const std::string& name, int sampleRate) const {
    // Rounded to whole samples as in Render, so the stated length matches the buffer: 0.10001 s at
    // 8000 Hz is 800 samples, 0.1 s.
    const float seconds = static_cast<float>(std::lround(length * static_cast<float>(sampleRate))) /
                          static_cast<float>(sampleRate);
    // The clip may call the function after this recipe is gone, as with the temporary one in
    // SoundBank::Read, so the function owns a copy.
    SynthRecipe copy = *this;
    return std::make_shared<AudioClip>(name, seconds, sampleRate,
                                       [copy, sampleRate] { return copy.Render(sampleRate); });
}

}  // namespace engine
