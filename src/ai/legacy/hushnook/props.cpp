// The scenery of a hide-and-seek scene.

#include "ai/interaction/interaction.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/transform_tweens.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/listeners.h"
#include "engine/scene/describe.h"
#include "engine/widgets/tween_animation.h"
#include "sdk/utilities/simple_pool.h"

namespace Corvale {

using namespace engine;

/// Marks an object as part of a tutorial.
class TutorialObject final : public Component {};

/// Swings away from the first interactor that walks into it, and stays open. A locked one only rattles.
class Door final : public Component, public TriggerListener {
public:
    static void Describe(Type<Door>& type) {
        type.Required("Rotor", &Door::Rotor)
            .Field("RelatedDoor", &Door::RelatedDoor)
            .Field("angleOpen", &Door::angleOpen)
            .Field("isLocked", &Door::isLocked)
            .Field("disableCollierOnOpen", &Door::disableCollierOnOpen)
            .Required("lockObj", &Door::lockObj);
    }

private:
    static constexpr float kSwingSeconds = 0.5f;

    void OnCreate() override {
        if (isLocked) GetObject().SetLayer(LayerIndex("Default"));
        // This runs for unlocked doors too, so lockObj must be set on those as well.
        lockObj->GetObject().SetActive(isLocked);
    }

    void OnTriggerEnter(Collider& other) override {
        if (isOpen || !other.Get<Hushnook::IInteractor>()) return;
        if (isLocked) {
            // Rewound first, so that a second touch during the rattle starts it again from the
            // beginning.
            lockObj->GoTo(0);
            // Returns before anything opens, so walking into a locked door does not open
            // RelatedDoor either.
            return lockObj->Play();
        }
        Open(other);
        // Open does not pass the call on to a RelatedDoor of its own, so two doors that name each
        // other do not call back and forth. The partner works out its swing from its own position.
        if (RelatedDoor) RelatedDoor->Open(other);
    }

    void Open(const Collider& opener) {
        // Marks the door open before the swing has ended, so a second opener cannot start another
        // tween.
        if (std::exchange(isOpen, true)) return;
        // The cross product points up or down, depending on the side the opener stands on. For a
        // leaf along (0, 0, 1) and an opener at (1, 0, 0) from the door it is (0, -1, 0), and a
        // turn about that axis takes the leaf towards -x, away from the opener. An opener on the
        // -x side flips the sign.
        const Vec3 axis =
            Cross(Flat(opener.GetTransform().Position() - GetTransform().Position()), Flat(Rotor->Forward()));
        TweenRotation(Rotor, AngleAxis(angleOpen, axis) * Rotor->Rotation(), kSwingSeconds).Ease(Ease::OutSine);
        if (disableCollierOnOpen) disableCollierOnOpen->SetEnabled(false);
    }

    Ref<Transform> Rotor;  ///< At the hinge, with the leaf along its +z.
    Ref<Door> RelatedDoor;
    float angleOpen = 120;
    bool isLocked = false;
    Ref<Collider> disableCollierOnOpen;
    Ref<TweenAnimation> lockObj;
    bool isOpen = false;
};

ENGINE_TYPE(TutorialObject);
ENGINE_TYPE(Door);

namespace Hushnook {

/// Splashes where a character walks in or out.
class Water final : public Component, public TriggerListener {
public:
    static void Describe(Type<Water>& type) {
        type.Required("water", &Water::water).Found("boxCollider", &Water::boxCollider);
    }

private:
    void OnTriggerEnter(Collider& other) override { Splash(other); }
    void OnTriggerExit(Collider& other) override { Splash(other); }

    void Splash(const Collider& other) const {
        // Only a character controller counts, so the other colliders of a character's body make no
        // further splashes.
        if (!dynamic_cast<const CharacterController*>(&other)) return;
        SimplePool::Spawn(*water, boxCollider->ClosestPointOnBounds(other.GetTransform().Position()), {});
    }

    Ref<Object> water;
    Ref<BoxCollider> boxCollider;
};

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
        // The sound waits for the last collider to leave: with two inside, the first exit leaves a
        // count of 1 and starts nothing.
        if (--_collidedColliderCount <= 0) _audioSource->Play();
    }

    Ref<AudioSource> _audioSource;
    std::vector<Ref<BoxCollider>> boxColliders;
    int _collidedColliderCount = 0;
};

ENGINE_TYPE(Water);
ENGINE_TYPE(OutdoorSoundManager);

}  // namespace Hushnook

}  // namespace Corvale
