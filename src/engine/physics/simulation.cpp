/*
 * Moves dynamic bodies with Bullet and keeps its bodies and the engine's transforms in agreement.
 * Each dynamic `Rigidbody` has a `Mover`, and other solid colliders become fixtures once a body
 * could meet their layer; both stand in Bullet as a `Proxy`. Changes to colliders only drop a
 * proxy or queue a fixture, and the next `Step` makes what is lacking. A step takes up outside
 * changes to transforms, builds and pushes bodies, connects joints, places fixtures, runs Bullet,
 * then writes poses back and reports new contacts. `Interpolate` shows the bodies between their
 * last two poses.
 */
#include "engine/physics/simulation.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <utility>

#include "engine/physics/joint.h"
#include "engine/physics/notify.h"

namespace engine {
namespace {

constexpr float kLongestPush = 1;      ///< Metres in a step; a solid that goes further was put there, and hits nothing.
constexpr float kRestingSpeed = 0.2f;  ///< A body falls asleep after two seconds under this speed,
constexpr float kRestingSpin = 0.8f;   ///< and this many radians a second.
constexpr float kFastestSpin = 25;
constexpr float kLeastExtent = 0.002f;
constexpr float kHullMargin = 0.005f;

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}
Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

struct Pose {
    static Pose Of(const Transform& transform) { return {transform.Position(), transform.Rotation()}; }
    bool operator==(const Pose&) const = default;

    Vec3 position;
    Quat rotation;
};

/// Bullet's damping is the share of the speed that is lost in a second.
float Damping(float drag) {
    return Smoothing(drag, 1);
}

}  // namespace

/// A dynamic body with all its solid colliders, or else a fixture: one collider that only its transform moves.
struct Proxy : btRigidBody {
    Proxy() : btRigidBody(0, nullptr, nullptr) {}

    static const Proxy& Of(const void* object) {
        // Bullet hands out `btCollisionObject` pointers as `void*`, so the cast has to go through
        // that type. It holds because only proxies are added to the world.
        return static_cast<const Proxy&>(*static_cast<const btCollisionObject*>(object));
    }

    /// A contact's index names a child of a compound, or else is of no use.
    Presence& PartAt(int index) const { return *parts[index >= 0 && index < std::ssize(parts) ? index : 0]; }

    Bounds GetBounds() const {
        return {FromBullet(getBroadphaseProxy()->m_aabbMin), FromBullet(getBroadphaseProxy()->m_aabbMax)};
    }

    bool CanTouch(const Proxy& other) const {
        // One direction is enough, as `meets` is symmetric. Both masks are unions over a proxy's
        // parts, and a single ignored pair of parts below keeps the two proxies apart.
        if ((isKinematicObject() && other.isKinematicObject()) || !(meets.bits & other.layers.bits)) return false;
        for (const Presence* own : parts) {
            for (const Presence* part : other.parts) {
                if (own->collider.Ignores(part->collider)) return false;
            }
        }
        return true;
    }

    /// The part's shape, about the centre and along the axes of its volume.
    btCollisionShape* AddPart(Presence& part, const PhysicsSettings& settings) {
        // Part and shape share an index, which `BuildBody` carries over to the compound's
        // children; that is how `PartAt` finds the collider that was touched.
        parts.push_back(&part);
        layers.Add(part.layer);
        meets.Add(settings.meets[part.layer]);
        setFriction(part.collider.Friction());
        // Bullet multiplies the two sides' values, so a fixture leaves the bounce to the body.
        setRestitution(part.simulated ? part.collider.Bounciness() : 1);
        return shapes.emplace_back(MakeShape(part)).get();
    }

    btCollisionShape* MakeShape(Presence& part) {
        const Volume& volume = part.GetVolume();
        const TriangleSoup* soup = part.collider.Triangles();
        // Bullet's triangle mesh shape is not meant for dynamic bodies, so a mesh on one becomes
        // its convex hull. An empty soup falls through to the volume.
        if (soup && !soup->All().empty()) return part.simulated ? MakeHull(*soup, volume) : MakeSurface(*soup, volume);
        if (volume.radius == 0) return new btBoxShape(ToBullet(glm::max(volume.half, kLeastExtent)));
        if (volume.half.y == 0) return new btSphereShape(volume.radius);
        // Bullet's height runs between the centres of the two caps: a radius of 0.5 and a `half.y`
        // of 0.5 give a height of 1, and 2 from end to end.
        return new btCapsuleShape(volume.radius, 2 * volume.half.y);
    }

    static btCollisionShape* MakeHull(const TriangleSoup& soup, const Volume& frame) {
        auto* hull = new btConvexHullShape();
        for (const Triangle& triangle : soup.All()) {
            // `false` puts off the bounding box, which is worked out once at the end, after the
            // margin that it includes.
            for (const Vec3& corner : triangle) hull->addPoint(ToBullet(frame.ToLocal(corner)), false);
        }
        hull->optimizeConvexHull();
        hull->setMargin(kHullMargin);
        hull->recalcLocalAabb();
        return hull;
    }

    btCollisionShape* MakeSurface(const TriangleSoup& soup, const Volume& frame) {
        surface = std::make_unique<btTriangleMesh>();
        for (const auto& [a, b, c] : soup.All()) {
            surface->addTriangle(ToBullet(frame.ToLocal(a)), ToBullet(frame.ToLocal(b)), ToBullet(frame.ToLocal(c)));
        }
        return new btBvhTriangleMeshShape(surface.get(), true);
    }

    /// Whether a fixture can be pushed on to where its collider is now, or has to be made anew.
    bool CanFollow(const Volume& now) const {
        return !surface && SqrDistance(now.half, placed.half) + Square(now.radius - placed.radius) < 1e-8f &&
               Distance(now.center, placed.center) < kLongestPush;
    }

    std::vector<Presence*> parts;
    LayerMask layers;
    LayerMask meets;
    Volume placed;  ///< Where a fixture stands.
    // Declared before `shapes`, and so destroyed after them, because the mesh shape reads its
    // triangles from here.
    std::unique_ptr<btTriangleMesh> surface;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
};

namespace {

/// A ray that sees only the fixtures that a body can touch.
struct FirstFixture : btCollisionWorld::ClosestRayResultCallback {
    FirstFixture(const Proxy& body, const btVector3& from, const btVector3& to)
        : ClosestRayResultCallback(from, to), body(body) {}

    bool needsCollision(btBroadphaseProxy* candidate) const override {
        const Proxy& other = Proxy::Of(candidate->m_clientObject);
        return other.isKinematicObject() && body.CanTouch(other);
    }

    const Proxy& body;
};

}  // namespace

struct Simulation::Solver : btOverlapFilterCallback {
    Solver() {
        // Bullet then refreshes only the boxes of active objects, so a proxy that is moved by hand
        // before a step also has to be made active.
        world.setForceUpdateAllAabbs(false);
        world.getPairCache()->setOverlapFilterCallback(this);
    }

    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        return Proxy::Of(first->m_clientObject).CanTouch(Proxy::Of(second->m_clientObject));
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadPhase;
    btSequentialImpulseConstraintSolver constraints;
    btDiscreteDynamicsWorld world{&dispatcher, &broadPhase, &constraints, &configuration};
};

/// A dynamic body. The poses are those of its transform.
struct Simulation::Mover {
    btTransform MassFrame() const {
        // Bullet keeps a body's frame at its centre of mass, the engine at its origin. `ReadBack`
        // undoes this: without rotation, an origin at height 2 and an offset of 0.5 upwards give
        // 2.5 here, and 2 again there.
        return ToBullet(current.position + current.rotation * centerOfMass, current.rotation);
    }

    Rigidbody* body;
    int depth;
    // Null after `Add` or `Drop`, until the next `Step` builds it.
    std::shared_ptr<Proxy> proxy;
    Vec3 centerOfMass;   ///< From its origin, along its own axes.
    float thinnest = 0;  ///< Half the width of its thinnest part.
    Vec3 scale;
    Pose previous;
    Pose current;
    Pose written;  ///< What `Show` last asked of the transform,
    Pose shown;    ///< and what it then read back: anything else is somebody else's doing.
};

struct Simulation::Link {
    Joint* joint;
    std::unique_ptr<btConeTwistConstraint> constraint;
};

Simulation::Simulation(const PhysicsSettings& settings) : settings(settings), solver(std::make_unique<Solver>()) {}
Simulation::~Simulation() = default;

void Simulation::Add(Presence& solid) {
    if (!solid.simulated) {
        Moved(solid);
    } else if (Mover* mover = MoverOf(solid.body)) {
        // The body is built anew with this collider at the next step, so adding many parts costs
        // one rebuild.
        Drop(mover->proxy);
    }
}

void Simulation::Moved(Presence& solid) {
    // The flag keeps a collider from being queued twice. It waits until some body could meet its
    // layer, so a scene without dynamic bodies builds no fixtures.
    if (!solid.simulated && !std::exchange(solid.awaitsSimulation, true)) unplaced[solid.layer].push_back(&solid);
}

void Simulation::Remove(Presence& solid) {
    // Looked up by layer, so the layer must not change while the collider is queued.
    if (std::exchange(solid.awaitsSimulation, false)) std::erase(unplaced[solid.layer], &solid);
    Drop(solid.proxy);
}

void Simulation::Add(Rigidbody& body) {
    const int depth = body.GetTransform().Depth();
    // Sorted by depth, so that `Show` sets a parent before its children, whose world poses the
    // parent's move would upset.
    movers.insert(std::ranges::upper_bound(movers, depth, {}, &Mover::depth), {&body, depth});
    // A joint that held on to its fixed place has to hold the body itself now.
    for (Link& link : links) {
        if (link.joint->connectedBody == &body) Disconnect(link);
    }
}

void Simulation::Remove(Rigidbody& body) {
    Drop(MoverOf(&body)->proxy);
    std::erase_if(movers, [&](const Mover& mover) { return mover.body == &body; });
}

void Simulation::Add(Joint& joint) {
    links.push_back({&joint});
}

void Simulation::Remove(Joint& joint) {
    const auto link = std::ranges::find(links, &joint, &Link::joint);
    Disconnect(*link);
    links.erase(link);
}

Simulation::Mover* Simulation::MoverOf(const Rigidbody* body) {
    const auto mover = std::ranges::find(movers, body, &Mover::body);
    return mover == movers.end() ? nullptr : &*mover;
}

// The pointer is taken by value because the loops below clear the mover's and the parts' own, and
// the proxy has to live until Bullet has let go of it. Constraints go first, since they refer to
// the body.
void Simulation::Drop(std::shared_ptr<Proxy> proxy) {
    if (!proxy) return;
    for (Link& link : links) {
        const auto& held = link.constraint;
        if (held && (&held->getRigidBodyA() == proxy.get() || &held->getRigidBodyB() == proxy.get())) Disconnect(link);
    }
    for (Mover& mover : movers) {
        if (mover.proxy == proxy) mover.proxy.reset();
        // It may have been resting on what goes.
        if (mover.proxy && mover.proxy->GetBounds().Intersects(proxy->GetBounds())) mover.proxy->activate();
    }
    for (Presence* part : proxy->parts) part->proxy.reset();
    solver->world.removeRigidBody(proxy.get());
}

void Simulation::Disconnect(Link& link) {
    if (link.constraint) solver->world.removeConstraint(link.constraint.get());
    link.constraint.reset();
}

void Simulation::Step(float seconds) {
    // Comes first, so that bodies moved from outside start from their new place, and rescaled ones
    // lose their proxy before the loop below rebuilds it.
    FollowTransforms();
    LayerMask met;
    bool anyAwake = false;
    for (Mover& mover : movers) {
        if (!mover.proxy) BuildBody(mover);
        TakePushes(mover);
        met.Add(mover.proxy->meets);
        mover.previous = mover.current;
    }
    // Each mover has its proxy by now, which `Connect` relies on.
    for (Link& link : links) Connect(link);
    PlaceFixtures(met);
    // Asked only after the fixtures are placed, as replacing one can wake the bodies near it. When
    // all bodies sleep and no fixture has been pushed, the rest is skipped and `contacts` stays as
    // it was, so a lasting touch is not reported anew on waking.
    for (const Mover& mover : movers) anyAwake |= mover.proxy->isActive();
    if (!anyAwake && stirred.empty()) return;

    // With 0 substeps Bullet takes a single step of exactly `seconds`.
    solver->world.stepSimulation(seconds, 0);
    for (Proxy* fixture : stirred) {
        // A fixture left with its speed would go on dragging what touches it after it has stopped.
        fixture->setLinearVelocity({0, 0, 0});
        fixture->setAngularVelocity({0, 0, 0});
        fixture->forceActivationState(ISLAND_SLEEPING);
    }
    stirred.clear();
    for (Mover& mover : movers) {
        // Has to come before `ReadBack`, while `current` still holds the pose from the start of
        // the step.
        CatchTunnelling(mover);
        ReadBack(mover);
    }
    Show(1);
    ReportContacts();
}

void Simulation::Interpolate(float share) {
    FollowTransforms();
    Show(share);
}

void Simulation::FollowTransforms() {
    for (Mover& mover : movers) {
        const Transform& transform = mover.body->GetTransform();
        if (mover.proxy && transform.WorldScale() != mover.scale) Drop(mover.proxy);
        const Pose actual = Pose::Of(transform);
        if (!mover.proxy || actual == mover.shown) continue;

        // What `Show` last wrote may be a blend, so only the half that was changed from outside is
        // taken over: merely turning a body does not set it back to its blended position. Previous
        // and current both change, so that it does not glide to its new place.
        if (actual.position != mover.shown.position) mover.previous.position = mover.current.position = actual.position;
        if (actual.rotation != mover.shown.rotation) mover.previous.rotation = mover.current.rotation = actual.rotation;
        mover.written = mover.shown = actual;
        mover.proxy->setCenterOfMassTransform(mover.MassFrame());
        mover.proxy->activate();
    }
}

void Simulation::BuildBody(Mover& mover) {
    Rigidbody& body = *mover.body;
    mover.scale = body.GetTransform().WorldScale();
    mover.previous = mover.current = mover.written = mover.shown = Pose::Of(body.GetTransform());
    mover.proxy = std::make_shared<Proxy>();
    Proxy& proxy = *mover.proxy;

    Bounds extent = Bounds::Empty();
    mover.thinnest = kInfinity;
    for (Collider* collider : body.GetAllInChildren<Collider>()) {
        Presence* part = collider->presence.get();
        if (!part || part->isTrigger || part->body != &body) continue;
        part->proxy = mover.proxy;
        proxy.AddPart(*part, settings);
        // Only the centres count, and the centre of mass is the middle of the box about them, not
        // their mean: centres at x = 0, 1 and 4 give 2.
        extent.Include(part->GetVolume().center);
        const Vec3 half = part->GetVolume().half + part->GetVolume().radius;
        mover.thinnest = std::min({mover.thinnest, half.x, half.y, half.z});
    }
    const Vec3 middle = extent.IsEmpty() ? mover.current.position : extent.Center();
    mover.centerOfMass = Inverse(mover.current.rotation) * (middle - mover.current.position);

    auto compound = std::make_unique<btCompoundShape>(false);
    for (std::size_t i = 0; i < proxy.parts.size(); ++i) {
        const Volume& volume = proxy.parts[i]->GetVolume();
        compound->addChildShape(mover.MassFrame().inverseTimes(ToBullet(volume.center, volume.rotation)),
                                proxy.shapes[i].get());
    }
    btVector3 inertia(body.mass, body.mass, body.mass);
    if (!proxy.parts.empty()) compound->calculateLocalInertia(body.mass, inertia);
    proxy.setCollisionShape(proxy.shapes.emplace_back(std::move(compound)).get());
    proxy.setMassProps(body.mass, inertia);
    proxy.setCenterOfMassTransform(mover.MassFrame());
    proxy.setDamping(Damping(body.drag), Damping(body.angularDrag));
    proxy.setSleepingThresholds(kRestingSpeed, kRestingSpin);
    solver->world.addRigidBody(&proxy);
    // The new proxy starts at rest; this makes `TakePushes` hand it the speeds kept in the body,
    // so a rebuild in mid-air does not stop it.
    body.pushed = true;
}

void Simulation::TakePushes(Mover& mover) {
    Rigidbody& body = *mover.body;
    Proxy& proxy = *mover.proxy;
    proxy.setGravity(ToBullet(body.useGravity ? settings.gravity : Vec3(0)));
    if (!std::exchange(body.pushed, false)) return;

    // Moves the moment from the origin to the centre of mass. With the centre 1 m above the
    // origin, a blow of (2, 0, 0) at that height has a moment of (0, 0, -2) about the origin; the
    // cross product is the same, so a blow through the centre gives no spin.
    const Vec3 moment = body.blowMoment - Cross(mover.current.rotation * mover.centerOfMass, body.blow);
    const Vec3 spin = FromBullet(proxy.getInvInertiaTensorWorld() * ToBullet(moment));
    body.blow = body.blowMoment = Vec3(0);
    proxy.setLinearVelocity(ToBullet(body.velocity));
    proxy.setAngularVelocity(ToBullet(ClampLength(body.angularVelocity + spin, kFastestSpin)));
    proxy.activate();
}

void Simulation::PlaceFixtures(LayerMask layers) {
    ForEachLayer(layers, [&](int layer) {
        for (Presence* solid : unplaced[layer]) PlaceFixture(*solid);
        unplaced[layer].clear();
    });
}

void Simulation::PlaceFixture(Presence& solid) {
    solid.awaitsSimulation = false;
    const Volume& volume = solid.GetVolume();
    const btTransform frame = ToBullet(volume.center, volume.rotation);
    if (solid.proxy && solid.proxy->CanFollow(volume)) {
        // Bullet takes its velocity from the way between the old frame and the new.
        solid.proxy->setWorldTransform(frame);
        // Bullet passes over the box and the speed of a sleeping fixture; `Step` puts it back to
        // sleep afterwards.
        solid.proxy->forceActivationState(ACTIVE_TAG);
        stirred.push_back(solid.proxy.get());
    } else {
        Drop(solid.proxy);
        solid.proxy = std::make_shared<Proxy>();
        solid.proxy->setCollisionShape(solid.proxy->AddPart(solid, settings));
        // Set before the kinematic flag, so that Bullet takes this frame for the old one too, and
        // the first later push is measured from here.
        solid.proxy->setCenterOfMassTransform(frame);
        solid.proxy->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
        solver->world.addRigidBody(solid.proxy.get());
    }
    solid.proxy->placed = volume;
}

void Simulation::Connect(Link& link) {
    const Joint& joint = *link.joint;
    if (link.constraint || !joint.body || !joint.body->IsDynamic() || joint.connectedBody.WasDestroyed()) return;

    Proxy& own = *MoverOf(joint.body)->proxy;
    const Mover* connected = MoverOf(joint.connectedBody);
    // Without a dynamic body on the other side, the joint holds on to the world; `Add` disconnects
    // it once that body turns dynamic.
    btRigidBody& other = connected ? *connected->proxy : btTypedConstraint::getFixedBody();
    link.constraint = std::make_unique<btConeTwistConstraint>(
        own, other, own.getWorldTransform().inverseTimes(ToBullet(joint.Pin(), joint.Axes())),
        other.getWorldTransform().inverseTimes(ToBullet(joint.ConnectedPin(), joint.ConnectedAxes())));
    link.constraint->setLimit(Radians(joint.swingLimit), Radians(joint.swingLimit), Radians(joint.twistLimit));
    // The second argument keeps two linked bodies from colliding with each other.
    solver->world.addConstraint(link.constraint.get(), connected != nullptr);
}

/// Puts a fast body back against a fixture that its middle has passed into. Bullet's own guard skips compounds.
void Simulation::CatchTunnelling(Mover& mover) {
    Proxy& proxy = *mover.proxy;
    const btVector3 from = mover.MassFrame().getOrigin();
    const btVector3 to = proxy.getCenterOfMassPosition();
    if (from.distance(to) < mover.thinnest) return;

    FirstFixture ray(proxy, from, to);
    solver->world.rayTest(from, to, ray);
    if (!ray.hasHit()) return;
    // With a wall at x = 0.6 that faces -x, and a thinnest half width of 0.1, the centre ends at
    // 0.5. The velocity stays.
    const btVector3 against = ray.m_hitPointWorld + ray.m_hitNormalWorld * mover.thinnest;
    proxy.setCenterOfMassTransform(btTransform(proxy.getOrientation(), against));
}

void Simulation::ReadBack(Mover& mover) {
    const Proxy& proxy = *mover.proxy;
    mover.body->velocity = FromBullet(proxy.getLinearVelocity());
    mover.body->angularVelocity = FromBullet(proxy.getAngularVelocity());
    // The speeds are read even from a sleeping body, but its pose is left alone, so that rounding
    // does not make it creep.
    if (!proxy.isActive()) return;
    const btQuaternion turn = proxy.getOrientation();
    mover.current.rotation = {turn.w(), turn.x(), turn.y(), turn.z()};
    mover.current.position = FromBullet(proxy.getCenterOfMassPosition()) - mover.current.rotation * mover.centerOfMass;
}

void Simulation::Show(float share) {
    for (Mover& mover : movers) {
        if (!mover.proxy) continue;
        Pose pose = mover.current;
        if (share < 1 && mover.previous != mover.current) {
            pose = {Mix(mover.previous.position, pose.position, share),
                    Slerp(mover.previous.rotation, pose.rotation, share)};
        }
        // Even a body at rest has to be put back when a body above it has carried it off.
        Transform& transform = mover.body->GetTransform();
        if (pose == mover.written && Pose::Of(transform) == mover.shown) continue;
        transform.SetPose(pose.position, pose.rotation);
        mover.written = pose;
        mover.shown = Pose::Of(transform);
    }
}

void Simulation::ReportContacts() {
    std::swap(contacts, previousContacts);
    contacts.clear();
    for (int i = 0; i < solver->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *solver->dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        const btManifoldPoint& point = manifold.getContactPoint(0);
        const Proxy& a = Proxy::Of(manifold.getBody0());
        const Proxy& b = Proxy::Of(manifold.getBody1());
        // The key names the first part on each side, so all contacts between the same two proxies
        // make one touch, whichever parts meet.
        contacts.push_back({PairKey(a.PartAt(0), b.PartAt(0)), a.PartAt(point.m_index0).collider,
                            b.PartAt(point.m_index1).collider, FromBullet(point.getPositionWorldOnB()),
                            FromBullet(point.m_normalWorldOnB)});
    }
    // Sorted both for `unique` and for the binary search, which goes through this list as
    // `previousContacts` next time.
    std::ranges::sort(contacts, {}, &Contact::key);
    contacts.erase(std::ranges::unique(contacts, {}, &Contact::key).begin(), contacts.end());

    const auto tell = [](Collider* collider, const Collision& collision) {
        if (!collider || !collision.collider) return;
        NotifyAbout<CollisionListener>(*collider, [&](auto& listener) { listener.OnCollisionEnter(collision); });
    };
    for (const Contact& contact : contacts) {
        if (std::ranges::binary_search(previousContacts, contact.key, {}, &Contact::key)) continue;
        // Bullet's normal points from b to a, so each side is told a normal that points towards
        // itself.
        tell(contact.a, {contact.b, contact.point, contact.normal});
        tell(contact.b, {contact.a, contact.point, -contact.normal});
    }
}

}  // namespace engine
