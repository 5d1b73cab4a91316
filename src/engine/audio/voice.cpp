/*
 * Loads a voice from its description and turns its written notes into the score that synthesis
 * reads. Describe names the fields; AfterLoad checks them and feeds the note lines step by step to
 * ReadStep, which appends to the score and counts the steps. NoteFrequency works out a named
 * pitch. The transposition comes last, once every note is in.
 */
#include "engine/audio/voice.h"

#include <ranges>
#include <sstream>

#include "engine/audio/pitch.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

constexpr float kSoftLevel = 0.45f;

/// Of a name such as "A4", "F#5" or "Bb2".
float NoteFrequency(std::string_view name) {
    // The place of a letter is its semitone above C, with blanks for the altered notes. Bb2 is 2 *
    // 12 + 11 - 1 = 34, which is 23 below concert A at 57, so 116.5 Hz.
    constexpr std::string_view kScale = "C D EF G A B";
    constexpr int kConcertA = 4 * 12 + 9;
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if (name.size() != (altered ? 3 : 2) || kScale.find(name[0]) == kScale.npos || !std::isdigit(name.back())) {
        throw std::invalid_argument(Format("\"{}\" is not a note", name));
    }
    int semitone = (name.back() - '0') * 12 + static_cast<int>(kScale.find(name[0]));
    if (altered) semitone += name[1] == '#' ? 1 : -1;
    return 440 * PitchRatio(semitone - kConcertA);
}

}  // namespace

ENGINE_TYPE(Voice);

void Voice::Swing::Describe(Type<Swing>& type) {
    type.Required("rate", &Swing::rate).Required("depth", &Swing::depth);
}

void Voice::Describe(Type<Voice>& type) {
    type.Field("wave", &Voice::wave)
        .Field("gain", &Voice::gain)
        .Field("frequency", &Voice::frequency)
        .Field("glide", &Voice::glide)
        .Field("glideSeconds", &Voice::glideSeconds)
        .Field("attack", &Voice::attack)
        .Field("hold", &Voice::hold)
        .Field("decay", &Voice::decay)
        .Field("vibrato", &Voice::vibrato)
        .Field("tremolo", &Voice::tremolo)
        .Field("overtone", &Voice::overtone)
        .Field("filter", &Voice::filter)
        .Field("cutoff", &Voice::cutoff)
        .Field("sweep", &Voice::sweep)
        .Field("resonance", &Voice::resonance)
        .Field("drive", &Voice::drive)
        .Field("at", &Voice::at)
        .Field("notes", &Voice::notes)
        .Field("transpose", &Voice::transpose);
}

void Voice::AfterLoad() {
    // Synthesis divides by frequency, attack and resonance, and raises glide and sweep to a power.
    if (std::min({frequency, glide, attack, decay, cutoff, sweep, resonance}) <= 0) {
        throw std::invalid_argument("frequency, glide, attack, decay, cutoff, sweep and resonance must be above 0");
    }
    if (hold < 0 || std::ranges::any_of(at, [](float start) { return start < 0; })) {
        throw std::invalid_argument("a time cannot be negative");
    }
    // The step count stays 0 here, so a seamless clip does not repeat the note.
    if (notes.empty()) score.push_back({.frequency = frequency});
    for (const std::string& line : notes) {
        std::istringstream steps(line);
        for (std::string step; steps >> step;) {
            if (step != "|") ReadStep(step);
        }
    }
    for (Note& note : score) note.frequency *= PitchRatio(transpose);
}

void Voice::ReadStep(std::string_view step) {
    if (step == "x" || step == "o") {
        score.push_back({.step = stepCount, .frequency = frequency, .level = step == "x" ? 1 : kSoftLevel});
    } else if (step == "-") {
        for (Note& note : score) {
            // Holds each note that lasted through the step before, so a whole chord is tied at
            // once: in "A4+C5 - -" both notes end with 2 tied steps. Right after a rest it finds
            // none.
            if (note.step + note.tiedSteps == stepCount - 1) ++note.tiedSteps;
        }
    } else if (step != ".") {
        for (const auto name : std::views::split(step, '+')) {
            score.push_back({.step = stepCount, .frequency = NoteFrequency({name.begin(), name.end()})});
        }
    }
    ++stepCount;
}

}  // namespace engine
