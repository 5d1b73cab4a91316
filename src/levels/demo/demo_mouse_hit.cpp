/*
 * Turns pointer input into hits on one character. A press casts a ray and, if the nearest thing
 * struck belongs to this object, remembers that pointer's id. Update then casts a ray for that
 * pointer while it stays down, and OnMouseDrag deals damage at a limited rate. Without a main
 * camera no drag begins or continues.
 */
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "gameplay/combat/characters/character_health.h"
#include "sdk/utilities/quorvel_extensions.h"

namespace Tidewrack::Editor {

using namespace engine;

/// Lets a tester hurt a character by pressing the mouse on it and dragging over it.
class DemoMouseHIt final : public Component {
public:
    static void Describe(Type<DemoMouseHIt>& type) {
        type.Found("characterHealth", &DemoMouseHIt::characterHealth)
            .Field("damage", &DemoMouseHIt::damage)
            .Field("rate", &DemoMouseHIt::rate);
    }

private:
    static constexpr float kImpulse = 50;
    static constexpr int kMaxHits = 16;

    void OnCreate() override {
        Input::Current().Pressed.Add(this, [this](const Pointer& pointer) {
            const auto first = Camera::Main()
                                   ? Physics::Raycast(RayThrough(pointer), kInfinity, kQueriedLayers, Triggers::Ignore)
                                   : std::nullopt;
            // A press elsewhere, even by another pointer, ends the current drag, because only one
            // id is kept.
            dragging = first && IsOwn(*first) ? std::optional(pointer.id) : std::nullopt;
        });
    }

    void Update() override {
        for (const Pointer& pointer : Input::Current().Pointers()) {
            // An empty dragging equals no id, so nothing happens until a press has landed on the
            // character.
            if (pointer.down && pointer.id == dragging && Camera::Main()) OnMouseDrag(RayThrough(pointer));
        }
    }

    void OnMouseDrag(const Ray& ray) {
        if (Time::Now() - lastShot < rate) return;
        // Set before the ray is tested, so a miss also uses up the interval. At a rate of 0.1
        // there are at most about ten tries a second.
        lastShot = Time::Now();
        RaycastHit buffer[kMaxHits];
        // Unlike the press, this looks through all the hits returned, so something in front does
        // not shield the character during a drag.
        for (const RaycastHit& hit : Physics::RaycastAll(ray, buffer)) {
            if (!IsOwn(hit)) continue;
            characterHealth->Hit({.damage = QuorvelExtensions::Random(damage),
                                  .position = hit.point,
                                  .normal = hit.normal,
                                  .direction = ray.direction,
                                  .collider = hit.collider,
                                  .impulse = kImpulse});
            // One ray deals one hit, even if it crosses several of the character's colliders.
            return;
        }
    }

    static Ray RayThrough(const Pointer& pointer) { return Camera::Main()->ScreenPointToRay(pointer.position); }
    bool IsOwn(const RaycastHit& hit) const { return hit.GetTransform().IsChildOf(GetTransform()); }

    Ref<CharacterHealth> characterHealth;
    Vec2 damage;        ///< The least and the most.
    float rate = 0.1f;  ///< Seconds between hits.
    float lastShot = 0;
    std::optional<int> dragging;
};

ENGINE_TYPE(DemoMouseHIt);

}  // namespace Tidewrack::Editor
