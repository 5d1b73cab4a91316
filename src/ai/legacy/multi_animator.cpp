/*
 * Registers the component and its one required field, the list of animators to drive.
 */
#include "ai/legacy/multi_animator.h"

#include "engine/scene/describe.h"

namespace Tidewrack {

ENGINE_TYPE(MultiAnimator);

void MultiAnimator::Describe(engine::Type<MultiAnimator>& type) {
    type.Required("animators", &MultiAnimator::animators);
}

}  // namespace Tidewrack
