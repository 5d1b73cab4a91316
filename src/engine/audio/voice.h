#pragma once

#include <string>
#include <vector>

#include "engine/scene/entity.h"

namespace engine {

/// One layer of a clip: a timbre, and when it sounds. It is an asset so that an instrument is written once.
class Voice final : public Asset {
public:
    enum class Wave { Sine, Triangle, Square, Saw, Noise, String };
    enum class Filter { None, LowPass, HighPass, BandPass };

    /// Something that swings.
    struct Swing {
        float rate = 0;
        float depth = 0;

        static void Describe(Type<Swing>& type);
    };

    struct Note {
        int step = 0;
        int tiedSteps = 0;  ///< It is held for this many steps more.
        float frequency = 0;
        float level = 1;
    };

    static void Describe(Type<Voice>& type);

    /// A voice without written notes has one, at its own frequency.
    const std::vector<Note>& Notes() const { return score; }
    /// The length of the written notes; 0 without any.
    int StepCount() const { return stepCount; }
    /// From the start of a note to its silence.
    float NoteSeconds(const Note& note, float stepSeconds) const {
        return attack + hold + note.tiedSteps * stepSeconds + decay;
    }

    Wave wave = Wave::Sine;
    float gain = 1;
    float glide = 1;         ///< What the frequency is multiplied by
    float glideSeconds = 0;  ///< in this time; 0 is the whole note.
    float attack = 0.002f;   ///< Seconds of rising,
    float hold = 0;          ///< of staying,
    float decay = 0.2f;      ///< and of dying away.
    Swing vibrato;           ///< Hertz and semitones.
    Swing tremolo;           ///< Hertz, and the share of the level.
    Swing overtone;          ///< Phase modulation that dies with the note: times the frequency, and radians.
    Filter filter = Filter::None;
    float cutoff = 1000;  ///< Hertz.
    float sweep = 1;      ///< What the cutoff is multiplied by over the note.
    float resonance = 0.7f;
    float drive = 0;           ///< Overloads it, for grit and punch.
    std::vector<float> at{0};  ///< Seconds into the clip at which it starts.

private:
    void AfterLoad() override;
    void ReadStep(std::string_view step);

    float frequency = 440;
    std::vector<std::string> notes;
    int transpose = 0;  ///< Semitones.
    std::vector<Note> score;
    int stepCount = 0;
};

}  // namespace engine
