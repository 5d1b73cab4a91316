#include "engine/audio/synthesis.h"

#include <map>

#include "engine/audio/note_synthesis.h"

namespace engine {
namespace {

int ToSamples(double seconds) {
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

/// A clip under construction. What runs past its end is dropped, or goes round again when it is seamless.
class Track {
public:
    explicit Track(const AudioClip& clip) : clip(clip), samples(std::max(1, ToSamples(clip.Seconds()))) {}

    void AddVoice(const Voice& voice) {
        const double step = clip.StepSeconds();
        const double round = voice.StepCount() * step;
        const int rounds = clip.seamless && round > 0 ? std::max(1, RoundToInt(clip.Seconds() / round)) : 1;
        // A tune has many notes but few different ones, and mixing one in costs next to nothing.
        std::map<std::pair<float, int>, std::vector<float>> sounded;
        for (const Voice::Note& note : voice.Notes()) {
            std::vector<float>& sound = sounded[{note.frequency, note.tiedSteps}];
            if (sound.empty()) sound = SynthesiseNote(voice, note, clip.StepSeconds(), noise);
            for (const float start : voice.at) {
                for (int i = 0; i < rounds; ++i) {
                    Add(sound, ToSamples(start + i * round + note.step * step), voice.gain * note.level);
                }
            }
        }
    }

    std::vector<float> Finish() && {
        if (clip.echo.feedback > 0) AddEcho();
        float peak = 1e-6f;
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        for (float& sample : samples) sample *= clip.volume / peak;
        return std::move(samples);
    }

private:
    void Add(const std::vector<float>& sound, std::size_t start, float level) {
        for (std::size_t done = 0; done < sound.size() && (clip.seamless || start + done < samples.size());) {
            const std::size_t place = (start + done) % samples.size();
            const std::size_t count = std::min(sound.size() - done, samples.size() - place);
            for (std::size_t i = 0; i < count; ++i) samples[place + i] += sound[done + i] * level;
            done += count;
        }
    }

    /// Each repeat is duller than the last, as in a furnished room.
    void AddEcho() {
        constexpr float kBrightness = 0.45f;
        constexpr std::size_t kAudibleRepeats = 8;
        std::vector<float> line(std::max(1, ToSamples(clip.echo.delay)));
        std::size_t place = 0;
        float dulled = 0;
        const auto echo = [&](float sample) {
            dulled = Mix(dulled, line[place], kBrightness);
            // Keeps the tail out of the subnormal numbers, which are very slow.
            if (std::abs(dulled) < 1e-9f) dulled = 0;
            const float heard = line[place] = sample + dulled * clip.echo.feedback;
            if (++place == line.size()) place = 0;
            return heard;
        };
        if (clip.seamless) {
            const std::size_t tail = std::min(samples.size(), line.size() * kAudibleRepeats);
            std::for_each(samples.end() - tail, samples.end(), echo);
        }
        for (float& sample : samples) sample = echo(sample);
    }

    const AudioClip& clip;
    std::vector<float> samples;
    RandomGenerator noise;
};

}  // namespace

std::vector<float> Synthesise(const AudioClip& clip) {
    Track track(clip);
    for (const Ref<Voice>& voice : clip.voices) track.AddVoice(*voice);
    return std::move(track).Finish();
}

}  // namespace engine
