#include "platform/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <array>
#include <unordered_map>
#include <unordered_set>

#include "engine/audio/mixer.h"
#include "engine/audio/synthesis.h"
#include "engine/core/device.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace platform {

using engine::Mixer;
using engine::Playback;

class SoundDevice::Parts final : public engine::Tracked {
public:
    /// Takes over the device. Null when there is none, or it cannot be used.
    static std::unique_ptr<Parts> Open(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        if (ALCcontext* context = alcCreateContext(device, attributes)) return std::make_unique<Parts>(device, context);
        alcCloseDevice(device);
        return nullptr;
    }

    Parts(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
        alcMakeContextCurrent(context);
        alDistanceModel(AL_NONE);  // The mixer has done that.
        for (Channel& channel : channels) alGenSources(1, &channel.source);

        for (const auto& clip : Mixer::Current().Clips()) {
            if (clip) Load(*clip);
        }
        Mixer::Current().ClipLoaded.Add(this, &Parts::Load);
        engine::During(engine::Phase::Draw).Add(this, &Parts::Follow);
        engine::Device::Current().BackgroundChanged.Add(this, &Parts::Follow);
    }

    ~Parts() override {
        for (const Channel& channel : channels) alDeleteSources(1, &channel.source);
        for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    ALCdevice* const device;

private:
    /// How many sounds can be heard at once; more wait their turn.
    static constexpr int kChannelCount = 64;
    static constexpr int kFree = 0;
    static constexpr int kFading = -1;
    /// The library eases every change of gain over some 60 ms. A sound that is cut short is faded out over that
    /// time, and one that comes in at full level is faded in, so that neither clicks.
    static constexpr float kFadeSeconds = 0.1f;
    /// A loop whose first sample is louder than this would click if it began at once. A one-shot's first samples are
    /// its attack, and are left as they are.
    static constexpr float kQuiet = 0.01f;

    struct Channel {
        ALuint source = 0;
        int playback = kFree;
        float fadedAt = 0;  ///< Unscaled seconds at which a fading channel falls silent.
    };

    void Load(const engine::AudioClip& clip) {
        const std::vector<float> samples = engine::Synthesise(clip);
        if (clip.seamless && std::abs(samples.front()) > kQuiet) loudStarts.insert(&clip);
        ALuint& buffer = buffers[&clip];
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), samples.size() * sizeof(float),
                     engine::kSampleRate);
    }

    /// Only what can be heard holds a channel. The mixer keeps the place of the rest, and they come in from there.
    void Follow() {
        const bool silent = engine::World::Current().IsSuspended() || engine::Device::Current().IsInBackground();
        const auto playing = silent ? std::span<const Playback>() : Mixer::Current().Playing();
        for (Channel& channel : channels) {
            if (channel.playback == kFree) continue;
            if (channel.playback == kFading) {
                if (engine::Time::UnscaledNow() >= channel.fadedAt) Free(channel);
                continue;
            }
            const auto playback = std::ranges::find(playing, channel.playback, &Playback::id);
            if (playback != playing.end() && playback->gain > 0) {
                Tune(channel, *playback);
            } else {
                FadeOut(channel);
            }
        }
        for (const Playback& playback : playing) {
            if (playback.gain > 0 && !FindChannel(playback.id)) Begin(playback);
        }
    }

    Channel* FindChannel(int playback) {
        const auto found = std::ranges::find(channels, playback, &Channel::playback);
        return found != channels.end() ? &*found : nullptr;
    }

    void Begin(const Playback& playback) {
        Channel* channel = FindChannel(kFree);
        if (!channel) return;
        channel->playback = playback.id;
        alSourcei(channel->source, AL_BUFFER, buffers.at(playback.clip));
        alSourcef(channel->source, AL_SEC_OFFSET, playback.position);
        Tune(*channel, playback);
        // The next frame's gain eases it in.
        if (playback.position > 0 || loudStarts.contains(playback.clip)) alSourcef(channel->source, AL_GAIN, 0);
        alSourcePlay(channel->source);
    }

    /// A sound that has played to its end stops at once; one that is cut short dies away first.
    void FadeOut(Channel& channel) {
        ALint state = AL_STOPPED;
        alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) {
            Free(channel);
            return;
        }
        alSourcef(channel.source, AL_GAIN, 0);
        channel.playback = kFading;
        channel.fadedAt = engine::Time::UnscaledNow() + kFadeSeconds;
    }

    static void Free(Channel& channel) {
        alSourceStop(channel.source);
        channel.playback = kFree;
    }

    static void Tune(const Channel& channel, const Playback& playback) {
        alSourcef(channel.source, AL_GAIN, playback.gain);
        alSourcef(channel.source, AL_PITCH, playback.Rate());
        alSourcei(channel.source, AL_LOOPING, playback.Loops());
        // The library's listener stays at the origin, facing -z.
        alSource3f(channel.source, AL_POSITION, playback.direction.x, playback.direction.y, -playback.direction.z);
    }

    ALCcontext* const context;
    std::array<Channel, kChannelCount> channels;
    std::unordered_map<const engine::AudioClip*, ALuint> buffers;
    std::unordered_set<const engine::AudioClip*> loudStarts;
};

SoundDevice::SoundDevice(std::unique_ptr<Parts> parts) : parts(std::move(parts)) {}
SoundDevice::~SoundDevice() = default;

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    auto parts = Parts::Open(alcOpenDevice(nullptr), nullptr);
    if (parts) return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(parts)));
    engine::Log::Info("There is no sound device: the game runs silent");
    return nullptr;
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback() {
    // clang-format off
    constexpr ALCint kFormat[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_FREQUENCY, engine::kSampleRate,
        0};
    // clang-format on
    auto parts = Parts::Open(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
    if (!parts) throw std::runtime_error("cannot open a loopback sound device");
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(parts)));
}

std::vector<engine::Vec2> SoundDevice::Render(float seconds) {
    std::vector<engine::Vec2> samples(engine::RoundToInt(seconds * engine::kSampleRate));
    alcRenderSamplesSOFT(parts->device, samples.data(), samples.size());
    return samples;
}

}  // namespace platform
