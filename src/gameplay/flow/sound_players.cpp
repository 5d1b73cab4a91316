/*
 * Plays one clip through the sound manager, either from a component or from an asset. A button's
 * click takes the asset's way: `ButtonSoundPlayer` subscribes to the button in `Start`, its
 * handler calls `Play` on the asset, and the asset passes its own clip on. Of the two players, the
 * component alone can wait before it plays.
 */
#include "gameplay/flow/sound_players.h"

#include "engine/motion/tween.h"
#include "engine/scene/describe.h"

ENGINE_TYPE(SoundFXPlayer);

void SoundFXPlayer::Describe(engine::Type<SoundFXPlayer>& type) {
    type.Required("clip", &SoundFXPlayer::clip)
        .Field("delay", &SoundFXPlayer::delay)
        .Required("soundManager", &SoundFXPlayer::soundManager)
        .Operation("Play", &SoundFXPlayer::Play)
        .Operation("PlayDelayed", &SoundFXPlayer::PlayDelayed);
}

void SoundFXPlayer::Play() {
    soundManager->PlaySFX(clip);
}

void SoundFXPlayer::PlayDelayed() {
    // The lambda captures only `this`, so the clip is the one set when the delay ends, not when it
    // began.
    engine::DelayedCall(this, delay, [this] { Play(); });
}

namespace Quorvel::Skitterden {

ENGINE_TYPE(FXSoundPlayer);
ENGINE_TYPE(ButtonSoundPlayer);

void FXSoundPlayer::Describe(engine::Type<FXSoundPlayer>& type) {
    type.Required("soundManager", &FXSoundPlayer::soundManager)
        .Required("clip", &FXSoundPlayer::clip)
        .Field("delay", &FXSoundPlayer::delay)
        .Field("button", &FXSoundPlayer::button)
        .Operation("Play", &FXSoundPlayer::Play)
        .Operation("PlayDelay", &FXSoundPlayer::PlayDelay);
}

void FXSoundPlayer::Play() {
    soundManager->PlaySFX(clip);
}

void ButtonSoundPlayer::Describe(engine::Type<ButtonSoundPlayer>& type) {
    type.Required("FXSoundPlayer", &ButtonSoundPlayer::player).Found("button", &ButtonSoundPlayer::button);
}

void ButtonSoundPlayer::Start() {
    button->Clicked.Add(this, [this] { player->Play(); });
}

}  // namespace Quorvel::Skitterden
