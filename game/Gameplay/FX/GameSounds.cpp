// The recipes. Effects render at the engine's full rate; the music, all pads and plucks below
// a few kilohertz, at half of it, which halves its share of the start-up time. The pads are plain
// sines: under the plucks a richer wave is not heard, and it would cost most of the render.
#include "Gameplay/FX/GameSounds.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Synth.h"

#include <initializer_list>
#include <vector>

namespace Gameplay::FX {

namespace {

using Engine::Envelope;
using Engine::Note;
using Engine::PitchOf;
using Engine::Synth;
using Engine::Waveform;

// Half the rate also halves the highest pitch a track can carry, so a brighter music part has to
// be checked against it.
constexpr int MUSIC_SAMPLE_RATE = Engine::SoundClip::DEFAULT_SAMPLE_RATE / 2;

// Struck and left to ring out: all decay, no sustain.
Envelope Pluck(float decay) { return {0.004f, decay, 0.0f, 0.05f}; }
// Swelling in and held, then fading.
Envelope Swell(float attack, float release) { return {attack, 0.0f, 1.0f, release}; }

// The pitch is given as a MIDI note and converted here. A length of zero goes with Pluck shapes,
// which have no sustain to hold; every Swell in the recipes comes with a length of its own.
Note Tone(Waveform wave, float start, int midiNote, float gain, const Envelope& shape, float length = 0.0f) {
    Note note;
    note.Wave = wave;
    note.Start = start;
    note.Length = length;
    note.Frequency = PitchOf(midiNote);
    note.Gain = gain;
    note.Shape = shape;
    return note;
}

// A sine with two quiet partials: a small bell.
void Bell(Synth& synth, float start, int midiNote, float gain, float decay) {
    Note note = Tone(Waveform::Sine, start, midiNote, gain, Pluck(decay));
    synth.Add(note);
    note.Frequency *= 2.0f;
    note.Gain = gain * 0.3f;
    note.Shape = Pluck(decay * 0.6f);
    synth.Add(note);
    // Multiplies the frequency that was already doubled, so this partial lies at three times the
    // base: 440 Hz gives 880 and then 1320. Gain and decay are taken from the arguments again, not
    // from the previous partial.
    note.Frequency *= 1.5f;
    note.Gain = gain * 0.1f;
    note.Shape = Pluck(decay * 0.4f);
    synth.Add(note);
}

// Plucked notes one after another, `step` seconds apart.
void Arpeggio(Synth& synth, Waveform wave, float step, std::initializer_list<int> midiNotes, float gain, float decay) {
    size_t i = 0;
    // The counter rises after use, so the first note starts at zero: a step of 0.07 places three
    // notes at 0, 0.07 and 0.14 seconds.
    for (int midiNote : midiNotes) synth.Add(Tone(wave, step * static_cast<float>(i++), midiNote, gain, Pluck(decay)));
}

// Unlike Tone it takes both ends in hertz, so a caller that thinks in notes converts them with
// PitchOf first.
Note Glide(Waveform wave, float start, float length, float from, float to, float gain, const Envelope& shape) {
    Note note;
    note.Wave = wave;
    note.Start = start;
    note.Length = length;
    note.Frequency = from;
    note.EndFrequency = to;
    note.Gain = gain;
    note.Shape = shape;
    return note;
}

// Noise has no pitch to set, so the movement comes from the filter alone: a rising cutoff
// brightens the breath, a falling one dulls it, and equal values hold it steady.
Note Breath(float start, float length, float fromCutoff, float toCutoff, float gain, const Envelope& shape) {
    Note note;
    note.Wave = Waveform::Noise;
    note.Start = start;
    note.Length = length;
    note.Gain = gain;
    note.Shape = shape;
    note.Cutoff = fromCutoff;
    note.EndCutoff = toCutoff;
    return note;
}

// --- effects ---

Engine::SoundClip NodePress() {
    Synth synth(0.25f);
    Bell(synth, 0.0f, 76, 0.3f, 0.12f);
    return synth.Finish();
}

Engine::SoundClip Send() {
    Synth synth(0.3f);
    // The noise opens upwards while the sine below climbs five semitones, so both layers rise
    // together. Attack, length and release of the noise add up to 0.25 seconds, inside the 0.3
    // second clip.
    synth.Add(Breath(0.0f, 0.08f, 500.0f, 2600.0f, 0.9f, Swell(0.05f, 0.12f)));
    synth.Add(Glide(Waveform::Sine, 0.0f, 0.08f, PitchOf(67), PitchOf(72), 0.06f, Swell(0.04f, 0.1f)));
    return synth.Finish();
}

Engine::SoundClip Hit() {
    Synth synth(0.2f);
    // The falling sine gives the thud and the noise the contact. The noise decays in 0.03 seconds
    // against 0.08, so it colours only the start.
    synth.Add(Glide(Waveform::Sine, 0.0f, 0.0f, 160.0f, 70.0f, 0.5f, Pluck(0.08f)));
    synth.Add(Breath(0.0f, 0.0f, 2000.0f, 600.0f, 0.5f, Pluck(0.03f)));
    return synth.Finish();
}

Engine::SoundClip Reinforce() {
    Synth synth(0.15f);
    synth.Add(Tone(Waveform::Sine, 0.0f, 79, 0.15f, Pluck(0.05f)));
    // Five semitones above the first tone at a third of its gain, and gone sooner, so it adds an
    // edge to the tap without being heard as a second note.
    synth.Add(Tone(Waveform::Sine, 0.0f, 84, 0.05f, Pluck(0.03f)));
    return synth.Finish();
}

Engine::SoundClip Capture() {
    Synth synth(0.55f);
    // The last note starts at 0.14 seconds and its envelope takes about 0.23 more, so it has faded
    // before the clip ends at 0.55. A longer step or decay needs a longer clip.
    Arpeggio(synth, Waveform::Triangle, 0.07f, {72, 79, 84}, 0.25f, 0.18f);
    return synth.Finish();
}

Engine::SoundClip UpgradeStart() {
    Synth synth(0.4f);
    synth.Add(Glide(Waveform::Sine, 0.0f, 0.22f, PitchOf(67), PitchOf(79), 0.25f, {0.03f, 0.05f, 0.8f, 0.1f}));
    // The same glide an octave lower, with the same length and envelope so that the two layers
    // move as one. The cutoff takes the edge off the square wave.
    Note body = Glide(Waveform::SoftSquare, 0.0f, 0.22f, PitchOf(55), PitchOf(67), 0.08f, {0.03f, 0.05f, 0.8f, 0.1f});
    body.Cutoff = 1500.0f;
    synth.Add(body);
    return synth.Finish();
}

Engine::SoundClip UpgradeComplete() {
    Synth synth(0.7f);
    const std::vector<int> notes{72, 76, 79, 84};
    // The bells start at 0, 0.06, 0.12 and 0.18 seconds, while each decays over 0.25, so they
    // overlap into one chord.
    for (size_t i = 0; i < notes.size(); ++i) Bell(synth, 0.06f * static_cast<float>(i), notes[i], 0.22f, 0.25f);
    return synth.Finish();
}

// A soft falling third: "not that", without a buzzer's scold.
Engine::SoundClip Refused() {
    Synth synth(0.35f);
    for (const auto& [start, midiNote] : std::vector<std::pair<float, int>>{{0.0f, 64}, {0.09f, 60}}) {
        Note note = Tone(Waveform::SoftSquare, start, midiNote, 0.2f, {0.004f, 0.1f, 0.3f, 0.06f}, 0.06f);
        note.Cutoff = 1200.0f;
        synth.Add(note);
    }
    return synth.Finish();
}

Engine::SoundClip CooldownReady() {
    Synth synth(0.3f);
    Bell(synth, 0.0f, 81, 0.15f, 0.15f);
    return synth.Finish();
}

Engine::SoundClip Win() {
    Synth synth(2.0f);
    Arpeggio(synth, Waveform::Triangle, 0.12f, {72, 76, 79}, 0.22f, 0.25f);
    // The chord enters at 0.36 seconds, which is three arpeggio steps of 0.12, where a fourth note
    // would have been due. A change of the step has to move this start and the bell's with it.
    // Held for 0.7 and released over 0.6, it ends within the two seconds.
    for (int midiNote : {72, 76, 79, 84})
        synth.Add(Tone(Waveform::Triangle, 0.36f, midiNote, 0.11f, Swell(0.02f, 0.6f), 0.7f));
    Bell(synth, 0.36f, 84, 0.2f, 0.8f);
    return synth.Finish();
}

Engine::SoundClip Lose() {
    Synth synth(2.0f);
    Arpeggio(synth, Waveform::Triangle, 0.18f, {67, 64, 60}, 0.22f, 0.3f);
    // The last plucked note falls at 0.36 seconds and the chord follows at 0.6, leaving a short
    // breath. Its attack, length and release end at about 1.85, just inside the clip.
    for (int midiNote : {57, 60, 64}) synth.Add(Tone(Waveform::Sine, 0.6f, midiNote, 0.13f, Swell(0.05f, 0.7f), 0.5f));
    return synth.Finish();
}

Engine::SoundClip Button() {
    Synth synth(0.1f);
    synth.Add(Tone(Waveform::Sine, 0.0f, 81, 0.2f, Pluck(0.03f)));
    synth.Add(Tone(Waveform::Triangle, 0.0f, 93, 0.05f, Pluck(0.015f)));
    return synth.Finish();
}

Engine::SoundClip Coin() {
    Synth synth(0.3f);
    synth.Add(Tone(Waveform::Sine, 0.0f, 83, 0.18f, Pluck(0.05f)));
    // Starts as the first tone's 0.05 second decay runs out, so the two are heard as a quick step
    // up of five semitones.
    synth.Add(Tone(Waveform::Sine, 0.05f, 88, 0.18f, Pluck(0.12f)));
    return synth.Finish();
}

// --- music: four bars of four beats at 120 beats a minute, one chord a bar ---

constexpr float BEAT = 0.5f;
constexpr float BAR = 4.0f * BEAT;
constexpr int BARS = 4;
using Chord = std::array<int, 3>;  // MIDI notes, root first

// Each chord is held for its full bar and then released over 0.6 seconds, while the next one
// swells in over 0.4, so the changes blend instead of leaving a gap.
void Pads(Synth& synth, const std::array<Chord, BARS>& chords, float gain) {
    for (int bar = 0; bar < BARS; ++bar)
        for (int midiNote : chords[static_cast<size_t>(bar)]) {
            synth.Add(Tone(Waveform::Sine, BAR * static_cast<float>(bar), midiNote, gain, Swell(0.4f, 0.6f), BAR));
        }
}

// Chord tones an octave up, one per step, in `pattern` order (3 is the root an octave higher).
template <size_t N>
void Arpeggio(Synth& synth, const std::array<Chord, BARS>& chords, const std::array<int, N>& pattern, float gain,
              float decay) {
    // The pattern always fills exactly one bar, so its size sets the pace: four entries give steps
    // of 0.5 seconds, eight give 0.25.
    const float step = BAR / static_cast<float>(N);
    for (int bar = 0; bar < BARS; ++bar) {
        const Chord& chord = chords[static_cast<size_t>(bar)];
        for (size_t i = 0; i < N; ++i) {
            const int index = pattern[i];
            // Pattern entries must be 0 to 3, since anything else would index outside the chord.
            // With the chord 60, 64, 67, entry 1 gives 76 and entry 3 gives 84.
            const int midiNote = index == 3 ? chord[0] + 24 : chord[static_cast<size_t>(index)] + 12;
            synth.Add(Tone(Waveform::Sine, BAR * static_cast<float>(bar) + step * static_cast<float>(i), midiNote, gain,
                           Pluck(decay)));
        }
    }
}

Engine::SoundClip MenuMusic() {
    constexpr std::array<Chord, BARS> chords{{{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}};  // C Am F G
    Synth synth(BAR * BARS, true, MUSIC_SAMPLE_RATE);
    Pads(synth, chords, 0.06f);
    Arpeggio(synth, chords, std::array{0, 2, 1, 2}, 0.06f, 0.45f);
    // The bass plays the root an octave down on the first and third beat. Those are one second
    // apart and each note is held for 0.8.
    for (int bar = 0; bar < BARS; ++bar)
        for (int beat : {0, 2})
            synth.Add(Tone(Waveform::Sine, BAR * static_cast<float>(bar) + BEAT * static_cast<float>(beat),
                           chords[static_cast<size_t>(bar)][0] - 12, 0.14f, {0.01f, 0.3f, 0.6f, 0.2f}, 0.8f));
    return synth.Finish();
}

Engine::SoundClip LevelMusic() {
    constexpr std::array<Chord, BARS> chords{{{57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}}};  // Am F C G
    Synth synth(BAR * BARS, true, MUSIC_SAMPLE_RATE);
    Pads(synth, chords, 0.045f);
    // Eight entries make this twice as fast as the menu's pattern, and the decay drops to 0.2
    // seconds to stay below the 0.25 second step, which keeps the notes apart.
    Arpeggio(synth, chords, std::array{0, 1, 2, 1, 0, 1, 2, 3}, 0.045f, 0.2f);
    for (int bar = 0; bar < BARS; ++bar) {
        const float barStart = BAR * static_cast<float>(bar);
        for (int eighth = 0; eighth < 8; ++eighth) {
            // Half a beat is 0.25 seconds, so eight notes fill the bar. The length of 0.12 leaves
            // a gap before the next one, which makes the line pulse.
            Note bass = Tone(Waveform::SoftSquare, barStart + BEAT * 0.5f * static_cast<float>(eighth),
                             chords[static_cast<size_t>(bar)][0] - 12, 0.1f, {0.005f, 0.15f, 0.3f, 0.05f}, 0.12f);
            bass.Cutoff = 700.0f;
            synth.Add(bass);
        }
        for (int beat = 0; beat < 4; ++beat) {
            const float onBeat = barStart + BEAT * static_cast<float>(beat);
            // A sine dropping from 110 to 45 Hz on each beat serves as the drum; the short bright
            // noise half a beat later answers it.
            synth.Add(Glide(Waveform::Sine, onBeat, 0.0f, 110.0f, 45.0f, 0.2f, Pluck(0.15f)));
            synth.Add(Breath(onBeat + BEAT * 0.5f, 0.0f, 7000.0f, 7000.0f, 0.05f, Pluck(0.04f)));
        }
    }
    return synth.Finish();
}

// Half the pace of the others and only pads and a slow pluck: it sits under the summary without
// asking for attention, and after the win or lose phrase it neither cheers nor mourns.
Engine::SoundClip SummaryMusic() {
    constexpr std::array<Chord, BARS> chords{{{53, 57, 60}, {57, 60, 64}, {48, 52, 55}, {55, 59, 62}}};  // F Am C G
    // Each chord lasts two bars here, so the loop is 16 seconds long instead of 8. The factor of
    // two recurs in every start time below and has to change in all of them together.
    Synth synth(2.0f * BAR * BARS, true, MUSIC_SAMPLE_RATE);
    for (int bar = 0; bar < BARS; ++bar)
        for (int midiNote : chords[static_cast<size_t>(bar)])
            synth.Add(Tone(Waveform::Sine, 2.0f * BAR * static_cast<float>(bar), midiNote, 0.04f, Swell(1.2f, 1.5f),
                           2.0f * BAR));
    for (int bar = 0; bar < BARS; ++bar) {
        const Chord& chord = chords[static_cast<size_t>(bar)];
        // The three chord tones fall at 0, 1 and 2 seconds of a four-second chord, and the last
        // rings on into the remaining time.
        for (size_t i = 0; i < chord.size(); ++i)
            synth.Add(Tone(Waveform::Sine, 2.0f * BAR * static_cast<float>(bar) + BAR * 0.5f * static_cast<float>(i),
                           chord[i] + 12, 0.03f, Pluck(1.2f)));
    }
    return synth.Finish();
}

// Render points to the recipe function, so the table holds no samples. MinInterval is in seconds
// and is zero for the music tracks.
struct Recipe {
    const char* Name;
    Engine::SoundClip (*Render)();
    float MinInterval;
};

constexpr std::array RECIPES{
    Recipe{GameSounds::NODE_PRESS, NodePress, 0.05f},
    Recipe{GameSounds::SEND, Send, 0.15f},
    Recipe{GameSounds::HIT, Hit, 0.08f},
    Recipe{GameSounds::REINFORCE, Reinforce, 0.1f},
    Recipe{GameSounds::CAPTURE, Capture, 0.15f},
    Recipe{GameSounds::UPGRADE_START, UpgradeStart, 0.1f},
    Recipe{GameSounds::UPGRADE_COMPLETE, UpgradeComplete, 0.15f},
    Recipe{GameSounds::REFUSED, Refused, 0.2f},
    Recipe{GameSounds::COOLDOWN_READY, CooldownReady, 0.1f},
    Recipe{GameSounds::WIN, Win, 1.0f},
    Recipe{GameSounds::LOSE, Lose, 1.0f},
    Recipe{GameSounds::BUTTON, Button, 0.05f},
    Recipe{GameSounds::COIN, Coin, 0.06f},
    Recipe{GameSounds::MENU_MUSIC, MenuMusic, 0.0f},
    Recipe{GameSounds::LEVEL_MUSIC, LevelMusic, 0.0f},
    Recipe{GameSounds::SUMMARY_MUSIC, SummaryMusic, 0.0f},
};
// Counts are compared, not names, so a new sound needs its name in ALL and its row in this table
// in the same change.
static_assert(RECIPES.size() == GameSounds::ALL.size(), "every named sound has a recipe");

}  // namespace

void GameSounds::Register(Engine::AudioSystem& audio) {
    // All sounds are added together below, so the presence of the first one stands for the whole
    // set and a repeated call changes nothing.
    if (audio.HasSound(ALL.front())) return;
    for (const Recipe& recipe : RECIPES) audio.AddSound(recipe.Name, {recipe.Render, recipe.MinInterval});
}

}  // namespace Gameplay::FX
