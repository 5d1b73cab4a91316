#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/channel.h"
#include "kit/audio_service.h"

namespace Tidewrack {

/// The game's two shared sound sources, one for effects and one for music. The stored sound setting is the one truth
/// for both: every read of either applies it again.
class SoundManager : public engine::Asset, public kit::IAudioService {
public:
    static void Describe(engine::Type<SoundManager>& type);

    engine::Ref<engine::AudioClip> UIClick() const { return uiClick; }
    /// Raised with the mute state of the effects source, and of the music source.
    engine::BoolEvent& SFXMuted() const { return *sfxMuted; }
    engine::BoolEvent& MusicMuted() const { return *musicMuted; }

    // Empty until a `SoundManagerReference` has bound them.
    engine::Ref<engine::AudioSource> Music() const;
    void SetMusic(engine::AudioSource& source);
    engine::Ref<engine::AudioSource> SFX() const;
    void SetSFX(engine::AudioSource& source);

    void PlaySFX(engine::Ref<engine::AudioClip> clip) const;
    void PlaySFXButton() const { PlaySFX(uiClick); }
    void PlayMusic(engine::Ref<engine::AudioClip> clip) const;

    /// The player's sound switch: it silences the music too.
    void MuteSFX(bool mute);
    /// Lasts only until the next read of `Music`.
    void MuteMusic(bool mute);

    void PlayOneShot(engine::Ref<engine::AudioClip> clip, kit::AudioSettings settings) override;
    void PlayOneShotDelayed(engine::Ref<engine::AudioClip> clip, kit::AudioSettings settings, float delay) override;

private:
    engine::Ref<engine::AudioClip> uiClick;
    engine::Ref<engine::BoolEvent> sfxMuted;
    engine::Ref<engine::BoolEvent> musicMuted;

    engine::Ref<engine::AudioSource> music;
    engine::Ref<engine::AudioSource> sfx;
};

/// Binds a scene's two sources to the sound manager, and sends the kit's sounds through it.
class SoundManagerReference final : public engine::Component {
public:
    static void Describe(engine::Type<SoundManagerReference>& type);

private:
    void OnCreate() override;

    engine::Ref<engine::AudioSource> sfx;
    engine::Ref<engine::AudioSource> music;
    engine::Ref<SoundManager> soundManager;
};

}  // namespace Tidewrack
