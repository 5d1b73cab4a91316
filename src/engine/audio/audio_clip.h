#pragma once

#include <vector>

#include "engine/audio/voice.h"

namespace engine {

/// A sound, as the recipe that a sound device synthesises it from. docs/sound.md describes the notation.
class AudioClip final : public Asset {
public:
    struct Echo {
        float delay = 0.05f;  ///< Seconds between repeats.
        float feedback = 0;   ///< Each repeat's share of the one before; below 1.

        static void Describe(Type<Echo>& type);
    };

    static void Describe(Type<AudioClip>& type);

    /// Before any pitch, its own included.
    float Seconds() const { return seconds; }
    /// Seconds from one step of the voices' notes to the next.
    float StepSeconds() const { return 60 / (tempo * stepsPerBeat); }

    std::vector<Ref<Voice>> voices;
    float volume = 0.7f;    ///< Of the loudest sample, from 0 to 1.
    float pitch = 1;        ///< Multiplies the source's, so that one recipe serves for things of several sizes.
    float variation = 0;    ///< Semitones by which each playing may be off, so that repeats do not tire.
    bool seamless = false;  ///< What rings past the end is mixed into the start, for looping.
    Echo echo;

private:
    void AfterLoad() override;
    float NaturalSeconds() const;

    float seconds = 0;  ///< Worked out from the voices unless content sets it.
    float tempo = 120;  ///< Beats a minute.
    int stepsPerBeat = 2;
};

}  // namespace engine
