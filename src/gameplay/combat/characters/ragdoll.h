#pragma once

#include "engine/motion/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"

/// A limp body that takes a dead character's place. Once it lies still it sinks out of sight and goes.
class Ragdoll : public engine::Component {
public:
    static void Describe(engine::Type<Ragdoll>& type);

    /// Takes over the pose of the animator's model, which it hides for as long as it exists. There may be none.
    virtual void ActivateRagdoll(engine::Ref<engine::Animator> animator);
    void AddForceAtPosition(engine::Vec3 force, engine::Vec3 position, float radius);

    engine::Transform& RagdollRoot() const { return *ragdollRoot; }
    const std::vector<engine::Ref<engine::MeshRenderer>>& RagdollRenderers() const { return ragdollRenderers; }
    bool IsAutoDestroy() const { return isAutoDestroy; }
    void SetIsAutoDestroy(bool value) { isAutoDestroy = value; }

protected:
    void OnCreate() override;

private:
    void OnDestroy() override;
    engine::Routine Settle(engine::Ref<engine::MeshRenderer> renderer);

    engine::Ref<engine::Transform> ragdollRoot;
    std::vector<engine::Ref<engine::MeshRenderer>> ragdollRenderers;
    std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;
    engine::Ref<engine::Animator> characterAnimator;
    bool isAutoDestroy = true;
};
