/*
 * Keeps the list of running sounds and moves them on in the effects phase. Sources add entries
 * through Start and erase them from the list directly. Advance updates each entry's position, gain
 * and direction as heard from the listener or camera, then drops those that have ended.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/pitch.h"
#include "engine/core/frame.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

const Transform* FindEars() {
    if (const auto listeners = AudioListener::All(); !listeners.empty()) return &listeners.back()->GetTransform();
    const Camera* camera = Camera::Main();
    return camera ? &camera->GetTransform() : nullptr;
}

void Hear(Playback& playback, const Transform* ears) {
    const AudioSource& source = *playback.source;
    playback.gain = source.mute ? 0 : source.volume * playback.volumeScale;
    playback.direction = {};
    if (!ears || source.spatialBlend <= 0) return;

    const Vec3 way = ears->InverseTransformDirection(source.GetTransform().Position() - ears->Position());
    // With distances of 3 and 30, a sound 12 m away has a nearness of 2/3, squared 4/9. A blend of
    // 0.5 then scales the gain by about 0.72.
    const float nearness = 1 - InverseLerp(source.minDistance, source.maxDistance, Length(way));
    playback.gain *= Lerp(1.0f, Square(nearness), source.spatialBlend);
    playback.direction = Lerp(kForward, Normalized(way), source.spatialBlend);
}

}  // namespace

Mixer::Mixer() {
    playing.reserve(2 * kMostOneShots);
    During(Phase::Effects).Add(this, &Mixer::Advance);
}

void Mixer::Admit(AudioClip& clip) {
    clips.emplace_back(clip);
    ClipLoaded.Raise(clip);
}

void Mixer::Start(Playback playback) {
    // New entries go to the back, so the first one-shot found is the oldest. Clips started by Play
    // are neither counted nor dropped here.
    if (playback.oneShot && std::ranges::count_if(playing, &Playback::oneShot) >= kMostOneShots) {
        playing.erase(std::ranges::find_if(playing, &Playback::oneShot));
    }
    playback.id = ++lastId;
    // A variation of 2 and a draw of 0.5 detune by one semitone.
    playback.detune = PitchRatio(playback.clip->variation * variations.Range(-1.0f, 1.0f));
    playing.push_back(playback);
}

void Mixer::Advance() {
    const Transform* ears = FindEars();
    for (Playback& playback : playing) {
        // The first pass only marks the sound as begun, so that it starts at its beginning and not
        // one frame in.
        if (std::exchange(playback.begun, true)) playback.position += Time::UnscaledDelta() * playback.Rate();
        // Wrapping keeps a looping sound's position below its length, so the removal at the end
        // passes it over.
        if (playback.Loops()) playback.position = Repeat(playback.position, playback.clip->Seconds());
        Hear(playback, ears);
    }
    std::erase_if(playing, [](const Playback& playback) { return playback.position >= playback.clip->Seconds(); });
}

}  // namespace engine
