/*
 * Holds the `ENGINE_TYPE` entry for `PlayArea`, whose behaviour is all in its header.
 */
#include "engine/widgets/play_area.h"

#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(PlayArea);

}  // namespace engine
