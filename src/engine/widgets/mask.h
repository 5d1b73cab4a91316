#pragma once

#include "engine/scene/object.h"

namespace engine {

/// What is below its object is neither drawn nor touched outside its rectangle. On the screen only.
class Mask final : public Component {};

}  // namespace engine
