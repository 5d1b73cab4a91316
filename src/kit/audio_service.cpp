/*
 * Plays one-shot sounds through a stock service that steps in whenever no registered service is
 * alive. A sound goes either to one shared source or, with automatic cleanup, to a source on a
 * temporary object that is destroyed when the clip has run out.
 */
#include "kit/audio_service.h"

#include "engine/audio/audio_source.h"
#include "engine/core/statics.h"
#include "engine/motion/tween.h"

namespace kit {
namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::Ref;

/// Serves until the game registers a service of its own.
class StockAudioService final : public engine::Tracked, public IAudioService {
public:
    void PlayOneShot(Ref<AudioClip> clip, AudioSettings settings) override {
        // Must come before SourceFor, which dereferences the clip.
        if (!clip) return;
        AudioSource& source = settings.automaticCleanup ? SourceFor(*clip) : SharedSource();
        source.spatialBlend = settings.spatialBlend;
        source.PlayOneShot(clip, settings.volume);
    }

    void PlayOneShotDelayed(Ref<AudioClip> clip, AudioSettings settings, float delay) override {
        engine::DelayedCall(this, delay, [=, this] { PlayOneShot(clip, settings); }).Unscaled();
    }

private:
    static AudioSource& SourceFor(const AudioClip& clip) {
        engine::Object& object = engine::Object::Create(clip.Name());
        // Pitch changes how long a clip lasts: 2 s at pitch 2 is over after 1 s. The timer is
        // unscaled, so slowed or paused game time does not keep the object.
        engine::DelayedCall(&object, clip.Seconds() / clip.pitch, [&object] { engine::Destroy(object); }).Unscaled();
        return object.Add<AudioSource>();
    }

    AudioSource& SharedSource() {
        // Made on first use, and made again if the source has been destroyed since.
        if (!shared) shared = engine::Object::Create("KitAudio").Add<AudioSource>();
        return *shared;
    }

    Ref<AudioSource> shared;
};

struct Services {
    StockAudioService stock;
    Ref<IAudioService> registered;
};

}  // namespace

IAudioService& AudioLocator::Get() {
    Services& services = engine::Static<Services>();
    return services.registered ? *services.registered : services.stock;
}

void AudioLocator::Register(Ref<IAudioService> service) {
    engine::Static<Services>().registered = service;
}

}  // namespace kit
