#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// An upright capsule that walks: it slides along walls, climbs stairs and slopes, and keeps to the ground on the way
/// down. It has no gravity of its own, and its transform may be set freely. Its own hierarchy never blocks it.
class CharacterController final : public Collider {
public:
    static void Describe(Type<CharacterController>& type);

    CharacterController() { center = kUp * height / 2.0f; }

    /// Goes as far as it can, and returns the way that it went. Does nothing while disabled.
    Vec3 Move(Vec3 motion);
    /// Whether the last move ended on something to stand on. A move with any upward part leaves the ground.
    bool IsGrounded() const { return grounded; }
    /// Whether the last move was stopped from above.
    bool HitCeiling() const { return hitCeiling; }

    float Height() const { return height; }
    /// Its feet stay where they are.
    void SetHeight(float value);
    /// Whether there is room overhead to grow to that height.
    bool HasRoomFor(float newHeight);

    Volume GetVolume() const override;

private:
    /// How far one slide got.
    struct Slide {
        Vec3 end;
        bool blocked = false;
    };

    struct Landing {
        Vec3 position;
        float groundHeight;
    };

    void GatherObstacles(float reach);
    bool IsBlockedBy(const Presence& other) const;
    Volume CapsuleAt(Vec3 position) const;
    float FeetAt(Vec3 position) const;
    std::optional<Touch> SweepFrom(Vec3 from, Vec3 motion) const;
    bool IsWalkable(Vec3 normal) const;
    bool IsFooting(const Touch& touch, Vec3 position) const;

    Vec3 PushedOut(Vec3 from) const;
    Vec3 Stride(Vec3 from, Vec3 motion);
    Slide Walk(Vec3 from, Vec3 motion) const;
    std::optional<Vec3> StepUp(Vec3 from, Vec3 motion) const;
    /// Where it would stand if it were lowered by at most `depth`.
    std::optional<Landing> Land(Vec3 from, float depth) const;
    Vec3 RiseOrFall(Vec3 from, float rise);

    float radius = 0.4f;
    float height = 1.8f;       ///< With both caps.
    float stepOffset = 0.35f;  ///< The highest step that it walks up or down.
    float slopeLimit = 50;     ///< Degrees.
    float pushLimit = 10;      ///< Dynamic bodies of fewer kilograms are shoved aside; the others block it.

    bool grounded = false;
    bool hitCeiling = false;
    Volume capsule;                    ///< As it stood when the move began.
    std::vector<Presence*> obstacles;  ///< What that move might touch.
};

}  // namespace engine
