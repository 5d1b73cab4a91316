#pragma once

#include "gameplay/flow/sound_manager.h"

namespace Quorvel::Skitterden {

/// Mutes a source of its own whenever the sound manager's effects, or its music, are muted.
class SyncSoundManager final : public engine::Component {
public:
    enum class Type { Sfx, Music };

    static void Describe(engine::Type<SyncSoundManager>& description);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override { Channel().Unregister(this); }

    /// Throws `std::out_of_range` for a value that is no `Type`.
    bool FollowsMusic() const;
    engine::BoolEvent& Channel() const;

    engine::Ref<Tidewrack::SoundManager> soundManager;
    engine::Ref<engine::AudioSource> audioSource;
    Type type = Type::Sfx;
};

}  // namespace Quorvel::Skitterden
