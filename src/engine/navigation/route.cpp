#include "engine/navigation/route.h"

#include <DetourPathCorridor.h>

namespace engine {
namespace {

/// A goal that moves drags the path's end along with it, until it has gone this far and a search is worth its cost.
constexpr float kMostDrift = 2;
constexpr int kCornersAhead = 3;
constexpr int kLooksPerShortcut = 16;
constexpr float kShortcutRange = 12;

Vec3 ToVector(const float* xyz) {
    return {xyz[0], xyz[1], xyz[2]};
}

}  // namespace

Route::Route() : corridor(std::make_unique<dtPathCorridor>()) {
    corridor->init(WalkMesh::kLongestPath + 1);
}

Route::~Route() = default;

Vec3 Route::Position() const {
    // The corridor's own height goes stale while it slides along an edge.
    const Vec3 place = ToVector(corridor->getPos());
    return {place.x, mesh->ClosestOn(corridor->getFirstPoly(), place).y, place.z};
}

Vec3 Route::Goal() const {
    return ToVector(corridor->getTarget());
}

void Route::Reset(WalkMesh& onMesh, const MeshPoint& place) {
    mesh = &onMesh;
    corridor->reset(place.polygon, &place.position.x);
    drift = 0;
}

void Route::Aim(Vec3 point) {
    const auto goal = mesh->Nearest(point);
    if (!goal || Nudge(*goal)) return;
    const WalkMesh::Path path = mesh->FindPath({corridor->getFirstPoly(), Position()}, *goal);
    corridor->setCorridor(&path.end.x, path.polygons.data(), static_cast<int>(path.polygons.size()));
    drift = 0;
}

bool Route::Nudge(const MeshPoint& goal) {
    constexpr float kReached = 0.01f;
    drift += Distance(goal.position, Goal());
    if (drift > kMostDrift) return false;
    corridor->moveTargetPosition(&goal.position.x, &mesh->Query(), &mesh->AnyArea());
    return corridor->getLastPoly() == goal.polygon && Length(Flat(Goal() - goal.position)) < kReached;
}

Route::Outlook Route::Look() {
    Vec3 corners[kCornersAhead];
    unsigned char flags[kCornersAhead];
    Polygon polygons[kCornersAhead];
    const int count =
        corridor->findCorners(&corners[0].x, flags, polygons, kCornersAhead, &mesh->Query(), &mesh->AnyArea());
    if (count == 0) return {Goal()};

    // The search goes by the middles of edges, so a straighter way may be in plain sight.
    if (++looks % kLooksPerShortcut == 0 && count > 1) {
        corridor->optimizePathVisibility(&corners[1].x, kShortcutRange, &mesh->Query(), &mesh->AnyArea());
    }

    Outlook outlook{corners[0], kInfinity};
    if (flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) outlook.link = polygons[0];
    if (flags[count - 1] & DT_STRAIGHTPATH_END) {
        outlook.remaining = Length(Flat(corners[0] - ToVector(corridor->getPos())));
        for (int i = 1; i < count; ++i) outlook.remaining += Length(Flat(corners[i] - corners[i - 1]));
    }
    return outlook;
}

void Route::MoveTo(Vec3 point) {
    corridor->movePosition(&point.x, &mesh->Query(), &mesh->AnyArea());
}

void Route::Leap(Polygon link) {
    Polygon passed[2];
    Vec3 start;
    Vec3 end;
    corridor->moveOverOffmeshConnection(link, passed, &start.x, &end.x, &mesh->Query());
}

}  // namespace engine
