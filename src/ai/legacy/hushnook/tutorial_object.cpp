#include "engine/scene/describe.h"

namespace Corvale {

/// Marks an object as part of a tutorial.
class TutorialObject final : public engine::Component {};

ENGINE_TYPE(TutorialObject);

}  // namespace Corvale
