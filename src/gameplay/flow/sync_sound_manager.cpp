/*
 * Copies the mute flag of the sound manager's effects or music source onto a source of its own.
 * `OnEnable` takes over the current flag, and the channel registered in `OnCreate` delivers
 * changes until `OnDestroy`.
 */
#include "gameplay/flow/sync_sound_manager.h"

#include "engine/scene/describe.h"

namespace Quorvel::Skitterden {

ENGINE_TYPE(SyncSoundManager);

void SyncSoundManager::Describe(engine::Type<SyncSoundManager>& description) {
    description.Required("soundManager", &SyncSoundManager::soundManager)
        .Found("audioSource", &SyncSoundManager::audioSource)
        .Field("type", &SyncSoundManager::type);
}

void SyncSoundManager::OnCreate() {
    Channel().Register(this, [this](bool mute) { audioSource->mute = mute; });
}

void SyncSoundManager::OnEnable() {
    const engine::AudioSource* leader = FollowsMusic() ? soundManager->Music() : soundManager->SFX();
    // With no leader to copy, the source keeps the flag it has.
    if (leader) audioSource->mute = leader->mute;
}

bool SyncSoundManager::FollowsMusic() const {
    // Without this check a stray value would pass for `Sfx`.
    if (type != Type::Sfx && type != Type::Music) throw std::out_of_range("the type is neither Sfx nor Music");
    return type == Type::Music;
}

engine::BoolEvent& SyncSoundManager::Channel() const {
    return FollowsMusic() ? soundManager->MusicMuted() : soundManager->SFXMuted();
}

}  // namespace Quorvel::Skitterden
