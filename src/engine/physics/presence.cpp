/*
 * Tests one collider against rays and volumes, piece by piece, and keeps the nearest result; its
 * volume and bounds are worked out only when next asked for after a move.
 */
#include "engine/physics/presence.h"

namespace engine {

Presence& Presence::Fresh() {
    if (stale) {
        volume = collider.GetVolume();
        bounds = volume.GetBounds();
        stale = false;
    }
    return *this;
}

std::optional<Touch> Presence::GapFrom(const Volume& other) {
    std::optional<Touch> nearest;
    // A mesh with no triangle near `other` gives nothing, not a large distance.
    ForEachPiece(other.GetBounds(), [&](const auto& piece) { KeepNearer(nearest, Gap(other, piece)); });
    return nearest;
}

std::optional<Touch> Presence::SweptBy(const Volume& other, Vec3 direction, float length, float margin) {
    // The beam follows the centre of `other`, so it is widened by half that volume's size.
    const Beam beam{{other.center, direction}, length, other.GetBounds().Size() / 2.0f + margin};
    std::optional<Touch> first;
    ForEachPiece(beam, [&](const auto& piece) { KeepNearer(first, Sweep(other, direction, length, margin, piece)); });
    return first;
}

std::optional<Touch> Presence::HitBy(const Ray& ray, float length) {
    std::optional<Touch> first;
    ForEachPiece(Beam{ray, length}, [&](const auto& piece) { KeepNearer(first, Cast(ray, length, piece)); });
    return first;
}

bool Presence::Overlaps(const Volume& other) {
    const auto gap = GapFrom(other);
    // Mere touching, a gap of exactly 0, counts.
    return gap && gap->distance <= 0;
}

}  // namespace engine
