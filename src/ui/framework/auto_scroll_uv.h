#pragma once

#include "sdk/behaviours/prop_motion.h"

/// The scroller for models shown on screens. Its texture goes by "materialTextureName".
class AutoScrollUV final : public Quorvel::AutoScrollUV {
public:
    static void Describe(engine::Type<AutoScrollUV>& type);
};
