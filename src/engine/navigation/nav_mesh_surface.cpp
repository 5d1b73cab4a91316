/*
 * Bakes the walkable mesh of a scene and hands it to the crowd. Baking is asked for on two
 * occasions, by the callback set in AfterLoad and by OnCreate; the first to come does the work and
 * the other finds the mesh there. Bake gathers colliders and links from the scene's roots down,
 * then trims the result to what can be reached from the surface's own position.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/navigation/crowd.h"
#include "engine/navigation/nav_mesh_link.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"

namespace engine {

ENGINE_TYPE(NavMeshSurface);

namespace {

// A mesh baked round one of these would keep the shape of the place where it stood at first, so
// Gather leaves out such an object and its whole branch.
bool IsMover(const Object& object) {
    return object.Get<Rigidbody>() || object.Get<CharacterController>() || object.Get<NavMeshAgent>();
}

}  // namespace

void NavMeshSurface::Describe(Type<NavMeshSurface>& type) {
    type.Field("layers", &NavMeshSurface::layers)
        .Field("agentRadius", &NavMeshSurface::agentRadius)
        .Field("agentHeight", &NavMeshSurface::agentHeight)
        .Field("stepHeight", &NavMeshSurface::stepHeight)
        .Field("maxSlope", &NavMeshSurface::maxSlope);
}

void NavMeshSurface::AfterLoad() {
    Scenes::Current().Assembled.AddOnce(this, [this](Scene& scene) {
        if (GetObject().GetScene() == &scene) Bake();
    });
}

void NavMeshSurface::OnDestroy() {
    // Another surface may have handed over its mesh since, and that one has to stay.
    if (Crowd::Current().Mesh() == mesh.get()) Crowd::Current().SetMesh(nullptr);
}

void NavMeshSurface::Bake() {
    if (mesh) return;
    BakeInput input{.walker = {agentRadius, agentHeight, stepHeight, maxSlope}};
    for (const Transform* root : GetObject().GetScene()->Roots()) Gather(*root, input);

    mesh = BakeWalkMesh(input);
    const auto start = mesh ? mesh->Nearest(GetTransform().Position()) : std::nullopt;
    if (!start) throw std::runtime_error("there is no ground to walk on near this surface");
    mesh->KeepReachable(*start);
    // This comes after the trim, so an end on a part that was cut off counts as off the mesh too.
    for (const NavMeshLink* link : input.links) {
        if (!mesh->Nearest(link->StartPoint(), kLinkReach) || !mesh->Nearest(link->EndPoint(), kLinkReach)) {
            Log::Warning("{}: an end of this link is not on the navigation mesh", link->Path());
        }
    }
    Crowd::Current().SetMesh(mesh);
}

void NavMeshSurface::Gather(const Transform& branch, BakeInput& input) const {
    const Object& object = branch.GetObject();
    // Checking the object's own flag is enough, because the descent starts at the roots and stops
    // at the first inactive object.
    if (!object.IsActiveSelf() || IsMover(object)) return;
    for (const Collider* collider : object.GetAll<Collider>()) {
        if (collider->IsEnabled() && !collider->IsTrigger() && layers.Has(object.Layer())) {
            input.colliders.push_back(collider);
        }
    }
    for (const NavMeshLink* link : object.GetAll<NavMeshLink>()) {
        if (link->IsEnabled()) input.links.push_back(link);
    }
    for (const Transform* child : branch.Children()) Gather(*child, input);
}

}  // namespace engine
