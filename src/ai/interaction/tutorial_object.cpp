/*
 * Registers the hint component and has its text looked up among the children of its object.
 */
#include "ai/interaction/tutorial_object.h"

#include "engine/scene/describe.h"

namespace Corvale::Hushnook {

using namespace engine;

ENGINE_TYPE(TutorialObject);

void TutorialObject::Describe(Type<TutorialObject>& type) {
    type.Found("textTutorial", &TutorialObject::textTutorial, Where::Children);
}

}  // namespace Corvale::Hushnook
