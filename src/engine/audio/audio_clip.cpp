/*
 * Checks a loaded clip, settles how long it lasts and hands it to the mixer. The checks come first
 * because the length is worked out from the tempo and echo they vet. A length set by content is
 * kept; 0 asks for the computed one.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/mixer.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

constexpr float kInaudible = 0.004f;
constexpr float kLongestSeconds = 120;

// Takes the latest end, since an early long note can outlast the last one. With steps of 0.25 s, a
// start at 0.5 s and a note of 0.3 s on step 4 give 1.8 s. Without notes the result is 0.
float EndOf(const Voice& voice, float stepSeconds) {
    float end = 0;
    for (const float start : voice.at) {
        for (const Voice::Note& note : voice.Notes()) {
            end = std::max(end, start + note.step * stepSeconds + voice.NoteSeconds(note, stepSeconds));
        }
    }
    return end;
}

}  // namespace

ENGINE_TYPE(AudioClip);

void AudioClip::Echo::Describe(Type<Echo>& type) {
    type.Required("delay", &Echo::delay).Required("feedback", &Echo::feedback);
}

void AudioClip::Describe(Type<AudioClip>& type) {
    type.Required("voices", &AudioClip::voices)
        .Field("volume", &AudioClip::volume)
        .Field("pitch", &AudioClip::pitch)
        .Field("variation", &AudioClip::variation)
        .Field("seamless", &AudioClip::seamless)
        .Field("echo", &AudioClip::echo)
        .Field("seconds", &AudioClip::seconds)
        .Field("tempo", &AudioClip::tempo)
        .Field("stepsPerBeat", &AudioClip::stepsPerBeat);
}

void AudioClip::AfterLoad() {
    if (pitch <= 0 || tempo <= 0 || stepsPerBeat <= 0) {
        throw std::invalid_argument("pitch, tempo and stepsPerBeat must be above 0");
    }
    if (echo.delay <= 0 || echo.feedback < 0 || echo.feedback >= 1) {
        throw std::invalid_argument("an echo needs a delay above 0 and a feedback from 0 to below 1");
    }
    if (seconds == 0) seconds = NaturalSeconds();
    if (seconds <= 0) throw std::invalid_argument("the clip has no length");
    // Voices are measured as well, because a short length set by content does not limit how long
    // they ring.
    const auto runsOn = [this](const Ref<Voice>& voice) { return EndOf(*voice, StepSeconds()) > kLongestSeconds; };
    if (seconds > kLongestSeconds || std::ranges::any_of(voices, runsOn)) {
        throw std::invalid_argument(Format("a clip lasts at most {} s", kLongestSeconds));
    }
    Mixer::Current().Admit(*this);
}

float AudioClip::NaturalSeconds() const {
    float longest = 0;
    for (const Ref<Voice>& voice : voices) {
        // A seamless clip is measured in steps, so that it loops in time: 16 steps of 0.25 s make
        // 4 s, even if a note rings on.
        longest = std::max(longest, seamless ? voice->StepCount() * StepSeconds() : EndOf(*voice, StepSeconds()));
    }
    if (seamless || echo.feedback == 0) return longest;
    // Adds time for the repeats to fade to kInaudible. A feedback of 0.5 takes ln 0.004 / ln 0.5,
    // about 8 repeats, so a delay of 0.05 s adds about 0.4 s.
    return longest + echo.delay * std::log(kInaudible) / std::log(echo.feedback);
}

}  // namespace engine
