#pragma once

#include "engine/physics/collider_index.h"
#include "engine/physics/listeners.h"
#include "engine/physics/physics_settings.h"

namespace engine {

class Joint;

/// Moves the dynamic bodies. Each has a proxy in the solver's world, and so has each other solid collider on a layer
/// that one of them meets. Proxies are made at the start of a step, and dropped whenever what they stand for changes.
class Simulation {
public:
    explicit Simulation(const PhysicsSettings& settings);
    ~Simulation();

    void Add(Presence& solid);
    void Moved(Presence& solid);
    void Remove(Presence& solid);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Joint& joint);
    void Remove(Joint& joint);

    /// Moves the bodies and their transforms on, and gives the collision notices.
    void Step(float seconds);
    /// Shows the bodies at that share of their way through the last step, so that they move smoothly on screen.
    void Interpolate(float share);

private:
    struct Solver;
    struct Mover;
    struct Link;

    struct Contact {
        std::uint64_t key;
        Ref<Collider> a;
        Ref<Collider> b;
        Vec3 point;
        Vec3 normal;  ///< From `b` towards `a`.
    };

    Mover* MoverOf(const Rigidbody* body);
    void Drop(std::shared_ptr<Proxy> proxy);
    void Disconnect(Link& link);

    void FollowTransforms();
    void BuildBody(Mover& mover);
    void TakePushes(Mover& mover);
    void PlaceFixtures(LayerMask layers);
    void PlaceFixture(Presence& solid);
    void Connect(Link& link);

    void CatchTunnelling(Mover& mover);
    void ReadBack(Mover& mover);
    void Show(float share);
    void ReportContacts();

    const PhysicsSettings& settings;
    std::unique_ptr<Solver> solver;
    std::vector<Mover> movers;  ///< Parents before their children.
    std::vector<Link> links;
    std::array<std::vector<Presence*>, kLayerCount> unplaced;  ///< Solids without a dynamic body, new or moved.
    std::vector<Proxy*> stirred;                               ///< Those of them that move in this step.
    std::vector<Contact> contacts;                             ///< Both in the order of their keys.
    std::vector<Contact> previousContacts;
};

}  // namespace engine
