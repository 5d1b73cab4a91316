#pragma once

#include <span>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"

namespace engine {

/// One playing of one clip.
struct Playback {
    bool Loops() const { return !oneShot && source->loop; }
    /// Seconds of the clip that pass in a second.
    float Rate() const { return std::max(source->pitch, 0.0f) * clip->pitch * detune; }

    int id = 0;  ///< Never given out twice.
    Ref<AudioSource> source;
    Ref<AudioClip> clip;
    bool oneShot = false;
    float volumeScale = 1;
    float detune = 1;
    float position = 0;  ///< Seconds into the clip.
    bool begun = false;  ///< Its first frame is over.

    // What the listener makes of it.
    float gain = 0;
    Vec3 direction;  ///< In the listener's space; zero when it has none.
};

/// Knows what is playing and how it sounds from where the listener is. It needs no device: one that is there only
/// follows this list.
class Mixer final : public Tracked {
public:
    /// One more one-shot than this ends the oldest.
    static constexpr int kMostOneShots = 32;

    static Mixer& Current() { return Static<Mixer>(); }

    Mixer();

    /// Oldest first.
    std::span<const Playback> Playing() const { return playing; }
    /// Every clip that has been loaded, in that order.
    std::span<const Ref<AudioClip>> Clips() const { return clips; }

    Event<const AudioClip&> ClipLoaded;

private:
    friend class AudioClip;
    friend class AudioSource;

    void Admit(AudioClip& clip);
    void Start(Playback playback);
    void Advance();

    std::vector<Playback> playing;
    std::vector<Ref<AudioClip>> clips;
    RandomGenerator variations;  ///< Its own, so that the sound setting cannot change the course of a game.
    int lastId = 0;
};

}  // namespace engine
