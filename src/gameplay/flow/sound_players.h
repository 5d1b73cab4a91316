#pragma once

// Ways for content to play a clip through the sound manager.

#include "engine/widgets/button.h"
#include "gameplay/flow/sound_manager.h"

class SoundFXPlayer final : public engine::Component {
public:
    static void Describe(engine::Type<SoundFXPlayer>& type);

    void Play();
    void PlayDelayed();

private:
    engine::Ref<engine::AudioClip> clip;
    float delay = 0;  ///< Seconds of scaled time.
    engine::Ref<Tidewrack::SoundManager> soundManager;
};

namespace Quorvel::Skitterden {

class FXSoundPlayer final : public engine::Asset {
public:
    static void Describe(engine::Type<FXSoundPlayer>& type);

    void Play();
    /// Does nothing: an asset has no time of its own.
    void PlayDelay() {}

private:
    engine::Ref<Tidewrack::SoundManager> soundManager;
    engine::Ref<engine::AudioClip> clip;
    float delay = 0;                     ///< Not read.
    engine::Ref<engine::Button> button;  ///< Not read.
};

/// Gives a button its click.
class ButtonSoundPlayer final : public engine::Component {
public:
    static void Describe(engine::Type<ButtonSoundPlayer>& type);

private:
    void Start() override;

    engine::Ref<FXSoundPlayer> player;  ///< "FXSoundPlayer" in content.
    engine::Ref<engine::Button> button;
};

}  // namespace Quorvel::Skitterden
