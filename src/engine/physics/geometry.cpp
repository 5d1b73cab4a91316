#include "engine/physics/geometry.h"

#include <type_traits>

namespace engine {
namespace {

constexpr float kTolerance = 1e-4f;  ///< Metres that count as touching.
constexpr int kMostAdvances = 24;
constexpr int kBisections = 14;

using Directions = std::array<Vec3, 3>;

struct Interval {
    float min;
    float max;
};

Directions Edges(const Volume& volume) {
    return {volume.rotation * kRight, volume.rotation * kUp, volume.rotation * kForward};
}

Directions Edges(const Triangle& triangle) {
    return {triangle[1] - triangle[0], triangle[2] - triangle[1], triangle[0] - triangle[2]};
}

Interval Shadow(const Volume& volume, Vec3 axis) {
    const float middle = Dot(volume.center, axis);
    const float reach = Dot(glm::abs(Inverse(volume.rotation) * axis), volume.half) + volume.radius;
    return {middle - reach, middle + reach};
}

Interval Shadow(const Triangle& triangle, Vec3 axis) {
    const auto [min, max] = std::minmax({Dot(triangle[0], axis), Dot(triangle[1], axis), Dot(triangle[2], axis)});
    return {min, max};
}

/// The widest gap along any face normal or pair of edges; where they overlap, the shortest way out.
template <class Piece>
Touch GapAlongAxes(const Volume& volume, const Piece& piece) {
    Touch best{ClosestPoint(piece, volume.center), kUp, -kInfinity};
    const auto consider = [&](Vec3 direction) {
        const Vec3 axis = Normalized(direction);
        if (axis == Vec3(0)) return;
        const Interval own = Shadow(volume, axis);
        const Interval other = Shadow(piece, axis);
        if (own.min - other.max > best.distance) best = {best.point, axis, own.min - other.max};
        if (other.min - own.max > best.distance) best = {best.point, -axis, other.min - own.max};
    };
    const Directions edges = Edges(piece);
    for (int i = 0; i < 3; ++i) consider(Cross(edges[i], edges[(i + 1) % 3]));
    for (const Vec3& own : Edges(volume)) {
        consider(own);
        for (const Vec3& other : edges) consider(Cross(own, other));
    }
    return best;
}

/// The point of a round volume's middle line that is nearest to the piece. The distance is convex along the line.
template <class Piece>
Vec3 NearestOnSpine(const Volume& round, const Piece& piece) {
    if (round.half.y == 0) return round.center;
    const Vec3 along = round.rotation * kUp;
    const auto isNearerAbove = [&](Vec3 point) { return Dot(ClosestPoint(piece, point) - point, along) > 0; };
    Vec3 low = round.center - along * round.half.y;
    Vec3 high = round.center + along * round.half.y;
    if (!isNearerAbove(low)) return low;
    if (isNearerAbove(high)) return high;
    for (int i = 0; i < kBisections; ++i) {
        const Vec3 middle = (low + high) / 2.0f;
        (isNearerAbove(middle) ? low : high) = middle;
    }
    return high;
}

/// Which side of the triangle's edge the point lies on, seen along its normal.
bool IsWithinEdge(const Triangle& triangle, int edge, Vec3 normal, Vec3 point) {
    return Dot(Cross(triangle[(edge + 1) % 3] - triangle[edge], point - triangle[edge]), normal) >= -1e-6f;
}

bool IsOverFace(const Triangle& triangle, Vec3 normal, Vec3 point) {
    return normal != Vec3(0) && IsWithinEdge(triangle, 0, normal, point) && IsWithinEdge(triangle, 1, normal, point) &&
           IsWithinEdge(triangle, 2, normal, point);
}

Vec3 ClosestOnSegment(Vec3 from, Vec3 to, Vec3 point) {
    return from == to ? from : Lerp(from, to, Dot(point - from, to - from) / SqrDistance(from, to));
}

std::optional<Touch> CastAtBox(const Ray& ray, float length, const Volume& box) {
    const Vec3 origin = box.ToLocal(ray.origin);
    const Vec3 direction = Inverse(box.rotation) * ray.direction;
    Interval inside{-kInfinity, length};
    Vec3 normal;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > box.half[axis]) return {};
            continue;
        }
        const float side = direction[axis] > 0 ? -1.0f : 1.0f;
        const float entry = (side * box.half[axis] - origin[axis]) / direction[axis];
        inside.max = std::min(inside.max, (-side * box.half[axis] - origin[axis]) / direction[axis]);
        if (entry <= inside.min) continue;
        inside.min = entry;
        normal = Vec3(0);
        normal[axis] = side;
    }
    if (inside.min < 0 || inside.min > inside.max) return {};
    return Touch{ray.At(inside.min), box.rotation * normal, inside.min};
}

}  // namespace

Bounds Volume::GetBounds() const {
    const auto [x, y, z] = Edges(*this);
    const Vec3 reach = glm::abs(x) * half.x + glm::abs(y) * half.y + glm::abs(z) * half.z + radius;
    return {center - reach, center + reach};
}

Vec3 FaceNormal(const Triangle& triangle) {
    return Normalized(Cross(Normalized(triangle[1] - triangle[0]), Normalized(triangle[2] - triangle[0])));
}

Vec3 ClosestPoint(const Volume& piece, Vec3 point) {
    const Vec3 local = piece.ToLocal(point);
    const Vec3 onBox = glm::clamp(local, -piece.half, piece.half);
    if (SqrDistance(local, onBox) <= Square(piece.radius)) return point;
    return piece.ToWorld(onBox + Normalized(local - onBox) * piece.radius);
}

Vec3 ClosestPoint(const Triangle& piece, Vec3 point) {
    const Vec3 normal = FaceNormal(piece);
    if (IsOverFace(piece, normal, point)) return piece[0] + ProjectOnPlane(point - piece[0], normal);
    Vec3 best = piece[0];
    for (int edge = 0; edge < 3; ++edge) {
        const Vec3 candidate = ClosestOnSegment(piece[edge], piece[(edge + 1) % 3], point);
        if (SqrDistance(candidate, point) < SqrDistance(best, point)) best = candidate;
    }
    return best;
}

std::optional<Touch> Cast(const Ray& ray, float length, const Volume& piece) {
    if (piece.radius == 0) return CastAtBox(ray, length, piece);
    if (ClosestPoint(piece, ray.origin) == ray.origin) return {};
    // The same as a ball of its radius meeting its middle line.
    auto touch = Sweep(Volume{.center = ray.origin, .radius = piece.radius}, ray.direction, length, 0,
                       Volume{piece.center, piece.rotation, piece.half});
    if (touch) touch->point = ray.At(touch->distance);
    return touch;
}

std::optional<Touch> Cast(const Ray& ray, float length, const Triangle& piece) {
    const Vec3 normal = FaceNormal(piece);
    const float closing = -Dot(ray.direction, normal);
    if (closing <= 0) return {};
    const float distance = Dot(ray.origin - piece[0], normal) / closing;
    if (distance < 0 || distance > length || !IsOverFace(piece, normal, ray.At(distance))) return {};
    return Touch{ray.At(distance), normal, distance};
}

template <class Piece>
Touch Gap(const Volume& volume, const Piece& piece) {
    if (volume.IsRound()) {
        const Vec3 spine = NearestOnSpine(volume, piece);
        const Vec3 point = ClosestPoint(piece, spine);
        const float distance = Distance(spine, point);
        if (distance > kTolerance) return {point, (spine - point) / distance, distance - volume.radius};
    } else if constexpr (std::is_same_v<Piece, Volume>) {
        if (piece.IsRound()) {
            const Touch reverse = Gap(piece, volume);
            return {reverse.point + reverse.normal * reverse.distance, -reverse.normal, reverse.distance};
        }
    }
    return GapAlongAxes(volume, piece);
}

// Advances to the plane that separates the two, again and again. That never overshoots a convex piece.
template <class Piece>
std::optional<Touch> Sweep(Volume volume, Vec3 direction, float length, float margin, const Piece& piece) {
    constexpr float kLeastClosing = 1e-3f;
    float travelled = 0;
    for (int advance = 0;; ++advance) {
        const Touch gap = Gap(volume, piece);
        const float closing = -Dot(gap.normal, direction);
        if (closing < kLeastClosing) return {};
        const float room = gap.distance - margin;
        if (room < kTolerance || advance == kMostAdvances) return Touch{gap.point, gap.normal, travelled};
        travelled += room / closing;
        if (travelled > length) return {};
        volume.center += direction * (room / closing);
    }
}

template Touch Gap(const Volume&, const Volume&);
template Touch Gap(const Volume&, const Triangle&);
template std::optional<Touch> Sweep(Volume, Vec3, float, float, const Volume&);
template std::optional<Touch> Sweep(Volume, Vec3, float, float, const Triangle&);

}  // namespace engine
