#pragma once

#include <optional>
#include <vector>

#include "engine/render/frustum.h"
#include "engine/render/room.h"

namespace engine {

/// What can be seen from a point: a frustum, narrowed for each room to the doorways and windows that lead there.
class Sight {
public:
    /// Walls hide nothing until `FollowOpenings`.
    void Look(const Mat4& worldToClip, Vec3 eye);
    void FollowOpenings();

    /// May also be true for a thing that is just hidden. With a `margin`, so is it for one that many metres from view.
    bool Reaches(const Bounds& thing, float margin = 0) const;
    /// The same if there were no walls.
    bool Faces(const Bounds& thing) const { return whole.Touches(thing); }

private:
    /// A room, or all that is outdoors.
    struct Space {
        const Room* room = nullptr;
        std::optional<Rect> seen;  ///< The part of the picture that it may show in, from -1 to 1.
        Frustum frustum;           ///< Through that part.
    };

    void Enter(Space& space, Rect part);
    void LookThrough(const Room::Opening& opening, Vec3 heading, const Space& from, Space& to);
    Space& Beyond(const Room& room, const Room::Opening& opening);
    /// The whole picture for a box that is partly behind the eye.
    Rect Project(const Bounds& box) const;

    Mat4 toClip{1};
    Vec3 eye;
    Frustum whole;
    std::vector<Space> spaces;  ///< Outdoors is the last.
};

}  // namespace engine
