/*
 * Exposes a jump's take-off and landing as operations called by name, which raise the events that
 * the jumping nodes wait for.
 */
#include "ai/insects/spider_animation.h"

#include "engine/scene/describe.h"

namespace Quorvel::Skitterden {

using namespace engine;

ENGINE_TYPE(SpiderAnimationListener);
ENGINE_TYPE(EnsureJumpAnimationIsCalled);

void SpiderAnimationListener::Describe(Type<SpiderAnimationListener>& type) {
    type.Operation("OnJump", &SpiderAnimationListener::OnJump)
        .Operation("OnLanded", &SpiderAnimationListener::OnLanded);
}

void EnsureJumpAnimationIsCalled::OnStateExit(Animator& animator) {
    // Sent by name, so it has to match the operation described above.
    animator.GetObject().Send("OnJump");
}

}  // namespace Quorvel::Skitterden
