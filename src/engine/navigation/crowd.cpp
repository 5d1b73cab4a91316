/*
 * Moves the agents over the current mesh once a frame. A step first surveys, noting a disc for
 * each seated agent and each obstacle and threading the agents into a grid of linked lists. Only
 * then do the agents move, one by one, judging their neighbours by those discs. Without a mesh, or
 * while time stands still, a step does nothing.
 */
#include "engine/navigation/crowd.h"

#include "engine/core/frame.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kSight = 2.5f;       ///< How far agents look out for each other, and the width of a grid cell.
constexpr float kStorey = 1.5f;      ///< Anything further above or below is on another floor.
constexpr float kStanding = 0.3f;    ///< Metres a second.
constexpr float kShoveShare = 0.6f;  ///< Of an agent's speed: it can always push through, and at speed 0 stays put.

int GridLine(float coordinate) {
    // Rounds down, not towards zero, or the cells either side of the origin would merge: -0.5
    // gives -1 and 0.5 gives 0.
    return static_cast<int>(std::floor(coordinate / kSight));
}

/// Keeping clear of something that stands on its destination, an agent would circle it for ever.
bool StandsOn(const Disc& other, Vec3 destination, float clearance) {
    return SqrLength(other.velocity) < Square(kStanding) &&
           SqrDistance(other.position, destination) < Square(other.radius + clearance);
}

}  // namespace

/// The nearest of the discs that it is offered.
class Crowd::Neighbours {
public:
    // Keeps the gaps sorted, nearest first. With 1, 2, 3, 4, 5 and 6 held, an offer of 2.5 drops
    // the 6, moves 3 to 5 along and takes the third place.
    void Offer(const Disc& disc, float gap) {
        int place = std::min(count, Avoidance::kMostNeighbours - 1);
        if (place < count && gap >= gaps[place]) return;
        count = place + 1;
        for (; place > 0 && gap < gaps[place - 1]; --place) {
            gaps[place] = gaps[place - 1];
            discs[place] = discs[place - 1];
        }
        gaps[place] = gap;
        // Only a pointer is kept, so the lists of members must not change while the agents move.
        discs[place] = &disc;
    }

    std::span<const Disc* const> All() const { return std::span(discs).first(count); }

private:
    std::array<const Disc*, Avoidance::kMostNeighbours> discs{};
    std::array<float, Avoidance::kMostNeighbours> gaps{};
    int count = 0;
};

Crowd::Crowd() {
    During(Phase::Agents).Add(this, &Crowd::Step);
}

void Crowd::SetMesh(std::shared_ptr<WalkMesh> value) {
    mesh = std::move(value);
    for (NavMeshAgent* agent : NavMeshAgent::All()) {
        // Without this, FollowTransform would return early for an agent whose transform has not
        // moved, and leave it on the old mesh.
        agent->Unseat();
        agent->FollowTransform();
    }
}

void Crowd::Step() {
    const float seconds = Time::Delta();
    if (!mesh || seconds <= 0) return;
    Survey(seconds);
    for (const Member& walker : walkers) Move(static_cast<NavMeshAgent&>(*walker.source), walker.disc, seconds);
}

void Crowd::Survey(float seconds) {
    walkers.clear();
    firstInCell.fill(kNobody);
    for (NavMeshAgent* agent : NavMeshAgent::All()) {
        agent->FollowTransform();
        if (!agent->seated) continue;
        // Steer may also start the crossing of a link, which Move then finds, so it is called once
        // per agent and step.
        const Disc disc{agent->position, agent->velocity, agent->Steer(seconds), agent->radius,
                        agent->avoidancePriority};
        int& first = firstInCell[CellAt(GridLine(disc.position.x), GridLine(disc.position.z))];
        // The newcomer points to the cell's former head and then becomes the head itself.
        walkers.push_back({disc, agent, first});
        first = static_cast<int>(walkers.size()) - 1;
    }

    obstacles.clear();
    for (NavMeshObstacle* obstacle : NavMeshObstacle::All()) {
        obstacles.push_back(
            {{.position = obstacle->GetTransform().Position(), .radius = obstacle->Radius()}, obstacle});
    }
}

void Crowd::Move(NavMeshAgent& agent, const Disc& self, float seconds) {
    if (agent.crossing) {
        agent.Cross(seconds);
    } else {
        const Neighbours neighbours = NeighboursOf(agent, self);
        const Vec3 shove = ClampLength(Avoidance::Shove(self, neighbours.All(), seconds), kShoveShare * agent.speed);
        // Barges counts time, so it too must run just once a step. While it holds, the agent stops
        // dodging and relies on the shove.
        const bool barging = agent.Barges(self.wanted, seconds);
        agent.Walk(barging ? self.wanted : avoidance.Dodge(self, neighbours.All(), agent.obstacleAvoidance), shove,
                   seconds);
    }
    agent.PlaceTransform(seconds);
}

Crowd::Neighbours Crowd::NeighboursOf(const NavMeshAgent& agent, const Disc& self) const {
    Neighbours neighbours;
    // Without neighbours there is neither dodging nor shoving.
    if (agent.obstacleAvoidance == ObstacleAvoidance::None) return neighbours;

    const auto consider = [&](const Member& member) {
        const Disc& other = member.disc;
        const Vec3 offset = other.position - self.position;
        if (std::abs(offset.y) > kStorey || SqrLength(Flat(offset)) > Square(kSight + other.radius)) return;
        if (self.wanted != Vec3(0) && StandsOn(other, agent.destination, self.radius)) return;
        neighbours.Offer(other, Length(Flat(offset)) - other.radius);
    };
    for (const Member& obstacle : obstacles) {
        if (&obstacle.source->GetObject() != &agent.GetObject()) consider(obstacle);
    }
    const int column = GridLine(self.position.x);
    const int row = GridLine(self.position.z);
    // Visits the 3 by 3 cells around the agent: cell 5 is one column on, in the same row.
    for (int cell = 0; cell < 9; ++cell) {
        const int first = firstInCell[CellAt(column + cell % 3 - 1, row + cell / 3 - 1)];
        for (int i = first; i != kNobody; i = walkers[i].nextInCell) {
            // A higher number gives way: agents with a lower or equal one are considered, the rest
            // ignored.
            if (walkers[i].source != &agent && walkers[i].disc.priority <= self.priority) consider(walkers[i]);
        }
    }
    return neighbours;
}

int Crowd::CellAt(int column, int row) {
    // The mask wraps negative lines too, as the side is a power of two: -1 becomes 63. Places 160
    // m apart share a cell, and the distance test sorts them out.
    return (row & (kGridSide - 1)) * kGridSide + (column & (kGridSide - 1));
}

}  // namespace engine
