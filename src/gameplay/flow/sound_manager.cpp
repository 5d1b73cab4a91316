/*
 * A scene's reference component binds its two sources to the shared manager, which then plays
 * sounds for the game and the kit. The mute state is applied when a source is bound, switched or
 * read, but a read does so without telling the mute channels.
 */
#include "gameplay/flow/sound_manager.h"

#include "engine/motion/tween.h"
#include "engine/scene/describe.h"
#include "gameplay/progress/player_data.h"

namespace Tidewrack {
namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::Ref;
using PlayerData::Setting::Sound;

Ref<AudioSource> Refreshed(Ref<AudioSource> source) {
    if (source) source->mute = !Sound();
    return source;
}

// An unbound source changes nothing and raises nothing. Its channel hears the state when the
// source is bound.
void Mute(Ref<AudioSource> source, engine::BoolEvent& muted, bool mute) {
    if (!source) return;
    source->mute = mute;
    muted.Raise(mute);
}

}  // namespace

ENGINE_TYPE(SoundManager);
ENGINE_TYPE(SoundManagerReference);

void SoundManager::Describe(engine::Type<SoundManager>& type) {
    type.Field("UIClick", &SoundManager::uiClick)
        .Required("SFXMuted", &SoundManager::sfxMuted)
        .Required("MusicMuted", &SoundManager::musicMuted)
        .Operation("MuteSFX", &SoundManager::MuteSFX)
        .Operation("MuteMusic", &SoundManager::MuteMusic);
}

Ref<AudioSource> SoundManager::Music() const {
    return Refreshed(music);
}

void SoundManager::SetMusic(AudioSource& source) {
    music = source;
    // Raised on binding too, so listeners learn the state that the new source starts with.
    Mute(music, *musicMuted, !Sound());
}

Ref<AudioSource> SoundManager::SFX() const {
    return Refreshed(sfx);
}

void SoundManager::SetSFX(AudioSource& source) {
    sfx = source;
    Mute(sfx, *sfxMuted, !Sound());
}

void SoundManager::PlaySFX(Ref<AudioClip> clip) const {
    if (AudioSource* source = SFX()) source->PlayOneShot(clip);
}

void SoundManager::PlayMusic(Ref<AudioClip> clip) const {
    AudioSource* source = Music();
    if (!source) {
        engine::Log::Error("No Music");
        return;
    }
    source->clip = clip;
    source->Play();
}

void SoundManager::MuteSFX(bool mute) {
    // Stored before the sources change, because each later read takes the mute state from this
    // setting and would otherwise reverse the switch.
    PlayerData::Setting::SetSound(!mute);
    Mute(sfx, *sfxMuted, mute);
    Mute(music, *musicMuted, mute);
}

void SoundManager::MuteMusic(bool mute) {
    PlayerData::Setting::SetMusic(!mute);
    Mute(music, *musicMuted, mute);
}

void SoundManager::PlayOneShot(Ref<AudioClip> clip, kit::AudioSettings settings) {
    // With sound off the clip is not started at all, so it cannot become audible midway when sound
    // returns.
    if (Sound() && sfx) SFX()->PlayOneShot(clip, settings.volume);
}

void SoundManager::PlayOneShotDelayed(Ref<AudioClip> clip, kit::AudioSettings settings, float delay) {
    // The setting is tested now and again when the delay ends, so switching sound off during the
    // wait drops the clip. Unscaled time lets it play while the game is paused. The captures are
    // copies, since the parameters are gone by then.
    if (Sound()) engine::DelayedCall(this, delay, [=, this] { PlayOneShot(clip, settings); }).Unscaled();
}

void SoundManagerReference::Describe(engine::Type<SoundManagerReference>& type) {
    type.Required("sfx", &SoundManagerReference::sfx)
        .Required("music", &SoundManagerReference::music)
        .Required("soundManager", &SoundManagerReference::soundManager);
}

// Both sources are bound before the manager is registered, so the kit does not reach it through
// this registration while it is still empty.
void SoundManagerReference::OnCreate() {
    soundManager->SetMusic(*music);
    soundManager->SetSFX(*sfx);
    kit::AudioLocator::Register(soundManager);
}

}  // namespace Tidewrack
