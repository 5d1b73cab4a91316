/*
 * Starts, stops and looks up the sounds of a source. The source keeps no record of what is
 * playing: its playbacks are entries in the mixer's list, matched by their source. Being disabled
 * runs Stop, which takes its entries out of that list.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(AudioSource);
ENGINE_TYPE(AudioListener);

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("mute", &AudioSource::mute)
        .Field("loop", &AudioSource::loop)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Play() {
    Mixer& mixer = Mixer::Current();
    // Only the earlier run of its own clip goes; one-shots ring on. This comes before the checks,
    // so Play without a clip or on an inactive source still ends that run.
    std::erase_if(mixer.playing, [this](const Playback& old) { return old.source == this && !old.oneShot; });
    if (clip && IsActiveAndEnabled()) mixer.Start({.source = this, .clip = clip});
}

void AudioSource::PlayOneShot(Ref<AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !IsActiveAndEnabled()) return;
    Mixer::Current().Start({.source = this, .clip = oneShot, .oneShot = true, .volumeScale = volumeScale});
}

void AudioSource::Stop() {
    std::erase_if(Mixer::Current().playing, [this](const Playback& playback) { return playback.source == this; });
}

bool AudioSource::IsPlaying() const {
    // A finished sound still counts until the mixer's next Advance removes it.
    return std::ranges::any_of(Mixer::Current().Playing(),
                               [this](const Playback& playback) { return playback.source == this; });
}

}  // namespace engine
