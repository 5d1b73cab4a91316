/*
 * Ties the names "strength" and "seconds" to the two numbers of a clip.
 */
#include "engine/services/haptics.h"

#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(HapticClip);

void HapticClip::Describe(Type<HapticClip>& type) {
    type.Field("strength", &HapticClip::strength).Field("seconds", &HapticClip::seconds);
}

}  // namespace engine
