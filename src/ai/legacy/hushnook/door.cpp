/*
 * Opens a door once, for an interactor entering its trigger, and turns the rotor away from whoever
 * came in. A related door is opened by the same collider but works out its own direction. A locked
 * door plays its lock animation instead.
 */
#include "ai/interaction/interaction.h"
#include "engine/motion/transform_tweens.h"
#include "engine/physics/listeners.h"
#include "engine/scene/describe.h"
#include "engine/widgets/tween_animation.h"

namespace Corvale {

using namespace engine;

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
        lockObj->GetObject().SetActive(isLocked);
    }

    void OnTriggerEnter(Collider& other) override {
        if (isOpen || !other.Get<Hushnook::IInteractor>()) return;
        if (isLocked) {
            // Rewound first, so that each new touch plays the rattle from its beginning.
            lockObj->GoTo(0);
            lockObj->Play();
            return;
        }
        Open(other);
        if (RelatedDoor) RelatedDoor->Open(other);
    }

    void Open(const Collider& opener) {
        // Makes opening happen once, also when the related door has already opened this one.
        if (std::exchange(isOpen, true)) return;
        // Both vectors are flattened, so the axis is vertical and its sign depends on the opener's
        // side. With the leaf along +z and the opener at +x the product is (0, -1, 0), which
        // swings the leaf towards -x.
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

ENGINE_TYPE(Door);

}  // namespace Corvale
