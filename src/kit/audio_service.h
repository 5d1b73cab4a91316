#pragma once

#include "engine/audio/audio_clip.h"

namespace kit {

struct AudioSettings {
    float volume = 1;
    float spatialBlend = 0;         ///< As on an `engine::AudioSource`.
    bool automaticCleanup = false;  ///< The sound gets a source of its own, which goes when it has ended.
};

/// Plays the sounds of weapons and characters. A missing clip plays nothing.
class IAudioService {
public:
    virtual ~IAudioService() = default;

    virtual void PlayOneShot(engine::Ref<engine::AudioClip> clip, AudioSettings settings = {}) = 0;
    /// `delay` is in seconds of unscaled time.
    virtual void PlayOneShotDelayed(engine::Ref<engine::AudioClip> clip, AudioSettings settings, float delay) = 0;
};

namespace AudioLocator {

/// The service that was registered last, for as long as it lives; else the kit's own.
IAudioService& Get();
void Register(engine::Ref<IAudioService> service);

}  // namespace AudioLocator
}  // namespace kit
