/*
 * Turns one note of a voice into samples. SynthesiseNote sets pitch, level and cutoff for a block,
 * then runs each sample from the Oscillator through the ToneFilter, scales it by the level and, if
 * the voice asks, overdrives it. Both carry their state from sample to sample, so samples must be
 * made in order. Noise and string waves draw on the caller's generator, so the order in which
 * notes are made affects their samples.
 */
#include "engine/audio/note_synthesis.h"

#include "engine/audio/pitch.h"
#include "engine/audio/synthesis.h"

namespace engine {
namespace {

/// Pitch, level and cutoff are worked out once for this many samples, half a millisecond.
constexpr int kBlock = 16;

float Sine(float turns) {
    return std::sin(2 * kPi * turns);
}

/// Rounds off a wave's jump at phase 0, which would else fold back as a whistle.
float Smoothed(float phase, float step) {
    // The correction climbs from 0 to 1 in the last step before the wrap, and from -1 back to 0 in
    // the first one after it. Subtracted from a saw, which falls from 1 to -1, it makes both sides
    // meet at 0.
    if (phase < step) return -Square(phase / step - 1);
    if (phase > 1 - step) return Square((phase - 1) / step + 1);
    return 0;
}

class Oscillator {
public:
    Oscillator(const Voice& voice, float frequency, RandomGenerator& noise) : voice(voice), noise(noise) {
        if (voice.wave == Voice::Wave::String) Pluck(frequency);
    }

    /// `step` is in turns for each sample.
    float Next(float step, float brightness) {
        phase = Repeat(phase + step, 1);
        if (voice.overtone.depth == 0) return Sample(phase, step);
        overtonePhase = Repeat(overtonePhase + step * voice.overtone.rate, 1);
        return Sample(Repeat(phase + Sine(overtonePhase) * voice.overtone.depth * brightness / (2 * kPi), 1), step);
    }

private:
    float Sample(float at, float step) {
        switch (voice.wave) {
            case Voice::Wave::Sine: return Sine(at);
            case Voice::Wave::Triangle: return 4 * std::abs(at - 0.5f) - 1;
            case Voice::Wave::Square:
                return (at < 0.5f ? 1 : -1) + Smoothed(at, step) - Smoothed(Repeat(at + 0.5f, 1), step);
            case Voice::Wave::Saw: return 2 * at - 1 - Smoothed(at, step);
            case Voice::Wave::Noise: return noise.Range(-1.0f, 1.0f);
            case Voice::Wave::String: return Ring();
        }
        return 0;
    }

    /// A string is a loop of noise that is averaged a little smoother on each round.
    void Pluck(float frequency) {
        // The averaging in Ring delays by half a sample, which is taken off here. At 440 Hz the
        // period is 72.23: 72 samples in the loop and a rest of 0.23, for a tuning of 0.63. The
        // floor of 3 keeps the loop from being empty.
        const float period = std::max(3.0f, kSampleRate / frequency - 0.5f);
        // Taking off 0.1 keeps the rest between 0.1 and 1.1, so that the tuning stays well below
        // 1.
        string.resize(static_cast<std::size_t>(period - 0.1f));
        const float rest = period - string.size();
        tuning = (1 - rest) / (1 + rest);
        float sum = 0;
        for (float& sample : string) {
            sample = noise.Range(-1.0f, 1.0f);
            sum += sample;
        }
        // Averaging never wears down a constant offset, so it has to go before the loop starts.
        for (float& sample : string) sample -= sum / string.size();
    }

    // The pitch comes from the loop's length alone, whatever step Next is given.
    float Ring() {
        const float sample = string[place];
        const float averaged = (sample + lastSample) / 2;
        // An all-pass filter supplies the fraction of a sample that keeps high notes in tune.
        lastTuned = string[place] = tuning * (averaged - lastTuned) + lastAveraged;
        lastAveraged = averaged;
        lastSample = sample;
        place = (place + 1) % string.size();
        return sample;
    }

    const Voice& voice;
    RandomGenerator& noise;
    float phase = 0;
    float overtonePhase = 0;
    std::vector<float> string;
    std::size_t place = 0;
    float tuning = 0;
    float lastSample = 0;
    float lastAveraged = 0;
    float lastTuned = 0;
};

/// A state-variable filter, which stays stable however fast its cutoff moves.
class ToneFilter {
public:
    explicit ToneFilter(const Voice& voice) : kind(voice.filter), damping(1 / voice.resonance) {}

    void SetCutoff(float hertz) {
        // The tangent runs off to infinity at half the sample rate; 0.47 holds the cutoff to 15040
        // Hz at most.
        slope = std::tan(kPi * std::min(hertz / kSampleRate, 0.47f));
        scale = 1 / (1 + slope * (slope + damping));
    }

    float Pass(float sample) {
        if (kind == Voice::Filter::None) return sample;
        const float band = (bandState + slope * (sample - lowState)) * scale;
        const float low = lowState + slope * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        if (kind == Voice::Filter::LowPass) return low;
        return kind == Voice::Filter::BandPass ? band : sample - damping * band - low;
    }

private:
    Voice::Filter kind;
    float damping;
    float slope = 0;
    float scale = 1;
    float bandState = 0;
    float lowState = 0;
};

/// The decay is exponential, bent so that it arrives at exactly 0.
float Envelope(const Voice& voice, float time, float seconds) {
    constexpr float kSteepness = 4.5f;
    const float decayed = InverseLerp(seconds - voice.decay, seconds, time);
    // At the end of the decay the exponential alone is still at 0.011, which would click; the last
    // factor takes it to 0.
    return Clamp01(time / voice.attack) * std::exp(-kSteepness * decayed) * (1 - Square(decayed));
}

}  // namespace

std::vector<float> SynthesiseNote(const Voice& voice, const Voice::Note& note, float stepSeconds,
                                  RandomGenerator& noise) {
    const float seconds = voice.NoteSeconds(note, stepSeconds);
    const float glideSeconds = voice.glideSeconds > 0 ? voice.glideSeconds : seconds;
    std::vector<float> samples(static_cast<std::size_t>(std::ceil(seconds * kSampleRate / kBlock)) * kBlock);
    Oscillator oscillator(voice, note.frequency, noise);
    ToneFilter filter(voice);
    float level = 0;
    for (std::size_t start = 0; start < samples.size(); start += kBlock) {
        const float time = static_cast<float>(start + kBlock) / kSampleRate;
        const float frequency = note.frequency * std::pow(voice.glide, Clamp01(time / glideSeconds)) *
                                PitchRatio(voice.vibrato.depth * Sine(voice.vibrato.rate * time));
        const float envelope = Envelope(voice, time, seconds);
        // A squared sine swings twice as fast as the sine, hence the half. With a depth of 0.3 the
        // factor moves between 1 and 0.7.
        const float tremolo = 1 - voice.tremolo.depth * Square(Sine(voice.tremolo.rate * time / 2));
        // The time is that of the block's end, so the level gets there in 16 equal parts without a
        // jump between blocks: from 0.2 to 0.36 it rises by 0.01 a sample.
        const float rise = (envelope * tremolo - level) / kBlock;
        filter.SetCutoff(voice.cutoff * std::pow(voice.sweep, time / seconds));
        for (std::size_t i = start; i < start + kBlock; ++i) {
            level += rise;
            // The level comes after the filter, so that its ringing fades with the note, and
            // before the drive, so that loud parts distort more.
            const float sample = filter.Pass(oscillator.Next(frequency / kSampleRate, envelope)) * level;
            samples[i] = voice.drive > 0 ? std::tanh(sample * (1 + voice.drive)) : sample;
        }
    }
    return samples;
}

}  // namespace engine
