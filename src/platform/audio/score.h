#pragma once
// A short text score: the source of every sound and every piece of music in the game. The content builder
// turns each score into a WAV file, so no recorded audio is kept.
//
//     # Coins collected: two bright bell notes.
//     tempo 200
//     voice wave=bell volume=0.5 decay=0.4 sustain=0
//       B5:0.5 E6:2
//     voice wave=noise volume=0.08 decay=0.05 sustain=0 lowpass=9000
//       x:0.25
//
// Lines: `tempo BPM`; `length BEATS` (the loop's length; else the end of the last note); `loop` (music: the
// end runs on into the start without a seam); `voice key=value...` starts a voice; every other line holds the
// current voice's notes. A note is a pitch (C4, F#5, Bb3; `x` for unpitched sounds), a chord (C4+E4+G4) or a
// rest (-), then `:beats` (default 1) and optionally `@level` (0..1, default 1). `[ ... ]*N` repeats a group;
// `|` separates bars for the reader and means nothing. A word starting with `#` starts a comment.
// Brackets are words of their own: `[ C4 E4 ]*4`.

#include <string>
#include <vector>

namespace platform::audio {

enum class Wave { Sine, Triangle, Square, Saw, Noise, Bell, Pluck, Kick, Snare, Hat };

struct Voice {
    Wave wave = Wave::Sine;
    float volume = 0.5f;
    float attack = 0.005f;   // seconds
    float decay = 0.1f;      // seconds to fall from the peak to the sustain level
    float sustain = 0.7f;    // level held while the note is held, 0..1
    float release = 0.05f;   // seconds to fall to silence after the note is let go
    float gate = 0.9f;       // share of a note's length that it is held
    float slide = 0;         // semitones the pitch moves over each note
    float vibrato = 0;       // depth in semitones
    float vibratoRate = 5;   // per second
    float lowpass = 0;       // cut-off in Hz of a gentle filter; 0 for none
    float echo = 0;          // delay in beats; 0 for none
    float feedback = 0.35f;  // how much of each echo comes back
    float detune = 0;        // cents; adds a second, slightly detuned copy
    int octave = 0;          // shifts every note
    struct Note {
        double start = 0;            // beats
        double length = 1;           // beats
        std::vector<float> pitches;  // MIDI note numbers; empty for a rest; 0 for unpitched
        float level = 1;
    };
    std::vector<Note> notes;
};

struct Score {
    double tempo = 120;  // beats a minute
    double length = 0;   // beats; 0: up to the end of the last note
    bool loop = false;
    std::vector<Voice> voices;

    double secondsPerBeat() const { return 60.0 / tempo; }
    /// The length in beats that is played (the loop length for music).
    double beats() const;
};

/// Parses a score; problems are added as "line N: text" and the score is unusable when any are.
Score parseScore(const std::string& text, std::vector<std::string>& problems);

}  // namespace platform::audio
