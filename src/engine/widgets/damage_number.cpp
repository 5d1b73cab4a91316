/*
 * Shows floating numbers from a fixed ring of flights that every kind shares. Spawning overwrites
 * the next slot; painting walks the ring and has each flight's own kind draw it. Position, scale
 * and alpha follow from the age alone, so nothing is updated between frames.
 */
#include "engine/widgets/damage_number.h"

#include <array>

#include "engine/core/time.h"
#include "engine/math/ease.h"
#include "engine/scene/describe.h"
#include "engine/widgets/widget_drawing.h"

namespace engine {
namespace {

constexpr int kMostInFlight = 32;  ///< One more takes the place of the oldest.
constexpr float kDrawnAt = 0.5f;   ///< Metres ahead of the camera, where nothing hides it.
constexpr float kPopShare = 0.2f;  ///< Of its life.
constexpr float kFadeShare = 0.3f;
/// Ems that one after another drifts sideways, so that a burst can be read without drawing on the game's dice.
constexpr float kDrifts[] = {0.9f, -1.2f, 0.2f, 1.5f, -0.6f};

}  // namespace

struct DamageNumber::Flight {
    Ref<const DamageNumber> kind;
    TextBlock block;
    Vec3 position;
    float drift = 0;
    float start = 0;
};

struct DamageNumber::Flights {
    std::array<Flight, kMostInFlight> ring;
    // Counts on without a reset, and its remainders choose slot and drift: at 32 the next flight
    // takes slot 0 and the third drift, 0.2.
    std::size_t spawned = 0;
};

ENGINE_TYPE(DamageNumber);

void DamageNumber::Describe(Type<DamageNumber>& type) {
    type.Field("text", &DamageNumber::text)
        .Field("color", &DamageNumber::color)
        .Field("outlineColor", &DamageNumber::outlineColor)
        .Field("size", &DamageNumber::size)
        .Field("rise", &DamageNumber::rise)
        .Field("lifetime", &DamageNumber::lifetime);
}

void DamageNumber::Spawn(Vec3 position, float amount) const {
    Spawn(position, std::to_string(RoundToInt(amount)));
}

void DamageNumber::Spawn(Vec3 position, std::string_view word) const {
    StartDrawingWidgets();
    auto& [ring, spawned] = Static<Flights>();
    Flight& flight = ring[spawned % ring.size()];
    flight.kind = this;
    flight.block.Set(word.empty() ? text : word);
    flight.position = position;
    flight.drift = kDrifts[spawned++ % std::size(kDrifts)];
    flight.start = Time::Now();
}

void DamageNumber::PaintAll(Painter& painter, const Camera& camera) {
    const auto& [ring, spawned] = Static<Flights>();
    for (std::size_t i = 0; i < ring.size(); ++i) {
        // Begins at the slot that is overwritten next, which holds the oldest flight once the ring
        // is full, so newer numbers are painted over older ones.
        const Flight& flight = ring[(spawned + i) % ring.size()];
        // The kind is null in a slot that has not been used yet.
        if (flight.kind) flight.kind->Paint(painter, camera, flight);
    }
}

void DamageNumber::Paint(Painter& painter, const Camera& camera, const Flight& flight) const {
    const float age = (Time::Now() - flight.start) / lifetime;
    const Transform& eye = camera.GetTransform();
    const Vec3 seen = eye.InverseTransformDirection(flight.position - eye.Position());
    // Finished flights stay in the ring and are passed over here. A point level with the camera or
    // behind it must stop here too, as its depth is a divisor below.
    if (age >= 1 || seen.z <= 0) return;

    const float em = size * kDrawnAt;
    const Vec3 travel = Vec3(flight.drift, rise, 0) * em * Evaluate(Ease::OutCubic, age);
    // Scaling by depth keeps the point on its line of sight: (2, 1, 10) in the camera's axes moves
    // to (0.1, 0.05, 0.5). The em is measured at that same depth, so a number looks equally large
    // however far its target is.
    const Vec3 position = eye.Position() + eye.TransformDirection(seen * (kDrawnAt / seen.z) + travel);
    const Mat4 pose = Compose(position, eye.Rotation(), Vec3(em * Evaluate(Ease::OutBack, age / kPopShare)));
    // The alpha holds until 0.7 of the life has passed, then falls evenly: at 0.85 it is half.
    flight.block.PaintInWorld(painter, pose, color.WithAlpha(color.a * Clamp01((1 - age) / kFadeShare)), outlineColor);
}

}  // namespace engine
