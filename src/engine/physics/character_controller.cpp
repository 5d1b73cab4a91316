/*
 * Moves an upright capsule by sweeping it against the colliders around it. Move gathers the
 * obstacles once, pushes the capsule out of overlaps and then takes the motion in strides, each of
 * which goes level first and then steps up, settles on the ground, or rises or falls. The sweeps
 * read the capsule and the obstacles that GatherObstacles stored, so it has to run before them.
 * The grounded flag lasts from one stride and one move to the next, and decides between walking
 * and falling.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/describe.h"

// Positions here are those of the capsule's centre.

namespace engine {

ENGINE_TYPE(CharacterController);

namespace {

constexpr float kSkin = 0.01f;  ///< The gap that it keeps to everything.
/// A move is cut into strides of at most this length, so that a long frame meets each stair as short ones do.
constexpr float kLongestStride = 0.1f;
// Past a motion of 10 the strides grow instead: one of 20 is cut into 100 strides of 0.2.
constexpr int kMostStrides = 100;
constexpr int kMostSlides = 4;
constexpr float kNegligible = 1e-5f;

}  // namespace

void CharacterController::Describe(Type<CharacterController>& type) {
    type.Base<Collider>()
        .Field("radius", &CharacterController::radius)
        .Field("height", &CharacterController::height)
        .Field("stepOffset", &CharacterController::stepOffset)
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .Field("pushLimit", &CharacterController::pushLimit);
}

// The object's rotation is left out, for the offset of the centre as well, so turning the object
// does not tilt or shift the capsule.
Volume CharacterController::GetVolume() const {
    Volume upright = Capsule(radius, height);
    upright.center = GetTransform().Position() + center * GetTransform().WorldScale();
    upright.rotation = {};
    return upright;
}

void CharacterController::SetHeight(float value) {
    // Moving the centre by half the change keeps the feet in place: going from 2 to 1 lowers it by
    // 0.5, just as much as the lower half shrinks.
    center.y += (value - height) / 2;
    height = value;
    OnMoved();
}

bool CharacterController::HasRoomFor(float newHeight) {
    const float growth = (newHeight - height) * GetTransform().WorldScale().y;
    if (growth <= 0) return true;
    GatherObstacles(growth);
    // SetHeight keeps the feet where they are, so all the growth is at the top, and sweeping the
    // present capsule up by that much covers it.
    return !SweepFrom(capsule.center, kUp * growth);
}

Vec3 CharacterController::Move(Vec3 motion) {
    // Without motion nothing is looked at, so the flags for ground and ceiling keep what the last
    // move found.
    if (!IsActiveAndEnabled() || motion == Vec3(0)) return {};
    // All the strides share this one list, so it has to cover the lift of a step as well as the
    // whole motion.
    GatherObstacles(Length(motion) + stepOffset + radius);
    hitCeiling = false;

    const int strides = std::clamp(static_cast<int>(std::ceil(Length(motion) / kLongestStride)), 1, kMostStrides);
    Vec3 position = PushedOut(capsule.center);
    for (int i = 0; i < strides; ++i) position = Stride(position, motion / static_cast<float>(strides));

    // This includes any push out of an overlap, so the way returned can differ from the motion
    // even in the open.
    const Vec3 way = position - capsule.center;
    if (way != Vec3(0)) GetTransform().SetPosition(GetTransform().Position() + way);
    return way;
}

void CharacterController::GatherObstacles(float reach) {
    PhysicsWorld& world = PhysicsWorld::Current();
    capsule = GetVolume();
    obstacles.clear();
    world.index.ForEach(capsule.GetBounds().Grown(reach + kSkin), world.settings.meets[GetObject().Layer()],
                        [&](Presence& other) {
                            if (IsBlockedBy(other)) obstacles.push_back(&other);
                        });
}

bool CharacterController::IsBlockedBy(const Presence& other) const {
    // A simulated body lighter than the limit does not stop the capsule; one of exactly that mass
    // does. Colliders in its own branch are left out below because they travel with it and would
    // hold it back.
    if (other.isTrigger || (other.simulated && other.body->Mass() < pushLimit)) return false;
    return !other.collider.GetTransform().IsChildOf(GetTransform()) && !Ignores(other.collider);
}

Volume CharacterController::CapsuleAt(Vec3 position) const {
    return {position, {}, capsule.half, capsule.radius};
}

float CharacterController::FeetAt(Vec3 position) const {
    // The skin counts as part of the foot, since a standing capsule hovers that far above the
    // ground.
    return position.y - capsule.half.y - capsule.radius - kSkin;
}

std::optional<Touch> CharacterController::SweepFrom(Vec3 from, Vec3 motion) const {
    const float length = Length(motion);
    std::optional<Touch> first;
    if (length == 0) return first;
    for (Presence* obstacle : obstacles) {
        KeepNearer(first, obstacle->SweptBy(CapsuleAt(from), motion / length, length, kSkin));
    }
    return first;
}

bool CharacterController::IsWalkable(Vec3 normal) const {
    // The upward part of a unit normal is the cosine of the slope. With a limit of 45 degrees,
    // 0.71 is needed: a slope of 30 degrees has 0.87 and passes.
    return normal.y >= std::cos(Radians(slopeLimit));
}

/// The rounded foot meets a step's edge at a steep angle; what counts there is the tread behind the edge.
bool CharacterController::IsFooting(const Touch& touch, Vec3 position) const {
    if (IsWalkable(touch.normal)) return true;
    if (touch.normal.y <= 0 || touch.point.y - FeetAt(position) > stepOffset) return false;

    constexpr float kInset = 0.02f;
    constexpr float kProbe = 0.1f;
    // The ray starts 0.1 above the touch and 0.02 in behind the edge, and is 0.2 long, so it finds
    // a tread up to 0.1 above or below the touch.
    const Ray down{touch.point - Normalized(Flat(touch.normal)) * kInset + kUp * kProbe, -kUp};
    std::optional<Touch> tread;
    for (Presence* obstacle : obstacles) KeepNearer(tread, obstacle->HitBy(down, 2 * kProbe));
    return tread && IsWalkable(tread->normal);
}

Vec3 CharacterController::PushedOut(Vec3 from) const {
    for (int i = 0; i < kMostSlides; ++i) {
        std::optional<Touch> deepest;
        for (Presence* obstacle : obstacles) KeepNearer(deepest, obstacle->GapFrom(CapsuleAt(from)));
        if (!deepest || deepest->distance > kSkin / 2) break;
        // An overlap has a negative distance: at -0.04 the capsule moves by 0.05, which restores
        // the full skin. Leaving one obstacle may press it into another, hence the few rounds.
        from += deepest->normal * (kSkin - deepest->distance);
    }
    return from;
}

Vec3 CharacterController::Stride(Vec3 from, Vec3 motion) {
    // Upward motion is a jump, which must not be pulled back down by the search for ground below.
    const bool walking = grounded && motion.y <= 0;
    const Slide level = Walk(from, Flat(motion));
    if (!walking) return RiseOrFall(level.end, motion.y);

    if (level.blocked) {
        const std::optional<Vec3> above = StepUp(from, Flat(motion));
        // A step is taken only if it leads further along the motion than the level walk did.
        if (above && Dot(*above - level.end, Flat(motion)) > 0) return *above;
    }
    // Reaching down by a step's height keeps it on descending stairs and slopes. The grounded flag
    // stays set, and the fall in the motion is not used.
    if (const std::optional<Landing> below = Land(level.end, stepOffset)) return below->position;
    return RiseOrFall(level.end, motion.y);
}

CharacterController::Slide CharacterController::Walk(Vec3 from, Vec3 motion) const {
    Slide slide{from};
    Vec3 remaining = motion;
    for (int i = 0; i < kMostSlides && Length(remaining) > kNegligible && Dot(remaining, motion) > 0; ++i) {
        const std::optional<Touch> touch = SweepFrom(slide.end, remaining);
        const Vec3 way = touch ? Normalized(remaining) * touch->distance : remaining;
        slide.end += way;
        if (!touch) break;

        remaining = Flat(remaining - way);
        if (IsWalkable(touch->normal)) {
            // Tilts the rest to lie along the slope without shortening its level part. For a
            // normal of (-0.6, 0.8, 0) and a rest of 1 along x, the rise is 0.6 / 0.8 = 0.75.
            remaining.y = -Dot(remaining, touch->normal) / touch->normal.y;
        } else {
            // Flattening the normal makes a steep face act as an upright wall, so that pushing
            // against it gives no lift.
            remaining = ProjectOnPlane(remaining, Normalized(Flat(touch->normal)));
            slide.blocked = true;
        }
    }
    return slide;
}

std::optional<Vec3> CharacterController::StepUp(Vec3 from, Vec3 motion) const {
    const std::optional<Touch> ceiling = SweepFrom(from, kUp * stepOffset);
    const float lift = ceiling ? ceiling->distance : stepOffset;
    const std::optional<Landing> landing = Land(Walk(from + kUp * lift, motion).end, lift + kSkin);
    // The lifted walk may itself have climbed, so the height is checked against the feet at the
    // start. With an offset of 0.3, ground 0.32 higher is refused.
    if (!landing || landing->groundHeight - FeetAt(from) > stepOffset + kSkin) return {};
    return landing->position;
}

std::optional<CharacterController::Landing> CharacterController::Land(Vec3 from, float depth) const {
    const std::optional<Touch> touch = SweepFrom(from, -kUp * depth);
    if (!touch) return {};
    const Vec3 position = from - kUp * touch->distance;
    if (!IsFooting(*touch, position)) return {};
    return Landing{position, touch->point.y};
}

Vec3 CharacterController::RiseOrFall(Vec3 from, float rise) {
    grounded = false;
    Vec3 remaining = kUp * rise;
    for (int i = 0; i < kMostSlides; ++i) {
        const std::optional<Touch> touch = SweepFrom(from, remaining);
        if (!touch) return from + remaining;
        const Vec3 way = remaining * (touch->distance / Length(remaining));
        from += way;
        grounded = rise < 0 && IsFooting(*touch, from);
        hitCeiling |= rise > 0 && IsWalkable(-touch->normal);
        if (grounded || hitCeiling) return from;
        // What is left slides along a steep face or a slanting overhang, where neither flag was
        // set.
        remaining = ProjectOnPlane(remaining - way, touch->normal);
    }
    // Wedged between steep faces, it can fall no further, and has to be able to jump out.
    grounded = rise < 0;
    return from;
}

}  // namespace engine
