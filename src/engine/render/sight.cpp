/*
 * Finds which part of the picture each room can show in, then tests bounds against those parts.
 * `Look` comes first, since it sets the view and empties `spaces`. `FollowOpenings` fills that
 * list and starts at the space that holds the eye, from where `Enter` and `LookThrough` call each
 * other from opening to opening. `Reaches` only reads the result.
 */
#include "engine/render/sight.h"

namespace engine {
namespace {

constexpr Rect kWholePicture{Vec2(-1), Vec2(1)};
/// Metres. An eye this near an opening sees through it either way, even if all of it is short of the near plane.
constexpr float kThreshold = 0.3f;

}  // namespace

void Sight::Look(const Mat4& worldToClip, Vec3 from) {
    toClip = worldToClip;
    eye = from;
    whole = Frustum(toClip);
    spaces.clear();
}

void Sight::FollowOpenings() {
    for (const Room* room : Room::All()) spaces.push_back({room});
    spaces.emplace_back();
    // Outdoors has no room and accepts any point, so the search cannot fail, but it has to stay
    // last or it would win over the rooms.
    const auto holdsEye = [&](const Space& space) { return !space.room || space.room->GetBounds().Contains(eye); };
    Enter(*std::ranges::find_if(spaces, holdsEye), kWholePicture);
}

bool Sight::Reaches(const Bounds& thing, float margin) const {
    const Bounds reach = thing.Grown(margin);
    if (!whole.Touches(reach)) return false;
    for (const Space& space : spaces) {
        if (space.room && !space.room->Overlaps(thing)) continue;
        if (space.seen && space.frustum.Touches(reach)) return true;
        // No later space can show a thing that this room holds whole.
        if (space.room && space.room->Holds(thing)) return false;
    }
    return spaces.empty();
}

void Sight::Enter(Space& space, Rect part) {
    // The union only grows and the walk stops when it no longer does, which ends it even where
    // rooms form a loop. Seen from -0.5 to 0, a new part from 0.2 to 0.4 gives -0.5 to 0.4, gap
    // included.
    if (space.seen) part = {glm::min(part.min, space.seen->min), glm::max(part.max, space.seen->max)};
    if (space.seen == part) return;
    space.seen = part;
    space.frustum = Frustum(toClip, part);

    for (Space& owner : spaces) {
        if (!owner.room || (space.room && &owner != &space)) continue;
        for (const Room::Opening& opening : owner.room->Openings()) {
            Space& beyond = Beyond(*owner.room, opening);
            if (&owner == &space) LookThrough(opening, opening.outwards, space, beyond);
            if (&beyond == &space) LookThrough(opening, -opening.outwards, space, owner);
        }
    }
}

void Sight::LookThrough(const Room::Opening& opening, Vec3 heading, const Space& from, Space& to) {
    // `heading` points out of `from`, so a positive distance means that the eye is already past
    // the opening.
    if (Dot(eye - opening.bounds.Center(), heading) > kThreshold) return;
    if (!from.frustum.Touches(opening.bounds.Grown(kThreshold))) return;
    const Rect frame = Project(opening.bounds);
    const Rect part{glm::max(frame.min, from.seen->min), glm::min(frame.max, from.seen->max)};
    if (part.min.x < part.max.x && part.min.y < part.max.y) Enter(to, part);
}

Sight::Space& Sight::Beyond(const Room& room, const Room::Opening& opening) {
    return *std::ranges::find_if(spaces, [&](const Space& space) {
        return !space.room || (space.room != &room && space.room->GetBounds().Intersects(opening.bounds));
    });
}

Rect Sight::Project(const Bounds& box) const {
    Rect frame{Vec2(kInfinity), Vec2(-kInfinity)};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 share(corner & 1, (corner >> 1) & 1, corner >> 2);
        const Vec4 point = toClip * Vec4(box.min + box.Size() * share, 1);
        // Dividing by a `w` of zero or less would give no usable position.
        if (point.w <= 0) return kWholePicture;
        frame = {glm::min(frame.min, Vec2(point) / point.w), glm::max(frame.max, Vec2(point) / point.w)};
    }
    return frame;
}

}  // namespace engine
