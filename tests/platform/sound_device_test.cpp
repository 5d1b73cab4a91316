/*
 * Listens to the samples that the sound device renders, through a loopback in place of real
 * output. Every test begins with a listener and a looping hum; it changes the source, steps the
 * world so that the change reaches the device, and measures peaks in the rendered samples. World
 * and device advance separately, so each Step has to be paired with a Render for a change to be
 * heard.
 */
#include "platform/sound_device.h"

#include "engine/audio/audio_source.h"
#include "support/world_test.h"

namespace {

using namespace engine;

class SoundDeviceTest : public test::WorldTest {
protected:
    SoundDeviceTest() {
        Define("hum", R"({"type": "AudioClip", "voices": [{"hold": 1}]})");
        BuildScene(R"([{"name": "Ears", "AudioListener": {}},
                       {"name": "Speaker", "AudioSource": {"clip": "hum", "loop": true, "playOnEnable": true}}])");
    }

    /// The peaks of the left and the right side, once a change has had a few frames to settle.
    Vec2 Loudness() {
        for (int frame = 0; frame < 4; ++frame) {
            Step();
            // Renders as much sound as the frame lasted, which keeps the device level with the
            // world; what comes out is thrown away.
            device->Render(frameSeconds);
        }
        Vec2 peak;
        for (const Vec2& sample : device->Render(0.05f)) peak = glm::max(peak, glm::abs(sample));
        return peak;
    }

    AudioSource& Speaker() { return Named<AudioSource>("Speaker"); }

    static constexpr float kSilent = 1e-3f;
    std::unique_ptr<platform::SoundDevice> device = platform::SoundDevice::OpenLoopback();
};

TEST_F(SoundDeviceTest, ASoundIsHeardUnlessMutedOrTheGameIsCovered) {
    EXPECT_GT(Loudness().x, 0.2f);

    Speaker().mute = true;
    EXPECT_LT(Length(Loudness()), kSilent);
    Speaker().mute = false;
    EXPECT_GT(Loudness().x, 0.2f);

    // The source keeps its settings here; suspending the world has to silence the device by
    // itself.
    world->SetSuspended(true);
    EXPECT_LT(Length(Loudness()), kSilent);
    world->SetSuspended(false);
    EXPECT_GT(Loudness().x, 0.2f);
}

TEST_F(SoundDeviceTest, APlacedSoundHasASideAndFadesWithDistance) {
    // Without this the source's position would have no bearing on the two sides.
    Speaker().spatialBlend = 1;
    Speaker().GetTransform().SetPosition({2, 0, 0});
    const Vec2 near = Loudness();
    EXPECT_GT(near.y, 3 * near.x);

    // Turned about, the listener has the same side of the world on its left, so the louder channel
    // must swap.
    Named("Ears").GetTransform().SetEulerAngles({0, 180, 0});
    Speaker().GetTransform().SetPosition({15, 0, 0});
    const Vec2 far = Loudness();
    EXPECT_GT(far.x, 3 * far.y);
    // Compares the louder side of each: at 15 units it must be below half of what it was at 2.
    EXPECT_LT(far.x, near.y / 2);

    // Past the distance at which the source can still be heard.
    Speaker().GetTransform().SetPosition({31, 0, 0});
    EXPECT_LT(Length(Loudness()), kSilent);
}

TEST_F(SoundDeviceTest, ASoundThatIsCutShortOrBeginsAtFullLevelIsEasedRatherThanClicking) {
    const auto peak = [](std::span<const Vec2> samples) {
        float most = 0;
        for (const Vec2& sample : samples) most = std::max(most, std::abs(sample.x));
        return most;
    };
    Step();
    const float before = device->Render(0.0506f).back().x;  // Near the top of the wave.
    Speaker().Stop();
    Step();
    std::vector<Vec2> after = device->Render(0.2f);
    // Starts with the seam between the two buffers, where a hard stop would show as one big jump.
    float largestStep = std::abs(after.front().x - before);
    for (std::size_t i = 1; i < after.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(after[i].x - after[i - 1].x));
    }
    // The first 64 samples are still loud and the last 1600 silent, so the sound fades over a
    // short stretch.
    EXPECT_GT(peak(std::span(after).first(64)), 0.2f) << "it dies away";
    EXPECT_LT(largestStep, 0.1f) << "rather than breaking off";
    EXPECT_LT(peak(std::span(after).last(1600)), kSilent);

    // A loop whose first sample is at the top of the wave.
    Define("drone", R"({"type": "AudioClip", "seamless": true, "seconds": 0.5,
                        "voices": [{"wave": "Triangle", "hold": 1, "at": [0.25]}]})");
    Speaker().clip = Load<AudioClip>("drone");
    Speaker().Play();
    Step();
    device->Render(0.02f);
    Step();
    after = device->Render(0.2f);
    // A loop that starts at its peak is eased in: its first 32 samples stay below a tenth of the
    // level reached later.
    EXPECT_LT(peak(std::span(after).first(32)), 0.1f * peak(std::span(after).last(1600)));

    // A one-shot's first samples are its attack.
    Speaker().Stop();
    Step();
    // Lets the drone's fade run out, so it cannot be mistaken for the tap.
    device->Render(0.15f);
    Define("tap", R"({"type": "AudioClip", "voices": [{"wave": "Triangle", "attack": 0.0005, "hold": 0.3}]})");
    Speaker().PlayOneShot(Load<AudioClip>("tap"));
    Step();
    after = device->Render(0.2f);
    // Here easing would be wrong. The attack lasts half a millisecond, and it must come through at
    // strength within 32 samples.
    EXPECT_GT(peak(std::span(after).first(32)), 0.2f);
}

}  // namespace
