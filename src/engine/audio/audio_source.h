#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/roster.h"
#include "engine/scene/object.h"

namespace engine {

/// Plays clips from where its object is. Sound runs on unscaled time, and stops when the source is disabled.
class AudioSource final : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// Starts its own clip from the beginning.
    void Play();
    /// Plays `oneShot` once, on top of whatever else is playing. Nothing happens without a clip.
    void PlayOneShot(Ref<AudioClip> oneShot, float volumeScale = 1);
    /// Stops its clip and its one-shots.
    void Stop();
    /// True while its clip or a one-shot plays, heard or not.
    bool IsPlaying() const;

    Ref<AudioClip> clip;  ///< A change takes effect at the next `Play`.
    float volume = 1;
    float pitch = 1;    ///< 2 is twice as fast, and an octave higher.
    bool mute = false;  ///< A muted source goes on playing, unheard.
    bool loop = false;
    bool playOnEnable = false;
    float spatialBlend = 0;  ///< At 0 it sounds the same everywhere; at 1 it has a direction and fades with distance.
    float minDistance = 3;   ///< Metres within which it is at full volume,
    float maxDistance = 30;  ///< and at which it has faded to nothing.

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

/// The ears. Without an enabled one they are on the main camera.
class AudioListener final : public Component, public Roster<AudioListener> {
private:
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }
};

}  // namespace engine
