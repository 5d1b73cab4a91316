#include "engine/motion/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe.h"

namespace engine {

/// Spares the animator on its object the posing while no camera sees a renderer. States and events go on.
class AnimatorCulling final : public Component {
public:
    static void Describe(Type<AnimatorCulling>& type) {
        type.Found("animator", &AnimatorCulling::animator)
            .Found("renderer", &AnimatorCulling::renderer, Where::Children);
    }

private:
    static constexpr int kFramesBetweenLooks = 5;

    void OnCreate() override { framesToLook = GetObject().Id() % kFramesBetweenLooks; }
    void OnDisable() override { animator->SetPosing(true); }

    void Update() override {
        if (framesToLook-- > 0) return;
        framesToLook = kFramesBetweenLooks;
        animator->SetPosing(renderer->IsVisible());
    }

    Ref<Animator> animator;
    Ref<MeshRenderer> renderer;
    int framesToLook = 0;  ///< Staggered, so that a crowd does not all look in one frame.
};

ENGINE_TYPE(AnimatorCulling);

}  // namespace engine
