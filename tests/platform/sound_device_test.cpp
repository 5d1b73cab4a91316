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

    /// The peaks of the left and the right side, once a change has had time to settle.
    Vec2 Loudness() {
        Step();
        device->Render(0.05f);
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

    world->SetSuspended(true);
    EXPECT_LT(Length(Loudness()), kSilent);
    world->SetSuspended(false);
    EXPECT_GT(Loudness().x, 0.2f);
}

TEST_F(SoundDeviceTest, APlacedSoundHasASideAndFadesWithDistance) {
    Speaker().spatialBlend = 1;
    Speaker().GetTransform().SetPosition({2, 0, 0});
    const Vec2 near = Loudness();
    EXPECT_GT(near.y, 3 * near.x);

    Named("Ears").GetTransform().SetEulerAngles({0, 180, 0});
    Speaker().GetTransform().SetPosition({15, 0, 0});
    const Vec2 far = Loudness();
    EXPECT_GT(far.x, 3 * far.y);
    EXPECT_LT(far.x, near.y / 2);

    Speaker().GetTransform().SetPosition({31, 0, 0});
    EXPECT_LT(Length(Loudness()), kSilent);
}

}  // namespace
