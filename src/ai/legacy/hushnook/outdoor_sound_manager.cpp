/*
 * Stops an outdoor sound when a collider enters the trigger, and plays it again once the count of
 * colliders inside is back at zero.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/listeners.h"
#include "engine/scene/describe.h"

namespace Corvale::Hushnook {

using namespace engine;

/// Plays the sounds of outdoors while nothing is inside its boxes.
class OutdoorSoundManager final : public Component, public TriggerListener {
public:
    static void Describe(Type<OutdoorSoundManager>& type) {
        type.Found("_audioSource", &OutdoorSoundManager::_audioSource);
    }

private:
    void OnCreate() override { std::ranges::copy(GetAllInChildren<BoxCollider>(), std::back_inserter(boxColliders)); }

    void OnTriggerEnter(Collider&) override {
        ++_collidedColliderCount;
        _audioSource->Stop();
    }

    void OnTriggerExit(Collider&) override {
        // With two colliders inside, the first exit takes the count from 2 to 1 and the sound
        // stays off; the second takes it to 0 and starts it.
        if (--_collidedColliderCount <= 0) _audioSource->Play();
    }

    Ref<AudioSource> _audioSource;
    std::vector<Ref<BoxCollider>> boxColliders;
    int _collidedColliderCount = 0;
};

ENGINE_TYPE(OutdoorSoundManager);

}  // namespace Corvale::Hushnook
