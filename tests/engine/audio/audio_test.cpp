/*
 * Tests audio at two levels: how long a source reports that it is playing, and what the
 * synthesised samples contain. The second part needs no playback, since it counts cycles and
 * measures loudness directly in the samples, first for a small tune and then for every clip under
 * sounds.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/synthesis.h"
#include "engine/core/time.h"
#include "support/world_test.h"

namespace {

using namespace engine;

using AudioTest = test::WorldTest;

TEST_F(AudioTest, ASourcePlaysForTheLengthOfItsClipInRealTimeWithoutADevice) {
    auto& source = Build(R"({"AudioSource": {"clip": {"seconds": 1, "voices": [{}]}}})").Require<AudioSource>();
    // Stopped game time must not stop the sound, which runs in real time.
    Time::SetScale(0);
    // At double pitch the one-second clip lasts half a second: it still plays at 0.45 and is over
    // at 0.55.
    source.pitch = 2;
    source.Play();
    RunFor(0.45f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.PlayOneShot(source.clip);
    RunFor(0.6f);
    EXPECT_FALSE(source.IsPlaying()) << "a one-shot never loops";

    source.Play();
    // Two seconds are four lengths of the clip at this pitch, so only looping can keep it playing.
    RunFor(2);
    EXPECT_TRUE(source.IsPlaying());
    source.GetObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, NotesSoundAtTheirPitchAndInTheirPlace) {
    Define("tune", R"({"type": "AudioClip", "tempo": 60, "stepsPerBeat": 1,
                       "voices": [{"decay": 0.01, "notes": ["A3 - | . C#5 -"]}]})");
    // One step lasts a second here: A3 fills seconds 0 and 1, second 2 is a rest, and C#5 fills 3
    // and 4.
    const std::vector<float> samples = Synthesise(Load<AudioClip>("tune"));
    const auto cyclesInSecond = [&](int second) {
        int count = 0;
        for (int i = second * kSampleRate; i < (second + 1) * kSampleRate; ++i) {
            // Each rise through zero marks one cycle, so the count over a second is the frequency
            // in hertz.
            count += samples.at(i) < 0 && samples.at(i + 1) >= 0;
        }
        return count;
    };
    EXPECT_NEAR(cyclesInSecond(0), 220, 1);
    EXPECT_EQ(cyclesInSecond(2), 0);
    EXPECT_NEAR(cyclesInSecond(3), 554, 1);

    Define("wrong", R"({"type": "AudioClip", "voices": [{"notes": ["A3 H2"]}]})");
    EXPECT_THROW(Load<AudioClip>("wrong"), ContentError);
}

TEST_F(AudioTest, EveryRecipeIsAudibleAndEndsWithoutAClick) {
    int clips = 0;
    for (const std::string& path : Content::Current().List()) {
        const auto* clip = path.starts_with("sounds/") ? dynamic_cast<AudioClip*>(&Load<Asset>(path)) : nullptr;
        if (!clip) continue;
        ++clips;
        const std::vector<float> samples = Synthesise(*clip);
        float energy = 0;
        float largestStep = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            energy += Square(samples[i]);
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
        }
        EXPECT_GT(std::sqrt(energy / samples.size()), 0.005f) << path;
        // The clip must end near silence, or near its own first sample if it is seamless. Near
        // means less than half the largest step found within the clip.
        EXPECT_LT(std::abs(samples.back() - (clip->seamless ? samples.front() : 0)), largestStep / 2) << path;
    }
    // Without any clips the loop would pass without having checked anything.
    EXPECT_GT(clips, 0);
}

}  // namespace
