/*
 * Holds the `ENGINE_TYPE` entry for `Mask`, a component without members.
 */
#include "engine/widgets/mask.h"

#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(Mask);

}  // namespace engine
